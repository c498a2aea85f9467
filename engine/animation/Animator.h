#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays keyframed clips on its object and those below it; named triggers switch between them.
///
/// Fields: default (the first clip), speed, and the clips themselves (see docs/formats.md).
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    /// Takes effect in the next animator pass in which the object is shown. An unknown trigger is reported.
    void SetTrigger(std::string_view trigger);
    bool HasTrigger(std::string_view trigger) const;
    /// In the order of the file.
    std::vector<std::string> TriggerNames() const;
    /// The name of the first layer's clip, which stays current after its end; empty when there is none.
    std::string_view CurrentState() const;
    std::optional<float> ClipLength(std::string_view clip) const;

    float Speed() const;
    void SetSpeed(float speed);
    /// Forgets waiting triggers, puts every animated field back to rest and starts the default clips.
    void Rebind();
    /// Takes waiting triggers and runs on; `Advance(0)` only poses.
    void Advance(float seconds);
};

/// Advances every running animator, so that their events fire in time order.
class AnimatorRunner : public Service<AnimatorRunner> {
public:
    void Advance(float seconds);
};

}  // namespace engine
