/*
 * Builds a heading with one object per letter, bends the row around the given centre and then
 * starts the letters' animations one after another.
 */
#include "core/ui/ArcHeader.h"

#include "core/app/GameApp.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"

namespace {

constexpr float kLetterStep = 0.1f;
constexpr float kLetterSpeedSpread = 0.15f;

}  // namespace

engine::Object& ShowArcHeader(int textId, engine::Object& parent, float height, engine::Vec2 arcCenter) {
    engine::Object& header = App().CreateTextBySymbols(App().GetGameText(textId));
    // The arc's centre is a point of the world, so the header takes its place under the parent
    // before its letters are bent.
    header.SetParent(&parent, engine::Keep::Local);
    header.SetLocalPosition({0, height});
    App().SetObjectsOnCircleArc(header, arcCenter);

    float delay = 0;
    for (const engine::Object* letter : header.Children()) {
        auto* animator = letter->Get<engine::Animator>();
        animator->SetSpeed(engine::Random().Float(1 - kLetterSpeedSpread, 1 + kLetterSpeedSpread));
        // Delays grow by 0.1 a letter, so the third one waits 0.2.
        animator->After(delay, [animator] { animator->SetTrigger("show"); });
        delay += kLetterStep;
    }
    return header;
}
