#include "table/lockers/RopeBridge.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/base/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Vec2;

ENGINE_COMPONENT(RopeBridge);
void RopeBridge::Describe(engine::Fields<RopeBridge>& fields) {
    fields.Add("ropeCircle1", &RopeBridge::m_ropeCircle1).Add("ropeCircle2", &RopeBridge::m_ropeCircle2);
}
void RopeBridge::FixedUpdate() {}
void RopeBridge::LateUpdate() {}
