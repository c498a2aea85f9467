/*
 * Lays out the rest of the daily prize chain in a row of reusable slots and keeps the row in step
 * with the chain. Init fills the slots from the active prize on and shows the first three at once;
 * Update then records where the slots stand and polls the chain's flag for a refill. The order of
 * m_dailyRewardItems is the display order, so a claimed slot goes from its front to its back and
 * the others glide to the place recorded for their new index.
 */
#include "dialogs/daily/DailyRewardPanel.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/util/Assert.h"
#include "dialogs/daily/DailyReward.h"
#include "dialogs/daily/DailyRewardItem.h"
#include "engine/templates/Fields.h"
#include "engine/text/Label.h"

ENGINE_COMPONENT(DailyRewardPanel);

namespace {

constexpr int kHeaderText = 500;
constexpr std::size_t kVisibleSlots = 3;
constexpr int kFramesBetweenChainChecks = 50;
constexpr float kLeaveTime = 0.3f;
constexpr float kPauseAfterLeaving = 0.1f;
constexpr float kMoveUpTime = 0.5f;

}  // namespace

void DailyRewardPanel::Describe(engine::Fields<DailyRewardPanel>& fields) {
    fields.Add("header", &DailyRewardPanel::m_header).Add("dailyRewardItems", &DailyRewardPanel::m_dailyRewardItems);
}

void DailyRewardPanel::Init() {
    m_header->SetText(App().GetGameText(kHeaderText));
    App().DailyReward().SetNeedGeneratePanel(false);
    for (DailyRewardItem* item : m_dailyRewardItems) {
        if (item) item->m_panel = this;
    }
    InitRewardItems();
    for (DailyRewardItem* item : m_dailyRewardItems) {
        if (item) item->HideNow();
    }
    ShowItems(false);
}

// Init marks a slot as taken, so the next GetAvailableItem finds the one after it. With three
// prizes and active id 1, the first two slots get prizes 1 and 2, and the third becomes the
// come-tomorrow slot with id 3.
void DailyRewardPanel::InitRewardItems() {
    const DailyReward& chain = App().DailyReward();
    const auto& prizes = chain.Rewards();
    for (int id = chain.ActivItemId(); id < static_cast<int>(prizes.size()); ++id) {
        DailyRewardItem* item = GetAvailableItem();
        if (!myassert(item, "too few daily reward slots")) return;
        item->Init(prizes[id], id, false);
    }
    if (DailyRewardItem* last = GetAvailableItem(); myassert(last, "no slot to say come tomorrow")) {
        last->Init(nullptr, static_cast<int>(prizes.size()), true);
    }
}

DailyRewardItem* DailyRewardPanel::GetAvailableItem() const {
    const auto free = std::ranges::find_if(m_dailyRewardItems, [](const DailyRewardItem* item) {
        return item && !item->HasPrize() && !item->IsLastItem();
    });
    return free == m_dailyRewardItems.end() ? nullptr : free->Get();
}

void DailyRewardPanel::ShowItems(bool needTween) {
    for (std::size_t i = 0; i < std::min(kVisibleSlots, m_dailyRewardItems.size()); ++i) {
        DailyRewardItem* item = m_dailyRewardItems[i];
        if (item && (item->HasPrize() || item->IsLastItem())) item->Show(needTween);
    }
}

void DailyRewardPanel::Update() {
    ++m_updateCnt;
    ParsePosition();
    CheckNeedGeneratePanel();
}

void DailyRewardPanel::ParsePosition() {
    // Records the places once, on the second Update, as the first leaves the count at 1. A null
    // slot still adds an entry, so that indexes match those of m_dailyRewardItems.
    if (!m_rewardsPos.empty() || m_updateCnt % 2 != 0) return;
    for (const DailyRewardItem* item : m_dailyRewardItems) {
        m_rewardsPos.push_back(item ? item->GetObject().LocalPosition() : engine::Vec2(0));
    }
}

void DailyRewardPanel::CheckNeedGeneratePanel() {
    if (m_updateCnt % kFramesBetweenChainChecks != 0 || !App().DailyReward().NeedGeneratePanel()) return;
    App().DailyReward().SetNeedGeneratePanel(false);
    for (DailyRewardItem* item : m_dailyRewardItems) {
        if (!item) continue;
        // Slots are emptied before the refill because GetAvailableItem passes over a slot that
        // still has a prize.
        item->Clear();
        item->HideNow();
    }
    InitRewardItems();
    ShowItems(true);
}

void DailyRewardPanel::StartBlickOnAvailableItem() {
    for (DailyRewardItem* item : m_dailyRewardItems) {
        if (item) item->StartBlinkIfReadyToShowAd();
    }
}

void DailyRewardPanel::MoveFirstItemsToEndList(DailyRewardItem& claimed) {
    if (m_dailyRewardItems.empty() || m_dailyRewardItems.front() != &claimed) return;
    claimed.Clear();
    claimed.FadeOut(kLeaveTime);
    // The wait of 0.4 outlasts the fade of 0.3, so the slot changes place unseen.
    After(kLeaveTime + kPauseAfterLeaving, [this, slot = engine::Ref<DailyRewardItem>(&claimed)] {
        if (!slot) return;
        std::erase(m_dailyRewardItems, slot);
        m_dailyRewardItems.push_back(slot);
        // m_rewardsPos keeps its order while the list turns: the slot that was second now has
        // index 0 and glides to the first recorded place.
        for (std::size_t i = 0; i < m_dailyRewardItems.size() && i < m_rewardsPos.size(); ++i) {
            if (DailyRewardItem* item = m_dailyRewardItems[i]) {
                engine::Tween(item->GetObject()).MoveLocalTo(m_rewardsPos[i], kMoveUpTime);
            }
        }
        ShowItems(true);
    });
}
