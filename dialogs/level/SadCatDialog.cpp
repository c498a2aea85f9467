/*
 * Fills in the texts, cat and hearts of a dialog that can end in giving up, and plays the matching
 * animations. A derived class calls `InitScene` first; the hearts appear once the entry movement
 * is over, and `CloseHeartbroken` breaks them on the way out.
 */
#include "dialogs/level/SadCatDialog.h"

#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "dialogs/level/LevelFlow.h"
#include "engine/animation/Animator.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

namespace {

constexpr int kInfoLineLength = 25;
constexpr int kCatOrder = 1;
constexpr float kHeartbreakTime = 1.2f;

}  // namespace

void SadCatDialog::Describe(engine::Fields<SadCatDialog>& fields) {
    fields.Inherit<Dialog>()
        .Add("closeButton", &SadCatDialog::m_closeButton)
        .Add("headerTextObj", &SadCatDialog::m_headerTextObj)
        .Add("infoTextObj", &SadCatDialog::m_infoTextObj)
        .Add("cat", &SadCatDialog::m_cat)
        .Add("hearts", &SadCatDialog::m_hearts);
}

// The marker is dropped here, and the base class gets an empty one.
void SadCatDialog::Show(float delay, std::string_view /*specialMarker*/) {
    Dialog::Show(delay, {});
}

void SadCatDialog::Close(float delay) {
    CloseAfterPause(delay);
}

bool SadCatDialog::AreHeartsUnlimited() {
    return Profile().m_unlimitedHeartsTimeLeft > 0;
}

void SadCatDialog::InitScene(int headerTextId, int infoTextId) {
    BindButton(m_closeButton);
    m_headerTextObj->SetText(App().GetGameText(headerTextId));
    m_infoTextObj->SetText(App().GetMultilineText(infoTextId, kInfoLineLength));
    // With unlimited hearts there is no life to lose, so none is shown.
    m_hearts->SetActive(!AreHeartsUnlimited());
    LevelFlow::RaiseCat(*m_cat, kCatOrder);
    LevelFlow::TriggerCat(*m_cat, "sad");
}

void SadCatDialog::CloseHeartbroken() {
    // A virtual call, so a derived `Close` does its own work too, such as restoring music.
    Close(kHeartbreakTime);
    LevelFlow::TriggerCat(*m_cat, "sad_end");
    TriggerHearts("break");
    PlaySound("lose_dialog");
}

void SadCatDialog::ShowMovementFinished() {
    // A dialog closed during its entry must not get "show" after "break".
    if (!m_onClose) TriggerHearts("show");
}

void SadCatDialog::TriggerHearts(std::string_view trigger) {
    m_hearts->Get<engine::Animator>()->SetTrigger(trigger);
}
