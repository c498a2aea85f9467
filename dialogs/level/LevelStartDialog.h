#pragma once

#include <array>
#include <vector>

#include "core/dialog/Dialog.h"
#include "dialogs/level/ShineTimer.h"

class ShowAdInDialogPanel;

/// Comes before every level and offers the three start boosters. What they cost is only set aside while it is open,
/// and is charged when the level begins.
///
/// Its fields are the scene objects below.
class LevelStartDialog : public Dialog {
public:
    static void Describe(engine::Fields<LevelStartDialog>& fields);
    LevelStartDialog();

    // The dialog (LevelStartDialog.cpp)

    void Init(std::string_view actionPointDrawName);
    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;
    void Update() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void AdWasShown();

    // The boosters (LevelStartDialogBoosters.cpp)

    static bool IsBoosterJokerShouldBeLocked();
    static bool IsBoosterRocketShouldBeLocked();
    static bool IsBoosterShieldShouldBeLocked();
    void UpdateBoostersCountAfterPurchase();

    // The booster tutorials (LevelStartDialogTutorial.cpp)

    /// On the level that brings a start booster, the dialog shows it off once, for free.
    void ScheduleBoosterTutorialIfNeed();

    engine::Ref<engine::Object> m_playButton;
    engine::Ref<engine::Object> m_boosterJokerButton;
    engine::Ref<engine::Object> m_boosterRocketsButton;
    engine::Ref<engine::Object> m_boosterComboShieldButton;

private:
    /// One booster's terms, and the dialog's state for it.
    struct Booster {
        std::string_view stockName;
        std::string_view spendReason;
        std::string_view reasonWord;
        int cost;
        int unlockLevel;
        bool locked;
        engine::Object* button;
        bool& chosen;
        bool& fromStock;
        int& stock;
        engine::Ref<engine::Object>& hint;
    };

    /// What an open tutorial lets the player press here.
    enum class TutorialGate { NONE, REFUSED, TUTORIAL_PRESS };
    TutorialGate GetTutorialGate(const engine::Object& pressed) const;

    void InitButtons();
    void InitLevelLabel();
    void EnableTipTextIfNeed();
    void Play(bool tutorialPress);
    void Dismiss();

    /// In the order in which a spend names them.
    std::array<Booster, 3> Boosters();
    void InitBoosterButton(const Booster& booster);
    static void ShowStock(const Booster& booster);
    void PressBooster(const Booster& booster, bool tutorialPress);
    void Choose(const Booster& booster);
    void Unchoose(const Booster& booster);
    void SetCoinsAside(const Booster& booster, int coins);
    void ChargeForBoosters();
    engine::Object& CreateLockedButtonStringInfo(engine::Object& button, std::string_view text);
    void HideAndDestroyAllLockedButtonStringInfoObjects();

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_boostersBackground;
    engine::Ref<engine::Object> m_dialogRoot;
    engine::Ref<ShowAdInDialogPanel> m_showAdDialogPanel;
    /// The ribbon, with the label in it.
    engine::Ref<engine::Object> m_levelIdObj;
    engine::Ref<engine::Object> m_tamagochiModeImage;
    engine::Ref<engine::Object> m_tipText;
    std::vector<engine::Ref<engine::Object>> m_objectsToBlink;

    int m_boosterJokerCountOnStart = 0;
    int m_boosterRocketCountOnStart = 0;
    int m_boosterShieldCountOnStart = 0;
    bool m_boosterJokerEnabledByCount = false;
    bool m_boosterRocketEnabledByCount = false;
    bool m_boosterShieldEnabledByCount = false;
    engine::Ref<engine::Object> m_locketJockerStringInfoObj;
    engine::Ref<engine::Object> m_locketRocketStringInfoObj;
    engine::Ref<engine::Object> m_locketShieldStringInfoObj;
    int m_selectedBoosterCost = 0;
    /// The booster that a tutorial gave for nothing.
    engine::Ref<engine::Object> m_freeBoosterButton;
    ShineTimer m_shineTimer;
};
