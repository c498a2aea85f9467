// Draws a scene's whole background with all the points that lie on it.

#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/text/Language.h"
#include "core/util/Numbers.h"
#include "core/util/SceneUtil.h"
#include "engine/resources/Resources.h"
#include "story/map/ScenePaths.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "tools/playtest/Driver.h"

namespace {

/// The shape of a backdrop, and the scale at which one fills the screen.
constexpr platform::Size kWindow{2250, 1080};
constexpr float kScale = 0.75f;

// Each point gets its texts, but Show is called only on those that are neither an interview nor
// bring a person into the background.
void ShowScene(const std::string& path) {
    engine::Object& scene = engine::Instantiate(path);
    scene.SetLocalScale(kScale);
    CommonFunctions::SetSorting(scene, "AdLayer", 0);
    for (ActionPoint* point : InvestigationSceneSettings::FindPoints(scene)) {
        point->UpdateTexts();
        if (!point->m_interviewAp && point->m_enablePersonOnBack == Persons::NONE) point->Show(0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The program's own name counts too, so 4 means no language was given and 5 means one was.
    if (argc != 4 && argc != 5) {
        fmt::print(stderr, "usage: scene-shot INVESTIGATION SCENE OUT.png [en|de|fr|ru|fa]\n");
        return 2;
    }
    playtest::Options options;
    options.device.window = kWindow;
    options.device.resources = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../resources";
    options.drawEveryFrame = false;
    playtest::Driver driver(options);
    driver.Wait(1);
    // "de" is passed on as "_de". This comes before ShowScene, which has the points update their
    // texts.
    App().GameLangWasChanged(argc == 5 ? "_" + std::string(argv[4]) : std::string(Language::kEnglish));
    ShowScene(ScenePath(ParseInt(argv[1]).value_or(-1), ParseInt(argv[2]).value_or(-1)));
    driver.Wait(1);
    driver.Shot(argv[3]);
    // The picture is asked for before the errors are looked at, so exit code 1 can come with an
    // image that is still useful for finding the trouble.
    return driver.TakeErrors().empty() ? 0 : 1;
}
