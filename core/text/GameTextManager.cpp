/*
 * Loads the text files of the current language into one table of ids and answers lookups from it.
 * The constructor does the whole of the reading: `ReadFile` tidies a file and cuts it into lines,
 * and `ReadLine` stores one entry. The table holds texts in reading order; the other getters start
 * from `GetStoredText` and prepare Persian at each call. Since they ask for the language at that
 * moment, it must still be the one whose files were read.
 */
#include "core/text/GameTextManager.h"

#include <algorithm>
#include <charconv>

#include "core/text/Language.h"
#include "core/text/PersianLines.h"
#include "core/text/Strings.h"
#include "core/util/Assert.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Unicode.h"

namespace {

constexpr std::string_view kFileNames[] = {"gametexts",       "investigation-1", "investigation-2", "investigation-3",
                                           "investigation-4", "investigation-5", "investigation-6"};
// Has static storage because `GetStoredText` returns a reference to it.
const std::string kNoText = "no text";

bool IsComment(std::string_view line) {
    // The mark counts anywhere in the line, so an entry whose text contains "//" is skipped as a
    // whole.
    return line.find("//") != line.npos || line.find("--/") != line.npos;
}

int ParseId(std::string_view word) {
    int id = 0;
    const char* const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, id);
    // The number must fill the whole word: "12a" stops before the end, raises the assertion and
    // gives 0.
    return myassert(error == std::errc() && stop == end, "Wrong string in gametext") ? id : 0;
}

std::string ParseText(std::string_view written) {
    std::string text(written);
    // A line holds one entry, so breaks inside a text are written as a backslash and an n, and
    // become real ones here.
    ReplaceAll(text, "\\n", "\n");
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

}  // namespace

GameTextManager::GameTextManager() {
    for (const std::string_view name : kFileNames) {
        ReadFile(fmt::format("Data/text/{}{}.txt", name, Globals::gCurrentLangPostfix));
    }
}

void GameTextManager::ReadFile(const std::string& file) {
    std::optional<std::string> content = engine::Resources().ReadFile(file);
    // A missing or blank file ends here, and the constructor goes on with the next one.
    if (!myassert(content.has_value())) return;
    if (!myassert(content->find_first_not_of("\r\n") != content->npos, "File not found or can't read!")) return;
    if (!engine::IsValidUtf8(*content)) {
        engine::LogWarning("{} is not valid UTF-8", file);
        content = engine::EncodeUtf8(engine::DecodeUtf8(*content));
    }

    // "\r\n" turns into two breaks. The empty line between them has no space in it, so `ReadLine`
    // passes over it.
    std::ranges::replace(*content, '\r', '\n');
    for (std::size_t start = 0; start < content->size();) {
        // Without a final line break `find` gives npos, and the minimum then ends the last line at
        // the end of the file.
        const std::size_t end = std::min(content->find('\n', start), content->size());
        ReadLine(std::string_view(*content).substr(start, end - start));
        start = end + 1;
    }
}

void GameTextManager::ReadLine(std::string_view line) {
    const std::size_t space = line.find(' ');
    if (space == 0 || space == line.npos || IsComment(line)) return;

    const int id = ParseId(line.substr(0, space));
    // "31 Small pack" is stored as id 31 with "Small pack". The files share one table, so for a
    // repeated id the later text wins and the assertion reports it.
    const bool isNew = m_gameTexts.insert_or_assign(id, ParseText(line.substr(space + 1))).second;
    if (!isNew) myassert(false, fmt::format("Dublicate textId {}", id));
}

// The reference points into this manager's table and must not outlive the manager, which a change
// of language replaces.
const std::string& GameTextManager::GetStoredText(int textId) const {
    if (const auto found = m_gameTexts.find(textId); found != m_gameTexts.end()) return found->second;
    engine::LogError("Text not found! TextId {}", textId);
    return kNoText;
}

std::string GameTextManager::GetGameText(int textId, bool canApplayArabianFix) const {
    const std::string& text = GetStoredText(textId);
    if (!IsPersian() || !m_gameTexts.contains(textId)) return text;
    return canApplayArabianFix ? ShapePersian(text) : WithoutNonJoiners(text);
}

std::string GameTextManager::GetMultilineText(int textId, engine::Label& textField) const {
    const std::string& text = GetStoredText(textId);
    return IsPersian() ? ShapePersian(BreakPersianLines(text, textField)) : text;
}

std::string GameTextManager::GetMultilineText(int textId, int maxSymbolsCount) const {
    const std::string& text = GetStoredText(textId);
    return IsPersian() ? ShapePersian(BreakPersianLines(text, maxSymbolsCount)) : text;
}
