/*
 * Builds drawings as SVG text and turns them into PNG bytes. ContactSheet gives each level a cell
 * in a grid and lets Thumbnail draw into it, while WinCurve lays bands, axis labels, a line and
 * dots over each other. Both collect their shapes in one body string and hand it to Render with
 * the size of the picture. SVG paints in the order of the text, so the order in which shapes are
 * appended decides what covers what.
 */
#include "tools/levels/Sheets.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "table/level/CardSlotKind.h"
#include "tools/bake/Svg.h"
#include "tools/levels/CardShapes.h"

namespace levels {
namespace {

constexpr int kColumns = 5;
// The 1920 level pixels of a screen's width at kScale.
constexpr double kThumbWidth = 384;
// The 1080 level pixels of a screen's height make 216 at kScale; the other 20 hold the line of
// text beneath.
constexpr double kThumbHeight = 236;
/// The thumbnail's scale of level pixels.
constexpr double kScale = 0.2;

// A file that cannot be opened gives an empty string here, not an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A colour that says at a glance what lies there; plain cards by their layer.
std::string Fill(const CardFromXmlInfo& card) {
    // A name with no known kind gives null and is coloured as a plain card.
    const CardSlotKind* kind = FindCardSlotKind(card.m_name);
    if (!kind || kind->image == "random_card") {
        static constexpr std::string_view kLayers[] = {"#e8dcc0", "#d9c79c", "#c9b07a",
                                                       "#b8985c", "#a68144", "#946d33"};
        // Render queue 1 and anything below take the first colour, 3 the third, and 6 and anything
        // above the last.
        return std::string(
            kLayers[std::min<std::size_t>(static_cast<std::size_t>(std::max(card.m_renderQueue - 1, 0)), 5)]);
    }
    // The first match wins, so a kind with a rope is green whatever its face.
    if (kind->ropeId > 0) return "#7a9a4a";
    if (kind->face == CardSlotKind::Face::DoublePool) return "#6b8fc4";
    if (kind->face == CardSlotKind::Face::Colour) return kind->name == "red" ? "#c8463c" : "#33302c";
    if (kind->face == CardSlotKind::Face::Placeholder) return "#5fb3a3";
    if (kind->face == CardSlotKind::Face::Device) return "#8e5aa8";
    return "#d98c2b";
}

// Draws in coordinates of its own, from 0, 0 at the cell's corner; the outer group moves them to
// their place on the sheet.
std::string Thumbnail(const SheetEntry& entry, double left, double top) {
    std::string svg = fmt::format(R"~(<g transform="translate({} {})">)~", left, top);
    svg += fmt::format(R"(<rect x="0" y="0" width="{}" height="{}" fill="#2e4a3a" stroke="#1c2b22" stroke-width="2"/>)",
                       kThumbWidth, kThumbHeight - 20);
    // The deck's place, below the table.
    svg += fmt::format(R"(<rect x="{}" y="{}" width="29" height="40" fill="#555" opacity="0.6"/>)",
                       (625 + 240 - 72) * kScale, (944 - 100) * kScale);
    // Escaped, since a title with & or < in it would break the SVG.
    svg += fmt::format(R"(<text x="6" y="{}" font-family="sans-serif" font-size="15" fill="#222">{}</text>)",
                       kThumbHeight - 4, bake::EscapeXml(entry.title));
    const std::optional<LevelFile> level = ParseLevel(ReadFile(entry.file));
    // A level that cannot be parsed keeps its frame, deck and title, and the group must still be
    // closed.
    if (!level) return svg + "</g>";
    svg += fmt::format(R"(<text x="{}" y="{}" font-family="sans-serif" font-size="13" fill="#444" text-anchor="end">)"
                       "{} cards, {} in the deck{}</text>",
                       kThumbWidth - 4, kThumbHeight - 4, level->m_cards.size(), level->m_deckCardsCount,
                       level->m_wide ? ", wide" : "");
    // Wide boards are squeezed to fit.
    double right = 960;
    // With the rightmost card at x 1340, right becomes 1440 and the squeeze 1920 / 2400 = 0.8. Up
    // to x 860 it stays 1. Height shrinks along with width, so cards keep their proportions.
    for (const CardFromXmlInfo& card : level->m_cards) right = std::max<double>(right, card.m_pos.x + 100);
    const double squeeze = 1920 / (right + 960);
    svg += fmt::format(R"~(<g transform="scale({})">)~", squeeze);
    // Sorted, because a later polygon covers an earlier one as a higher card covers a lower.
    for (const CardFromXmlInfo& card : CommonFunctions::SortCardsFromXmlInfo(level->m_cards)) {
        const Outline outline = OutlineOf(card);
        std::string points;
        for (const engine::Vec2 corner : outline) {
            // Level coordinates start in the middle with y upwards, SVG ones at the top left with
            // y downwards: the corner 0, 0 lands at 192.0, 108.0.
            points += fmt::format("{:.1f},{:.1f} ", (corner.x + 960) * kScale, (540 - corner.y) * kScale);
        }
        svg += fmt::format(R"(<polygon points="{}" fill="{}" stroke="#3b2a1a" stroke-width="1"/>)", points, Fill(card));
    }
    return svg + "</g></g>";
}

// One SVG unit becomes one pixel; a fraction of a pixel in the size is cut off.
std::string Render(const std::string& body, double width, double height) {
    const std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                    R"(viewBox="0 0 {0} {1}"><rect width="{0}" height="{1}" fill="#f4efe4"/>{2}</svg>)",
                    width, height, body);
    const bake::Image image =
        bake::RenderSvg(svg, {0, 0, width, height}, static_cast<int>(width), static_cast<int>(height));
    return bake::EncodePng(image);
}

}  // namespace

std::string ContactSheet(const std::vector<SheetEntry>& levels) {
    // Rounded up, so that a part-filled row counts: 11 levels make (11 + 4) / 5 = 3 rows.
    const int rows = (static_cast<int>(levels.size()) + kColumns - 1) / kColumns;
    const double gap = 12;
    std::string body;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // Entry 7 falls in column 2 of row 1, at left 12 + 2 * 396 = 804 and top 12 + 248 = 260.
        const double left = gap + static_cast<double>(i % kColumns) * (kThumbWidth + gap);
        const double top = gap + static_cast<double>(i / kColumns) * (kThumbHeight + gap);
        body += Thumbnail(levels[i], left, top);
    }
    return Render(body, kColumns * (kThumbWidth + gap) + gap, rows * (kThumbHeight + gap) + gap);
}

// The levels must come in ascending order, since the last one sets the scale of the horizontal
// axis.
std::string WinCurve(const std::vector<Rated>& levels) {
    const double width = 1600;
    const double height = 600;
    const double left = 60;
    const double bottom = height - 40;
    const double plotHeight = bottom - 20;
    const int last = levels.empty() ? 1 : levels.back().level;
    // Each level sits in the middle of its own slot: with 400 levels over 1520 units, level 1 lies
    // at 61.9 and level 400 at 1578.1.
    const auto x = [&](double level) { return left + (width - left - 20) * (level - 0.5) / last; };
    // Turned over, as y grows downwards: 0 percent lies at 560, 50 at 290 and 100 at 20.
    const auto y = [&](double percent) { return bottom - plotHeight * percent / 100; };
    std::string body;
    const auto band = [&](double low, double high, std::string_view colour) {
        body += fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" fill="{}"/>)", left, y(high),
                            width - left - 20, y(low) - y(high), colour);
    };
    // Drawn first, so that the labels and the curve lie over them. Below 30 percent the plain
    // background shows.
    band(85, 100, "#dcead0");
    band(55, 85, "#e9e4c8");
    band(30, 55, "#f0d9c4");
    for (int percent = 0; percent <= 100; percent += 10) {
        body +=
            fmt::format(R"(<text x="{}" y="{}" font-family="sans-serif" font-size="14" text-anchor="end">{}%</text>)",
                        left - 6, y(percent) + 5, percent);
    }
    // Steps from 0 to keep the marks on round numbers; the first is drawn as level 1.
    for (int level = 0; level <= last; level += 50) {
        body +=
            fmt::format(R"(<text x="{}" y="{}" font-family="sans-serif" font-size="14" text-anchor="middle">{}</text>)",
                        x(std::max(level, 1)), bottom + 22, std::max(level, 1));
    }
    std::string points;
    for (const Rated& rated : levels) points += fmt::format("{:.1f},{:.1f} ", x(rated.level), y(rated.winPercent));
    body += fmt::format(R"(<polyline points="{}" fill="none" stroke="#7a4a2a" stroke-width="1.5"/>)", points);
    // After the line, so that the dots lie on it; a lone level, which makes no line, still shows
    // as a dot.
    for (const Rated& rated : levels) {
        body += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="2.5" fill="#4a2a1a"/>)", x(rated.level),
                            y(rated.winPercent));
    }
    return Render(body, width, height);
}

}  // namespace levels
