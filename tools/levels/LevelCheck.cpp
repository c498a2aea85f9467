/*
 * Looks through a finished level for faults in its cards and their layout, and returns them all as
 * text instead of stopping at the first. A Table is built once from the level: it sorts the cards
 * and works out which lie on which, directly or through others. The checks then run over that
 * table, naming cards by their index in the sorted list, and add to one shared list of faults.
 * They do not depend on each other, so their order decides only the order of the messages.
 */
#include "tools/levels/LevelCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>

#include "table/level/CardSlotKind.h"
#include "tools/levels/CardShapes.h"

namespace levels {
namespace {

using engine::Vec2;

constexpr std::array<std::string_view, 13> kRanks = {"2", "3",  "4",    "5",     "6",    "7",  "8",
                                                     "9", "10", "jack", "queen", "king", "ace"};
constexpr std::array<std::string_view, 4> kSuits = {"clubs", "hearts", "spades", "diamonds"};
constexpr std::array<std::string_view, 3> kDoubles = {"king-ace", "queen-king", "jack-queen"};

/// The screen of the widest shape that the table is made for, in the cards layer, and the strips that the HUD and
/// the deck keep at its top and bottom.
constexpr float kScreenHalfWidth = 960;
// Here y grows upwards, unlike in a Slot, so the upper limit is the larger number.
constexpr float kHighestEdge = 430;
constexpr float kLowestEdge = -300;

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

/// A card named in the file itself: "7_clubs", "joker_joker", "king-ace_hearts".
bool IsFixedCard(std::string_view image) {
    // Cut at the last underscore, so "king-ace_hearts" gives "king-ace" and "hearts". A double is
    // known only in the order listed above: "ace-king_hearts" is refused.
    const std::size_t cut = image.rfind('_');
    if (cut == std::string_view::npos) return false;
    const std::string_view name = image.substr(0, cut);
    const std::string_view suit = image.substr(cut + 1);
    if (name == "joker") return suit == "joker";
    return (OneOf(kRanks, name) || OneOf(kDoubles, name)) && OneOf(kSuits, suit);
}

// A card without a slot kind, such as one named in the file itself, gives an empty word and so
// matches none of the words that the checks look for.
std::string_view WordOf(const CardFromXmlInfo& card) {
    const CardSlotKind* kind = FindCardSlotKind(card.m_name);
    return kind ? kind->name : std::string_view();
}

std::string Place(const CardFromXmlInfo& card) {
    // Messages give the place from another origin and with y growing downwards: a card at 100, 200
    // is reported at 820 340.
    return fmt::format("{} at {:.0f} {:.0f}", card.m_name, card.m_pos.x + 720, 540 - card.m_pos.y);
}

/// The partners that one card needs: keys and locks, stunguns and batteries.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kPartners = {std::pair{"key", "lock"},
                                                                                    {"stungun", "stungunbattery"}};

class Checker {
public:
    explicit Checker(const LevelFile& level) : m_table(level) {}

    std::vector<std::string> Run() {
        Names();
        Pairs();
        Ropes();
        Partners();
        Boxes();
        Spyglasses();
        Shapes();
        Bounds();
        // The faults are moved out, so a Checker serves for one run; CheckLevel makes a new one
        // each time.
        return std::move(m_faults);
    }

private:
    template <class... Args>
    void Fault(fmt::format_string<Args...> format, Args&&... args) {
        m_faults.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    std::size_t Count(std::string_view word) const { return std::ranges::count(m_table.cards, word, WordOf); }

    void Names() {
        for (const CardFromXmlInfo& card : m_table.cards) {
            if (!FindCardSlotKind(card.m_name) && !IsFixedCard(card.m_name)) Fault("unknown image {}", Place(card));
        }
    }

    void Pairs() {
        if (Count("key") != Count("lock")) Fault("{} keys for {} locks", Count("key"), Count("lock"));
        const std::size_t guns = Count("stungun");
        const std::size_t batteries = Count("stungunbattery");
        // Keys must equal locks, but spare batteries are allowed: 2 stunguns with 3 batteries
        // pass. One stungun without a battery gets both this fault and the next.
        if ((guns == 0) != (batteries == 0))
            Fault("{} stunguns and {} batteries: one without the other", guns, batteries);
        if (batteries < guns) Fault("{} batteries cannot charge {} stunguns", batteries, guns);
    }

    void Ropes() {
        std::map<int, std::vector<std::size_t>> ropes;
        for (std::size_t i = 0; i < m_table.cards.size(); ++i) {
            if (const CardSlotKind* kind = FindCardSlotKind(m_table.cards[i].m_name); kind && kind->ropeId > 0) {
                ropes[kind->ropeId].push_back(i);
            }
        }
        for (const auto& [id, ends] : ropes) {
            // The check below reads both ends, so a rope with any other number of cards has to be
            // left after its fault.
            if (ends.size() != 2) {
                Fault("rope {} ties {} cards instead of 2", id, ends.size());
                continue;
            }
            NeedEachOther(ends[0], ends[1], "rope partners");
        }
    }

    void Partners() {
        // Each key is tried with every lock, not just with one of its own: 2 keys and 2 locks make
        // 4 pairs, and a fault in any of them counts.
        for (const auto& [first, second] : kPartners) {
            for (std::size_t a = 0; a < m_table.cards.size(); ++a) {
                if (WordOf(m_table.cards[a]) != first) continue;
                for (std::size_t b = 0; b < m_table.cards.size(); ++b) {
                    if (WordOf(m_table.cards[b]) == second) NeedEachOther(a, b, "partners");
                }
            }
        }
    }

    void NeedEachOther(std::size_t a, std::size_t b, std::string_view what) {
        const CardFromXmlInfo& one = m_table.cards[a];
        const CardFromXmlInfo& other = m_table.cards[b];
        // Both directions are asked because the callers pass the two in no fixed drawing order.
        // Covering includes cards reached through others, so a key two cards above a lock is a
        // fault too.
        if (m_table.covers[a][b] || m_table.covers[b][a]) {
            Fault("{} {} and {} lie one on the other", what, Place(one), Place(other));
        }
        if (m_table.wide && std::abs(one.m_pos.x - other.m_pos.x) > kFarthestPartners) {
            Fault("{} {} and {} are never in view together", what, Place(one), Place(other));
        }
    }

    /// The clown leaves his box only for another box in view. One that lies under his, or too far along a wide board,
    /// never comes into view while he stays, and then his box can never be taken.
    void Boxes() {
        for (std::size_t a = 0; a < m_table.cards.size(); ++a) {
            for (std::size_t b = 0; b < m_table.cards.size(); ++b) {
                if (!IsBox(a) || !IsBox(b)) continue;
                if (m_table.covers[a][b]) Fault("surprise box {} lies under another", Place(m_table.cards[b]));
                // The loops meet each pair in both orders, which the covering test needs; a < b
                // keeps this fault from being reported twice.
                if (a < b && m_table.wide &&
                    std::abs(m_table.cards[a].m_pos.x - m_table.cards[b].m_pos.x) > kFarthestPartners) {
                    Fault("surprise boxes {} and {} are never in view together", Place(m_table.cards[a]),
                          Place(m_table.cards[b]));
                }
            }
        }
    }

    /// A wide board moves on only as its left end clears. A spyglass there asks for cards from those in view, and
    /// once they are gone it holds the board for good, unless the right end is in view with it.
    void Spyglasses() {
        if (!m_table.wide) return;
        float rightEnd = -kScreenHalfWidth;
        for (const CardFromXmlInfo& card : m_table.cards) rightEnd = std::max(rightEnd, card.m_pos.x);
        for (const CardFromXmlInfo& card : m_table.cards) {
            if (WordOf(card) == "spyglass" && rightEnd - card.m_pos.x > kFarthestPartners) {
                Fault("spyglass {} can hold up the board while the right end is out of view", Place(card));
            }
        }
    }

    bool IsBox(std::size_t i) const {
        const CardSlotKind* kind = FindCardSlotKind(m_table.cards[i].m_name);
        // Goes by the locker and not by the card's name, so every kind with this locker counts as
        // a box.
        return kind && kind->locker == "surprize_box";
    }

    void Shapes() {
        for (std::size_t a = 0; a < m_table.cards.size(); ++a) {
            for (std::size_t b = a + 1; b < m_table.cards.size(); ++b) {
                const CardFromXmlInfo& one = m_table.cards[a];
                const CardFromXmlInfo& other = m_table.cards[b];
                const Outline outline = OutlineOf(one);
                if (Touch(outline, OutlineOf(other))) {
                    // Table takes any touch as covering, so a sliver would hold a card down just
                    // as a large overlap does. The least area is a share of one plain card,
                    // whatever the size of the two.
                    const float least = kLeastSharedPart * kCardSize.x * kCardSize.y;
                    if (SharedArea(outline, OutlineOf(other)) < least) {
                        Fault("{} and {} overlap by a sliver", Place(one), Place(other));
                    }
                } else if (Touch(Grown(one, kLeastGap / 2), Grown(other, kLeastGap / 2))) {
                    Fault("{} and {} nearly touch", Place(one), Place(other));
                }
            }
        }
    }

    void Bounds() {
        for (const CardFromXmlInfo& card : m_table.cards) {
            for (const Vec2 corner : OutlineOf(card)) {
                // The corners come from the outline, not from the card's centre. A wide board may
                // run on to the right, so only its right side is free; the other three limits
                // still hold.
                const bool sideways = corner.x < -kScreenHalfWidth || (!m_table.wide && corner.x > kScreenHalfWidth);
                if (sideways || corner.y > kHighestEdge || corner.y < kLowestEdge) {
                    Fault("{} lies off the table", Place(card));
                    break;
                }
            }
        }
    }

    Table m_table;
    std::vector<std::string> m_faults;
};

}  // namespace

Table::Table(const LevelFile& level)
    : cards(CommonFunctions::SortCardsFromXmlInfo(level.m_cards)),
      covers(cards.size(), std::vector<bool>(cards.size())),
      depth(cards.size()),
      wide(level.m_wide) {
    std::vector<Outline> outlines;
    for (const CardFromXmlInfo& card : cards) outlines.push_back(OutlineOf(card));
    // A card drawn later lies on those it touches, and on all that those lie on, which are known by then.
    for (std::size_t top = 0; top < cards.size(); ++top) {
        for (std::size_t under = 0; under < top; ++under) {
            if (!Touch(outlines[top], outlines[under])) continue;
            covers[top][under] = true;
            // Example: card 1 touches card 0, and card 2 touches only card 1. Row 1 is complete
            // when card 2 is reached, so copying it marks card 2 as lying on card 0 as well. This
            // is why the outer loop must go upwards in drawing order.
            for (std::size_t deeper = 0; deeper < under; ++deeper) {
                if (covers[under][deeper]) covers[top][deeper] = true;
            }
        }
    }
    for (std::size_t under = 0; under < cards.size(); ++under) {
        // Counts all cards above, direct or not: in a chain of three the depths are 2, 1 and 0.
        // Zero means that the card is uncovered at the start.
        for (std::size_t top = under + 1; top < cards.size(); ++top) depth[under] += covers[top][under] ? 1 : 0;
    }
}

std::vector<std::string> CheckLevel(const LevelFile& level) {
    return Checker(level).Run();
}

}  // namespace levels
