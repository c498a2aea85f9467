/*
 * Moves one layer through its clips and writes the values that result. Start picks the clip and
 * notes where a fade begins, Run only counts time, Pose writes, and PassMilestone steps over the
 * event or end just reached. Run does not stop by itself, so the caller must not run past
 * TimeToMilestone.
 */
#include "engine/animation/LayerPlayer.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/animation/Rig.h"
#include "engine/tween/Timing.h"

namespace engine {

void LayerPlayer::Start(const Clip* clip, float blend, const Rig& rig) {
    ReleaseChannelsNotIn(clip);
    m_clip = clip;
    m_time = 0;
    m_nextEvent = 0;
    m_playing = clip != nullptr;
    m_needsPose = true;

    m_fadeTime = 0;
    m_fadeLength = clip ? blend : 0;
    if (!IsFading()) return;
    m_fadeFrom.assign(rig.Rest()->values.size(), std::nullopt);
    // The values as they stand now, so a fade that interrupts another goes on from what is seen.
    for (const std::size_t channel : m_released) m_fadeFrom[channel] = rig.Get(channel);
    for (const ClipTrack& track : clip->tracks) m_fadeFrom[track.channel] = rig.Get(track.channel);
}

void LayerPlayer::ReleaseChannelsNotIn(const Clip* clip) {
    if (m_clip) {
        for (const ClipTrack& track : m_clip->tracks) {
            // A kept channel stays where the clip left it.
            if (!track.keep) m_released.push_back(track.channel);
        }
    }
    if (clip) std::erase_if(m_released, [clip](std::size_t channel) { return clip->Moves(channel); });
}

double LayerPlayer::TimeToMilestone() const {
    if (!m_playing) return std::numeric_limits<double>::infinity();
    const float milestone = m_nextEvent < m_clip->events.size() ? m_clip->events[m_nextEvent].time : m_clip->length;
    return std::max(milestone - m_time, 0.0);
}

void LayerPlayer::Run(double seconds) {
    if (m_playing) m_time += seconds;
    m_fadeTime += seconds;
    // Ends the fade for good, and keeps Write from dividing by a length of 0.
    if (m_fadeTime + kDueSlack >= m_fadeLength) m_fadeLength = 0;
}

void LayerPlayer::Pose(const Rig& rig) {
    if (!m_needsPose) return;
    // Settled before anything is written, so that a restart during the writing keeps its own
    // request for a pose.
    m_needsPose = m_playing || IsFading();

    // Showing or hiding an object calls into the game, which may restart this very player: hence the copies.
    const Clip* clip = m_clip;
    // Outside a fade one write brings the released channels to rest, and then they are forgotten.
    const std::vector<std::size_t> released = IsFading() ? m_released : std::exchange(m_released, {});
    for (const std::size_t channel : released) {
        const std::optional<FieldValue>& rest = rig.Rest()->values[channel];
        if (rest && clip == m_clip) Write(channel, *rest, rig);
    }
    if (!clip) return;
    for (const ClipTrack& track : clip->tracks) {
        if (clip == m_clip) Write(track.channel, track.Sample(static_cast<float>(m_time)), rig);
    }
}

void LayerPlayer::Write(std::size_t channel, const FieldValue& value, const Rig& rig) const {
    if (IsFading() && m_fadeFrom[channel] && CanGlide(value)) {
        rig.Set(channel, Glide(*m_fadeFrom[channel], value, static_cast<float>(m_fadeTime / m_fadeLength)));
    } else {
        rig.Set(channel, value);
    }
}

const ClipEvent* LayerPlayer::PassMilestone(const Rig& rig) {
    if (m_nextEvent < m_clip->events.size()) return &m_clip->events[m_nextEvent++];

    if (m_clip->loop) {
        m_time = 0;
        m_nextEvent = 0;
    } else if (m_clip->next) {
        Start(m_clip->next, m_clip->next->blend, rig);
    } else {
        m_playing = false;
        // The last pose was written before this call; just an unfinished fade still needs more.
        m_needsPose = IsFading();
    }
    return nullptr;
}

}  // namespace engine
