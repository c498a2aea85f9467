/*
 * Runs the level checker over the shipped levels, which must give no fault, and over fixtures that
 * must each give exactly one. Both tests go through Check, which reads and parses a file and
 * returns the list of faults as text.
 */
#include "tools/levels/LevelCheck.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "tests/support/Paths.h"

namespace {

// A file that cannot be opened gives an empty text, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Check(const std::filesystem::path& path) {
    const std::optional<LevelFile> level = ParseLevel(ReadFile(path));
    // A failed parse is returned as a fault of its own, so such a file cannot pass for a level
    // without faults.
    return level ? levels::CheckLevel(*level) : std::vector<std::string>{"not a level"};
}

TEST(LevelCheckTest, EveryShippedLevelIsFitToPlay) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(SourceFolder() / "resources/Data/game_board")) {
        if (entry.path().extension() != ".xml") continue;
        ++files;
        EXPECT_THAT(Check(entry.path()), testing::IsEmpty()) << entry.path().filename();
    }
    // Without a lower bound, a folder with no levels in it would pass. Levels may be added freely,
    // but the number must be lowered if the total falls below 97.
    EXPECT_GE(files, 97);
}

TEST(LevelCheckTest, RefusesEachKindOfUnfitLevel) {
    // The first text is the file name of the fixture without .xml, the second a part of the
    // message expected for it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"unknown_image", "unknown image random_cards"},
        {"keys_without_locks", "2 keys for 1 locks"},
        {"lone_battery", "one without the other"},
        {"short_of_batteries", "1 batteries cannot charge 2 stunguns"},
        {"rope_of_three", "rope 1 ties 3 cards"},
        {"key_over_its_lock", "lie one on the other"},
        {"box_under_box", "surprise box random_card_surprize_box at 400 400 lies under another"},
        {"partners_apart", "never in view together"},
        {"boxes_apart",
         "surprise boxes random_card_surprize_box at 300 400 and random_card_surprize_box at 2000 400 are never"},
        {"spyglass_at_the_left_end", "spyglass card_spyglass_2 at 300 400 can hold up the board"},
        {"sliver", "overlap by a sliver"},
        {"near_miss", "nearly touch"},
        {"off_table", "random_card at 700 900 lies off the table"},
    };
    for (const auto& [fixture, fault] : cases) {
        const auto path = SourceFolder() / "tests/fixtures/unfit_levels" / fmt::format("{}.xml", fixture);
        // ElementsAre with one matcher allows a single fault, so a fixture must be fit to play in
        // every other respect.
        EXPECT_THAT(Check(path), testing::ElementsAre(testing::HasSubstr(std::string(fault)))) << fixture;
    }
}

}  // namespace
