#pragma once

#include <string>
#include <string_view>

#include "tools/bake/Wave.h"

// The work that FluidSynth and SoX do for sounds and music. Each function throws when its program fails.
namespace bake {

enum class Room { Dry, Reverberant };

Wave PlayMidi(std::string_view midi, Room room);

/// `line` holds the arguments of SoX's `synth` effect, which other effects may follow.
Wave Synthesize(std::string_view line);
Wave ApplyEffects(const Wave& wave, std::string_view effects);

std::string EncodeWav(const Wave& wave);
std::string EncodeOgg(const Wave& wave);

}  // namespace bake
