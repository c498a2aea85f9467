/*
 * Ties the channel numbers of a clip set to the fields of one animator's objects, and keeps the
 * values those fields return to. Get and Set pass over a channel whose target or field was not
 * found.
 */
#include "engine/animation/Rig.h"

#include <utility>

#include "engine/animation/Clip.h"

namespace engine {

Rig::Rig(const ClipSet& set, Object& object, std::shared_ptr<const RestPose> rest) : m_rest(std::move(rest)) {
    m_fields.reserve(set.channels.size());
    for (const Channel& channel : set.channels) {
        Object* target = ResolveReference(object, channel.target);
        // An empty entry keeps the later channels at their numbers.
        m_fields.push_back(target ? BoundField::Bind(*target, channel.field) : std::nullopt);
    }
    // A rest pose that was handed in wins over the present values, which clips may already have
    // moved.
    if (m_rest) return;

    RestPose present;
    for (std::size_t channel = 0; channel < m_fields.size(); ++channel) present.values.push_back(Get(channel));
    m_rest = std::make_shared<const RestPose>(std::move(present));
}

std::optional<FieldValue> Rig::Get(std::size_t channel) const {
    if (!m_fields[channel]) return std::nullopt;
    return m_fields[channel]->Get();
}

void Rig::Set(std::size_t channel, const FieldValue& value) const {
    if (m_fields[channel]) m_fields[channel]->Set(value);
}

void Rig::PutAllToRest() const {
    for (std::size_t channel = 0; channel < m_fields.size(); ++channel) {
        if (const std::optional<FieldValue>& value = m_rest->values[channel]) Set(channel, *value);
    }
}

}  // namespace engine
