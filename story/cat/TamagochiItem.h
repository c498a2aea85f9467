#pragma once

#include "engine/scene/Component.h"

/// One of the seven things that the cat can be given. Each has its own template, price and answer from the cat.
///
/// Fields: cost.
class TamagochiItem : public engine::Component {
public:
    static void Describe(engine::Fields<TamagochiItem>& fields);

    /// In cat stars.
    int m_cost = 1;
    /// Set from the template's number when the item is put on a point.
    int m_id = 1;
};
