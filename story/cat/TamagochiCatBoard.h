#pragma once

#include <string>
#include <vector>

#include "core/board/BaseBoard.h"
#include "core/board/HudPlaces.h"
#include "story/cat/CatCareState.h"

class InvestigationSceneSettings;
class PersonSettings;
class TamagochiActionPoint;
class TamagochiProgressInfo;

namespace CommonFunctions {

/// The cat's room is a build setting; without it the map offers no way in.
bool IsTamagochiModeAvailable();

}  // namespace CommonFunctions

/// The room where the player looks after the cat. In cat mode it is the home board, in place of the map: cat stars won
/// at the card table buy the items on its three points, the cat answers each, and six purchases fill the bar to a gift.
///
/// It borrows the map's play button, coins, hearts and options; its fields are the scene objects below, and backCamera.
class TamagochiCatBoard : public BaseBoard {
public:
    static void Describe(engine::Fields<TamagochiCatBoard>& fields);
    TamagochiCatBoard() : BaseBoard(BoardType::TAMAGOCHI_CAT_BOARD) {}

    // Life (TamagochiCatBoard.cpp)

    void OnCreate() override;
    void InitCamera();
    void Init() override;
    void SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad) override;
    void SetBoardUnactive() override;
    void Update() override;
    void LateUpdate() override;
    bool IsInputIgnored() const override { return BaseBoard::IsInputIgnored() || m_giftUnderWay; }
    void GlobalFadeUnfadeFinished() override;
    /// What the profile keeps of the room.
    std::string GetSerializationStr() const;
    void SwitchDebugButtonsVisible() {}

    // The points, their items and the purchases (TamagochiCatBoardItems.cpp)

    void InitDummy(bool needIgnorReload);
    int GenerateRandomItemId();
    void CreateAndAttachItemToDummy(int dummyId, int itemId);
    void GenerateNewItemOnAP(TamagochiActionPoint& actionPoint);
    /// True when the pointer is on a point, whose item is then bought or asked for.
    bool CheckClickOnActionPoint();
    /// Returns how long the flight takes.
    float StartFlyCatStarToActionPoint(engine::Vec2 flyPos);
    void StartFlyCatStarToHud(engine::Object& starObj);
    void HideActionPoints();
    void ShowActionPointsAndPersonsOnBack();

    // The gift (TamagochiCatBoardItems.cpp)

    bool CheckNeedOpenGiftDialogAfterLoadScene();
    void StartFlyGiftFromHudToCenter(float delay);
    void ChapterGiftDialogClosed() override;

    // The HUD (TamagochiCatBoardHud.cpp)

    void InitHudElementsInitialPositions() override;
    void UpdateHudTexts(bool onlyHeartsAndCoins) override;
    void HideHud(bool smooth, bool hideCoinsAndOptionsButtons, bool heartsButton, bool hideOptionalButtonsContainer);
    void HideUnactiveBoardHud(bool smooth) override;
    void ShowHudAndActionPointsAfterDialog(float showPersonsDelay);
    void ShowPlayButtonAndActionPointsAfterCloseDialogs(const Dialog* dialog) override;
    void HideHudElementsWhenCreatedStoredialog() override;
    void ReturnHudElementsWhenCreatedStoredialog() override;
    void ShowCatStarsElement(float showDelay);
    void HidePlayButton(bool smooth);
    void StarBlinkOnPlayButton(float delay);
    void SwitchFade(bool enable);
    void StartFlyCoinsToHud(engine::Object& coinObj, int coinsCount, bool changeParent,
                            std::string_view placement) override;

    // Buttons (TamagochiCatBoardHud.cpp)

    void HandleButtonPress(engine::Object& gameObj) override;
    void MakeClickPlayButtonAction();

    engine::Ref<engine::Object> m_buttonPlay;
    engine::Ref<PersonSettings> m_cat;
    engine::Ref<InvestigationSceneSettings> m_activeInvestigation;
    std::vector<engine::Ref<TamagochiActionPoint>> m_actionPoints;
    engine::Ref<TamagochiProgressInfo> m_tamagochiProgressPanel;
    int m_completedItemsCount = 0;
    bool m_itemsCreated = false;

private:
    void WireButtons();
    void SetOptionsShown(bool shown);
    void CloseOptionsOnClickElsewhere();
    void UpdateMouseInput();
    void FollowCarpet();
    void Remember();
    void Buy(TamagochiActionPoint& point);
    void OpenNotEnoughStarsDialog();
    void HideCatAndItems();
    /// The room as it stands, for the flag and for drawing items.
    CatCareState State() const;
    void MoveHudElement(engine::Object& element, float offset, float time, float delay,
                        engine::Ease ease = engine::Ease::InBack);
    bool IsHudComponentShouldHideShowByYAxis(const engine::Object& obj) const;
    void MoveHudForStore(float offset);

    engine::Ref<engine::Camera> m_backCamera;
    engine::Ref<engine::Object> m_backLayer;
    engine::Ref<engine::Object> m_afterBackLayer;
    engine::Ref<engine::Object> m_hudLayer;
    engine::Ref<engine::Object> m_gameBoardHudLayer;
    engine::Ref<engine::Object> m_mapBoardHudLayer;
    engine::Ref<engine::Object> m_tamagochiHudLayer;
    engine::Ref<engine::Object> m_fadeAfterBackLayer;

    engine::Ref<engine::Object> m_optionalButtonsContainer;
    engine::Ref<engine::Object> m_buttonOptions;
    engine::Ref<engine::Object> m_buttonSound;
    engine::Ref<engine::Object> m_buttonMusic;
    engine::Ref<engine::Object> m_optionsBack;
    engine::Ref<engine::Object> m_appVersionTextLabel;
    engine::Ref<engine::Object> m_buttonHearts;
    engine::Ref<engine::Object> m_heartsUnlimitedSign;
    engine::Ref<engine::Object> m_buttonMapMode;
    /// No room of the game needs it yet; it is answered with nothing.
    engine::Ref<engine::Object> m_buttonAdventure;

    engine::Ref<engine::Object> m_carpet;
    engine::Ref<engine::Object> m_carpetDummy;
    std::vector<engine::Ref<engine::Object>> m_dummys;
    /// Oldest first.
    std::vector<int> m_lastActionPointsId;

    /// From the start of the gift's flight until it is taken.
    bool m_giftUnderWay = false;
    bool m_optionShown = false;
    int m_updatesCntAfterLoadingScene = 0;
    float m_boardUnactiveTime = 0;
    HudPlaces m_hudElementInitialPositions;
};
