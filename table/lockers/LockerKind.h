#pragma once

#include <string_view>

enum class LockerKind {
    Unknown,
    Chain,
    Blot,
    SafeSuit,
    UpCard,
    DownCard,
    Overturn,
    Baseball,
    SurprizeBox,
    Spyglass,
    Key,
    Lock,
    StungunBattery,
    Stungun,
    PaintCan,
    AddCards,
    Rope,
    RocketBooster,
};

/// What tells one kind of locker from another, as far as it can be said without code.
struct LockerTraits {
    LockerKind kind;
    /// Also the name of its template.
    std::string_view name;
    bool visibleOnClosedCard = false;
    /// Its card is taken as usual, and it goes along to the deck.
    bool leavesWithCard = false;
    /// It keeps to the place, size and angle of its card's picture.
    bool followsCard = true;
    /// Its removal begins as soon as it is uncovered.
    bool actsWhenUncovered = false;

    /// The clip that its removal plays, if that is always the same and starts at once.
    std::string_view removalTrigger = {};
    /// Seconds from the start of its removal until the board forgets it, and until its object is destroyed.
    float dropAfter = 0;
    float destroyAfter = 0;
};

/// A name that no kind has gives the traits of `LockerKind::Unknown`.
const LockerTraits& LockerTraitsOf(std::string_view name);
