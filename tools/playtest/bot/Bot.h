#pragma once

namespace playtest {

class Driver;

/// A player who acts by taps alone, but may look at the game's objects. What it does on each screen is in Policies.h.
/// When it gets nowhere it takes a screenshot and throws a `Failure`.
namespace bot {

/// Goes on until a level takes its first move.
void PlayToTable(Driver& driver);
/// Returns once the last win is booked and its dialog has gone.
void WinLevels(Driver& driver, int count);
/// Goes on until the map stands at the coming-soon scene.
void FinishStory(Driver& driver);
/// Goes on until the story moves: a point or question is paid for, a scene or case begins, or the cat gets an item.
/// At the coming-soon scene, where the story cannot move, until a level is won there.
void AdvanceStory(Driver& driver);
/// Plays the story for about that long, and leaves the game wherever it then is.
void PlayFor(Driver& driver, double seconds);

}  // namespace bot
}  // namespace playtest
