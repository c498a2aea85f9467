/*
 * Changes the player's coins, stars, hearts and boosters and answers whether there is enough to
 * pay with. Coins, stars and hearts are fields, while boosters and lucky levels are kept as
 * integer flags. Additions to a stock saturate and stop at 0 in StockAfter, and a change then asks
 * for a delayed save. Spending also feeds a tally in Globals and the analytics. The app and its
 * boards may be absent, so they are checked before use.
 */
#include "core/profile/User.h"

#include <cmath>

#include "core/app/GameApp.h"
#include "core/board/BaseBoard.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "online/analytics/AnalyticsRealization.h"
#include "story/map/MapBoard.h"
#include "table/GameBoard.h"

namespace {

constexpr int kNotEnoughCoinsText = 5;
constexpr int kNotEnoughHeartsText = 6;
constexpr int kCheatCoins = 5000;
constexpr int kCheatBoosters = 10;

constexpr std::string_view kLuckyLevels = "lucky_levels";
constexpr std::string_view kBoosterNames[] = {"comboshield", "rocket", "undo", "joker", "joker_start", "buy_5_cards"};

std::string BoosterFlag(std::string_view boosterName) {
    return std::string("booster_").append(boosterName);
}

/// No stock goes below 0.
int StockAfter(int stock, int delta) {
    // With 3 in stock and a delta of -5 the sum is -2, which is reported and stored as 0.
    const int result = SaturatingAdd(stock, delta);
    return myassert(result >= 0, "more was spent than there is") ? result : 0;
}

// These are the names used in a spend's description, which differ from the flag names: "shield"
// here is "comboshield" there.
std::optional<int> StartBoosterCost(std::string_view item) {
    if (item == "joker") return Globals::gJokerBoosterCost;
    if (item == "shield") return Globals::gComboShieldBoosterCost;
    if (item == "rocket") return Globals::gRocketBoosterCost;
    return std::nullopt;
}

void ReportSpend(int cost, std::string_view description) {
    User::FillSpendInLevelsResources(cost, description);
    const std::vector<std::string> items = Split(description, '-');
    for (const std::string& item : items) {
        // A single item is reported at what was really paid. For "joker-rocket" the cost covers
        // both, so each is reported at its own listed price; an item without one is reported as an
        // error and skipped.
        const std::optional<int> price = items.size() == 1 ? cost : StartBoosterCost(item);
        if (myassert(price.has_value(), item)) AnalyticsRealization::InAppPurchase(item, *price);
    }
}

}  // namespace

BaseBoard* User::ActiveBoard() {
    return Globals::gGameApp ? App().GetActiveBoard() : nullptr;
}

void User::RefreshHud(bool onlyHeartsAndCoins) {
    if (BaseBoard* board = ActiveBoard()) board->UpdateHudTexts(onlyHeartsAndCoins);
}

void User::ChangeCoinsCount(int delta, std::string_view spendDescription) {
    if (delta >= 0) {
        AnalyticsRealization::CustomEventWithParams("coins_earned", "placement", delta);
    } else if (myassert(!spendDescription.empty(), "coins spent on nothing")) {
        // Negated in 64 bits, since the lowest int has no positive counterpart: -2147483648
        // becomes 2147483648 and is then clamped to 2147483647.
        ReportSpend(ClampToInt(-std::int64_t{delta}), spendDescription);
    }
    m_coins = StockAfter(m_coins, delta);
    m_changeCoinsDrawCountTween.Cancel();
    Save(true);
}

void User::PromiseCoins(int count) {
    m_promisedCoins = StockAfter(m_promisedCoins, count);
    Save(true);
}

void User::PayPromisedCoins(int count, std::string_view placement) {
    // With 30 promised, a call for 50 pays 30 and leaves a promise of 0, so a second call pays
    // nothing. Payment moves coins from the promise to the stock.
    const int due = std::min(count, m_promisedCoins);
    m_promisedCoins -= due;
    if (due > 0) ChangeCoinsCount(due, placement);
}

void User::ChangeStarsCount(int delta, bool addFlayStar) {
    m_stars = StockAfter(m_stars, delta);
    if (addFlayStar) m_flyStarsCount = delta;
    // Counts gains in a row, so a gain of several stars still adds one.
    if (delta > 0 && Globals::gGameApp && App().m_mapBoard) ++App().m_mapBoard->m_collectedStarsInARowCount;
    // The table brings its debug text up to date, which hides it unless the level tester runs.
    if (delta > 0 && Globals::gGameApp && App().m_gameBoard && App().m_gameBoard->m_activeBoard) {
        App().m_gameBoard->DrawDebugInfo();
    }
    Save(true);
}

void User::ChangeCatStarsCount(int delta, bool addFlayStar) {
    m_catStars = StockAfter(m_catStars, delta);
    if (addFlayStar) m_flyCatStarsCount = delta;
    Save(true);
}

bool User::ChangeHeartsCount(int delta) {
    // The order matters: while hearts are unlimited the spend is refused quietly, and only
    // otherwise is an empty stock reported. Neither case changes or saves a thing.
    if (delta < 0 && (m_unlimitedHeartsTimeLeft > 0 || !myassert(m_hearts > 0, "no heart to spend"))) return false;
    m_hearts = StockAfter(m_hearts, delta);
    RefreshHud(false);
    Save(true);
    return true;
}

void User::AddUnlimitedHeartsSeconds(double seconds) {
    // Checked before the clamp because std::clamp hands NaN back unchanged, and the timer would
    // then never compare as above 0 again.
    if (!myassert(std::isfinite(seconds))) return;
    m_unlimitedHeartsTimeLeft = std::clamp(m_unlimitedHeartsTimeLeft + seconds, 0.0, kLongestTime);
    Save(true);
}

void User::ChangeBoosterCount(std::string_view boosterName, int delta) {
    if (boosterName != "heart") {
        // GetBoosterCount also checks the name. A wrong one is reported but does not stop the
        // change.
        SetIntFlag(BoosterFlag(boosterName), StockAfter(GetBoosterCount(boosterName), delta));
    } else if (delta < kHeartsAsSecondsFrom) {
        ChangeHeartsCount(delta);
    } else {
        AddUnlimitedHeartsSeconds(delta);
    }
    // Passing 1 keeps the entry out of the "coins" tally.
    if (delta < 0) FillSpendInLevelsResources(1, boosterName);
}

int User::GetBoosterCount(std::string_view boosterName) const {
    CheckBoosterName(boosterName);
    return GetIntFlag(BoosterFlag(boosterName));
}

void User::CheckBoosterName(std::string_view boosterName) {
    // "heart" is not in the list, so callers must deal with it before they get here.
    myassert(std::ranges::count(kBoosterNames, boosterName) > 0, "wrong booster name");
}

bool User::IsHaveCoins(int needCoinsCount, bool spawnNotEnoughtText) const {
    // Widened to 64 bits so that the subtraction cannot overflow. With 500 coins, a credit of 200
    // and a price of 400 the answer is no, as only 300 are free.
    if (std::int64_t{m_coins} - m_coinsCredit >= needCoinsCount) return true;
    if (BaseBoard* board = ActiveBoard(); board && spawnNotEnoughtText) {
        board->SpawnNotEnoughtText(App().GetGameText(kNotEnoughCoinsText), true);
    }
    return false;
}

bool User::IsHaveHearts(bool spawnNotEnoughtText) const {
    if (m_unlimitedHeartsTimeLeft > 0 || m_hearts > 0) return true;
    if (BaseBoard* board = ActiveBoard(); board && spawnNotEnoughtText) {
        board->SpawnNotEnoughtText(App().GetGameText(kNotEnoughHeartsText), false);
    }
    return false;
}

void User::EnableLucky(int levelsCount) {
    // With 3 levels left, a call for 5 sets 5 and a call for 2 changes nothing.
    if (GetLuckyLevelsCount() < levelsCount) SetIntFlag(kLuckyLevels, levelsCount);
}

int User::GetLuckyLevelsCount() const {
    return GetIntFlag(kLuckyLevels);
}

int User::DecreaseLuckyLevelsCount() {
    const int count = GetLuckyLevelsCount();
    if (count > 0) SetIntFlag(kLuckyLevels, count - 1);
    return count;
}

void User::FillSpendInLevelsResources(int coinsCost, std::string_view spendDescription) {
    const auto addTo = [coinsCost](std::string_view entry) {
        int& spent = Globals::gSpendInLevelResources[std::string(entry)];
        spent = SaturatingAdd(spent, coinsCost);
    };
    // The whole description is one key: 300 coins for "joker-rocket" add 300 under that name and
    // 300 under "coins".
    addTo(spendDescription);
    // A cost of 1 is one booster out of the stock, not a coin.
    if (coinsCost > 1 || coinsCost < -1) addTo("coins");
}

void User::CheatAddCoinsAndBoosters() {
    // Hearts are given apart because they are no flag and so are missing from the list of names.
    ChangeBoosterCount("heart", kCheatBoosters);
    for (const std::string_view name : kBoosterNames) ChangeBoosterCount(name, kCheatBoosters);
    ChangeCoinsCount(kCheatCoins);
}
