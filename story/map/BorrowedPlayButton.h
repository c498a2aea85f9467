#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Object;
}

class Dialog;

/// The map's play button on loan to a dialog: it stays where it is on the screen, but stands above the darkened board
/// and its presses go to the dialog.
class BorrowedPlayButton {
public:
    /// On an active map, the caption turns from the level's number to "Play".
    void Take(Dialog& borrower);
    bool Is(const engine::Object& object) const;

    /// For the moment when the dialog closes: the click and the caption are the map's again.
    void Release();
    /// For the moment before the dialog is destroyed, which would take the button with it.
    void ReturnToHud(const Dialog& borrower);

private:
    engine::Ref<engine::Object> m_button;
};
