/*
 * Stores a string and an integer on an object as plain fields, with no behaviour.
 */
#include "core/ui/StringIntPair.h"

#include "engine/scene/Object.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(StringIntPair);

void StringIntPair::Describe(engine::Fields<StringIntPair>& fields) {
    fields.Add("strVal", &StringIntPair::m_strVal).Add("intVal", &StringIntPair::m_intVal);
}
