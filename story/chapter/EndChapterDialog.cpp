/*
 * Plays the closing card on one clock: the pictures first, after 1.2 seconds the heading, the
 * stamp and the rising tap hint, and a second later presses begin to count. Closing hands the
 * heading and the hint over to the dialogs layer and asks the map for what comes next. Init has to
 * run first, as it hides the stamp and stores where the hint comes to rest.
 */
#include "story/chapter/EndChapterDialog.h"

#include <fmt/format.h>

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/ui/ArcHeader.h"
#include "core/util/Assert.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"
#include "story/map/MapBoard.h"

ENGINE_COMPONENT(EndChapterDialog);

using engine::Ease;
using engine::Tween;

namespace {

constexpr int kHeaderText = 668;
constexpr float kHeaderHeight = 420;
constexpr float kCelebrationDelay = 1.2f;
constexpr float kCelebrationTime = 1;

constexpr float kStampStartScale = 3.6f;
constexpr float kStampTime = 0.6f;
/// When its curve first reaches the paper.
constexpr float kStampImpactTime = 0.22f;

constexpr float kTapHintDrop = 350;
constexpr float kTapHintRiseTime = 0.4f;

}  // namespace

void EndChapterDialog::Describe(engine::Fields<EndChapterDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("chapterImagesRoot", &EndChapterDialog::m_chapterImagesRoot)
        .Add("dummyCircleObj", &EndChapterDialog::m_dummyCircleObj)
        .Add("tapToContinueTextObj", &EndChapterDialog::m_tapToContinueTextObj)
        .Add("caseClosedObj", &EndChapterDialog::m_caseClosedObj);
}

void EndChapterDialog::Init() {
    LoadPictures();
    m_caseClosedObj->SetActive(false);
    m_tapToContinueInitialPos = m_tapToContinueTextObj->LocalPosition();
    m_tapToContinueTextObj->SetLocalY(m_tapToContinueInitialPos.y - kTapHintDrop);
    Profile().SetFlag("last_chapter_dlg_id", std::to_string(Profile().GetActiveInvestigationId()));
}

void EndChapterDialog::LoadPictures() {
    const std::string path =
        fmt::format("prefabs/dialogs/end_chapter_images/chapter_{}_images", Profile().GetActiveInvestigationId());
    // Investigation 3 needs chapter_3_images. When the template is absent, that is reported and
    // the card goes on without pictures.
    if (!myassert(engine::Resources().HasTemplate(path), "no closing pictures at " + path)) return;
    engine::Instantiate(path, m_chapterImagesRoot).SetLocalPosition(engine::Vec2(0));
}

void EndChapterDialog::Update() {
    m_time += engine::Time().Delta();
    // The heading doubles as the mark that the celebration has begun, so it starts once.
    if (m_time > kCelebrationDelay && !m_headerTextObj && !m_onClose) Celebrate();
    if (m_dialogFullyShown && !m_onClose && engine::Input().WasPressed()) Close(0);
    Dialog::Update();
}

void EndChapterDialog::Celebrate() {
    m_headerTextObj = &ShowArcHeader(kHeaderText, GetObject(), kHeaderHeight, m_dummyCircleObj->WorldPosition());
    m_headerTextObj->SetName(std::string(kHeaderName));
    Stamp();
    Tween(*m_tapToContinueTextObj).MoveLocalTo(m_tapToContinueInitialPos, kTapHintRiseTime).Ease(Ease::InOutCubic);
    After(kCelebrationTime, [this] { m_dialogFullyShown = true; });
}

void EndChapterDialog::Stamp() {
    m_caseClosedObj->SetActive(true);
    m_caseClosedObj->SetLocalScale(kStampStartScale);
    m_caseClosedObj->GetOrAdd<engine::CanvasGroup>().SetAlpha(0);
    Tween(*m_caseClosedObj).FadeTo(1, kStampTime);
    Tween(*m_caseClosedObj).ScaleTo(1, kStampTime).Ease(Ease::OutBack);
    After(kStampImpactTime, [] { PlaySound("bat_hit"); });
}

void EndChapterDialog::Close(float delay) {
    CloseAfterPause(delay);
    // As children of the card they would go with it. The hint is not named here, so its object
    // must bear kTapHintName already for ChapterGiftDialog to find it.
    for (engine::Object* staying : {m_tapToContinueTextObj, m_headerTextObj}) {
        if (staying) staying->SetParent(GetObject().Parent(), engine::Keep::World);
    }
    // Set before the map is asked, since a gift dialog that follows clears it in its Init.
    Globals::gNeedDarkDialogFadeColor = true;
    if (MapBoard* map = App().m_mapBoard) map->CreateEndChapterDialogOrGiftDialogIfNeed();
}
