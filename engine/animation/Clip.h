#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataNode.h"
#include "engine/templates/Values.h"
#include "engine/tween/Ease.h"

// An animator's clips as they were read from its template. Every instance shares them.

namespace engine {

/// That share of the way from one value to another. What cannot glide stays `from`.
FieldValue Glide(const FieldValue& from, const FieldValue& to, float share);
bool CanGlide(const FieldValue& value);

/// One field of one object, which tracks of any clip may move.
struct Channel {
    std::string target;
    std::string field;
    /// Where it was first named.
    DataNode source;
};

struct ClipKey {
    float time = 0;
    FieldValue value;
    /// Of the way that leads here.
    Ease ease = Ease::Linear;
};

struct ClipTrack {
    FieldValue Sample(float time) const;

    std::size_t channel = 0;
    /// In time order, and never none.
    std::vector<ClipKey> keys;
    bool keep = false;
};

struct ClipEvent {
    float time = 0;
    std::string name;
    std::string argument;
    DataNode source;
};

struct Clip {
    bool HasTrigger(std::string_view trigger) const;
    bool Moves(std::size_t channel) const;

    std::string name;
    std::vector<std::string> triggers;
    std::size_t layer = 0;
    float length = 0;
    float blend = 0;
    bool loop = false;
    const Clip* next = nullptr;
    std::vector<ClipTrack> tracks;
    /// In time order.
    std::vector<ClipEvent> events;
};

struct ClipSet {
    const Clip* Find(std::size_t layer, std::string_view name) const;

    std::vector<Channel> channels;
    /// In the order of the file.
    std::vector<std::unique_ptr<Clip>> clips;
    /// One for each layer; null for none. That of the first layer is a field of the animator instead.
    std::vector<const Clip*> defaults;
    DataNode source;
};

}  // namespace engine
