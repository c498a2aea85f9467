#pragma once

#include <string_view>

namespace engine {
class Object;
}

/// What the dialogs before and after a level do alike.
namespace LevelFlow {

/// Draws the cat that is in `figure` above all dialogs.
void RaiseCat(engine::Object& figure, int order);
void TriggerCat(engine::Object& figure, std::string_view trigger);
/// Leaves the picture that fits the mode: the story's star or the cat's.
void ShowStarOfMode(engine::Object& starImage, engine::Object& catStarImage);

/// Turns the music down while a dialog has the stage, and up again.
void HushMusic();
void RestoreMusic(float time);

inline constexpr float kHomeFadeDelay = 0.7f;
/// From the card table to the map, or in cat mode to the cat's room.
void ReturnHome(float catFadeDelay = kHomeFadeDelay);

}  // namespace LevelFlow
