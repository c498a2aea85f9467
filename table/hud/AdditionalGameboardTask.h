#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "table/hud/AdditionalGameboardTaskIcon.h"

/// The side task of a level in cat mode: a short chain of suits or ranks, to be taken from the table in that order.
///
/// Fields: back, taskIcon (the hidden pattern of the icons).
class AdditionalGameboardTask : public engine::Component {
public:
    static void Describe(engine::Fields<AdditionalGameboardTask>& fields);
    /// The flag that keeps the task until a level is won.
    static std::string_view SaveFlagName(bool catMode) { return catMode ? "add_task_tamagochi" : "add_task"; }

    void SetBoardHaveTask(bool boardHaveTask);
    /// True without a task.
    bool IsTaskFullyCompleted() const;
    void WasClickOnRightCard(std::string_view cardName, std::string_view cardSuit);
    void SetFullyCompleted();
    void WasMakedUndo(int step);

    bool m_active = false;
    std::string m_taskSaveFlagName;
    std::vector<engine::Ref<AdditionalGameboardTaskIcon>> m_taskIcons;
    /// The next item to take; the number of items once the chain is complete.
    int m_activeTaskIconId = 0;

private:
    static std::string GenerateTask(int itemsCount);
    void GenerateTaskIcons(std::string_view task);
    void SetStep(int step);

    engine::Ref<engine::Object> m_back;
    engine::Ref<engine::Object> m_taskIcon;
};
