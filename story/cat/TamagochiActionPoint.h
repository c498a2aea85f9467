#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

class TamagochiItem;

/// A place beside the cat where one item waits, with its price. Its animator shows and hides it.
///
/// Fields: costTextLabel, itemRoot.
class TamagochiActionPoint : public engine::Component {
public:
    static void Describe(engine::Fields<TamagochiActionPoint>& fields);

    void SetTrigger(std::string_view trigger) const;

    engine::Ref<engine::Label> m_costTextLabel;
    engine::Ref<engine::Object> m_itemRoot;
    engine::Ref<TamagochiItem> m_item;
    /// From 0 to 2.
    int m_id = 0;
};
