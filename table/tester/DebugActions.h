#pragma once

/// Actions of the debug panels that the card table and the map share.
namespace CommonFunctions {

/// The load-level button. The game has no file picker, so it only says where a level file is played instead: the
/// level tool runs the tester on any file.
void LoadLevelWithFileOpenDialog();

}  // namespace CommonFunctions
