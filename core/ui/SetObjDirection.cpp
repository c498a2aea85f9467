/*
 * Sets the object's rotation in every update to the angle between straight up and the way to its
 * target.
 */
#include "core/ui/SetObjDirection.h"

#include "core/util/Motion.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(SetObjDirection);

void SetObjDirection::Describe(engine::Fields<SetObjDirection>& fields) {
    fields.Add("target", &SetObjDirection::m_target);
}

void SetObjDirection::Update() {
    // Without a target the last rotation stays.
    if (!m_target) return;
    const engine::Vec2 toTarget = m_target->WorldPosition() - GetObject().WorldPosition();
    GetObject().SetWorldRotation(CommonFunctions::AngleBetween({0, 1}, toTarget));
}
