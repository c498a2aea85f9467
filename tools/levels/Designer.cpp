/*
 * Turns text descriptions into level files. ReadDescriptions splits the text into pictures and
 * level lines; DesignLevel lays out a family once and then, for one seed after another, lets a
 * Placer exchange plain cards for the requested ones and checks the outcome. The first attempt
 * without faults is returned as XML; if none passes, a Refusal carries the last faults and the
 * last draft. Seeds come from the level's numbers, so a program run again on the same input
 * repeats its result. NoveltiesIn works the other way and finds what a written level introduces.
 */
#include "tools/levels/Designer.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>
#include <ranges>
#include <set>
#include <sstream>
#include <stdexcept>

#include "table/level/CardSlotKind.h"
#include "tools/levels/CardShapes.h"
#include "tools/levels/LevelCheck.h"

namespace levels {
namespace {

using engine::Vec2;

/// Where a layout is centred, in level pixels: between the HUD above and the deck below.
constexpr Vec2 kMiddle{720, 478};
/// What a layout may fill on a normal board: the screen of the narrowest shape, 4 : 3, less the HUD and the deck.
constexpr float kLeftmost = 24;
// As far right of the middle at 720 as kLeftmost is left of it: 696 each way.
constexpr float kRightmost = 1416;
constexpr float kHighest = 140;
// In level pixels y runs downwards, so the lowest edge has the larger number.
constexpr float kLowest = 820;
/// Between the copies of a repeated layout.
constexpr float kRepeatGap = 120;
/// A level that introduces something is dealt before its script opens.
constexpr double kLongestTeachingDeal = 2.3;
constexpr int kAttempts = 400;
/// Fewer make no game, more no longer fit in a glance.
constexpr std::size_t kFewestCards = 14;
constexpr std::size_t kMostCards = 60;

/// Request words and the image that each puts on the table.
const std::map<std::string, std::string, std::less<>> kImages = {
    {"chain", "random_card_chain"},
    {"up", "random_card_up"},
    {"down", "random_card_down"},
    {"overturn", "random_card_overturn"},
    {"baseball", "random_card_baseball"},
    {"box", "random_card_surprize_box"},
    {"double", "random_card_double"},
    {"black", "card_black"},
    {"red", "card_red"},
    {"safe", "card_safe_suit"},
    {"key", "card_key"},
    {"lock", "card_lock"},
    {"gun", "card_stungun"},
    {"battery", "card_stungun_battery"},
    {"paint", "card_paint_can"},
    {"spyglass2", "card_spyglass_2"},
    {"spyglass3", "card_spyglass_3"},
    {"spyglass4", "card_spyglass_4"},
    {"add2", "add_cards_2"},
    {"add3", "add_cards_3"},
    {"rope", "random_card_rope_"},
};

/// What a teaching level introduces: the images whose first card must be found at once, and those whose first card
/// must wait under another, so that its script shows when it comes to light.
struct Lesson {
    std::vector<std::string_view> uncovered;
    std::vector<std::string_view> covered;
};

// An empty list means that CheckLesson has nothing to look for on that side. "wide" has neither,
// because it is judged by the board and not by its cards.
const std::map<std::string, Lesson, std::less<>> kLessons = {
    {"chain", {{"random_card_chain"}, {}}},
    {"updown", {{"random_card_up", "random_card_down"}, {}}},
    {"overturn", {{"random_card_overturn"}, {}}},
    {"baseball", {{"random_card_baseball"}, {}}},
    {"box", {{"random_card_surprize_box"}, {}}},
    {"spyglass", {{"card_spyglass_2", "card_spyglass_3", "card_spyglass_4"}, {}}},
    {"keylock", {{"card_lock"}, {"card_key"}}},
    {"stungun", {{"card_stungun"}, {"card_stungun_battery"}}},
    {"safe", {{"card_safe_suit"}, {}}},
    {"addcards", {{}, {"add_cards_2", "add_cards_3"}}},
    {"rope", {{"random_card_rope_1"}, {}}},
    {"paint", {{}, {"card_paint_can"}}},
    {"redblack", {{"card_red", "card_black"}, {}}},
    {"double", {{"random_card_double"}, {}}},
    {"wide", {{}, {}}},
};

// Being noreturn, it lets ToInt end in its catch block without returning a value.
[[noreturn]] void Refuse(int line, std::string_view what) {
    throw std::runtime_error(fmt::format("line {}: {}", line, what));
}

int ToInt(std::string_view text, int line) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(std::string(text), &used);
        // stoi stops at the first character it cannot use, so "12x" would pass as 12 without this.
        // The error thrown here is a runtime_error and so is not caught below, where only stoi's
        // own errors for malformed or too large numbers arrive.
        if (used != text.size()) Refuse(line, fmt::format("\"{}\" is not a number", text));
        return value;
    } catch (const std::logic_error&) {
        Refuse(line, fmt::format("\"{}\" is not a number", text));
    }
}

// Reads one line such as "1 5 NAME deck=20 key=2:under mirror": the two numbers, the family, then
// words in any order. The family is not looked up before Arrange.
Description ReadLevelLine(const std::string& line, int lineNumber) {
    std::istringstream words(line);
    Description description;
    description.lineNumber = lineNumber;
    std::string investigation, level;
    // Numbers missing from a short line stay empty, and ToInt refuses an empty text.
    words >> investigation >> level >> description.family;
    description.investigation = ToInt(investigation, lineNumber);
    description.level = ToInt(level, lineNumber);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        // Without "=" the position is npos, so the key is the whole word and the value "1". A bare
        // "lock" therefore asks for one lock.
        const std::string key = word.substr(0, equals);
        const std::string value = equals == std::string::npos ? "1" : word.substr(equals + 1);
        if (key == "deck") {
            description.deck = ToInt(value, lineNumber);
        } else if (key == "teach") {
            // Checked here because CheckLesson looks the name up with at(), which would throw an
            // error without a line number.
            if (!kLessons.contains(value)) Refuse(lineNumber, fmt::format("nothing called {} to teach", value));
            description.teach = value;
        } else if (key == "aim") {
            if (value != "easy" && value != "normal" && value != "hard")
                Refuse(lineNumber, "aim is easy, normal or hard");
            description.aim = value;
        } else if (key == "mirror") {
            description.mirror = true;
        } else if (key == "flip") {
            description.flip = true;
        } else if (key == "repeat") {
            description.repeat = ToInt(value, lineNumber);
        } else if (kImages.contains(key)) {
            // "2:under" gives the count 2 and the place "under". Without a colon the whole value
            // is the count and the request keeps its default place.
            const std::size_t colon = value.find(':');
            Request request{key, ToInt(value.substr(0, colon), lineNumber)};
            if (colon != std::string::npos) request.where = value.substr(colon + 1);
            if (!std::set<std::string>{"top", "under", "deep", "any"}.contains(request.where)) {
                Refuse(lineNumber, fmt::format("no place called {}", request.where));
            }
            description.requests.push_back(request);
        } else {
            // Any word not recognized above becomes a numeric parameter of the family. A new
            // request word must therefore be added to kImages, or it will end up here.
            try {
                description.params[key] = std::stod(value);
            } catch (const std::logic_error&) {
                Refuse(lineNumber, fmt::format("\"{}\" is not a number", value));
            }
        }
    }
    // Refuses a deck given as 0 or less as well as one left out.
    if (description.deck < 1) Refuse(lineNumber, "no deck=");
    return description;
}

// Slots count from the top left with y downwards, cards from the centre with y upwards. A slot at
// (720, 478) becomes a card at (0, 62). CheckFrame undoes this shift, so the two must change
// together.
CardFromXmlInfo EntryOf(const Slot& slot) {
    CardFromXmlInfo entry;
    entry.m_name = slot.image;
    entry.m_pos = {slot.at.x - 720, 540 - slot.at.y};
    entry.m_angle = slot.angle;
    entry.m_renderQueue = slot.layer;
    return entry;
}

/// Sorted as they go into the file: by layer, then from left to right.
void SortSlots(std::vector<Slot>& slots) {
    std::ranges::stable_sort(slots, [](const Slot& a, const Slot& b) {
        // The image is not part of the key, so placing requests does not change the order.
        return std::tuple(a.layer, a.at.x, a.at.y) < std::tuple(b.layer, b.at.x, b.at.y);
    });
}

LevelFile LevelOf(const std::vector<Slot>& slots, int deck) {
    LevelFile level;
    for (const Slot& slot : slots) {
        level.m_cards.push_back(EntryOf(slot));
        // One card centre more than 960 from the middle is enough, which means a slot x above 1680
        // or below -240.
        level.m_wide |= std::abs(level.m_cards.back().m_pos.x) > 960;
    }
    level.m_deckCardsCount = deck;
    return level;
}

/// The layout of the family, turned as asked and placed on the table.
std::vector<Slot> Arrange(const Description& description, const Pictures& pictures) {
    std::optional<std::vector<Slot>> laid = LayFamily(description.family, description.params, pictures);
    if (!laid) Refuse(description.lineNumber, fmt::format("no family or picture called {}", description.family));
    std::vector<Slot> slots = std::move(*laid);
    if (slots.empty()) Refuse(description.lineNumber, "an empty layout");
    // These are the limits of the card centres, not of their outlines, which is why one card width
    // is added to `single` further down.
    const auto [lowX, highX] = std::ranges::minmax(slots | std::views::transform([](const Slot& s) { return s.at.x; }));
    const auto [lowY, highY] = std::ranges::minmax(slots | std::views::transform([](const Slot& s) { return s.at.y; }));
    const int topLayer = std::ranges::max(slots | std::views::transform(&Slot::layer));
    for (Slot& slot : slots) {
        // Moves the middle of the layout to the origin, so that mirroring is a mere change of
        // sign.
        slot.at -= Vec2((lowX + highX) / 2, (lowY + highY) / 2);
        if (description.mirror) {
            slot.at.x = -slot.at.x;
            // A reflection also reverses the direction in which a card is turned.
            slot.angle = -slot.angle;
        }
        // Turns the stack over: with three layers, 1, 2 and 3 become 3, 2 and 1.
        if (description.flip) slot.layer = topLayer + 1 - slot.layer;
    }
    // Copies are spread over the screen where they fit on it, and run off its right side where they do not.
    const float single = highX - lowX + kCardSize.x;
    const int repeat = description.repeat;
    const float room = kRightmost - kLeftmost;
    // The copies fit if gaps of at least 30 remain in the room of 1392. Three copies of 440 need
    // 1320 + 60 and fit; the 72 left over then make gaps of 36.
    const bool fits = repeat * single + (repeat - 1) * kRepeatGap / 4 <= room;
    // A single copy is handled first, since repeat - 1 would divide by 0.
    const float gap = repeat == 1 ? 0
                      : fits      ? std::min(kRepeatGap, (room - repeat * single) / (repeat - 1))
                                  : kRepeatGap * 2;
    const float width = single + gap;
    std::vector<Slot> copies;
    for (int copy = 0; copy < repeat; ++copy) {
        for (Slot slot : slots) {
            // Keeps the row of copies centred on the origin: the factors are -0.5 and 0.5 for two
            // copies, and -1, 0 and 1 for three.
            slot.at.x += (copy - (repeat - 1) / 2.0f) * width;
            copies.push_back(slot);
        }
    }
    const float left = std::ranges::min(copies | std::views::transform([](const Slot& s) { return s.at.x; }));
    // Half the distance between the outermost centres is compared with 816, one card width less
    // than the 960 used in LevelOf.
    const bool wide = (highX - lowX + width * (repeat - 1)) / 2 > 960 - kCardSize.x;
    for (Slot& slot : copies) {
        // A wide board starts at the left edge of the screen; any other is centred on it.
        slot.at += wide ? Vec2(kLeftmost + 90 - left, kMiddle.y) : kMiddle;
        // WriteLevel prints whole pixels, so rounding here makes the checks see the positions that
        // the file will hold.
        slot.at = glm::round(slot.at);
    }
    return copies;
}

// The axis is the line x = 720, so the two x must add up to 1440, give or take less than 2 for
// rounding: 600 and 840 match. Layers must be equal and angles exactly opposite.
bool IsMirrorOf(const Slot& a, const Slot& b) {
    return &a != &b && std::abs(a.at.x + b.at.x - 2 * kMiddle.x) < 2 && std::abs(a.at.y - b.at.y) < 2 &&
           a.layer == b.layer && a.angle == -b.angle;
}

// Makes one attempt at meeting the requests. It changes the images of its own copy of the slots
// and leaves positions and layers alone, so the caller can start each attempt from the same
// layout.
class Placer {
public:
    Placer(const Description& description, std::vector<Slot> slots, unsigned seed, bool mirrored)
        : m_description(description), m_slots(std::move(slots)), m_random(seed), m_mirrored(mirrored) {
        // The depths are measured once, before any request is placed, and are not updated when an
        // image changes. CheckLesson builds a new Table from the finished slots.
        const Table table(LevelOf(m_slots, description.deck));
        // The table sorts stably by layer; the slots are in that order already.
        m_depth = table.depth;
    }

    /// False when a request cannot be met at all.
    bool Place() {
        // Requests are met in the order they were written, and each takes plain cards away from
        // those after it. One that depends on a scarce place does better near the front.
        for (const Request& request : m_description.requests) {
            if (request.kind == "rope") {
                // The count is a number of ropes, not of cards: "rope=2" takes two cards for rope
                // 1 and two for rope 2.
                for (int id = 1; id <= request.count; ++id) {
                    if (!PlaceRope(request, id)) return false;
                }
            } else if (!PlaceRequest(request)) {
                return false;
            }
        }
        return true;
    }

    const std::vector<Slot>& Slots() const { return m_slots; }

private:
    bool Fits(std::size_t i, std::string_view where) const {
        // Only plain cards may be exchanged, so a request cannot overwrite an earlier one or a
        // special card of the layout.
        if (m_slots[i].image != "random_card") return false;
        // Depth 0 is a card that nothing covers. "deep" is a stricter form of "under", so cards
        // that fit the former fit the latter too.
        if (where == "top") return m_depth[i] == 0;
        if (where == "under") return m_depth[i] >= 1;
        if (where == "deep") return m_depth[i] >= 2;
        return true;
    }

    /// Anywhere, when the place asked for is full; the level check still has its say.
    std::vector<std::size_t> Candidates(std::string_view where) {
        std::vector<std::size_t> found;
        for (std::size_t i = 0; i < m_slots.size(); ++i) {
            if (Fits(i, where)) found.push_back(i);
        }
        // The test for "any" keeps this from calling itself again when no plain card is left at
        // all.
        if (found.empty() && where != "any") return Candidates("any");
        // This shuffle is the one place where the seed takes effect.
        std::ranges::shuffle(found, m_random);
        return found;
    }

    std::optional<std::size_t> MirrorOf(std::size_t i, std::string_view where) const {
        for (std::size_t j = 0; j < m_slots.size(); ++j) {
            if (j != i && Fits(j, where) && IsMirrorOf(m_slots[i], m_slots[j])) return j;
        }
        return std::nullopt;
    }

    /// Mirrored pairs where the layout has them, and a single one in the middle if it can.
    bool PlaceRequest(const Request& request) {
        // at() finds the word because ReadLevelLine makes requests only from words in kImages.
        const std::string& image = kImages.at(request.kind);
        int left = request.count;
        // A count of 5 becomes two pairs and a single card. If there is only one pair, the other
        // three are placed singly.
        while (left >= 2) {
            const auto pair = FindPair(request.where);
            if (!pair) break;
            m_slots[pair->first].image = m_slots[pair->second].image = image;
            left -= 2;
        }
        for (; left > 0; --left) {
            const std::vector<std::size_t> found = Candidates(request.where);
            if (found.empty()) return false;
            // Takes the first shuffled card on the axis, or else the first of all. When not
            // mirrored, the test fails for each card and the choice is purely random.
            const auto middle = std::ranges::find_if(
                found, [&](std::size_t i) { return m_mirrored && std::abs(m_slots[i].at.x - kMiddle.x) < 2; });
            m_slots[middle == found.end() ? found.front() : *middle].image = image;
        }
        return true;
    }

    std::optional<std::pair<std::size_t, std::size_t>> FindPair(std::string_view where) {
        if (!m_mirrored) return std::nullopt;
        // Candidates may fall back to any place, but MirrorOf still insists on `where`. So pairs
        // are not made from the fallback, and the callers go on to single cards.
        for (const std::size_t i : Candidates(where)) {
            if (const auto mate = MirrorOf(i, where)) return std::pair(i, *mate);
        }
        return std::nullopt;
    }

    bool PlaceRope(const Request& request, int id) {
        const std::string image = fmt::format("random_card_rope_{}", id);
        if (const auto pair = FindPair(request.where)) {
            m_slots[pair->first].image = m_slots[pair->second].image = image;
            return true;
        }
        // Without a mirrored pair, the rope joins the first two cards of the shuffled list, which
        // are different cards because each index occurs once.
        const std::vector<std::size_t> found = Candidates(request.where);
        if (found.size() < 2) return false;
        m_slots[found[0]].image = m_slots[found[1]].image = image;
        return true;
    }

    // Held by reference, so the description must outlive the Placer.
    const Description& m_description;
    std::vector<Slot> m_slots;
    std::vector<int> m_depth;
    std::mt19937 m_random;
    bool m_mirrored;
};

void CheckFrame(const std::vector<Slot>& slots, bool wide, std::vector<std::string>& faults) {
    // Both limits are allowed counts themselves.
    if (slots.size() < kFewestCards || slots.size() > kMostCards) {
        faults.push_back(fmt::format("{} cards, not {} to {}", slots.size(), kFewestCards, kMostCards));
    }
    for (const Slot& slot : slots) {
        for (const Vec2 corner : OutlineOf(EntryOf(slot))) {
            // Back from card coordinates to level pixels, in which the limits of the frame are
            // given.
            const float x = corner.x + 720;
            const float y = 540 - corner.y;
            // A wide board may run off the right side, but the other three limits hold for it as
            // well.
            if (x < kLeftmost || (!wide && x > kRightmost) || y < kHighest || y > kLowest) {
                faults.push_back(fmt::format("{} at {:.0f} {:.0f} leaves the frame", slot.image, slot.at.x, slot.at.y));
                // One fault for each card is enough, even if several of its corners are outside.
                break;
            }
        }
    }
}

void CheckLesson(const Description& description, const LevelFile& level, std::vector<std::string>& faults) {
    if (description.teach.empty()) return;
    const Lesson& lesson = kLessons.at(description.teach);
    const bool teachesWide = description.teach == "wide";
    // Works in both directions: a lesson on wide boards must be wide, and no other lesson may be.
    if (level.m_wide != teachesWide)
        faults.emplace_back(teachesWide ? "a lesson on wide boards is not wide" : "a lesson is wide");
    // With a deck of 20, 20 cards take 1.5 + 0.7 = 2.2 s and pass, while 22 cards take 2.35 s and
    // are refused.
    const double deal = 0.075 * static_cast<double>(level.m_cards.size()) + 0.035 * description.deck;
    if (deal > kLongestTeachingDeal)
        faults.push_back(fmt::format("the deal takes {:.2f} s, longer than the script waits", deal));
    const Table table(level);
    // Finds the first card, in the table's order, that shows any of the images. For the spyglass
    // lesson one of the three kinds is therefore enough.
    const auto firstOf = [&](const std::vector<std::string_view>& images) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < table.cards.size(); ++i) {
            if (std::ranges::find(images, table.cards[i].m_name) != images.end()) return i;
        }
        return std::nullopt;
    };
    if (!lesson.uncovered.empty()) {
        const auto first = firstOf(lesson.uncovered);
        if (!first)
            faults.emplace_back("the lesson's cards are missing");
        else if (table.depth[*first] != 0)
            faults.emplace_back("the lesson's first card is covered");
    }
    if (!lesson.covered.empty()) {
        const auto first = firstOf(lesson.covered);
        if (!first)
            faults.emplace_back("the lesson's cards are missing");
        else if (table.depth[*first] == 0)
            faults.emplace_back("the lesson's first hidden card is in view");
    }
}

std::string WriteLevel(const std::vector<Slot>& slots, int deck) {
    std::string xml = fmt::format("<Level deck_cards_count=\"{}\">\n", deck);
    for (const Slot& slot : slots) {
        xml += fmt::format(R"(    <Object image="{}" center_pos="{:.0f} {:.0f}")", slot.image, slot.at.x, slot.at.y);
        // An upright card gets no angle attribute.
        if (slot.angle != 0) xml += fmt::format(R"( angle="{}")", slot.angle);
        xml += fmt::format(" render_queue=\"{}\"/>\n", slot.layer);
    }
    return xml + "</Level>\n";
}

}  // namespace

Descriptions ReadDescriptions(const std::string& text) {
    Descriptions descriptions;
    std::istringstream lines(text);
    std::string picture;
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        ++lineNumber;
        // Inside a picture each line is kept as it is, even an empty one or one that begins with
        // "#", until a line that is exactly "end".
        if (!picture.empty()) {
            if (line == "end") {
                picture.clear();
            } else {
                descriptions.pictures[picture].push_back(line);
            }
            continue;
        }
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos || line[start] == '#') continue;
        if (line.starts_with("picture ")) {
            picture = line.substr(8);
            if (descriptions.pictures.contains(picture)) Refuse(lineNumber, "a second picture called " + picture);
            // Creates the entry at once, so that a picture without lines is known too and its name
            // counts as taken.
            descriptions.pictures[picture];
            continue;
        }
        descriptions.levels.push_back(ReadLevelLine(line, lineNumber));
    }
    // The line reported is the last one of the text, as the open picture has swallowed everything
    // up to there.
    if (!picture.empty()) Refuse(lineNumber, "the picture " + picture + " has no end");
    return descriptions;
}

std::string DesignLevel(const Description& description, const Pictures& pictures) {
    std::vector<Slot> arranged = Arrange(description, pictures);
    // Must come before the Placer is built, which matches its slots to the table's depths by
    // index.
    SortSlots(arranged);
    std::vector<std::string> faults;
    std::string draft;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Level 5 of investigation 1 starts at seed 1005 and goes on with 8924. The wide step
        // keeps its attempts off the seeds of neighbouring levels.
        const unsigned seed =
            static_cast<unsigned>(description.investigation * 1000 + description.level + attempt * 7919);
        // Mirrored pairs are tried first; where they cannot pass, the lockers are scattered.
        Placer placer(description, arranged, seed, attempt < kAttempts / 2);
        if (!placer.Place()) {
            // Replaces the faults of the attempt before, while `draft` stays as it was. It is
            // empty if no attempt has got as far as writing one.
            faults = {"a request finds no place"};
            continue;
        }
        std::vector<Slot> slots = placer.Slots();
        SortSlots(slots);
        const LevelFile level = LevelOf(slots, description.deck);
        // Starts a fresh list; the two checks after it add to that list.
        faults = CheckLevel(level);
        CheckFrame(slots, level.m_wide, faults);
        CheckLesson(description, level, faults);
        draft = WriteLevel(slots, description.deck);
        if (faults.empty()) return draft;
    }
    std::string all =
        fmt::format("level {} {} (line {}):", description.investigation, description.level, description.lineNumber);
    for (const std::string& fault : faults) all += "\n    " + fault;
    // The draft goes along with the message, so that whoever catches this can still look at the
    // level that failed.
    throw Refusal(all, draft);
}

std::vector<std::string> NoveltiesIn(const std::string& levelXml) {
    const std::optional<LevelFile> level = ParseLevel(levelXml);
    std::vector<std::string> found;
    // A text that is no level has no novelties, and that is not treated as an error.
    if (!level) return found;
    for (const auto& [novelty, lesson] : kLessons) {
        // A card counts if it is on either list of the lesson. Ropes go by the start of their
        // name, because the lesson lists only the first rope and a level may hold others.
        const auto shows = [&](const CardFromXmlInfo& card) {
            return std::ranges::find(lesson.uncovered, card.m_name) != lesson.uncovered.end() ||
                   std::ranges::find(lesson.covered, card.m_name) != lesson.covered.end() ||
                   (novelty == "rope" && card.m_name.starts_with("random_card_rope_"));
        };
        // A board's width shows in no single card, so "wide" is read from the level itself. The
        // names come out in alphabetical order, as the map keeps them.
        if (novelty == "wide" ? level->m_wide : std::ranges::any_of(level->m_cards, shows)) found.push_back(novelty);
    }
    return found;
}

// Investigation 3, level 12 gives "investigations_03/level_12.xml": only the investigation is
// padded to two digits.
std::filesystem::path LevelFilePath(const std::filesystem::path& resources, int investigation, int level) {
    return resources / fmt::format("Data/game_board/investigations_{:02}/level_{}.xml", investigation, level);
}

std::vector<std::string> RequestKinds() {
    std::vector<std::string> kinds;
    for (const auto& [kind, image] : kImages) kinds.push_back(kind);
    return kinds;
}

}  // namespace levels
