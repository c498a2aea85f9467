#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

class DailyRewardItem;

/// The store's window on the daily chain: three slots, the prize that can be claimed first. A claimed slot leaves and
/// the others move up; at midnight the panel fills itself anew.
///
/// Fields: header, dailyRewardItems (one more than the chain has prizes, in display order).
class DailyRewardPanel : public engine::Component {
public:
    static void Describe(engine::Fields<DailyRewardPanel>& fields);

    void Init();
    void Update() override;
    void StartBlickOnAvailableItem();
    /// Called by the slot whose prize was paid: it leaves, and the others move up. The chain has moved on already.
    void MoveFirstItemsToEndList(DailyRewardItem& claimed);

private:
    void InitRewardItems();
    DailyRewardItem* GetAvailableItem() const;
    void ShowItems(bool needTween);
    void ParsePosition();
    void CheckNeedGeneratePanel();

    engine::Ref<engine::Label> m_header;
    std::vector<engine::Ref<DailyRewardItem>> m_dailyRewardItems;
    std::vector<engine::Vec2> m_rewardsPos;
    int m_updateCnt = 0;
};
