/*
 * Works out the value of a track at a moment and looks up clips by trigger, channel or name.
 * Sample finds the two keys around the time, eases the progress between them and leaves the mixing
 * to Glide, which also serves the fades between clips.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace engine {
namespace {

template <class V>
constexpr bool kGlides =
    std::is_same_v<V, int> || std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Color>;

}  // namespace

bool CanGlide(const FieldValue& value) {
    return std::visit([]<class V>(const V&) { return kGlides<V>; }, value);
}

FieldValue Glide(const FieldValue& from, const FieldValue& to, float share) {
    if (from.index() != to.index()) return to;
    const auto glide = [&]<class V>(const V& start) -> FieldValue {
        if constexpr (std::is_same_v<V, int>) {
            // Rounded, not cut off: from 0 to 5 at share 0.5 gives 2.5 and so 3.
            return static_cast<int>(std::lround(Lerp<double>(start, std::get<int>(to), share)));
        } else if constexpr (kGlides<V>) {
            return Lerp(start, std::get<V>(to), share);
        } else {
            return start;
        }
    };
    return std::visit(glide, from);
}

FieldValue ClipTrack::Sample(float time) const {
    // The first key later than `time`. Of several keys at one time the last wins, and the division
    // below never meets a zero span.
    const auto after = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;
    const ClipKey& before = *std::prev(after);
    // Between keys at 1 and 3, time 1.5 gives 0.25.
    const float progress = (time - before.time) / (after->time - before.time);
    return Glide(before.value, after->value, ApplyEase(after->ease, progress));
}

bool Clip::HasTrigger(std::string_view trigger) const {
    return std::ranges::find(triggers, trigger) != triggers.end();
}

bool Clip::Moves(std::size_t channel) const {
    return std::ranges::find(tracks, channel, &ClipTrack::channel) != tracks.end();
}

const Clip* ClipSet::Find(std::size_t layer, std::string_view name) const {
    for (const auto& clip : clips) {
        if (clip->layer == layer && clip->name == name) return clip.get();
    }
    return nullptr;
}

}  // namespace engine
