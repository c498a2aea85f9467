/*
 * Turns the position of a pressed star into a mark, fills the stars up to it and then branches on
 * that mark. Init binds the stars, so their presses arrive in HandleButtonPress, and a press that
 * matches no star goes on to the base class. Every mark closes the dialog, but a good one also
 * sets a flag in the profile and opens the store page.
 */
#include "dialogs/small/RateDialog.h"

#include <algorithm>

#include "core/app/Game.h"
#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "dialogs/level/LevelFlow.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(RateDialog);

namespace {

constexpr int kHeaderText = 44;
constexpr int kInfoText = 45;
constexpr int kCatOrder = 1;
constexpr int kFewestGoodStars = 4;

constexpr float kFirstStarDelay = 0.3f;
constexpr float kStarInterval = 0.15f;
constexpr float kStarGrowTime = 0.3f;
constexpr float kCloseDelay = 1;
// Longer than kCloseDelay, so the page is due 0.4 after the close.
constexpr float kStorePageDelay = 1.4f;

}  // namespace

void RateDialog::Describe(engine::Fields<RateDialog>& fields) {
    fields.Inherit<NoticeDialog>()
        .Add("infoTextObj", &RateDialog::m_infoTextObj)
        .Add("cat", &RateDialog::m_cat)
        .Add("starsButtons", &RateDialog::m_starsButtons);
}

void RateDialog::Init() {
    InitNotice(kHeaderText);
    for (engine::Object* star : m_starsButtons) BindButton(star);
    m_infoTextObj->SetText(App().GetGameText(kInfoText));
    LevelFlow::RaiseCat(*m_cat, kCatOrder);
}

void RateDialog::HandleButtonPress(engine::Object& gameObj) {
    const auto star = std::find(m_starsButtons.begin(), m_starsButtons.end(), &gameObj);
    if (star == m_starsButtons.end()) return NoticeDialog::HandleButtonPress(gameObj);
    // The index counts from zero and the mark from one: the third star gives 2 + 1 = 3.
    Rate(static_cast<int>(star - m_starsButtons.begin()) + 1);
}

void RateDialog::Rate(int stars) {
    for (int i = 0; i < stars; ++i) FillStar(i);
    Close(kCloseDelay);
    // Marks 1 to 3 stop here, with no flag set and no page opened.
    if (stars < kFewestGoodStars) return LevelFlow::TriggerCat(*m_cat, "sad");
    Profile().SetFlag("was_rate", "yes");
    OpenStorePage(Game::Settings().storePageUrl, kStorePageDelay);
}

void RateDialog::FillStar(int index) {
    engine::Object* full = m_starsButtons[index]->Find("star_full_image");
    if (!myassert(full)) return;
    full->SetActive(true);
    // Starts at nothing so the tween can grow it to full size. The star at index 2 waits 0.3 +
    // 0.15 * 2 = 0.6, so the stars pop up one after another.
    full->SetLocalScale(0);
    engine::Tween(*full)
        .ScaleTo(1, kStarGrowTime)
        .Ease(engine::Ease::OutBack)
        .Delay(kFirstStarDelay + kStarInterval * static_cast<float>(index));
}
