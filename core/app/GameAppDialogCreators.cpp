/*
 * Opens dialogs in two steps: CreateDialog instantiates a template by name, shows it and lists it,
 * then InitDialog finds the concrete class on the object and passes the arguments to Init. Init
 * therefore runs on a dialog that is already shown and listed. Some creators do more around these
 * steps, such as recording a win, preparing the board's HUD or returning a store that is already
 * open. Callers have to expect a null pointer.
 */
#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "dialogs/daily/DailyReward.h"
#include "dialogs/level/ExitToMapDialog.h"
#include "dialogs/level/LevelStartDialog.h"
#include "dialogs/level/LoseDialog.h"
#include "dialogs/level/WinDialog.h"
#include "dialogs/roulette/RouletteDialog.h"
#include "dialogs/small/MoreGamesDialog.h"
#include "dialogs/small/NoInternetDialog.h"
#include "dialogs/small/NotEnoughtStarsDialog.h"
#include "dialogs/small/RateDialog.h"
#include "dialogs/small/SelectLangDialog.h"
#include "dialogs/store/BuyHeartsDialog.h"
#include "dialogs/store/OfferDialog.h"
#include "dialogs/store/StoreDialog.h"
#include "dialogs/tutorial/TutorialDialog.h"
#include "online/ads/InterstitialAdRewardDialog.h"
#include "online/tournament/EnterNameDialog.h"
#include "online/tournament/TournamentDialog.h"
#include "online/tournament/TournamentInfoDialog.h"
#include "story/book/InvestigationBookDialog.h"
#include "story/cat/NotEnoughtTamagochiStarsDialog.h"
#include "story/chapter/ChapterGiftDialog.h"
#include "story/chapter/EndChapterDialog.h"
#include "story/map/MapBoard.h"

namespace {

/// Hands a dialog that was just opened its arguments. Null when its template is broken.
template <class T, class... Args>
T* InitDialog(engine::Object& opened, Args&&... args) {
    // The template's name and T have to agree, and that shows only at run time. If the object
    // lacks T, it stays in the scene, and stays listed too when it holds another kind of Dialog,
    // but Init does not run.
    T* const dialog = opened.Get<T>();
    if (myassert(dialog)) dialog->Init(std::forward<Args>(args)...);
    return dialog;
}

}  // namespace

LevelStartDialog* GameApp::CreateLevelStartDialog(std::string_view actionPointDrawName, float delay) {
    LevelStartDialog* dialog =
        InitDialog<LevelStartDialog>(CreateDialog("level_start_dialog", delay), actionPointDrawName);
    // What the win dialog will say about the stars still needed.
    if (m_mapBoard && m_mapBoard->m_activeBoard) m_mapBoard->InitStarsCountForCompleteNAP();
    // Comes last, once Init has run. The pointer is tested because InitDialog can return null,
    // while the star count above is needed either way.
    if (dialog) dialog->ScheduleBoosterTutorialIfNeed();
    return dialog;
}

WinDialog* GameApp::CreateWinDialog(bool loadedByFileOpenDialog,
                                    const std::vector<engine::Ref<engine::Object>>& deckCards,
                                    bool wasDecreasedHeartsOnStart) {
    if (!loadedByFileOpenDialog) {
        // The win is recorded before the dialog is created, so its Init runs against the updated
        // profile.
        Globals::gInTamagochiMode ? m_user->LevelWinInTamagochiMode(true) : m_user->LevelWinInStarMode(true);
    }
    return InitDialog<WinDialog>(CreateDialog("win_dialog"), deckCards, wasDecreasedHeartsOnStart);
}

InvestigationBookDialog* GameApp::CreateInvestigationBookDialog() {
    // With nothing to hand over, Init is still called, so a class opened this way needs one that
    // can be called without arguments.
    return InitDialog<InvestigationBookDialog>(CreateDialog("investigation_book_dialog"));
}

EndChapterDialog* GameApp::CreateEndChapterDialog() {
    return InitDialog<EndChapterDialog>(CreateDialog("end_chapter_dialog"));
}

ChapterGiftDialog* GameApp::CreateChapterGiftBoxDialog(engine::Object& giftBox, int tournamentPlace) {
    return InitDialog<ChapterGiftDialog>(CreateDialog("chapter_gift_dialog"), giftBox, tournamentPlace);
}

LoseDialog* GameApp::CreateLevelLoseDialog(int buy5CardsCost) {
    return InitDialog<LoseDialog>(CreateDialog("lose_dialog"), buy5CardsCost);
}

ExitToMapDialog* GameApp::CreateExitToMapDialog() {
    return InitDialog<ExitToMapDialog>(CreateDialog("exit_to_map_dialog"));
}

MoreGamesDialog* GameApp::CreateMoreGamesDialog() {
    return InitDialog<MoreGamesDialog>(CreateDialog("more_games_dialog"));
}

NoInternetDialog* GameApp::CreateNoInternetDialog() {
    return InitDialog<NoInternetDialog>(CreateDialog("no_internet_dialog"));
}

NotEnoughtStarsDialog* GameApp::CreateNotEnoughtStarsDialog() {
    // The name is part of a path, as CreateDialog loads prefabs/dialogs/not_enoght_stars_dialog
    // from it, so its spelling has to stay the same as the prefab's.
    return InitDialog<NotEnoughtStarsDialog>(CreateDialog("not_enoght_stars_dialog"));
}

NotEnoughtTamagochiStarsDialog* GameApp::CreateNotEnoughtTamagochiStarsDialog() {
    return InitDialog<NotEnoughtTamagochiStarsDialog>(CreateDialog("not_enoght_tamagochi_stars_dialog"));
}

RateDialog* GameApp::CreateRateDialog() {
    return InitDialog<RateDialog>(CreateDialog("rate_dialog"));
}

SelectLangDialog* GameApp::CreateSelectLangDialog() {
    return InitDialog<SelectLangDialog>(CreateDialog("select_lang_dialog"));
}

StoreDialog* GameApp::CreateStoreDialog(float delay) {
    // Cleared ahead of the early return, so a scheduled request for the store is settled whichever
    // way the call ends.
    m_createStoreDialogSheduled = false;
    // A second store is not stacked on the first. The open one comes back as it is: Init does not
    // run again and the new delay is ignored.
    if (auto* open = dynamic_cast<StoreDialog*>(GetDialog(DialogTypes::STORE_DIALOG))) {
        myassert(false, "the store is open already");
        return open;
    }
    // The HUD is prepared before the store opens. RemoveDialog makes the matching call to
    // ReturnHudElementsWhenCreatedStoredialog when the store leaves the list.
    if (BaseBoard* board = GetActiveBoard()) {
        board->HideHudElementsWhenCreatedStoredialog();
        board->AttachButtonCoinsToDialogLayer();
    }
    return InitDialog<StoreDialog>(CreateDialog("store_dialog", delay));
}

BuyHeartsDialog* GameApp::CreateBuyHeartsDialog(float delay) {
    // The delay goes to Show and does not put off creation: the dialog is listed at once, so
    // GetDialog finds it during the wait.
    return InitDialog<BuyHeartsDialog>(CreateDialog("buy_hearts_dialog", delay));
}

OfferDialog* GameApp::CreateOfferDialog(const std::shared_ptr<OfferInfo>& offerInfo) {
    // Checked before CreateDialog, so that a missing offer does not leave an empty dialog open.
    if (!myassert(offerInfo != nullptr, "no offer to show")) return nullptr;
    return InitDialog<OfferDialog>(CreateDialog("offer_dialog"), offerInfo);
}

RouletteDialog* GameApp::CreateRouletteDialog() {
    return InitDialog<RouletteDialog>(CreateDialog("roulette_dialog"));
}

InterstitialAdRewardDialog* GameApp::CreateInterstitialAdRewardDialog() {
    return InitDialog<InterstitialAdRewardDialog>(CreateDialog("interstitial_ad_reward_dialog"));
}

TutorialDialog* GameApp::CreateTutorialDialog(std::string_view specialMarker, int textId) {
    // The marker is needed twice, by Show inside CreateDialog and by Init. The 0 is the delay,
    // written out only to reach the third parameter.
    return InitDialog<TutorialDialog>(CreateDialog("tutorial_dialog", 0, specialMarker), specialMarker, textId);
}

TournamentDialog* GameApp::CreateTournamentDialog(std::string_view forcePlayerName) {
    return InitDialog<TournamentDialog>(CreateDialog("tournament_dialog"), forcePlayerName);
}

TournamentInfoDialog* GameApp::CreateTournamentInfoDialog() {
    return InitDialog<TournamentInfoDialog>(CreateDialog("tournament_info_dialog"));
}

EnterNameDialog* GameApp::CreateEnterNameDialog(bool needCreateTournamentDialog) {
    return InitDialog<EnterNameDialog>(CreateDialog("enter_name_dialog"), needCreateTournamentDialog);
}
