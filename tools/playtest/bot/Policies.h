#pragma once

namespace playtest {
class Driver;
}

/// What the bot does on each kind of screen. A policy returns false, having done nothing, when the screen is not its
/// own. Otherwise it takes one small step, or none if it has to wait. Bot.cpp lists the order in which they are asked.
namespace playtest::bot {

/// Stops the level tester and puts away the debug panels, which a player of the debug build may have left behind.
bool PutAwayDebugTools(Driver& driver);
bool SitThroughAd(Driver& driver);
bool ChooseLanguage(Driver& driver);
/// Does what the hand points at, taps through the phrases, and plays on where a tutorial lets the table be played.
bool FollowTutorial(Driver& driver);
/// Spins the wheel when the spin is free, and then closes it.
bool TakeFreeSpin(Driver& driver);
/// Takes the coins that thank the player for an ad between levels.
bool CollectAdReward(Driver& driver);
/// Closes what it has no use for, such as the store, an offer or the hearts dialog; plays from the level's start.
bool AnswerDialog(Driver& driver);
bool PlayTable(Driver& driver);
/// Taps through title cards and conversations.
bool Listen(Driver& driver);
/// Pays for the cheapest open point or question, first dragging it into reach if need be.
bool SpendStars(Driver& driver);
bool LeaveMap(Driver& driver);
/// In the cat's room: buys the cheapest item that the cat stars pay for, or else goes to win some.
bool CareForCat(Driver& driver);

/// Hurries or closes whatever takes a tap anywhere, such as a phrase, a gift or the card that ends a case.
void TapBesideEverything(Driver& driver);
/// Leaves the game until there is a heart to play with.
void WaitForHeart(Driver& driver);

}  // namespace playtest::bot
