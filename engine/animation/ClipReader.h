#pragma once

#include "engine/animation/Clip.h"

// Reads the clips of an <Animator> element (see docs/formats.md). Mistakes are reported and left out.

namespace engine {

class Object;

ClipSet ReadClips(const DataNode& animator);
/// The clip that `element` names. A name that the layer lacks is reported; an empty one means none.
const Clip* FindNamedClip(const ClipSet& set, std::size_t layer, std::string_view name, const DataNode& element);
/// Reports the targets, fields and events that `object` lacks.
void CheckClips(const ClipSet& set, Object& object);

}  // namespace engine
