#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// One item of the side task: a suit or a rank, ticked once it is taken.
///
/// Fields: checker, taskSuitHearts, taskSuitClubs, taskSuitSpades, taskSuitDiamonds, taskText.
class AdditionalGameboardTaskIcon : public engine::Component {
public:
    static void Describe(engine::Fields<AdditionalGameboardTaskIcon>& fields);

    void SetTaskVisual(std::string_view item);
    bool IsRightCard(std::string_view cardName, std::string_view cardSuit) const;
    void SetCompleted(bool completed);

    std::string m_taskStr;
    bool m_completed = false;

private:
    engine::Ref<engine::Object> m_checker;
    engine::Ref<engine::Object> m_taskSuitHearts;
    engine::Ref<engine::Object> m_taskSuitClubs;
    engine::Ref<engine::Object> m_taskSuitSpades;
    engine::Ref<engine::Object> m_taskSuitDiamonds;
    engine::Ref<engine::Label> m_taskText;
};
