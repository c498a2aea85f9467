#pragma once

#include "core/dialog/Dialog.h"

/// Explains that cat stars are won at the card table in the cat's room, and offers the room's play button. It closes
/// as the stars dialog does, whose kind it takes.
///
/// Fields: closeButton.
class NotEnoughtTamagochiStarsDialog : public Dialog {
public:
    static void Describe(engine::Fields<NotEnoughtTamagochiStarsDialog>& fields);
    NotEnoughtTamagochiStarsDialog() : Dialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;
    void BeforeDestroyFunc() override;

private:
    /// Hands the play button's presses back to the room.
    void ReturnPlayButton();

    engine::Ref<engine::Object> m_closeButton;
    engine::Ref<engine::Object> m_buttonPlay;
};
