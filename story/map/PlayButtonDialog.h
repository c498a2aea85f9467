#pragma once

#include "core/dialog/Dialog.h"
#include "story/map/BorrowedPlayButton.h"

/// A dialog that borrows the map's play button while it is open: the button is the map's again as the dialog closes,
/// and goes back to the HUD before the dialog is destroyed.
class PlayButtonDialog : public Dialog {
public:
    using Dialog::Dialog;

    void Close(float delay) override;
    void BeforeDestroyFunc() override;

protected:
    BorrowedPlayButton m_buttonPlay;
};
