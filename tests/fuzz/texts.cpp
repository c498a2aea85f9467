// A text file of one language, read as a change of language reads it, then every text shaped for display.

#include <charconv>

#include "core/text/GameTextManager.h"
#include "core/text/Language.h"
#include "engine/resources/Resources.h"
#include "platform/headless/MemoryStorage.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    fuzz::StartEngine();
    if (size == 0) return 0;
    // The first byte picks the language, since Persian texts take another path.
    constexpr std::string_view kPostfixes[] = {"_fa", "_en", "_ru", "_de", "_fr"};
    Globals::gCurrentLangPostfix = kPostfixes[data[0] % std::size(kPostfixes)];
    const std::string_view file = fuzz::Text(data + 1, size - 1);

    platform::MemoryFolder folder;
    folder.Write(fmt::format("Data/text/gametexts{}.txt", Globals::gCurrentLangPostfix), file);
    for (int i = 1; i <= 6; ++i) {
        folder.Write(fmt::format("Data/text/investigation-{}{}.txt", i, Globals::gCurrentLangPostfix), "//");
    }
    // Takes the engine's place as the resources while it lives.
    engine::ResourceStore resources(folder);
    const GameTextManager texts;

    // Every id that a line of the file begins with.
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = std::min(file.find_first_of("\r\n", start), file.size());
        int id = 0;
        std::from_chars(file.data() + start, file.data() + end, id);
        if (texts.HasText(id)) {
            texts.GetGameText(id, true);
            texts.GetGameText(id, false);
            texts.GetMultilineText(id, 1 + id % 40);
        }
        start = end + 1;
    }
    return 0;
}
