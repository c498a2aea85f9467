#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "core/text/Language.h"
#include "engine/resources/Resources.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/Unicode.h"
#include "tests/support/EngineTest.h"

namespace {

constexpr std::array kFiles = {"gametexts",       "investigation-1", "investigation-2", "investigation-3",
                               "investigation-4", "investigation-5", "investigation-6"};
constexpr std::string_view kOpenMarker = "<cp>";
constexpr std::string_view kCloseMarker = "</cp>";

using Texts = std::map<int, std::string>;

/// Stricter than the game, which passes over a faulty line in silence and so would lose its text.
void ReadEntry(const std::string& line, Texts& texts) {
    int id = 0;
    const auto [afterId, error] = std::from_chars(line.data(), line.data() + line.size(), id);
    ASSERT_TRUE(error == std::errc() && *afterId == ' ') << "neither an entry nor a comment: " << line;

    const std::string text(afterId + 1);
    EXPECT_FALSE(text.empty() || text.starts_with(' ')) << "empty or indented: " << line;
    for (const char* commentMark : {"//", "--/"}) {
        EXPECT_EQ(text.find(commentMark), std::string::npos) << "would be read as a comment: " << line;
    }
    EXPECT_TRUE(texts.emplace(id, text).second) << "the id is taken: " << line;
}

Texts ReadTexts(std::string_view language) {
    Texts texts;
    for (const char* name : kFiles) {
        const std::string file = fmt::format("Data/text/{}{}.txt", name, language);
        SCOPED_TRACE(file);
        const std::string content = engine::Resources().ReadFile(file).value_or("");
        EXPECT_FALSE(content.empty());
        EXPECT_FALSE(content.starts_with("\uFEFF")) << "starts with a byte-order mark";
        EXPECT_EQ(engine::DecodeUtf8(content).find(U'\uFFFD'), std::u32string::npos) << "is not valid UTF-8";

        std::istringstream lines(content);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && !line.starts_with("//")) ReadEntry(line, texts);
        }
    }
    return texts;
}

/// What stands between each pair of markers; nothing when an angle bracket belongs to no such pair.
std::optional<std::vector<std::string_view>> Highlights(std::string_view text) {
    std::vector<std::string_view> highlights;
    const auto readUpTo = [&text](std::string_view marker) -> std::optional<std::string_view> {
        const size_t bracket = text.find_first_of("<>");
        if (bracket == std::string_view::npos || !text.substr(bracket).starts_with(marker)) return std::nullopt;
        const std::string_view passed = text.substr(0, bracket);
        text.remove_prefix(bracket + marker.size());
        return passed;
    };
    while (readUpTo(kOpenMarker)) {
        const auto highlight = readUpTo(kCloseMarker);
        if (!highlight || highlight->empty()) return std::nullopt;
        highlights.push_back(*highlight);
    }
    if (text.find_first_of("<>") != std::string_view::npos) return std::nullopt;
    return highlights;
}

class TextFilesTest : public EngineTest, public testing::WithParamInterface<std::string_view> {
protected:
    const bool m_persian = GetParam() == Language::kPersian;
    const Texts m_texts = ReadTexts(GetParam());
};

TEST_P(TextFilesTest, HoldTheSameIdsAsEveryOtherLanguage) {
    for (const std::string_view other : Language::kAll) {
        for (const auto& [id, text] : ReadTexts(other)) {
            EXPECT_TRUE(m_texts.contains(id)) << id << " is missing; " << other << " has: " << text;
        }
    }
}

TEST_P(TextFilesTest, HighlightsAreClosedAndSpanOneWordInPersian) {
    for (const auto& [id, text] : m_texts) {
        const auto highlights = Highlights(text);
        EXPECT_TRUE(highlights) << id << " has a stray marker: " << text;
        if (!highlights || !m_persian) continue;

        // Persian is shaped line by line, and a line may end at any space.
        for (const std::string_view words : *highlights) {
            EXPECT_EQ(words.find_first_of(" \\"), std::string_view::npos) << id << " highlights " << words;
        }
    }
}

TEST_P(TextFilesTest, EveryCharacterCanBeDrawn) {
    std::set<char32_t> seen;
    for (const auto& [id, text] : m_texts) {
        const std::string shown = m_persian ? WithoutNonJoiners(ShapePersian(text)) : text + engine::ToUpper(text);
        for (const char32_t character : engine::DecodeUtf8(shown)) {
            if (!seen.insert(character).second) continue;
            EXPECT_TRUE(engine::Fonts().CanDraw(character))
                << fmt::format("{} uses U+{:04X}", id, static_cast<uint32_t>(character));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFilesTest, testing::ValuesIn(Language::kAll),
                         [](const auto& language) { return std::string(language.param.substr(1)); });

using FrenchTextsTest = EngineTest;

// French sets these marks off with a space, and an ordinary one would let a line break leave the mark alone.
TEST_F(FrenchTextsTest, SpacesBeforeMarksDoNotBreak) {
    for (const auto& [id, text] : ReadTexts(Language::kFrench)) {
        for (const char mark : {'!', '?', ':', ';'}) {
            EXPECT_EQ(text.find(std::string(" ") + mark), std::string::npos) << id << ": " << text;
        }
    }
}

}  // namespace
