#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "core/app/PerRun.h"
#include "core/ui/ButtonHost.h"

namespace engine {
class Camera;
class Template;
}  // namespace engine

class Dialog;
class PersonsDialog;
class PersonsDialogInfo;

enum class BoardType { BASE_BOARD, LOADING_BOARD, MAP_BOARD, GAME_BOARD, TAMAGOCHI_CAT_BOARD };

namespace Globals {

/// The one blurred picture of the background, behind conversations and the card table.
inline engine::Ref<engine::Object>& gBluredBackObj = PerRun<engine::Ref<engine::Object>>();

}  // namespace Globals

/// A screen of the game. One board at a time is active; it takes the input and hosts the dialogs.
///
/// Its fields are the scene objects below, and layersToBlockRaycast.
class BaseBoard : public ButtonHost {
public:
    static void Describe(engine::Fields<BaseBoard>& fields);
    explicit BaseBoard(BoardType type = BoardType::BASE_BOARD);
    ~BaseBoard() override;

    // Life and input (BaseBoard.cpp)

    BoardType GetBoardType() const { return m_type; }
    virtual void Init() {}
    virtual void SetBoardActive(float fadeUnfadeDelay, bool firstSceneAfterLoad);
    virtual void SetBoardUnactive() { m_activeBoard = false; }
    /// Counts frames and the ignore time. A board with buttons calls `UpdateDelayedButtonPress` in its own pass.
    void Update() override;
    void FixedUpdate() override;
    /// Unlike a dialog, a board keeps the first of two quick presses.
    void ButtonPress() override;
    /// Never shortens the time.
    void SetIgnoreMouseInputTime(float time);
    virtual void StartPersonsDialog(const PersonsDialogInfo& dialogInfo);
    void BlockRaycastLayers();
    void UnblockRaycastLayers();
    /// The sign on the coins button that a daily prize can be claimed.
    void UpdateDailyAdRewardMarkerVisible();
    static const engine::Template* GetUniversalWinDialogItem();

    // What a board may answer to

    virtual void EndLoadingOtherScene() {}
    virtual void GlobalFadeUnfadeFinished() {}
    virtual void AdWasShown() {}
    virtual void ChapterGiftDialogClosed() {}
    virtual void InitHudElementsInitialPositions() {}
    virtual void ApplaySafeAreaHudShift() {}
    virtual void UpdateHudTexts(bool /*onlyHeartsAndCoins*/) {}
    virtual void HideUnactiveBoardHud(bool /*smooth*/) {}
    virtual void HideHudElementsWhenCreatedStoredialog() {}
    virtual void ReturnHudElementsWhenCreatedStoredialog() {}
    virtual void ShowPlayButtonAndActionPointsAfterCloseDialogs(const Dialog* /*dialogBase*/) {}
    virtual void StartFlyCoinsToHud(engine::Object& /*coinObj*/, int /*coinsCount*/, bool /*changeParent*/,
                                    std::string_view /*placement*/) {}

    // The dialogs layer (BaseBoardDialogs.cpp)

    void InitDialogLayerFadeImageAfterLoadingScene(bool addSize);
    /// 1 is dark, 0 clear.
    void MoveDialogFadeImageColorTo(float needVal);
    /// Lifts the button above the dark fade, until that has cleared.
    void AttachButtonCoinsToDialogLayer();
    void AttachButtonStarsToDialogLayer();
    void ReatachButonCoinsToMapHudLayer();
    void ReatachButonStarsToMapHudLayer();
    void SpawnNotEnoughtText(std::string_view text, bool createStoreDialog);

    // The blurred background (BaseBoardBlur.cpp)

    void SmoothEnableBlurBack();
    void SmoothDisableBlurBack();

    // The options panel (BaseBoardOptions.cpp). It has a language button or an exit button; the other is null.

    virtual void ShowOptionsOnHud(engine::Object& backObj, engine::Object& buttonSound, engine::Object& buttonMisic,
                                  engine::Object* buttonLang, engine::Object* buttonExit,
                                  engine::Object& appVersionTextLabel);
    virtual void HideOptionsOnHud(engine::Object& backObj, engine::Object& buttonSound, engine::Object& buttonMisic,
                                  engine::Object* buttonLang, engine::Object* buttonExit,
                                  engine::Object& appVersionTextLabel);
    static void UpdateSoundMusicButtonsBtn(engine::Object& soundButton, engine::Object& musicButton);
    /// Does nothing when `pressed` is neither of the two.
    static void HandleSoundMusicPress(const engine::Object& pressed, engine::Object& soundButton,
                                      engine::Object& musicButton);
    static bool IsClickFarFromOptionButtons(std::initializer_list<const engine::Object*> buttons);

    /// The conversation that is running.
    std::unique_ptr<PersonsDialog> m_activePersonsDialog;
    bool m_activeBoard = false;
    bool m_inited = false;
    bool m_wasGlobalFadeUnfade = false;
    bool m_needMakeBluredScreen = false;

    engine::Ref<engine::Object> m_backRoot;
    engine::Ref<engine::Object> m_backBlurRoot;
    engine::Ref<engine::Object> m_fpsCounterObj;
    engine::Ref<engine::Object> m_buttonCoinFlyCoinTarget;
    engine::Ref<engine::Object> m_giftBoxFlyPosition;
    /// Its local x is how far a dialog slides to be off the screen.
    engine::Ref<engine::Object> m_hideDialogsDummyObj;
    engine::Ref<engine::Object> m_buttonCoins;
    engine::Ref<engine::Object> m_buttonCoinsHudSign;
    engine::Ref<engine::Object> m_buttonStars;
    engine::Ref<engine::Object> m_buttonCatStars;
    engine::Ref<engine::Object> m_dialogsLayer;
    engine::Ref<engine::Object> m_dialogsLayerFadeImageObj;

protected:
    void BaseInitAction(engine::Camera* additionalCamera);
    /// For the late pass, when everything stands where it will be drawn.
    void MakeBluredBackScreenIfNeed(const engine::Camera& backCamera, bool setAlphaToZero);

    BoardType m_type;
    /// Frames since the board became active.
    int m_updateCnt = 0;
    int m_needSkipFixedUpdatesCnt = 0;
    std::vector<engine::Ref<engine::Object>> m_layersToBlockRaycast;

private:
    void SetLayersTakeInput(bool takeInput);
    void DialogFadeCleared();

    engine::Tween m_optionsResizeTween;
    /// The boards share the fade image, so one board has to be able to stop the fade that another began.
    static inline engine::Tween& m_dialogDarkFadeTween = PerRun<engine::Tween>();
};
