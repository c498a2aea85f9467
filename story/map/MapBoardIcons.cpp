/*
 * Places the roulette and offer icons on the map, keeps their countdowns up to date, and picks the
 * dialog that opens by itself. An icon's pointer also records whether the icon exists, so the
 * create methods can be called repeatedly. Automatic dialogs are tried in a fixed order, offer,
 * roulette, tournament, and a later one gets its turn only if the earlier ones did not open.
 */
#include "core/app/GameApp.h"
#include "core/audio/SoundsManager.h"
#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "dialogs/roulette/RouletteIconInfo.h"
#include "dialogs/store/OfferIconInfo.h"
#include "engine/resources/Resources.h"
#include "engine/text/Label.h"
#include "story/map/MapBoard.h"

using engine::Object;

namespace {

constexpr int kFirstLevelWithRoulette = 15;
constexpr int kFreeSpinReadyText = 676;
constexpr float kIconLeaveTime = 0.4f;

// Returns the component rather than the object; IsPressOn later gets from it back to the object to
// recognise a press.
template <class Info>
Info* PlaceIcon(MapBoard& map, std::string_view templatePath, Object& container) {
    Object& icon = engine::Instantiate(templatePath, &container);
    icon.SetLocalScale(1);
    icon.SetLocalPosition(engine::Vec2(0));
    map.BindButton(&icon);
    return icon.Get<Info>();
}

bool IsPressOn(const Object& pressed, const engine::Component* icon) {
    return icon && &pressed == &icon->GetObject();
}

}  // namespace

void MapBoard::CreateRoulettButtonIfNeed() {
    // Level 14 gets no icon, level 15 does.
    if (m_rouletteIconInfo || Profile().GetLinearLevel() < kFirstLevelWithRoulette) return;
    m_rouletteIconInfo =
        PlaceIcon<RouletteIconInfo>(*this, "Prefabs/interface/roulette_icon", *m_optionalButtonsContainerLeft);
    // Fills in the countdown at once, so the new icon doesn't wait for the next update with the
    // template's text.
    UpdateIconsTexts();
}

void MapBoard::CreateOfferButtonIfNeed() {
    if (m_offerIconInfo || !Globals::gActiveOffer) return;
    m_offerIconInfo = PlaceIcon<OfferIconInfo>(*this, "Prefabs/interface/offer_icon", *m_optionalButtonsContainerRight);
    if (m_offerIconInfo) m_offerIconInfo->InitVisualBySKU(Globals::gActiveOffer->m_sku);
    UpdateIconsTexts();
}

void MapBoard::UpdateOfferIcon() {
    if (Globals::gActiveOffer || !m_offerIconInfo) return;
    Object& icon = m_offerIconInfo->GetObject();
    // Cleared before the animation, not after it. During the 0.4 seconds of shrinking, another
    // call then finds nothing to remove, UpdateIconsTexts leaves the old icon alone, and a new
    // offer can get its own.
    m_offerIconInfo = nullptr;
    engine::Tween(icon).ScaleTo(0, kIconLeaveTime).OnComplete([&icon] { icon.Destroy(); });
}

void MapBoard::UpdateIconsTexts() {
    using CommonFunctions::ConvertTimeToStrForTextLabel;
    if (m_offerIconInfo && Globals::gActiveOffer) {
        // Time already overrun is shown as zero, not as a negative value.
        m_offerIconInfo->m_timeLeftText->SetText(
            ConvertTimeToStrForTextLabel(std::max(Globals::gActiveOffer->m_workTimeLeft, 0.0), true));
    }
    if (m_rouletteIconInfo) {
        const double left = Profile().m_timToFreeSpinLeft;
        // Zero counts as ready, the same limit that IsFreeSpinDue uses.
        m_rouletteIconInfo->m_timeLeftText->SetText(left > 0 ? ConvertTimeToStrForTextLabel(left, true)
                                                             : App().GetGameText(kFreeSpinReadyText));
    }
}

// True means the press is used up and HandleButtonPress stops there.
bool MapBoard::HandleIconPress(const Object& pressed) {
    if (IsPressOn(pressed, m_offerIconInfo)) {
        PlaySound("button_click");
        // The offer can end while its icon is still on the map, so it is checked again at the
        // press.
        if (myassert(Globals::gActiveOffer != nullptr)) App().CreateOfferDialog(Globals::gActiveOffer);
    } else if (IsPressOn(pressed, m_rouletteIconInfo)) {
        PlaySound("button_click");
        App().CreateRouletteDialog();
    } else if (&pressed == m_buttonCoins) {
        // With the store already open the press is swallowed: no sound and no second dialog.
        if (App().GetDialog(DialogTypes::STORE_DIALOG)) return true;
        PlaySound("button_click");
        App().CreateStoreDialog(0);
    } else if (&pressed == m_buttonHearts) {
        PlaySound("button_click");
        App().CreateBuyHeartsDialog(0);
    } else {
        return false;
    }
    return true;
}

// IsChapterFull is false during loading, so this is true then; whoever cares about loading must
// test it separately, as CreateNeededDialogOnGetFocus does.
bool MapBoard::IsChapterOpen() const {
    return m_comingSoonScene || !IsChapterFull();
}

bool MapBoard::IsFreeSpinDue() const {
    // Needs the icon as well as the time, so players below the roulette level are never offered a
    // spin.
    return m_rouletteIconInfo && Profile().m_timToFreeSpinLeft <= 0;
}

bool MapBoard::CreateOfferDialogIfNeed() {
    const auto& offer = Globals::gActiveOffer;
    // The null test has to stay first, as the last condition dereferences the offer.
    if (!offer || !IsChapterOpen() || App().GetDialogsCount() > 0 || !offer->IsNeedOfferDialog()) return false;
    App().CreateOfferDialog(offer);
    return true;
}

bool MapBoard::CreateRouletteDialogIfNeed() {
    if (!IsChapterOpen() || App().GetDialogsCount() > 0 || !IsFreeSpinDue()) return false;
    App().CreateRouletteDialog();
    return true;
}

void MapBoard::CreateNeededDialogsIfNeed() {
    if (!m_activeBoard) return;
    if (!CreateOfferDialogIfNeed() && !CreateRouletteDialogIfNeed()) CreateTournamentDialogIfNeed();
}

void MapBoard::CreateNeededDialogOnGetFocus() {
    // Focus can return at any moment, so this also rules out loading, ignored input, a running
    // conversation and a scene about to open.
    if (!m_activeBoard || !App().LoadingScene().empty() || App().GetDialogsCount() > 0 || IsInputIgnored() ||
        m_activePersonsDialog || IsSceneOpeningDue() || !IsChapterOpen()) {
        return;
    }
    // Unlike CreateOfferDialogIfNeed, this doesn't ask IsNeedOfferDialog: an active offer is
    // enough, and it keeps the other two from being tried.
    if (Globals::gActiveOffer) {
        App().CreateOfferDialog(Globals::gActiveOffer);
    } else if (IsFreeSpinDue()) {
        App().CreateRouletteDialog();
    } else {
        CreateTournamentDialogIfNeed();
    }
}
