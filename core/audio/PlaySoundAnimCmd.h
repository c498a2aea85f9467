#pragma once

#include <string_view>

#include "engine/scene/Component.h"

/// Lets the clips of its object's animator play effects and turn the music down:
///
///     <Event time="0.2" name="PlaySound" argument="card_flip"/>
class PlaySoundAnimCmd : public engine::Component {
public:
    static void Describe(engine::Fields<PlaySoundAnimCmd>& fields);

    void PlaySound(std::string_view soundName);
    /// Takes a name and how many seconds to loop it: "clock_tick|2.5".
    void PlayLoopedSound(std::string_view nameAndSeconds);
    void FadeDownMusicAnimCmd();
    void FadeUpMusicAnimCmd();
};
