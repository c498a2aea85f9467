#pragma once

#include <string>

#include "engine/scene/Component.h"

/// A name and a number that travel with an object, such as a prize's name and count with its icon.
///
/// Fields: strVal, intVal.
class StringIntPair : public engine::Component {
public:
    static void Describe(engine::Fields<StringIntPair>& fields);

    std::string m_strVal;
    int m_intVal = -1;
};
