#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "engine/templates/Fields.h"

namespace engine {

struct ClipSet;

/// What each channel of a clip set is when nothing moves it.
struct RestPose {
    /// None for a channel that leads nowhere.
    std::vector<std::optional<FieldValue>> values;
};

/// The fields of one instance that its animator's channels stand for. A channel that leads nowhere does nothing.
class Rig {
public:
    /// Without a `rest`, the fields as they are now are at rest.
    Rig(const ClipSet& set, Object& object, std::shared_ptr<const RestPose> rest);

    const std::shared_ptr<const RestPose>& Rest() const { return m_rest; }
    std::optional<FieldValue> Get(std::size_t channel) const;
    void Set(std::size_t channel, const FieldValue& value) const;
    void PutAllToRest() const;

private:
    std::vector<std::optional<BoundField>> m_fields;
    std::shared_ptr<const RestPose> m_rest;
};

}  // namespace engine
