#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Globals.h"
#include "core/dialog/DialogTypes.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace engine {
class Camera;
class Label;
class Template;
}  // namespace engine

class AdvertisingManager;
class BaseBoard;
class BuyHeartsDialog;
class DailyReward;
class ChapterGiftDialog;
class Dialog;
class EndChapterDialog;
class ExitToMapDialog;
class GameBoard;
class GameTextManager;
class InterstitialAdRewardDialog;
class InvestigationBookDialog;
class LevelStartDialog;
class LoadingBoard;
class LoseDialog;
class MapBoard;
class MoreGamesDialog;
class NoInternetDialog;
class NotEnoughtStarsDialog;
class NotEnoughtTamagochiStarsDialog;
class OfferDialog;
class OfferInfo;
class RateDialog;
class RouletteDialog;
class SelectLangDialog;
class StoreDialog;
class TutorialDialog;
class EnterNameDialog;
class TournamentController;
class TournamentDialog;
class TournamentInfoDialog;
class TamagochiCatBoard;
class User;
class WinDialog;

/// The one controller of the game. It lives through every scene, owns the profile and the texts, knows the boards and
/// keeps the list of open dialogs.
class GameApp : public engine::Component {
public:
    static void Describe(engine::Fields<GameApp>& fields);
    GameApp();
    ~GameApp() override;

    // The run (GameApp.cpp)

    void OnCreate() override;
    void Update() override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
    void ResetProgress();
    void ApplayCameraSettings(engine::Camera* additionalCamera);

    std::unique_ptr<User> m_user;
    std::unique_ptr<AdvertisingManager> m_advertisingManager;
    std::unique_ptr<::DailyReward> m_dailyReward;
    ::DailyReward& DailyReward() const { return *m_dailyReward; }
    /// None when the first scene puts none on the controller's object.
    engine::Ref<TournamentController> m_tournamentController;
    std::vector<int> m_tutorialStepsToSend;

    // Boards (GameAppBoards.cpp)

    /// None in the first scene.
    BaseBoard* GetActiveBoard() const;
    void SwitchActiveBoardToGameBoard(float delaySwitchBoard);
    void SwitchGameBoardToMapBoard(float fadeFinishedDelay);
    void SwitchGameBoardToTamagochiBoard(float fadeFinishedDelay);

    engine::Ref<GameBoard> m_gameBoard;
    engine::Ref<MapBoard> m_mapBoard;
    engine::Ref<TamagochiCatBoard> m_tamagochiCatBoard;
    engine::Ref<LoadingBoard> m_loadingBoard;

    // Scenes and the transfer screen (GameAppScenes.cpp)

    void StartLoadScene(std::string_view sceneName, bool showTransferScreen);
    const std::string& LoadingScene() const { return m_loadingScene; }
    void ShowTransferScreen(bool smooth);
    void HideTransferScreen(bool smooth);
    bool IsTransfertTo() const;
    void DestroyBlurObj();
    void ForgetStoryTemplates();

    engine::Ref<engine::Object> m_globalFade;

    // The list of dialogs (GameAppDialogs.cpp)

    engine::Object& CreateDialog(std::string_view dialogName, float delay = 0, std::string_view specialMarker = {});
    void RemoveDialog(Dialog& dialog);
    Dialog* GetDialog(DialogTypes type) const;
    int GetDialogsCount() const;
    void UpdateNeedDialogFadeImage();
    void KillAllDialogs();
    bool IsHaveDialogOnCloseProccess() const;
    bool IsHaveOtherDialogFotShowHidePlayButtonAndActionPoints(const Dialog* dialogBase) const;
    void CloseWaitDialog();
    void MakeAllDialogsHideMovement();

    /// Oldest first.
    std::vector<engine::Ref<Dialog>> m_dialogs;
    bool m_createStoreDialogSheduled = false;
    float m_timeToShedulledAddDialog = 0;

    // One creator for each kind of dialog (GameAppDialogCreators.cpp)

    LevelStartDialog* CreateLevelStartDialog(std::string_view actionPointDrawName, float delay);
    /// Records the win, unless the level was loaded out of turn. The dialog takes the deck's cards over.
    WinDialog* CreateWinDialog(bool loadedByFileOpenDialog, const std::vector<engine::Ref<engine::Object>>& deckCards,
                               bool wasDecreasedHeartsOnStart);
    InvestigationBookDialog* CreateInvestigationBookDialog();
    EndChapterDialog* CreateEndChapterDialog();
    /// The dialog takes the box over. The place is -1 for a gift that is not a tournament's.
    ChapterGiftDialog* CreateChapterGiftBoxDialog(engine::Object& giftBox, int tournamentPlace);
    LoseDialog* CreateLevelLoseDialog(int buy5CardsCost);
    ExitToMapDialog* CreateExitToMapDialog();
    MoreGamesDialog* CreateMoreGamesDialog();
    NoInternetDialog* CreateNoInternetDialog();
    NotEnoughtStarsDialog* CreateNotEnoughtStarsDialog();
    NotEnoughtTamagochiStarsDialog* CreateNotEnoughtTamagochiStarsDialog();
    RateDialog* CreateRateDialog();
    SelectLangDialog* CreateSelectLangDialog();
    /// The open one, if there is one already.
    StoreDialog* CreateStoreDialog(float delay);
    BuyHeartsDialog* CreateBuyHeartsDialog(float delay);
    /// The dialog keeps the offer alive, even once it has ended.
    OfferDialog* CreateOfferDialog(const std::shared_ptr<OfferInfo>& offerInfo);
    RouletteDialog* CreateRouletteDialog();
    InterstitialAdRewardDialog* CreateInterstitialAdRewardDialog();
    /// A script for its marker, or with no marker a message box for the text.
    TutorialDialog* CreateTutorialDialog(std::string_view specialMarker, int textId);
    /// The name shows on the player's row even before the server has accepted it.
    TournamentDialog* CreateTournamentDialog(std::string_view forcePlayerName);
    TournamentInfoDialog* CreateTournamentInfoDialog();
    EnterNameDialog* CreateEnterNameDialog(bool needCreateTournamentDialog);

    // Texts (GameAppTexts.cpp)

    std::string GetGameText(int textId, bool canApplayArabianFix = true) const;
    /// For composing: see `FixForDisplay`.
    const std::string& GetStoredText(int textId) const;
    std::string GetMultilineText(int textId, engine::Label& textField) const;
    std::string GetMultilineText(int textId, int maxSymbolsCount) const;
    void GameLangWasChanged(std::string_view newLangPostfix);
    void FindAndMarkAllTextsWithoutFontChanger();

    // Pieces of interface that several screens share (GameAppWidgets.cpp)

    engine::Object& CreateTextBySymbols(std::string_view text);
    void SetObjectsOnCircleArc(engine::Object& rootObj, engine::Vec2 circleCenter);
    engine::Object& CreatePrizeIcon(std::string_view prizeName, int count);
    std::map<std::string, engine::Sprite, std::less<>> GetAtlasedImagesFromPrefab(std::string_view prefabName);

    // Bundles and timed offers (GameAppOffers.cpp)

    void CreateOfferIfNeed();
    void EnableOffer(std::string_view sku);
    void DisableActiveOffer();

private:
    void StartTournaments();
    void MakeActionsAfterUserWasLoaded();
    void UpdateSendTutorialEventsToAF();
    void UpdateCatchUp();
    /// Moves every timer on by the time for which the game was closed or without focus.
    void PassTimeAway(double seconds);

    bool HasPlayBoards() const;
    /// The board that levels are started from.
    BaseBoard& HomeBoard() const;
    void SetUpArrivingBoards();
    void ActivateHomeBoard();

    void UpdateLoadingScene();
    void LoadPendingScene();
    /// Stops the transfer screen's panel for a new move, and holds scene loads back until that has ended.
    engine::Object& TakeHoldOfCurtain();
    void EndFade();

    void InitLangPostfix();
    void FillPurchasesInfo();

    std::unique_ptr<GameTextManager> m_gameTextManager;
    const engine::Template* m_cachedWinDialogStars = nullptr;
    float m_timeFromSendTutorialEventToAf = 0;

    bool m_focus = true;
    /// Frames until the time away is counted; nothing is pending unless it is positive.
    int m_updatesToHandleGetFocus = -1;

    /// Empty when no load is pending.
    std::string m_loadingScene;
    bool m_inFadeAction = false;
    float m_fadeDelayLeft = 0;
    int m_updatesCntAfterLoadScene = 0;
};

/// Short for `*Globals::gGameApp` and its profile, which exist from the first scene's creation on.
inline GameApp& App() {
    return *Globals::gGameApp;
}

inline User& Profile() {
    return *App().m_user;
}
