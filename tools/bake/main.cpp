/*
 * Picks one of three jobs from the command line: a preview, a set of pictures, or a bake when no
 * mode word is given. Each job parses the words that are left into its own paths and options
 * before it calls the baker's library. The exit code tells a wrong command line (2) from a job
 * that failed.
 */
#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "tools/bake/Baker.h"
#include "tools/bake/Preview.h"

namespace {

int ShowUsage() {
    fmt::print(stderr,
               "usage: bake SOURCE_DIR OUT_DIR [--only PREFIX]\n"
               "       bake --preview SHEET.svg OUT.png [--match TEXT] [--background '#rrggbb']\n"
               "       bake --pictures SHEET.svg OUT_DIR\n");
    return 2;
}

/// Fills `options` from the "--name value" pairs among `words`, and `from` and `to` from the two other words.
bool ParseArguments(const std::vector<std::string>& words, std::filesystem::path& from, std::filesystem::path& to,
                    const std::map<std::string, std::string*>& options) {
    std::vector<std::string> paths;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with("--")) {
            paths.push_back(words[i]);
            continue;
        }
        const auto option = options.find(words[i]);
        // The increment moves on to the value, which is taken as it stands even if it begins with
        // "--". An unknown name, or a name with nothing after it, fails the whole parse.
        if (option == options.end() || ++i == words.size()) return false;
        *option->second = words[i];
    }
    // The paths are set only after all words have passed, but options may have been filled by then
    // even when this returns false.
    if (paths.size() != 2) return false;
    from = paths[0];
    to = paths[1];
    return true;
}

int RunPreview(const std::vector<std::string>& words) {
    bake::PreviewOptions options;
    if (!ParseArguments(words, options.sheet, options.output,
                        {{"--match", &options.match}, {"--background", &options.background}})) {
        return ShowUsage();
    }
    return bake::WritePreview(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunPictures(const std::vector<std::string>& words) {
    std::filesystem::path sheet, folder;
    if (!ParseArguments(words, sheet, folder, {})) return ShowUsage();
    return bake::WritePictures(sheet, folder) ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunBake(const std::vector<std::string>& words) {
    bake::BakeOptions options;
    if (!ParseArguments(words, options.sourceFolder, options.outputFolder, {{"--only", &options.only}})) {
        return ShowUsage();
    }
    const bake::BakeResult result = bake::Bake(options);
    // Stays quiet when nothing was baked and nothing failed.
    if (result.baked + result.failed > 0) fmt::print("Resources: {} baked, {} failed\n", result.baked, result.failed);
    return result.failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // The mode word may stand anywhere. It has to go before parsing, because ParseArguments would
    // refuse it as an unknown option. With both mode words given, the preview is chosen and
    // "--pictures" then leads to the usage text.
    if (std::erase(words, "--preview") > 0) return RunPreview(words);
    if (std::erase(words, "--pictures") > 0) return RunPictures(words);
    return RunBake(words);
}
