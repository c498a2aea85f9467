/*
 * Turns an animator's element into a ClipSet in two rounds: first the clips with their tracks and
 * events, then the `next` links between them. Clips directly in the element form layer 0, and each
 * Layer element adds one more. An unreadable key costs its whole track, an unreadable time costs
 * its event, and a clip without a name of its own is dropped, while reading goes on. Tracks with
 * the same target and field share one channel, whose index the players and the rig use. CheckClips
 * later tries the set on a real object.
 */
#include "engine/animation/ClipReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/data/Words.h"
#include "engine/templates/Fields.h"

namespace engine {
namespace {

// Returns nullopt so that a function with any optional result can report and give up in one
// statement.
template <class... Args>
std::nullopt_t Report(const DataNode& element, fmt::format_string<Args...> format, Args&&... args) {
    element.Report(fmt::format(format, std::forward<Args>(args)...));
    return std::nullopt;
}

/// Only the place in the file, for mistakes that show later.
DataNode PlaceOf(const DataNode& element) {
    // Attributes and children stay behind, so the clip set does not carry a copy of the tree.
    return {.file = element.file, .line = element.line};
}

void CheckAttributes(const DataNode& element, std::string_view known) {
    const std::vector<std::string_view> names = SplitWords(known);
    for (const DataAttribute& attribute : element.attributes) {
        if (std::ranges::find(names, attribute.name) != names.end()) continue;
        Report(element, "unknown attribute \"{}\" of <{}>", attribute.name, element.name);
    }
}

void ReportMisplaced(const DataNode& element, const DataNode& parent) {
    Report(element, "unknown element <{}> in <{}>", element.name, parent.name);
}

bool ReadFlag(const DataNode& element, std::string_view attribute) {
    const std::string_view text = element.Get(attribute, "false");
    const std::optional<bool> flag = ValueParser<bool>::Parse(text);
    if (!flag) Report(element, "\"{}\" is neither true nor false in \"{}\"", text, attribute);
    return flag.value_or(false);
}

// Zero is a time, a negative number is not.
std::optional<float> ReadTime(const DataNode& element, std::string_view text) {
    const std::optional<double> time = ToNumber(TrimSpace(text));
    if (!time || *time < 0) return Report(element, "\"{}\" is not a time", TrimSpace(text));
    return static_cast<float>(*time);
}

/// Reads "time: value easing"; the easing is `ease` unless it is given.
std::optional<ClipKey> ReadKey(const DataNode& track, std::string_view text, Ease ease) {
    const std::size_t colon = text.find(':');
    const bool timed = colon != std::string_view::npos;
    // A key without a colon stands at time 0, which is enough for a track that just holds a pose.
    const std::optional<float> time = timed ? ReadTime(track, text.substr(0, colon)) : 0.0f;
    if (!time) return std::nullopt;

    // Trimmed before the search for the last gap, which white space at the end would otherwise be
    // taken for.
    text = TrimSpace(timed ? text.substr(colon + 1) : text);
    if (const std::size_t gap = text.find_last_of(kWhiteSpace); gap != std::string_view::npos) {
        // The last word counts as an easing only if it parses as one; otherwise it stays part of
        // the value. "0.5: 3 Linear" gives time 0.5, value "3" and Linear.
        if (const std::optional<Ease> own = ParseEase(text.substr(gap + 1))) {
            ease = *own;
            text = TrimSpace(text.substr(0, gap));
        }
    }
    // The field's name decides how the text is read.
    std::optional<FieldValue> value = ParseFieldValue(track.Get("field"), text);
    if (!value) return Report(track, "unknown field, value or easing in \"{}\" for \"{}\"", text, track.Get("field"));
    return ClipKey{*time, std::move(*value), ease};
}

std::optional<std::vector<ClipKey>> ReadKeys(const DataNode& track) {
    const std::optional<Ease> ease = ParseEase(track.Get("ease", "Linear"));
    // The track is kept all the same and its keys fall back to Linear.
    if (!ease) Report(track, "unknown easing \"{}\"", track.Get("ease"));

    std::vector<ClipKey> keys;
    for (const std::string_view text : SplitWords(track.Get("keys"), ";")) {
        // Lets the list end in a semicolon.
        if (TrimSpace(text).empty()) continue;
        std::optional<ClipKey> key = ReadKey(track, text, ease.value_or(Ease::Linear));
        if (!key) return std::nullopt;
        // Equal times are allowed and make a jump: after "1: 0; 1: 5" the value from time 1 on is
        // 5.
        if (!keys.empty() && key->time < keys.back().time) {
            return Report(track, "the key \"{}\" is out of order", TrimSpace(text));
        }
        keys.push_back(std::move(*key));
    }
    // ClipTrack::Sample and LastMoment take the first or last key without asking whether there is
    // one.
    if (keys.empty()) return Report(track, "the track has no keys");
    return keys;
}

// Looks at the last event and last keys alone, so both must be in time order already. An event at
// 1.2 and tracks that end at 1 and 1.5 give 1.5.
float LastMoment(const Clip& clip) {
    float last = clip.events.empty() ? 0 : clip.events.back().time;
    for (const ClipTrack& track : clip.tracks) last = std::max(last, track.keys.back().time);
    return last;
}

/// Whether following `next` leads back to the clip without any time passing.
bool CirclesInNoTime(const Clip& clip) {
    // Such a circle is never closed, so every chain of empty clips ends.
    for (const Clip* link = &clip; link && link->length == 0; link = link->next) {
        if (link->next == &clip) return true;
    }
    return false;
}

// Good for one Read, which moves the set out. The element tree must outlive that call, as
// m_chained points into it.
class ClipReader {
public:
    ClipSet Read(const DataNode& animator) {
        m_set.source = PlaceOf(animator);
        // Takes index 0 for the clips outside any Layer element, so the first such element becomes
        // layer 1.
        m_set.defaults.push_back(nullptr);
        for (const DataNode& child : animator.children) {
            if (child.name == "Clip") ReadClip(child, 0);
            if (child.name == "Layer") ReadLayer(child);
        }
        // Link by link, so that each circle check sees the links made before it.
        for (const auto& [clip, element] : m_chained) Chain(*clip, *element);
        return std::move(m_set);
    }

private:
    void ReadLayer(const DataNode& element) {
        CheckAttributes(element, "name default");
        const std::size_t layer = m_set.defaults.size();
        for (const DataNode& child : element.children) {
            if (child.name == "Clip") {
                ReadClip(child, layer);
            } else {
                ReportMisplaced(child, element);
            }
        }
        // Looked up after the layer's clips have been read. The entry is added even when it is
        // null, or later layers would get the wrong number.
        m_set.defaults.push_back(FindNamedClip(m_set, layer, element.Get("default"), element));
    }

    void ReadClip(const DataNode& element, std::size_t layer) {
        CheckAttributes(element, "name trigger loop next blend length");
        const std::string_view name = element.Get("name");
        // Names need to differ within a layer only; two layers may both have an "idle".
        if (name.empty() || m_set.Find(layer, name)) {
            Report(element, "the clip \"{}\" needs a name of its own", name);
            return;
        }
        // Held by pointer, so the address survives the growth of the list; `next`, `defaults` and
        // m_chained rely on it.
        Clip& clip = *m_set.clips.emplace_back(std::make_unique<Clip>());
        clip.name = name;
        clip.layer = layer;
        // Without a trigger attribute the clip answers to its own name.
        for (const std::string_view word : SplitWords(element.Get("trigger", name))) clip.triggers.emplace_back(word);
        // Comes before the timing, which derives the length from the tracks and events.
        ReadContent(element, clip);
        ReadTiming(element, clip);
        if (element.Find("next")) m_chained.emplace_back(&clip, &element);
    }

    void ReadContent(const DataNode& element, Clip& clip) {
        for (const DataNode& child : element.children) {
            if (child.name == "Track") {
                ReadTrack(child, clip);
            } else if (child.name == "Event") {
                ReadEvent(child, clip);
            } else {
                ReportMisplaced(child, element);
            }
        }
        // Stable, so events at the same moment fire in the order of the file.
        std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    }

    static void ReadTiming(const DataNode& element, Clip& clip) {
        clip.length = LastMoment(clip);
        if (const std::string* text = element.Find("length")) {
            // A greater length holds the last values for longer; a smaller one ends the clip
            // before its later keys.
            clip.length = ReadTime(element, *text).value_or(clip.length);
        }
        // The player passes all events before the end, so one beyond it would prolong the clip.
        for (; !clip.events.empty() && clip.events.back().time > clip.length; clip.events.pop_back()) {
            Report(clip.events.back().source, "the event \"{}\" lies after the clip's end", clip.events.back().name);
        }
        clip.blend = ReadTime(element, element.Get("blend", "0")).value_or(0);
        // A loop that takes no time is a pose.
        clip.loop = ReadFlag(element, "loop") && clip.length > 0;
    }

    void ReadTrack(const DataNode& element, Clip& clip) {
        CheckAttributes(element, "target field keys ease keep");
        if (std::optional<std::vector<ClipKey>> keys = ReadKeys(element)) {
            // The channel is looked up only once the keys are good, so a failed track adds none.
            clip.tracks.push_back({ChannelOf(element), std::move(*keys), ReadFlag(element, "keep")});
        }
    }

    static void ReadEvent(const DataNode& element, Clip& clip) {
        CheckAttributes(element, "time name argument");
        if (const std::optional<float> time = ReadTime(element, element.Get("time", "0"))) {
            clip.events.push_back(
                {*time, std::string(element.Get("name")), std::string(element.Get("argument")), PlaceOf(element)});
        }
    }

    std::size_t ChannelOf(const DataNode& track) {
        const std::string_view target = track.Get("target", ".");
        const std::string_view field = track.Get("field");
        for (std::size_t i = 0; i < m_set.channels.size(); ++i) {
            // Compared as text: two spellings of the same target make two channels.
            if (m_set.channels[i].target == target && m_set.channels[i].field == field) return i;
        }
        m_set.channels.push_back({std::string(target), std::string(field), PlaceOf(track)});
        return m_set.channels.size() - 1;
    }

    void Chain(Clip& clip, const DataNode& element) const {
        clip.next = FindNamedClip(m_set, clip.layer, element.Get("next"), element);
        if (!CirclesInNoTime(clip)) return;
        Report(element, "\"next\" leads back to \"{}\" in no time", clip.name);
        // The clip simply ends here. A closed circle would give a pass milestone after milestone
        // without using up its time.
        clip.next = nullptr;
    }

    ClipSet m_set;
    /// The clips that name a `next`, which may stand further down.
    std::vector<std::pair<Clip*, const DataNode*>> m_chained;
};

}  // namespace

ClipSet ReadClips(const DataNode& animator) {
    return ClipReader().Read(animator);
}

const Clip* FindNamedClip(const ClipSet& set, std::size_t layer, std::string_view name, const DataNode& element) {
    const Clip* clip = set.Find(layer, name);
    if (!clip && !name.empty()) Report(element, "unknown clip \"{}\"", name);
    return clip;
}

void CheckClips(const ClipSet& set, Object& object) {
    for (const Channel& channel : set.channels) {
        Object* target = ResolveReference(object, channel.target);
        if (!target) {
            Report(channel.source, "unknown target \"{}\"", channel.target);
        } else if (!BoundField::Bind(*target, channel.field)) {
            Report(channel.source, "the target \"{}\" has no field \"{}\"", channel.target, channel.field);
        }
    }
    for (const auto& clip : set.clips) {
        for (const ClipEvent& event : clip->events) {
            // Asked of the animator's own object, since that is where RunToMilestone sends events,
            // not to the targets of the tracks.
            if (!HasEvent(object, event.name)) Report(event.source, "no component takes the event \"{}\"", event.name);
        }
    }
}

}  // namespace engine
