#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace engine {

class LayerPlayer;
class Rig;
struct Clip;
struct ClipSet;
struct DataNode;
struct RestPose;

/// Plays keyframed clips on its object and those below it; named triggers switch between them.
///
/// Fields: default (the clip to begin with; absent: none), speed, and the clips themselves (see docs/formats.md).
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    static void Describe(Fields<Animator>& fields);

    /// Takes effect in the next animator pass in which the object is shown. An unknown trigger is reported.
    void SetTrigger(std::string_view trigger);
    bool HasTrigger(std::string_view trigger) const;
    /// In the order of the file.
    std::vector<std::string> TriggerNames() const;
    /// The name of the first layer's clip, which stays current after its end; empty when there is none.
    std::string_view CurrentState() const;
    std::optional<float> ClipLength(std::string_view name) const;

    /// Clips never run backwards: below 0 they stand still.
    void SetSpeed(float speed) { m_speed = speed; }
    /// Forgets waiting triggers, puts every animated field back to rest and starts the default clips.
    void Rebind();
    /// Takes waiting triggers and runs on; `Advance(0)` only poses.
    void Advance(float seconds);

    void OnCreate() override;
    void OnEnable() override;

private:
    friend class AnimatorRunner;

    /// What a clone takes over. With the rest pose and the players it can undo what its original had moved.
    struct Content {
        std::shared_ptr<const ClipSet> clips;
        std::shared_ptr<const RestPose> rest;
        std::vector<LayerPlayer> layers;
    };

    static Content ReadContent(const DataNode& element);
    void Check(const DataNode& element);

    void Bind();
    void StartDefaults();
    void TakeTriggers();
    void Pose();
    bool HasWork() const;

    // One pass, in the steps that let the runner interleave several animators.

    void BeginPass(float seconds);
    /// How much of the pass will be left at the next milestone; nothing when none falls into it.
    std::optional<double> TimeLeftAtMilestone();
    void RunToMilestone();
    void EndPass();
    LayerPlayer& FirstDueLayer();
    void RunLayers(double clipSeconds);

    Content m_content;
    std::string m_default;
    float m_speed = 1;

    std::unique_ptr<Rig> m_rig;
    /// At most one for each layer.
    std::vector<const Clip*> m_triggered;
    /// Of the pass under way. An animator that is restarted by hand drops out of it.
    std::optional<double> m_timeLeft;
    bool m_started = false;
    bool m_awake = false;
};

/// Advances every running animator, so that their events fire in time order. Those at rest cost nothing.
class AnimatorRunner : public Service<AnimatorRunner> {
public:
    void Advance(float seconds);
    /// Gives their first pose to the animators that have appeared since the pass. Comes before drawing.
    void PoseNewcomers();
    /// How many animators the next pass has to look at.
    int AwakeCount() const { return static_cast<int>(m_awake.size()); }

private:
    friend class Animator;

    static void RunTogether(std::span<const Ref<Animator>> animators, float seconds);
    void Wake(Animator& animator);

    std::vector<Ref<Animator>> m_awake;
};

}  // namespace engine
