/*
 * Loads each shipped prefab and scene by itself and expects no logged error.
 */
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using ShippedTemplatesTest = EngineTest;

TEST_F(ShippedTemplatesTest, AllLoadWithoutAMistake) {
    for (const char* folder : {"prefabs/", "Scenes/"}) {
        const std::vector<std::string> files = engine::Resources().ListFiles(folder);
        EXPECT_FALSE(files.empty()) << folder;
        for (const std::string& file : files) {
            // Names that begin with an underscore are left out.
            if (!file.ends_with(".xml") || file[file.rfind('/') + 1] == '_') continue;
            EXPECT_TRUE(engine::Resources().LoadTemplate(file.substr(0, file.rfind('.')))) << file;
            // Taking the errors empties the list, so a mistake is blamed on its own file and not
            // on the next.
            EXPECT_EQ(TakeErrors(), std::vector<std::string>{}) << file;
        }
    }
}

}  // namespace
