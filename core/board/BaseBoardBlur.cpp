/*
 * Keeps one blurred picture of the back camera's view in the global gBluredBackObj and fades it in
 * and out. Enabling without a picture only raises m_needMakeBluredScreen and starts the fade;
 * MakeBluredBackScreenIfNeed, given the camera, takes the picture later and lowers the flag.
 * Disabling fades the picture out and then destroys it.
 */
#include "core/board/BaseBoard.h"
#include "core/util/Assert.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Object.h"

using Globals::gBluredBackObj;

namespace {

constexpr float kBlurFadeTime = 1;

}  // namespace

void BaseBoard::SmoothEnableBlurBack() {
    if (!gBluredBackObj) m_needMakeBluredScreen = true;
    const float from = gBluredBackObj ? gBluredBackObj->Get<engine::Image>()->Alpha() : 0;
    // The picture may not have been taken yet, so it is looked up at every step.
    engine::Tween::For(*this).Value(from, 1, kBlurFadeTime, [](float alpha) {
        if (gBluredBackObj) gBluredBackObj->Get<engine::Image>()->SetAlpha(alpha);
    });
}

void BaseBoard::SmoothDisableBlurBack() {
    // The global is emptied before the fade, so a fade-in still running no longer touches this
    // picture, and enabling again meanwhile asks for a new one starting at alpha 0.
    engine::Object* blurred = std::exchange(gBluredBackObj, nullptr);
    if (!blurred) return;
    blurred->Get<engine::Image>()->SetAlpha(1);
    engine::Tween(*blurred).FadeTo(0, kBlurFadeTime).OnComplete([blurred] {
        if (gBluredBackObj != blurred) blurred->Destroy();
    });
}

void BaseBoard::MakeBluredBackScreenIfNeed(const engine::Camera& backCamera, bool setAlphaToZero) {
    if (!std::exchange(m_needMakeBluredScreen, false)) return;
    if (!myassert(!gBluredBackObj, "an older blurred background is still there")) gBluredBackObj->DestroyNow();

    const engine::Sprite picture = backCamera.CaptureBlurred();
    engine::Object& blurred = engine::Object::Create("blured_obj", m_backBlurRoot);
    blurred.FillParent();
    auto& image = blurred.Add<engine::Image>();
    image.SetSprite(picture);
    image.SetAlpha(setAlphaToZero ? 0 : 1);
    gBluredBackObj = blurred;
}
