/*
 * Answers questions about chapters, scenes and levels from the settings in each investigation's
 * template. ScenesOfChapter turns a chapter's text into scene numbers, and the chapter queries
 * build on it, some together with the active scene from the profile. The free functions fetch
 * settings by investigation number through a cache and walk the investigations in order to count
 * or locate levels.
 */
#include "story/book/InvestigationBookSettings.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "core/util/Assert.h"
#include "core/util/Numbers.h"
#include "engine/resources/Resources.h"
#include "engine/templates/Fields.h"

ENGINE_COMPONENT(InvestigationBookSettings);

namespace {

// Used when no chapter holds the active scene, which FindActiveChapter also reports with an
// assert.
constexpr int kApCountWithoutChapter = 10;

}  // namespace

void InvestigationBookShapterSettings::Describe(engine::Fields<InvestigationBookShapterSettings>& fields) {
    using Self = InvestigationBookShapterSettings;
    fields.Add("textId", &Self::m_textId)
        .Add("descriptionTextId", &Self::m_descriptionTextId)
        .Add("apCount", &Self::m_apCount)
        .Add("chapterScenes", &Self::m_chapterScenes);
}

void InvestigationBookSettings::Describe(engine::Fields<InvestigationBookSettings>& fields) {
    using Self = InvestigationBookSettings;
    fields.Add("textId", &Self::m_textId)
        .Add("descriptionTextId", &Self::m_descriptionTextId)
        .Add("levelsCount", &Self::m_levelsCount)
        .Add("scenesCount", &Self::m_scenesCount)
        .AddRecords("Chapter", &Self::m_chaptersSettings);
}

int InvestigationBookSettings::GetActiveChapterApCount() const {
    const auto* chapter = FindActiveChapter();
    return chapter ? chapter->m_apCount : kApCountWithoutChapter;
}

std::string InvestigationBookSettings::GetActiveChapterName() const {
    const auto* chapter = FindActiveChapter();
    return chapter ? App().GetGameText(chapter->m_textId) : "";
}

// True when no chapter has a scene above the active one. With chapters "0 1" and "2", scene 1
// gives false and scene 2 gives true; with no chapters it is true.
bool InvestigationBookSettings::IsLastSceneInInvestigation() const {
    for (int index = 0; index < std::ssize(m_chaptersSettings); ++index) {
        if (std::ranges::max(ScenesOfChapter(index)) > Profile().GetActiveSceneId()) return false;
    }
    return true;
}

bool InvestigationBookSettings::IsWrittenToTheEnd() const {
    int scenes = 0;
    for (int index = 0; index < std::ssize(m_chaptersSettings); ++index) {
        // Scenes count from 0, so a highest scene of 4 means 5 scenes; the highest number is what
        // matters, and gaps below it go unnoticed.
        scenes = std::max(scenes, std::ranges::max(ScenesOfChapter(index)) + 1);
    }
    return scenes >= m_scenesCount;
}

int InvestigationBookSettings::GetChapterIdBySceneId(int sceneId) const {
    // Starts from the rule for chapters without a list, where scene 2 belongs to chapter 3. A list
    // that names the scene overrides this, the last such list winning, so "1 2" in the second
    // chapter gives 2. An unlisted scene can yield a number above the count of chapters. The
    // saturating sum keeps the largest int from overflowing.
    int chapterId = SaturatingAdd(sceneId, 1);
    for (int index = 0; index < std::ssize(m_chaptersSettings); ++index) {
        if (m_chaptersSettings[index].m_chapterScenes.empty()) continue;
        if (std::ranges::count(ScenesOfChapter(index), sceneId) > 0) chapterId = index + 1;
    }
    return chapterId;
}

std::vector<int> InvestigationBookSettings::ScenesOfChapter(int index) const {
    const std::string& listed = m_chaptersSettings[index].m_chapterScenes;
    if (listed.empty()) return {index};

    std::vector<int> scenes;
    for (const std::string& piece : Split(listed, ' ')) {
        const std::optional<int> scene = ParseInt(piece);
        // A piece that is not a number is reported and then counts as scene 0.
        myassert(scene.has_value());
        scenes.push_back(scene.value_or(0));
    }
    return scenes;
}

// Gives the first chapter that holds the active scene. The pointer leads into m_chaptersSettings,
// so it lasts only as long as that vector is unchanged.
const InvestigationBookShapterSettings* InvestigationBookSettings::FindActiveChapter() const {
    const int activeScene = Profile().GetActiveSceneId();
    for (int index = 0; index < std::ssize(m_chaptersSettings); ++index) {
        if (std::ranges::count(ScenesOfChapter(index), activeScene) > 0) return &m_chaptersSettings[index];
    }
    myassert(false);
    return nullptr;
}

const InvestigationBookSettings* CommonFunctions::GetInvestigationBookSettings(int investigationId) {
    auto& cache = Globals::gCachedBookSettings;
    // Only successful loads enter the cache; a number without settings is looked up again on each
    // call.
    if (const auto cached = cache.find(investigationId); cached != cache.end()) return cached->second;

    // Asking for the one after the last is how the end of the story is found, so that is no missing resource.
    const std::string path = fmt::format("Prefabs/investigations/investigation_book_{:02}", investigationId);
    const engine::Template* book =
        engine::Resources().HasTemplate(path) ? engine::Resources().LoadTemplate(path) : nullptr;
    auto* settings = book ? book->Root().Get<InvestigationBookSettings>() : nullptr;
    if (!myassert(settings)) return nullptr;

    // Describe does not read this field from the template, so it is filled in here, before the
    // settings are shared through the cache.
    settings->m_investigationId = investigationId;
    return cache[investigationId] = settings;
}

int CommonFunctions::GetLevelsInGameCount() {
    int count = 0;
    for (int id = 1; id <= Globals::gInvestigationsCount; ++id) {
        if (const auto* settings = GetInvestigationBookSettings(id)) count += settings->m_levelsCount;
    }
    return count;
}

// Takes each investigation's level count off the number until the rest fits. With counts of 10 and
// 12, level 10 stays in investigation 1, while 15 becomes level 5 of investigation 2. The output
// investigationId is itself the loop variable, so it holds the answer at either exit.
void CommonFunctions::ConvertLinearLevelToInvestigationAndLevelId(int linearLevelId, int& investigationId,
                                                                  int& levelId) {
    levelId = 1;
    for (investigationId = 1; const auto* settings = GetInvestigationBookSettings(investigationId); ++investigationId) {
        if (linearLevelId <= settings->m_levelsCount) {
            levelId = linearLevelId;
            return;
        }
        linearLevelId -= settings->m_levelsCount;
    }
}
