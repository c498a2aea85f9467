#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

class Rig;

/// Plays the clips of one layer, one at a time. Its seconds are those of the clips, whatever the animator's speed.
///
/// A milestone is an event or the clip's end; whoever runs the player stops at each, poses, and passes it.
class LayerPlayer {
public:
    const Clip* Current() const { return m_clip; }
    /// True once there is nothing more to write.
    bool IsResting() const { return !m_needsPose; }

    /// Leaves the present clip for `clip`, which may be none, fading over `blend` seconds.
    void Start(const Clip* clip, float blend, const Rig& rig);
    /// Infinite when none is to come.
    double TimeToMilestone() const;
    void Run(double seconds);
    void Pose(const Rig& rig);
    /// Returns the event, if the milestone was one.
    const ClipEvent* PassMilestone(const Rig& rig);

private:
    void ReleaseChannelsNotIn(const Clip* clip);
    void Write(std::size_t channel, const FieldValue& value, const Rig& rig) const;
    bool IsFading() const { return m_fadeTime < m_fadeLength; }

    const Clip* m_clip = nullptr;
    double m_time = 0;
    std::size_t m_nextEvent = 0;
    bool m_playing = false;
    bool m_needsPose = false;

    /// The channels that earlier clips moved, on their way back to rest.
    std::vector<std::size_t> m_released;
    /// By channel: what it was when the fade began.
    std::vector<std::optional<FieldValue>> m_fadeFrom;
    double m_fadeTime = 0;
    double m_fadeLength = 0;
};

}  // namespace engine
