/*
 * Turns a shape's name and a few numbers into card positions, angles and layers. LayFamily looks
 * the name up among the built-in builders, then among the text pictures, and returns nothing when
 * neither has it. Each builder reads its parameters through Get or GetF, which supply a default
 * for what is left out, and returns a new list of slots. Builders centre their shapes on x = 0,
 * while a picture starts at its top left corner; in both, y grows downwards and layers count from
 * 1.
 */
#include "tools/levels/Families.h"

#include <cmath>
#include <numbers>

namespace levels {
namespace {

using engine::Vec2;
using Family = std::vector<Slot> (*)(const Params&);

constexpr double kPi = std::numbers::pi;
constexpr float kDx = kGridStep.x;
constexpr float kDy = kGridStep.y;

// Parameters are stored as doubles, so a count is rounded to the nearest whole number and not cut:
// 2.6 gives 3. Nothing here reports a parameter that no builder asks for.
int Get(const Params& params, std::string_view name, int fallback) {
    const auto found = params.find(name);
    return found == params.end() ? fallback : static_cast<int>(std::lround(found->second));
}

float GetF(const Params& params, std::string_view name, float fallback) {
    const auto found = params.find(name);
    return found == params.end() ? fallback : static_cast<float>(found->second);
}

int Degrees(double radians) {
    return static_cast<int>(std::lround(radians * 180 / kPi));
}

/// Rows of cards, each row half a card lower and drawn over the row above; `widths` from the top.
std::vector<Slot> Rows(const std::vector<int>& widths, float rowStep = kDy, bool lowerOnTop = true) {
    std::vector<Slot> slots;
    for (std::size_t row = 0; row < widths.size(); ++row) {
        for (int i = 0; i < widths[row]; ++i) {
            const int layer = lowerOnTop ? static_cast<int>(row) + 1 : static_cast<int>(widths.size() - row);
            // Dividing by 2.0f keeps the half: a row of 4 runs -252, -84, 84, 252 and a row of 3
            // runs -168, 0, 168. Rows whose widths differ by one are thus shifted by 84 and lie
            // across each other's gaps.
            slots.push_back({{(i - (widths[row] - 1) / 2.0f) * 2 * kDx, row * rowStep}, 0, layer});
        }
    }
    return slots;
}

std::vector<Slot> Pyramid(const Params& p) {
    std::vector<int> widths;
    for (int row = 0; row < Get(p, "rows", 4); ++row) widths.push_back(Get(p, "top", 1) + row);
    return Rows(widths);
}

std::vector<Slot> Funnel(const Params& p) {
    std::vector<int> widths;
    const int rows = Get(p, "rows", 4);
    for (int row = 0; row < rows; ++row) widths.push_back(Get(p, "bottom", 1) + rows - 1 - row);
    return Rows(widths);
}

std::vector<Slot> Diamond(const Params& p) {
    const int half = Get(p, "half", 2);
    std::vector<int> widths;
    for (int row = -half; row <= half; ++row) widths.push_back(Get(p, "middle", half + 1) - std::abs(row));
    return Rows(widths, kDy, true);
}

std::vector<Slot> Hourglass(const Params& p) {
    const int half = Get(p, "half", 2);
    std::vector<Slot> slots;
    for (int row = -half; row <= half; ++row) {
        const int width = Get(p, "waist", 1) + std::abs(row);
        for (int i = 0; i < width; ++i) {
            // The layer follows the distance from the waist, which Rows cannot do: half=2 and
            // waist=1 give rows of 3, 2, 1, 2, 3 cards on layers 1, 2, 3, 2, 1. Adding half to the
            // row makes y start at 0.
            slots.push_back({{(i - (width - 1) / 2.0f) * 2 * kDx, (row + half) * kDy}, 0, half + 1 - std::abs(row)});
        }
    }
    return slots;
}

std::vector<Slot> Wall(const Params& p) {
    std::vector<Slot> slots;
    const int rows = Get(p, "rows", 3);
    const int width = Get(p, "width", 5);
    for (int row = 0; row < rows; ++row) {
        const int cards = width - row % 2;
        for (int i = 0; i < cards; ++i) slots.push_back({{(i - (cards - 1) / 2.0f) * 2 * kDx, row * kDy}, 0, row + 1});
    }
    return slots;
}

std::vector<Slot> Peaks(const Params& p) {
    std::vector<Slot> slots;
    const int peaks = Get(p, "peaks", 3);
    const int rows = Get(p, "rows", 3);
    for (int peak = 0; peak < peaks; ++peak) {
        // Apexes stand as far apart as a bottom row is wide, so the bottom rows join into one even
        // line. With 3 peaks of 3 rows they are at -504, 0 and 504; the first bottom row ends at
        // -336 and the next begins at -168, the usual 168 further on.
        const float apex = (peak - (peaks - 1) / 2.0f) * rows * 2 * kDx;
        for (int row = 0; row < rows; ++row) {
            for (int i = 0; i <= row; ++i)
                slots.push_back({{apex + (i - row / 2.0f) * 2 * kDx, row * kDy}, 0, row + 1});
        }
    }
    return slots;
}

/// Cascades as in classic patience, each card a quarter card lower than the one it lies on.
std::vector<Slot> Columns(const Params& p) {
    std::vector<Slot> slots;
    const int columns = Get(p, "columns", 5);
    const int depth = Get(p, "depth", 3);
    const int slope = Get(p, "slope", 0);
    for (int column = 0; column < columns; ++column) {
        // Whole columns from the middle: 5 columns give 2, 1, 0, 1, 2 and 4 give 1, 0, 0, 1. A
        // negative slope shortens the outer columns, but the maximum below leaves each at least
        // one card: depth=3 and slope=-2 give 1, 1, 3, 1, 1.
        const int fromMiddle = std::abs(2 * column - (columns - 1)) / 2;
        const int cards = std::max(1, depth + slope * fromMiddle);
        for (int i = 0; i < cards; ++i) {
            slots.push_back({{(column - (columns - 1) / 2.0f) * 2 * kDx, i * kDy / 2}, 0, i + 1});
        }
    }
    return slots;
}

std::vector<Slot> Checker(const Params& p) {
    std::vector<Slot> slots;
    const int columns = Get(p, "columns", 4);
    const int rows = Get(p, "rows", 2);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            slots.push_back({{(column - (columns - 1) / 2.0f) * 4 * kDx, row * 2 * kDy}, 0, 1});
        }
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            slots.push_back({{(column - (columns - 2) / 2.0f) * 4 * kDx, (row * 2 + 1) * kDy}, 0, 2});
        }
    }
    return slots;
}

std::vector<Slot> Braid(const Params& p) {
    std::vector<Slot> slots;
    const int cards = Get(p, "cards", 11);
    const int strands = Get(p, "strands", 1);
    for (int strand = 0; strand < strands; ++strand) {
        for (int i = 0; i < cards; ++i) {
            // Each strand rises towards its middle, so that the braid is taken from both ends.
            const int layer = std::min(i, cards - 1 - i) + 1;
            slots.push_back({{(i - (cards - 1) / 2.0f) * kDx, (i % 2 + strand * 3) * kDy}, 0, layer});
        }
    }
    return slots;
}

std::vector<Slot> Zigzag(const Params& p) {
    std::vector<Slot> slots;
    const int cards = Get(p, "cards", 9);
    const int tilt = Get(p, "tilt", 8);
    for (int i = 0; i < cards; ++i) {
        // For 9 cards the layers run 1, 2, 3, 4, 5, 4, 3, 2, 1. With an even number the two middle
        // cards share a layer.
        const int layer = std::min(i, cards - 1 - i) + 1;
        slots.push_back({{(i - (cards - 1) / 2.0f) * 96, (i % 2) * 80.0f}, i % 2 ? tilt : -tilt, layer});
    }
    return slots;
}

std::vector<Slot> Wave(const Params& p) {
    std::vector<Slot> slots;
    const int cards = Get(p, "cards", 11);
    const float height = GetF(p, "height", 110);
    const float waves = GetF(p, "waves", 1.5f);
    const int rows = Get(p, "rows", 1);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < cards; ++i) {
            const double phase = 2 * kPi * waves * i / (cards - 1);
            const int layer = std::min(i, cards - 1 - i) + 1;
            // The sine is halved, so height is the whole distance from crest to trough: 110 gives
            // 55 either way, and rows lie 2 * 114 + 55 = 283 apart.
            const float y = height * static_cast<float>(std::sin(phase)) / 2 + row * (2 * kDy + height / 2);
            slots.push_back({{(i - (cards - 1) / 2.0f) * 100, y}, 0, layer});
        }
    }
    return slots;
}

/// Cards turned about a point below them, each on the one to its left.
void FanAt(float middle, int cards, double spread, float radius, std::vector<Slot>& slots, bool fromRight) {
    for (int i = 0; i < cards; ++i) {
        // Runs evenly from minus half the spread to plus half; the 1.0 keeps the division from
        // being done in whole numbers. The middle of the fan stays at y = 0 and the outer cards
        // sink along the arc.
        const double turn = (i / (cards - 1.0) - 0.5) * spread * kPi / 180;
        const Vec2 at(middle + radius * static_cast<float>(std::sin(turn)),
                      radius * static_cast<float>(1 - std::cos(turn)));
        slots.push_back({at, -Degrees(turn), fromRight ? cards - i : i + 1});
    }
}

std::vector<Slot> Fan(const Params& p) {
    std::vector<Slot> slots;
    const int fans = Get(p, "fans", 1);
    const int cards = Get(p, "cards", 7);
    const float apart = GetF(p, "apart", 560);
    for (int fan = 0; fan < fans; ++fan) {
        const float middle = (fan - (fans - 1) / 2.0f) * apart;
        // Each card lies on its neighbour only, by a third of a card, however many the fan holds.
        const float radius = GetF(p, "radius", 480);
        // The step is a length along the arc, so the spread grows with the number of cards: 7
        // cards take 6 * 96 = 576, which over a radius of 480 is 1.2 radians, about 69 degrees.
        const double spread = GetF(p, "step", 96) * (cards - 1) / radius * 180 / kPi;
        // Fans right of the centre are layered from the right. In a pair, at -280 and 280, the
        // cards nearest the centre therefore lie on top in both.
        FanAt(middle, cards, spread, radius, slots, middle > 0);
    }
    return slots;
}

std::vector<Slot> Stairs(const Params& p) {
    std::vector<Slot> slots;
    const int steps = Get(p, "steps", 5);
    const float rise = Get(p, "valley", 0) ? 1 : -1;
    for (int side : {-1, 1}) {
        for (int k = 1; k <= steps; ++k) {
            slots.push_back({{side * k * 96.0f, rise * k * 70.0f}, 0, steps + 1 - k});
        }
    }
    slots.push_back({{0, 0}, 0, steps + 1});
    return slots;
}

std::vector<Slot> Cross(const Params& p) {
    std::vector<Slot> slots;
    const int arm = Get(p, "arm", 2);
    const bool diagonal = Get(p, "diagonal", 0) != 0;
    for (int k = 1; k <= arm; ++k) {
        const int layer = arm + 1 - k;
        if (diagonal) {
            for (const Vec2 way : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                slots.push_back({way * Vec2(k * 100.0f, k * 110.0f), 0, layer});
            }
        } else {
            for (const Vec2 way : {Vec2(-1, 0), Vec2(1, 0)}) slots.push_back({way * (k * 100.0f), 0, layer});
            for (const Vec2 way : {Vec2(0, -1), Vec2(0, 1)}) slots.push_back({way * (k * kDy), 0, layer});
        }
    }
    // Laid once, after the arms, which begin at k = 1, so that the centre is not repeated. With
    // arm=2 there are 9 cards and this one has layer 3.
    slots.push_back({{0, 0}, 0, arm + 1});
    return slots;
}

// Built at the first call and shared afterwards. The std::less<> comparison lets LayFamily search
// by string_view without making a string, and the map's order makes FamilyNames alphabetical.
const std::map<std::string, Family, std::less<>>& Families() {
    static const std::map<std::string, Family, std::less<>> kFamilies = {
        {"pyramid", Pyramid}, {"funnel", Funnel},   {"diamond", Diamond}, {"hourglass", Hourglass}, {"wall", Wall},
        {"peaks", Peaks},     {"columns", Columns}, {"checker", Checker}, {"braid", Braid},         {"zigzag", Zigzag},
        {"wave", Wave},       {"fan", Fan},         {"stairs", Stairs},   {"cross", Cross},
    };
    return kFamilies;
}

std::vector<Slot> Picture(const std::vector<std::string>& rows) {
    std::vector<Slot> slots;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const char mark = rows[row][column];
            // Any other character, a 0 or a space included, leaves its place empty but still takes
            // up a column. A 4 in the fourth column of the third row lies at x = 252, y = 228 on
            // layer 4.
            if (mark >= '1' && mark <= '9') {
                slots.push_back({{column * kDx, row * kDy}, 0, mark - '0'});
            }
        }
    }
    return slots;
}

}  // namespace

std::optional<std::vector<Slot>> LayFamily(std::string_view family, const Params& params, const Pictures& pictures) {
    // Families come first, so a picture that bears a family's name is never laid. Pictures take no
    // parameters.
    if (const auto found = Families().find(family); found != Families().end()) return found->second(params);
    if (const auto found = pictures.find(family); found != pictures.end()) return Picture(found->second);
    return std::nullopt;
}

std::vector<std::string> FamilyNames() {
    std::vector<std::string> names;
    for (const auto& [name, family] : Families()) names.push_back(name);
    return names;
}

}  // namespace levels
