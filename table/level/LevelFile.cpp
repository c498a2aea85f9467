/*
 * Turns the XML of a level into card slots: LoadLevel reads the resource and logs a failure,
 * ParseLevel walks the nodes, and ReadEntry converts one of them. An absent attribute leaves the
 * default of its field. Slots stay in file order here, and sorting them for drawing is a separate
 * step for the caller.
 */
#include "table/level/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "core/app/Globals.h"
#include "core/text/Formatting.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace {

/// Level files count pixels from the top left of a page whose middle is the middle of the table.
constexpr engine::Vec2 kPageCentre{720, Globals::gDefaultGameHeight / 2};
/// Dozens of screens away, and still exact as a float.
constexpr int kFarthestPixel = 100'000;
constexpr double kFullTurn = 360;
constexpr double kLargestScale = 1000;

template <class T>
T OrZero(std::optional<T> value) {
    myassert(value.has_value());
    return value.value_or(0);
}

float ReadPixel(std::string_view text) {
    return static_cast<float>(std::clamp(OrZero(ParseInt(text)), -kFarthestPixel, kFarthestPixel));
}

float ReadScale(std::string_view text) {
    return static_cast<float>(std::clamp(OrZero(ParseNumber(text)), -kLargestScale, kLargestScale));
}

// An absent attribute is passed over in silence, but one that does not split into exactly two
// parts is reported. Both give nullopt, so the caller keeps its default.
std::optional<engine::Vec2> ReadPair(pugi::xml_attribute attribute, float (*read)(std::string_view)) {
    if (!attribute) return std::nullopt;
    const std::vector<std::string> parts = Split(attribute.value(), ' ');
    if (!myassert(parts.size() == 2)) return std::nullopt;
    return engine::Vec2(read(parts[0]), read(parts[1]));
}

CardFromXmlInfo ReadEntry(pugi::xml_node node) {
    CardFromXmlInfo entry;
    entry.m_name = CommonFunctions::GetFileNameFromPath(node.attribute("image").value());
    if (const auto queue = node.attribute("render_queue")) entry.m_renderQueue = OrZero(ParseInt(queue.value()));
    if (const auto angle = node.attribute("angle")) {
        // The remainder keeps its sign, and the cast then drops the fraction: 725.5 becomes 5, and
        // -450 becomes -90.
        entry.m_angle = static_cast<int>(std::fmod(OrZero(ParseNumber(angle.value())), kFullTurn));
    }
    if (const auto commands = node.attribute("command_2")) entry.m_commands = Split(commands.value(), ' ');
    entry.m_scale = ReadPair(node.attribute("scale"), ReadScale).value_or(entry.m_scale);
    if (const auto pixel = ReadPair(node.attribute("center_pos"), ReadPixel)) {
        // The page counts y downwards and the layer upwards, hence the swapped subtraction. Pixel
        // x 820 becomes 100, and a pixel above the page's middle gets a positive y.
        entry.m_pos = {pixel->x - kPageCentre.x, kPageCentre.y - pixel->y};
    }
    return entry;
}

}  // namespace

std::string GetLevelPath(int investigationId, int levelId) {
    return fmt::format("Data/game_board/investigations_{:02}/level_{}", investigationId, levelId);
}

std::optional<LevelFile> ParseLevel(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node root = document.document_element();

    LevelFile level;
    if (const auto count = root.attribute("deck_cards_count")) {
        level.m_deckCardsCount = std::min(OrZero(ParseInt(count.value())), kMaxDeckCards);
    }
    for (const pugi::xml_node node : root.children("Object")) {
        // Checked before the push, so exactly 300 objects still load and one more refuses the
        // whole file.
        if (std::ssize(level.m_cards) == kMaxLevelCards) return std::nullopt;
        level.m_cards.push_back(ReadEntry(node));
        // One far card is enough to make the level wide, and its centre counts, not its edge.
        level.m_wide |= std::abs(level.m_cards.back().m_pos.x) > Globals::gDefaultGameWidth / 2;
    }
    if (level.m_cards.empty()) return std::nullopt;
    return level;
}

std::optional<LevelFile> LoadLevel(std::string_view path) {
    const std::optional<std::string> xml = engine::Resources().ReadFile(fmt::format("{}.xml", path));
    std::optional<LevelFile> level = xml ? ParseLevel(*xml) : std::nullopt;
    if (!level) engine::LogError("{}: {}", path, xml ? "the level is malformed or has no cards" : "no such level");
    return level;
}

std::vector<CardFromXmlInfo> CommonFunctions::SortCardsFromXmlInfo(std::vector<CardFromXmlInfo> entries) {
    // Has to be stable, because slots without a render queue all share 1 and must keep their file
    // order. Queues 2, 1, 1 come out as the second, third and first entry.
    std::ranges::stable_sort(entries, {}, &CardFromXmlInfo::m_renderQueue);
    return entries;
}
