/*
 * Converts the state of the cat's room to and from its stored text, and draws items while avoiding
 * repeats. Reading reports damaged pieces with asserts and carries on with defaults, leaving
 * points empty where an item is unusable. DrawMissingItems then fills those points, and has to run
 * before Write if they are not to be stored as item 0.
 */
#include "story/cat/CatCareState.h"

#include <algorithm>

#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/base/Random.h"

namespace {

constexpr char kPartSeparator = '|';
constexpr char kItemSeparator = '_';
// Four recent items and three on the points can cover all seven, so without a limit on redraws the
// search might never end.
constexpr int kDrawsAgainstRepeats = 20;

bool IsItem(int id) {
    return id >= 0 && id < CatCareState::kItemsCount;
}

// No text means no recent items. An unreadable piece is reported but keeps its place as item 0.
std::vector<int> ReadRecent(std::string_view text) {
    std::vector<int> recent;
    if (text.empty()) return recent;
    for (const std::string& piece : Split(text, kItemSeparator)) {
        const std::optional<int> id = ParseInt(piece);
        myassert(id.has_value(), "a recent cat item is not a number");
        recent.push_back(id.value_or(0));
    }
    return recent;
}

}  // namespace

// A flag without exactly three parts gives a fresh state. From "4_9_6|2_4|3" come the items 4,
// none and 6, the recent items 2 and 4, and 3 purchases.
CatCareState CatCareState::Read(std::string_view flag) {
    CatCareState state;
    if (flag.empty()) return state;
    const std::vector<std::string> parts = Split(flag, kPartSeparator);
    if (!myassert(parts.size() == 3, "the cat's room is stored in three parts")) return state;

    const std::vector<std::string> items = Split(parts[0], kItemSeparator);
    myassert(items.size() == kPointsCount, "the cat's room has three points");
    for (std::size_t i = 0; i < std::min<std::size_t>(items.size(), kPointsCount); ++i) {
        const std::optional<int> id = ParseInt(items[i]);
        // Any other number would name a template that does not exist.
        if (myassert(id && IsItem(*id), "not an item of the cat's room")) state.items[i] = id;
    }
    state.recent = ReadRecent(parts[1]);
    while (state.recent.size() > kRecentItemsCount) state.recent.erase(state.recent.begin());

    const std::optional<int> purchases = ParseInt(parts[2]);
    if (myassert(purchases && *purchases >= 0, "the cat's purchases are not a count")) state.purchases = *purchases;
    return state;
}

std::string CatCareState::Write() const {
    std::vector<std::string> items;
    // The local lists hide the members of the same names, hence this-> in both loops.
    for (const std::optional<int>& id : this->items) items.push_back(std::to_string(id.value_or(0)));
    std::vector<std::string> recent;
    for (const int id : this->recent) recent.push_back(std::to_string(id));
    return Join(items, kItemSeparator) + kPartSeparator + Join(recent, kItemSeparator) + kPartSeparator +
           std::to_string(purchases);
}

float CatCareState::Progress() const {
    // Three purchases of six give 0.5; counts beyond six stay at 1.
    return std::min(static_cast<float>(purchases) / kPurchasesForGift, 1.0f);
}

// Records the draw in the recent items but does not put it on a point; the caller has to store the
// result.
int CatCareState::DrawItem(engine::RandomStream& random) {
    const auto taken = [this](int id) {
        return std::ranges::count(recent, id) > 0 || std::ranges::count(items, std::optional(id)) > 0;
    };
    int id = random.Int(0, kItemsCount);
    for (int draw = 1; draw <= kDrawsAgainstRepeats && taken(id); ++draw) id = random.Int(0, kItemsCount);
    while (recent.size() >= kRecentItemsCount) recent.erase(recent.begin());
    recent.push_back(id);
    return id;
}

void CatCareState::DrawMissingItems(engine::RandomStream& random) {
    // Each item is stored before the next draw, so later points also avoid the ones just filled.
    for (std::optional<int>& item : items) {
        if (!item) item = DrawItem(random);
    }
}
