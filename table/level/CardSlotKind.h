#pragma once

#include <string_view>

/// What an image name of a level file puts on the table.
struct CardSlotKind {
    enum class Face {
        Pool,        ///< A random plain card.
        DoublePool,  ///< A random double card.
        Colour,      ///< The red or the black card.
        Device,      ///< No playing card: a key, a safe and the like, which rockets leave alone.
        Placeholder  ///< Only carries its locker in.
    };

    std::string_view image;
    Face face = Face::Pool;
    std::string_view locker = {};
    int health = 1;
    /// For `Colour` and `Device`.
    std::string_view name = {};
    int ropeId = -1;
};

/// None for any other image name, which stands for that very card: "7_clubs".
const CardSlotKind* FindCardSlotKind(std::string_view imageName);
