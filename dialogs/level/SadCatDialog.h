#pragma once

#include "core/dialog/Dialog.h"

namespace engine {
class Label;
}

/// A dialog in which a level can be given up: the cat looks on sadly, and the life at stake beats beside it.
///
/// Its fields are the scene objects below.
class SadCatDialog : public Dialog {
public:
    static void Describe(engine::Fields<SadCatDialog>& fields);
    using Dialog::Dialog;

    void Show(float delay, std::string_view specialMarker) override;
    void Close(float delay) override;

protected:
    static bool AreHeartsUnlimited();

    void InitScene(int headerTextId, int infoTextId);
    /// Breaks the heart, and closes when that has been seen.
    void CloseHeartbroken();
    void ShowMovementFinished() override;

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Label> m_infoTextObj;

private:
    void TriggerHearts(std::string_view trigger);

    engine::Ref<engine::Label> m_headerTextObj;
    engine::Ref<engine::Object> m_cat;
    engine::Ref<engine::Object> m_hearts;
};
