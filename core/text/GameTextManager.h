#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Label;
}

/// Every text of the current language, by id, read from "Data/text/". A change of language makes a new one.
class GameTextManager {
public:
    GameTextManager();

    bool HasText(int textId) const { return m_gameTexts.contains(textId); }
    /// An unknown id is an error and gives "no text".
    std::string GetGameText(int textId, bool canApplayArabianFix) const;
    /// Exactly as written, to be composed with other pieces and then given to `FixForDisplay`.
    const std::string& GetStoredText(int textId) const;

    /// Persian comes broken into lines that fit the label, which must wrap; other languages are left for it to wrap.
    std::string GetMultilineText(int textId, engine::Label& textField) const;
    /// A Persian line ends at the first space that brings it to that many characters.
    std::string GetMultilineText(int textId, int maxSymbolsCount) const;

private:
    void ReadFile(const std::string& file);
    void ReadLine(std::string_view line);

    std::unordered_map<int, std::string> m_gameTexts;
};
