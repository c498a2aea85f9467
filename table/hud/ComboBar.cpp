/*
 * Counts cards taken in a row and pays a prize whenever the bar is full. Each card fills a point;
 * the last one pays the prize, and after a short pause ResetAfterPrize empties the bar, moves on
 * to the next prize and shortens the bar. Cards taken during the pause wait in
 * m_collectedCardsWhileWaitProgress and are counted afterwards. Opening a deck card empties the
 * bar unless the combo shield is on. Undo restores the number of filled points, but not the prize
 * or the bar's length.
 */
#include "table/hud/ComboBar.h"

#include <ranges>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "engine/render/Image.h"
#include "engine/templates/Fields.h"
#include "table/GameBoard.h"
#include "table/rules/CardRules.h"
#include "table/tester/LevelTesterInfo.h"

using engine::Ease;
using engine::Object;
using engine::Tween;

namespace {

constexpr std::string_view kFirstCardPrize = "add_card1";
constexpr std::string_view kSecondCardPrize = "add_card";
constexpr std::string_view kJokerPrize = "add_joker";
constexpr int kLongestBar = 6;
constexpr int kShortestBar = 4;
constexpr int kLossesForFirstJoker = 3;
constexpr int kLossesForSecondJoker = 4;

constexpr std::string_view kEmptyMark = "gray";
constexpr std::string_view kBlackMark = "black";
constexpr std::string_view kRedMark = "red";

constexpr float kShortestBackWidth = 250;
constexpr float kPointSpacing = 50;

constexpr float kPointTime = 0.3f;
constexpr float kPointVanishStep = 0.1f;
constexpr float kPrizeResetDelay = 0.4f;
constexpr float kPrizeSwapTime = 0.5f;
constexpr float kBackResizeTime = 0.6f;

// Does not hold while the level tester is active, so the player's losses don't affect its prizes.
bool HasLostInARow(int losses) {
    return !Globals::gLevelTesterInfo.m_active && Profile().GetIntFlag("lose_sequence_for_joker") >= losses;
}

/// Shows or hides it at once, whatever it was doing.
void Settle(Object& object, bool shown, float scale) {
    engine::CancelTweens(object);
    object.SetActive(shown);
    object.SetLocalScale(scale);
}

void FillPoint(Object& point, std::string_view color) {
    // The name is what undo remembers the colour by.
    point.SetName(std::string(color));
    Object& mark = *point.Find(color);
    // Also stops a ShrinkAway still running on this mark, which would otherwise hide it again at
    // its end.
    Settle(mark, true, 0);
    Tween(mark).ScaleTo(1, kPointTime).Ease(Ease::OutBack);
}

void ShrinkAway(Object& mark, float delay) {
    engine::CancelTweens(mark);
    // The mark stays active until it has shrunk, so for that time ResetPointsProgress still sees
    // the point as filled.
    Tween(mark).ScaleTo(0, kPointTime).Ease(Ease::InBack).Delay(delay).OnComplete([&mark] { mark.SetActive(false); });
}

// The old icon stays visible while the new one grows, so the place is never empty.
void SwapPrizeIcon(Object& previous, Object& next) {
    Settle(next, true, 0);
    Tween(next).ScaleTo(1, kPrizeSwapTime);
    Tween(previous).Call(kPrizeSwapTime, [&previous] { previous.SetActive(false); });
}

}  // namespace

ENGINE_COMPONENT(ComboBar);

void ComboBar::Describe(engine::Fields<ComboBar>& fields) {
    fields.Add("points", &ComboBar::m_points)
        .Add("prizeObjCardDummyForImage", &ComboBar::m_prizeObjCardDummyForImage)
        .Add("prizeObjCard1", &ComboBar::m_prizeObjCard1)
        .Add("prizeObjCard", &ComboBar::m_prizeObjCard)
        .Add("prizeObjJoker", &ComboBar::m_prizeObjJoker)
        .Add("comboShieldObj", &ComboBar::m_comboShieldObj)
        .Add("back", &ComboBar::m_back);
}

void ComboBar::Init(GameBoard& gameBoard) {
    m_gameBoard = gameBoard;
    m_countForPrize = kLongestBar;
    m_countNow = 0;
    m_prizeNow = kFirstCardPrize;
    m_waitResetProgress = false;
    m_collectedCardsWhileWaitProgress.clear();
    ApplayComboShield(false);
    ResetPointsProgress(true);
    ShowPointsOfThisPrize();
    // A resize still running would overwrite the width set next.
    engine::CancelTweens(*m_back);
    SetBackWidth(BackWidth());
    InitPrizeIcons();
}

// The two card prizes turn into jokers after three and four losses in a row, so their sprites are
// chosen anew here. The dummy only lends its sprite and stays hidden.
void ComboBar::InitPrizeIcons() {
    const auto dress = [this](Object& icon, bool joker) {
        const Object& model = joker ? *m_prizeObjJoker : *m_prizeObjCardDummyForImage;
        icon.Get<engine::Image>()->SetSprite(model.Get<engine::Image>()->GetSprite());
    };
    dress(*m_prizeObjCard1, IsFirstCardShouldBeJoker());
    dress(*m_prizeObjCard, IsSecondCardShouldBeJoker());
    m_prizeObjCardDummyForImage->SetActive(false);
    for (Object* icon : {m_prizeObjCard1, m_prizeObjCard, m_prizeObjJoker}) Settle(*icon, icon == m_prizeObjCard1, 1);
}

bool ComboBar::IsFirstCardShouldBeJoker() {
    return HasLostInARow(kLossesForFirstJoker);
}

bool ComboBar::IsSecondCardShouldBeJoker() {
    return HasLostInARow(kLossesForSecondJoker);
}

void ComboBar::ApplayComboShield(bool enabled) {
    m_comboShieldEnabled = enabled;
    m_comboShieldObj->SetActive(enabled);
}

// Returns true only for the card that fills the bar. During the pause a card is queued, and the
// result is false.
bool ComboBar::WasClickOnRightCard(std::string_view suit) {
    // m_countNow stays at the full length during the pause, so without this queue the next card
    // would fill a point beyond the bar.
    if (m_waitResetProgress) {
        m_collectedCardsWhileWaitProgress.emplace_back(suit);
        return false;
    }
    FillPoint(*m_points[m_countNow++], CommonFunctions::IsRedCardSuit(suit) ? kRedMark : kBlackMark);
    if (m_countNow < m_countForPrize) return false;

    CollectPrize();
    m_waitResetProgress = true;
    After(kPrizeResetDelay, [this] { ResetAfterPrize(); }).OwnedBy(m_gameBoard->m_level);
    return true;
}

void ComboBar::CollectPrize() {
    if (Globals::gLevelTesterInfo.m_active) ++Globals::gLevelTesterInfo.m_comboCount;
    if (m_prizeNow == kFirstCardPrize) {
        m_gameBoard->StartFlyAddCardFromComboToHud(*m_prizeObjCard1, IsFirstCardShouldBeJoker(), false);
    } else if (m_prizeNow == kSecondCardPrize) {
        m_gameBoard->StartFlyAddCardFromComboToHud(*m_prizeObjCard, IsSecondCardShouldBeJoker(), false);
    } else {
        m_gameBoard->StartFlyAddCardFromComboToHud(*m_prizeObjJoker, true, true);
    }
}

// The order matters: the flag is cleared first, or the replayed cards would be queued again, and
// the count is zeroed before they are replayed.
void ComboBar::ResetAfterPrize() {
    m_waitResetProgress = false;
    GenerateNextPrize();
    // The bar goes from 6 points to 5 and then stays at 4.
    m_countForPrize = std::max(m_countForPrize - 1, kShortestBar);
    ShowPointsOfThisPrize();
    Tween(*m_back)
        .Value(m_back->Size().x, BackWidth(), kBackResizeTime, [this](float width) { SetBackWidth(width); })
        .OwnedBy(*this);
    m_countNow = 0;
    ResetPointsProgress(true);
    // The exchange empties the queue before the replay. If the replayed cards fill the bar again,
    // the rest can be queued without disturbing this loop.
    for (const std::string& suit : std::exchange(m_collectedCardsWhileWaitProgress, {})) WasClickOnRightCard(suit);
}

// The joker is the last stage, so from there on each full bar pays another joker.
void ComboBar::GenerateNextPrize() {
    if (m_prizeNow == kFirstCardPrize) {
        m_prizeNow = kSecondCardPrize;
        SwapPrizeIcon(*m_prizeObjCard1, *m_prizeObjCard);
    } else if (m_prizeNow == kSecondCardPrize) {
        m_prizeNow = kJokerPrize;
        SwapPrizeIcon(*m_prizeObjCard, *m_prizeObjJoker);
    }
}

void ComboBar::WasOpenDeckCard() {
    if (m_comboShieldEnabled) return;
    m_countNow = 0;
    ResetPointsProgress(true);
}

// During the pause the full bar is already paid, so the queued cards count instead: with two
// waiting the result is 2.
int ComboBar::GetCountNowForUndo() const {
    return m_waitResetProgress ? static_cast<int>(m_collectedCardsWhileWaitProgress.size()) : m_countNow;
}

// Redraws without animation. For a bar of 6, a count of 9 becomes 5.
void ComboBar::WasMakedUndo(int count) {
    // A full bar would have paid its prize, and that is never taken back.
    m_countNow = std::clamp(count, 0, m_countForPrize - 1);
    ResetPointsProgress(false);
    for (Object* point : m_points | std::views::take(m_countNow)) {
        point->Find(kEmptyMark)->SetActive(false);
        // The name set by FillPoint outlives a reset, so the colour is still known. A name other
        // than "black" gives red.
        Settle(*point->Find(point->Name() == kBlackMark ? kBlackMark : kRedMark), true, 1);
    }
}

void ComboBar::ShowPointsOfThisPrize() {
    for (int i = 0; i < std::ssize(m_points); ++i) m_points[i]->SetActive(i < m_countForPrize);
}

// Empties the points from the last to the first. If smooth, each filled one starts 0.1 s after the
// one before: with three filled, the third goes at 0, the second at 0.1 and the first at 0.2 s.
void ComboBar::ResetPointsProgress(bool smooth) {
    float delay = 0;
    for (Object* point : m_points | std::views::reverse) {
        point->Find(kEmptyMark)->SetActive(true);
        bool filled = false;
        for (Object* mark : {point->Find(kBlackMark), point->Find(kRedMark)}) {
            filled |= mark->IsActive();
            if (smooth && mark->IsActive()) {
                ShrinkAway(*mark, delay);
            } else {
                Settle(*mark, false, 0);
            }
        }
        if (filled) delay += kPointVanishStep;
    }
}

float ComboBar::BackWidth() const {
    // Gives 350 for 6 points, 300 for 5 and 250 for 4.
    return kShortestBackWidth + static_cast<float>(m_countForPrize - kShortestBar) * kPointSpacing;
}

void ComboBar::SetBackWidth(float width) {
    m_back->SetSize({width, m_back->Size().y});
}
