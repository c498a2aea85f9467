/*
 * Runs the side task of a board: it makes or reloads a chain of suits or ranks, shows it as a row
 * of icons and follows the player's progress through it. The chain is kept as a profile flag with
 * items joined by '_', and the icons are rebuilt from that text. SetBoardHaveTask has to come
 * first, since it picks the flag and fills the icons. All progress then goes through SetStep,
 * which keeps the index and the ticks in agreement.
 */
#include "table/hud/AdditionalGameboardTask.h"

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"
#include "engine/templates/Fields.h"
#include "table/rules/CardRules.h"

namespace {

constexpr int kShortTask = 2;
constexpr int kLongTask = 3;
constexpr int kCatStarsForLongTasksOnly = 7;
constexpr float kIconSpacing = 100;
constexpr float kBackMargin = 20;

// Gives 2 for 0, 2, 4 or 6 stars, and 3 for 1, 3, 5 or from 7 on.
int NewTaskLength() {
    const int catStars = Profile().m_catStars;
    return catStars >= kCatStarsForLongTasksOnly || catStars % 2 == 1 ? kLongTask : kShortTask;
}

bool TossCoin() {
    return engine::Random().Int(0, 100) <= 50;
}

}  // namespace

ENGINE_COMPONENT(AdditionalGameboardTask);

void AdditionalGameboardTask::Describe(engine::Fields<AdditionalGameboardTask>& fields) {
    fields.Add("back", &AdditionalGameboardTask::m_back).Add("taskIcon", &AdditionalGameboardTask::m_taskIcon);
}

void AdditionalGameboardTask::SetBoardHaveTask(bool boardHaveTask) {
    m_taskSaveFlagName = SaveFlagName(Globals::gInTamagochiMode);
    m_active = boardHaveTask;
    GetObject().SetActive(boardHaveTask);
    if (!boardHaveTask) return;

    m_activeTaskIconId = 0;
    // A stored chain is used again, so a repeated board keeps its task.
    if (Profile().GetFlag(m_taskSaveFlagName).empty()) {
        Profile().SetFlag(m_taskSaveFlagName, GenerateTask(NewTaskLength()));
    }
    GenerateTaskIcons(Profile().GetFlag(m_taskSaveFlagName));
}

// Suits are drawn independently and may repeat. In a chain of ranks the direction is tossed once,
// so every step goes the same way.
std::string AdditionalGameboardTask::GenerateTask(int itemsCount) {
    using namespace CommonFunctions;
    std::vector<std::string> items;
    if (TossCoin()) {
        while (std::ssize(items) < itemsCount) items.push_back(GetRandomCardSuit());
    } else {
        const auto step = TossCoin() ? GetNextCardName : GetPrevCardName;
        items.push_back(GetRandomCardName());
        while (std::ssize(items) < itemsCount) items.push_back(step(items.back()));
    }
    return Join(items, '_');
}

void AdditionalGameboardTask::GenerateTaskIcons(std::string_view task) {
    m_taskIcon->SetActive(false);
    for (AdditionalGameboardTaskIcon* icon : std::exchange(m_taskIcons, {})) icon->GetObject().DestroyNow();

    const std::vector<std::string> items = Split(task, '_');
    const float width = kIconSpacing * static_cast<float>(items.size());
    // Centres the row: three icons lie at -100, 0 and 100 on a back 320 wide.
    float x = (kIconSpacing - width) / 2;
    for (const std::string& item : items) {
        engine::Object& icon = m_taskIcon->Clone(m_back);
        icon.SetActive(true);
        icon.SetLocalScale(1);
        icon.SetLocalPosition({x, 0});
        m_taskIcons.emplace_back(icon.Get<AdditionalGameboardTaskIcon>())->SetTaskVisual(item);
        x += kIconSpacing;
    }
    m_back->SetSize({width + kBackMargin, m_back->Size().y});
}

bool AdditionalGameboardTask::IsTaskFullyCompleted() const {
    return !m_active || m_activeTaskIconId >= std::ssize(m_taskIcons);
}

// A wrong card sends the chain back to its start and is not tried as a first item. With
// hearts_clubs, taking hearts twice leaves step 0, not 1.
void AdditionalGameboardTask::WasClickOnRightCard(std::string_view cardName, std::string_view cardSuit) {
    if (IsTaskFullyCompleted()) return;
    SetStep(m_taskIcons[m_activeTaskIconId]->IsRightCard(cardName, cardSuit) ? m_activeTaskIconId + 1 : 0);
}

void AdditionalGameboardTask::SetFullyCompleted() {
    SetStep(static_cast<int>(m_taskIcons.size()));
}

// Only goes back, so a negative step or one not below the present step is ignored. A completed
// chain can become incomplete again.
void AdditionalGameboardTask::WasMakedUndo(int step) {
    if (step >= 0 && step < m_activeTaskIconId) SetStep(step);
}

void AdditionalGameboardTask::SetStep(int step) {
    m_activeTaskIconId = step;
    for (int i = 0; i < std::ssize(m_taskIcons); ++i) m_taskIcons[i]->SetCompleted(i < step);
}
