#pragma once

#include "story/map/PlayButtonDialog.h"

/// Explains that stars are won at the card table, and offers the map's play button.
///
/// Fields: closeButton.
class NotEnoughtStarsDialog : public PlayButtonDialog {
public:
    static void Describe(engine::Fields<NotEnoughtStarsDialog>& fields);
    /// Lays the steps of such a dialog, each a picture, its caption and an arrow to it, out from the right.
    static void ReadStepsFromTheRight(engine::Object& board, std::initializer_list<std::string_view> steps);
    NotEnoughtStarsDialog() : PlayButtonDialog(DialogTypes::NOT_ENOUGHT_STARS_DIALOG) {}

    void Init();
    void HandleButtonPress(engine::Object& gameObj) override;
    /// Always at once.
    void Close(float delay) override;

private:
    engine::Ref<engine::Object> m_closeButton;
};
