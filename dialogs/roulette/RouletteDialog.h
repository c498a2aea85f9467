#pragma once

#include <string>
#include <vector>

#include "core/dialog/Dialog.h"
#include "dialogs/level/ShineTimer.h"

namespace engine {
class Label;
}

class ShowAdInDialogPanel;

/// The prize wheel. One spin a day is free, any other costs coins, and an ad brings the free one two hours nearer.
/// The wheel slows to a stop on the sector that is paid, and that prize rises out of it.
///
/// Its fields are the scene objects below.
class RouletteDialog : public Dialog {
public:
    static void Describe(engine::Fields<RouletteDialog>& fields);
    RouletteDialog();

    void Init();
    void Update() override;
    void HandleButtonPress(engine::Object& gameObj) override;
    void AdWasShown();

    /// The sector of the spin under way, or of the last one; -1 before the first.
    int LastSector() const { return m_lastSector; }
    bool InSpin() const { return m_inSpinState; }

private:
    void UpdateBlinks();
    void UpdateSpinButtonText();
    void UpdateTimeToFreeSpinText(bool oneFrame, double delta);
    void StartRotate();
    void TurnWheel(int sector);
    void FlashLights();
    void RouletteEndRotate(int sector);

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_spinButton;
    engine::Ref<engine::Object> m_spinFreeText;
    engine::Ref<engine::Object> m_spinCoinsRoot;
    engine::Ref<engine::Label> m_spinCoinsText;
    engine::Ref<ShowAdInDialogPanel> m_showAdDialogPanel;
    engine::Ref<engine::Object> m_cat;
    engine::Ref<engine::Label> m_headerText;
    engine::Ref<engine::Object> m_circleRoot;
    engine::Ref<engine::Object> m_circleRootForRotate;
    std::vector<engine::Ref<engine::Object>> m_flashes;
    engine::Ref<engine::Object> m_showAdRoot;
    engine::Ref<engine::Label> m_timeLeftTex;
    std::vector<engine::Ref<engine::Object>> m_objectsToBlink;

    std::vector<std::string> m_prizesNames;
    std::vector<int> m_prizesCount;
    std::vector<engine::Ref<engine::Object>> m_prizeIcons;
    std::vector<engine::Ref<engine::Label>> m_prizeCountsText;
    bool m_showAdHided = false;
    float m_shoadRootInitialPosY = 0;
    float m_spinRestY = 0;
    float m_timeLeftRestY = 0;
    bool m_inSpinState = false;
    bool m_inChangeSpinTimeState = false;
    int m_lastSector = -1;
    ShineTimer m_shineTimer;
};
