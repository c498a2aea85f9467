/*
 * Runs the debug panel of the map: toggles it from the keyboard or the options button, and carries
 * out the presses made inside it. Passing a scene also stores a new linear level, which is counted
 * from the stars and levels that come before the scene.
 */
#include <fmt/core.h>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Buttons.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/map/MapBoard.h"
#include "story/map/ScenePaths.h"
#include "story/scene/ActionPoint.h"
#include "table/tester/DebugActions.h"

using engine::Object;

namespace {

// Sums the steps of the action points found directly under the scene's root; deeper ones are not
// visited. The template is read without being instantiated, and a missing one counts as 0.
int StarsToPassScene(int investigationId, int sceneId) {
    const std::string path = ScenePath(investigationId, sceneId);
    const engine::Template* scene =
        engine::Resources().HasTemplate(path) ? engine::Resources().LoadTemplate(path) : nullptr;
    if (!myassert(scene)) return 0;
    int stars = 0;
    for (const Object* child : scene->Root().Children()) {
        if (const auto* point = child->Get<ActionPoint>()) stars += point->m_needStepsToComplete;
    }
    return stars;
}

}  // namespace

Object& MapBoard::DebugPanel() const {
    return *m_loadLevelButton->Parent();
}

void MapBoard::ToggleDebugPanel() {
    if (Globals::gCanShowDebugButtons) DebugPanel().SetActive(!DebugPanel().IsActive());
}

void MapBoard::UpdateKeyboardInput() {
    for (const engine::Key key : {engine::Key::F9, engine::Key::F12, engine::Key::Grave}) {
        // Returning at the first hit makes two of these keys pressed in one frame flip the panel
        // once, not twice.
        if (engine::Input().WasKeyPressed(key)) return ToggleDebugPanel();
    }
}

void MapBoard::HandleDebugPress(const Object* pressed) {
    if (pressed == m_loadLevelButton) {
        CommonFunctions::LoadLevelWithFileOpenDialog();
    } else if (pressed == m_resetProgressButton) {
        ResetProgress();
    } else if (pressed == m_addCoinsAndBoostersButton) {
        Profile().CheatAddCoinsAndBoosters();
        UpdateHudTexts(false);
    } else if (pressed == m_storyModeButton) {
        Globals::gStoryMode = !Globals::gStoryMode;
        CommonFunctions::SetButtonText(m_storyModeButton,
                                       fmt::format("Story mode {} now", Globals::gStoryMode ? "True" : "False"));
    } else if (pressed == m_passSceneButton) {
        Profile().EnableNextScene(true);
        App().StartLoadScene("map", true);
        const int level = GetLinearLevelFromBySceneId(Profile().GetActiveSceneId(), 1);
        Profile().SetFlag("linear_level_stars_mode", std::to_string(level));
    }
}

// Levels and cases count from 1, scenes from 0. For scene 2 of case 3 the result is 1, plus
// m_levelsCount of cases 1 and 2, plus the stars of scenes 0 and 1 of case 3. A case without book
// settings adds nothing.
int MapBoard::GetLinearLevelFromBySceneId(int sceneId, int investigationId) {
    int level = 1;
    for (int earlier = 1; earlier < investigationId; ++earlier) {
        if (const auto* book = CommonFunctions::GetInvestigationBookSettings(earlier)) level += book->m_levelsCount;
    }
    for (int earlier = 0; earlier < sceneId; ++earlier) level += StarsToPassScene(investigationId, earlier);
    return level;
}
