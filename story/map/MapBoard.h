#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/board/BaseBoard.h"
#include "core/board/HudPlaces.h"

namespace engine {
class ScrollView;
}

class ActionPoint;
class OfferIconInfo;
class RouletteIconInfo;
class InvestigationBookSettings;
class InvestigationProgressInfo;
class InvestigationSceneSettings;
class ScenePresentation;
class TournamentIconInfo;

namespace Globals {

/// A debug switch: action points cost nothing.
inline bool& gStoryMode = PerRun(false);
/// Until the curtain has first risen on the map.
inline bool& gMapBoardFirstStartCount = PerRun(true);
/// A hidden copy of the point that was tapped last.
inline engine::Ref<ActionPoint>& gActiveActionPoint = PerRun<engine::Ref<ActionPoint>>();

}  // namespace Globals

/// The story screen, and the home of the HUD whose coins and stars the other boards borrow.
///
/// Its fields are the scene objects below, and backCamera.
class MapBoard : public BaseBoard {
public:
    static void Describe(engine::Fields<MapBoard>& fields);
    MapBoard() : BaseBoard(BoardType::MAP_BOARD) {}

    // Life (MapBoard.cpp)

    void OnCreate() override;
    void InitCamera();
    void Init() override;
    void SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) override;
    void Update() override;
    void LateUpdate() override;
    bool IsInputIgnored() const override { return BaseBoard::IsInputIgnored() || m_giftUnderWay; }

    // The story scene and its scrolling background (MapBoardScene.cpp)

    std::vector<ActionPoint*> GetEnabledOnSceneActionPoints() const;
    void SaveActiveSceneState();
    /// Takes one "object|trigger".
    void MakeActionPointBackAnim(std::string_view objAndAnimName, bool inOneFrame);
    /// Takes any number of them, joined by "_".
    void MakeActionPointAnimAction(std::string_view backAnim, bool inOneFrame = false);
    void LockScrollBack();
    void UnlockScrollBack();
    /// False when the background stays where it is.
    bool MoveBackToTheCenteredAPPositions(bool smooth);

    // Action points, and the stars spent on them (MapBoardPoints.cpp)

    void HideActionPoints(bool smooth, bool hidePlayButton);
    void ShowActionPointsAndPersonsOnBack(float showPersonsDelay, float showActionPointsDelay);
    /// True when the pointer is on an available point, which is then paid for.
    bool CheckClickOnActionPoint();
    /// Completes the point that has been paid for, if there is one.
    bool ApplayLevelWinIfNeed(bool playNewActionPointShowAnim);
    void InitStarsCountForCompleteNAP();

    // Title cards, conversations and the way from scene to scene (MapBoardStory.cpp)

    void GlobalFadeUnfadeFinished() override;
    bool IsShouldStartScenePresentationStartScene() const;
    bool IsShouldStartPersonDialogOnStartScene() const;
    void StartScenePresentation(int textId, int timeId, bool fromPersonsDialog, float showDelay);
    void StartPersonsDialog(const PersonsDialogInfo& dialogInfo) override;
    bool CheckIfNeedTransfertToNextScene();
    /// A new player is shown the way to the first level, and then to the first action point.
    void CheckIfNeedStartFirstApTutorial(float delay);
    void ResetProgress();

    // The end of a chapter (MapBoardChapter.cpp)

    /// Its gift is still to be taken.
    bool IsChapterFull() const;
    void CreateEndChapterDialogOrGiftDialogIfNeed();
    void StartFlyGiftFromHudToCenter(float delay);
    void StartFlyTournamentGiftToCenter(engine::Object& giftBox, float delay, int tournamentPlace);
    void ChapterGiftDialogClosed() override;

    // The HUD (MapBoardHud.cpp)

    engine::Object& MapHudLayer() const { return *m_hudLayer; }
    void InitHudElementsInitialPositions() override;
    void UpdateHudTexts(bool onlyHeartsAndCoins) override;
    void HideHud(bool smooth, bool hideCoinsAndOptionsButtons, bool hideHeartsButton, bool hidePlayButton,
                 bool hideOptionalButtons);
    void HideUnactiveBoardHud(bool smooth) override;
    void ShowHudAndActionPointsAfterDialog(float showPersonsDelay);
    void HideHudAndActionPointsBeforeDialog(bool dialogAfterItemEndFly);
    void UpdateInvestigationProgressText(bool smooth = false);
    void ShowStarsElement(float showDelay);
    void HideHudElementsWhenCreatedStoredialog() override;
    void ReturnHudElementsWhenCreatedStoredialog() override;
    void HideRightOptionalButtonsConatiner(bool smooth);
    void ReturnRightOptionalButtonsConatinerToInitialPos();
    /// Puts an element `offset` away from its rest position, along its own axis; at once when `time` is 0. The card
    /// table moves what it borrows through this too, so that the later of two moves wins.
    void MoveHudElement(engine::Object& element, float offset, float time, float delay,
                        engine::Ease ease = engine::Ease::InBack);

    // The play button (MapBoardPlayButton.cpp)

    void MakeClickPlayButtonAction();
    std::string GetButtonPlayLevelNumberString() const;
    void SetPlayButtonTextAndWidth(bool changeOnlySize, bool changeOnlyInBiggestSize);
    void SmoothChangePlayButtonTextToText(std::string_view str);
    void StarBlinkOnPlayButton(float delay);
    void HidePlayButton(bool smooth);
    void HidePlayButtonAndActionPoints();
    void ShowPlayButtonAndActionPointsAfterCloseDialogs(const Dialog* dialogBase) override;
    bool IfButtonPlayOnInitialPos() const;
    /// Takes the button back from a dialog that has borrowed it.
    void ReatachButtonPlayToMapHudLayerIfNeed();
    /// Generous: up to the button's whole size from its centre.
    bool IsClickMousePosOnPlayButton(engine::Vec2 clickPos) const;
    static bool IsClickPosOnButtonObj(engine::Vec2 clickPos, const engine::Object& buttonObj);

    // Rewards that fly to the HUD (MapBoardRewards.cpp)

    void StartFlyCoinsToHud(engine::Object& coinObj, int coinsCount, bool changeParent,
                            std::string_view placement) override;
    void StartFlyCoinsFromWinDialogToHud(engine::Object& coinObj, int coinsCount, bool cloneCoinObj,
                                         bool playSoundOnEnd);
    void StartFlyStarToHud(engine::Object& starObj);

    // The optional icons and the dialogs that open by themselves (MapBoardIcons.cpp)

    void CreateRoulettButtonIfNeed();
    void CreateOfferButtonIfNeed();
    /// Takes the icon of an offer that has ended away.
    void UpdateOfferIcon();
    /// The offer's, then the roulette's, then the ended tournament's; at most one opens.
    void CreateNeededDialogsIfNeed();
    bool CreateOfferDialogIfNeed();
    bool CreateRouletteDialogIfNeed();
    /// On a calm map, the running offer or a due free spin greets a player who comes back.
    void CreateNeededDialogOnGetFocus();

    engine::Ref<RouletteIconInfo> m_rouletteIconInfo;
    engine::Ref<OfferIconInfo> m_offerIconInfo;

    // The tournament icon (MapBoardTournament.cpp)

    void CreateTournamentButtonIfNeed();
    void InitTournamentIcons();
    void CheckNeedRemoveTournamentIcons();
    bool CreateTournamentDialogIfNeed();
    /// After a won level scored for a tournament, its star goes on to the icon.
    void FlyStarToTournamentIconIfNeed();

    engine::Ref<TournamentIconInfo> m_tournamentIconInfo;

    // Buttons and the options panel (MapBoardButtons.cpp)

    void HandleButtonPress(engine::Object& gameObj) override;
    void ShowOptionsOnHud(engine::Object& backObj, engine::Object& buttonSound, engine::Object& buttonMisic,
                          engine::Object* buttonLang, engine::Object* buttonExit,
                          engine::Object& appVersionTextLabel) override;
    void HideOptionsOnHud(engine::Object& backObj, engine::Object& buttonSound, engine::Object& buttonMisic,
                          engine::Object* buttonLang, engine::Object* buttonExit,
                          engine::Object& appVersionTextLabel) override;

    /// Star gains since the map was last activated.
    int m_collectedStarsInARowCount = 0;
    /// What the next two action points are likely to cost. Levels follow one another until it is won.
    int m_neededEstimateStarsCountForCompleteNAP = 0;
    /// A level is starting, so closing dialogs must not bring the play button and the points back.
    bool m_noNeedShowPlayAndAPOnCloseDialog = false;

    /// None in the cat's room.
    engine::Ref<InvestigationSceneSettings> m_activeInvestigation;
    /// None past the last investigation.
    engine::Ref<const InvestigationBookSettings> m_bookSettings;
    bool m_comingSoonScene = false;
    /// The title card on the screen.
    engine::Ref<ScenePresentation> m_scenePresentation;
    float m_timeWithoutScenePresentation = 0;

    engine::Ref<engine::Object> m_buttonPlay;
    engine::Ref<engine::Object> m_afterBackLayer;

    // Places that conversations and dialogs attach to.
    engine::Ref<engine::Object> m_scenePresentationDummy;
    engine::Ref<engine::Object> m_personsInDialogDummy;
    engine::Ref<engine::Object> m_bubbleInDialogDummy;
    engine::Ref<engine::Object> m_afterBackDownDummy;
    engine::Ref<engine::Object> m_interviewDummy;
    engine::Ref<engine::Object> m_buttonPlayDummyPosObj;

private:
    void LoadActiveScene();
    void RestoreScene();
    void InitBackScrollRootSize();
    void KeepBackOnScreen();
    bool IsAllAppInPrefferedBounds(const std::vector<ActionPoint*>& apList) const;

    void ScaleComingSoonBubble(float scale, bool smooth);
    static void ForgetActiveActionPoint();
    void SpendStars(int uid, int cost, engine::Vec2 target);
    void OpenNotEnoughStarsDialog();
    /// Returns how long the flight takes.
    float StartFlyStarToActionPoint(engine::Vec2 flyPos);
    void SpawnItemAfterActionPointCompleted(const ActionPoint& actionPoint,
                                            const PersonsDialogInfo* dialogAfterItemEndFly);

    void UpdateStory();
    void UpdateMouseInput();
    bool IsSceneOpeningDue() const;
    bool CheckIfNeedScenePresentationOnStartScene();
    void EndScenePresentation();
    /// With none due, it moves on from a finished scene.
    bool CheckIfNeedPersonsDialogOnStartScene();
    void EndConversation();
    void RemovePersonsDialog();

    void FlyGiftToCenter(engine::Object& gift, int tournamentPlace);

    // The debug panel (MapBoardDebug.cpp)
    engine::Object& DebugPanel() const;
    void ToggleDebugPanel();
    void UpdateKeyboardInput();
    void HandleDebugPress(const engine::Object* pressed);
    /// The level that a player has reached who spent every star up to that scene.
    static int GetLinearLevelFromBySceneId(int sceneId, int investigationId);

    void InitButtons();
    void TournamentIconPressed();
    void SetOptionsShown(bool shown);
    void CloseOptionsOnClickElsewhere();

    void StarLanded();

    void UpdateIconsTexts();
    /// False when the press is on none of the icons, the coins or the hearts.
    bool HandleIconPress(const engine::Object& pressed);
    /// Not waiting for its gift.
    bool IsChapterOpen() const;
    bool IsFreeSpinDue() const;

    void UpdateHeartsTexts();
    void SetSkipButtonShown(bool shown);
    void MoveHudForStore(float offset);
    bool IsHudComponentShouldHideShowByYAxis(const engine::Object& obj) const;
    /// As `MoveHudElement`, from wherever a dialog has left the button.
    void MovePlayButton(float offset, float time, float delay);

    engine::Ref<engine::Camera> m_backCamera;
    engine::Ref<engine::Object> m_backLayer;
    engine::Ref<engine::Object> m_hudLayer;
    engine::Ref<engine::Object> m_gameBoardHudLayer;
    engine::Ref<engine::Object> m_backScrollRoot;
    /// Takes the drags on the background; disabled, it locks it.
    engine::Ref<engine::ScrollView> m_backScrollGraphicRaycaster;
    engine::Ref<engine::Object> m_actionPointsPrefferedBoundsLeftUp;
    engine::Ref<engine::Object> m_actionPointsPrefferedBoundsRightUp;
    engine::Ref<engine::Object> m_actionPointsPrefferedBoundsLeftDown;
    engine::Ref<engine::Object> m_actionPointsPrefferedBoundsRightDown;

    engine::Ref<engine::Object> m_buttonHearts;
    engine::Ref<engine::Object> m_heartsUnlimitedSign;
    engine::Ref<engine::Object> m_optionalButtonsContainerLeft;
    engine::Ref<engine::Object> m_optionalButtonsContainerRight;
    engine::Ref<engine::Object> m_optionsBack;
    engine::Ref<engine::Object> m_buttonOptions;
    engine::Ref<engine::Object> m_buttonSound;
    engine::Ref<engine::Object> m_buttonMusic;
    engine::Ref<engine::Object> m_buttonLang;
    engine::Ref<engine::Object> m_buttonTamagochiMode;
    engine::Ref<engine::Object> m_appVersionTextLabel;
    engine::Ref<engine::Object> m_buttonSkipDialog;
    engine::Ref<engine::Object> m_investigationProgressObj;
    engine::Ref<InvestigationProgressInfo> m_investigationProgressInfo;

    engine::Ref<engine::Object> m_loadLevelButton;
    engine::Ref<engine::Object> m_loadSceneButton;
    engine::Ref<engine::Object> m_storyModeButton;
    engine::Ref<engine::Object> m_passSceneButton;
    engine::Ref<engine::Object> m_resetProgressButton;
    engine::Ref<engine::Object> m_addCoinsAndBoostersButton;

    engine::Ref<engine::Object> m_comingSoonBubble;
    /// What the background plays when the running conversation ends.
    std::string m_backAnimAferDialog;
    /// From the start of a chapter's gift until it is taken. The map takes no input meanwhile, and sends no second.
    bool m_giftUnderWay = false;
    /// A dialog that closes at once must not have the points hidden behind it.
    engine::Tween m_hidePointsCall;
    bool m_optionShown = false;
    int m_updatesCntAfterLoadingScene = 0;
    HudPlaces m_hudElementInitialPositions;
};
