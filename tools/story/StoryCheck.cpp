/*
 * Checks a whole investigation: it loads the book and the scenes, has CheckScene look at each
 * scene alone, and then compares the scenes with what the book says about them. The functions
 * append to one list of problems, and while the check runs, errors logged by the engine go into
 * that list too. The book must load, or nothing else is checked. Some checks depend on how far the
 * story has been built: the total cost is compared only when the number of scenes equals the one
 * the book gives.
 */
#include "tools/story/StoryCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/text/GameTextManager.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "story/book/InvestigationBookSettings.h"
#include "story/map/ScenePaths.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/scene/PointGraph.h"
#include "story/talk/PersonsDialogInfo.h"
#include "tools/story/SceneCheck.h"

namespace {

using Problems = std::vector<std::string>;
using Scenes = std::map<int, const InvestigationSceneSettings*>;

// Scene ids are tried from 0 to 99; a scene with a higher number would not be noticed.
constexpr int kSceneNumbers = 100;

// Null means either that the template did not load or that its root has no T. The pointer leads
// into the loaded template, so the caller does not own it.
template <class T>
const T* LoadSettings(const std::string& path) {
    const engine::Template* const loaded = engine::Resources().LoadTemplate(path);
    return loaded ? loaded->Root().Get<T>() : nullptr;
}

std::vector<ActionPoint*> PointsOf(const InvestigationSceneSettings& scene) {
    return InvestigationSceneSettings::FindPoints(scene.GetObject());
}

Scenes LoadScenes(int investigationId, Problems& problems) {
    Scenes scenes;
    for (int id = 0; id < kSceneNumbers; ++id) {
        const std::string path = ScenePath(investigationId, id);
        if (!engine::Resources().HasTemplate(path)) continue;
        // The search goes on past an unused number to find later scenes. With scenes 0, 1, 3 and
        // 4, only 3 is reported, since 4 has its predecessor. A template that is no scene is not
        // entered in the map, so it counts as a gap for the next one.
        if (id > 0 && !scenes.contains(id - 1)) problems.push_back(fmt::format("scene {} follows a gap", id));
        if (const auto* const scene = LoadSettings<InvestigationSceneSettings>(path)) {
            scenes[id] = scene;
        } else {
            problems.push_back(fmt::format("{} is no scene", path));
        }
    }
    return scenes;
}

void CheckChapter(const InvestigationBookSettings& book, int index, const Scenes& scenes, Problems& problems) {
    const auto report = [&](std::string_view what) {
        problems.push_back(fmt::format("chapter {}: {}", index + 1, what));
    };
    const std::vector<int> ids = book.ScenesOfChapter(index);
    std::ptrdiff_t points = 0;
    for (const int id : ids) {
        if (!scenes.contains(id)) {
            report(fmt::format("there is no scene {}", id));
            // An absent scene adds no points, so the chapter's apCount may be reported as well.
            continue;
        }
        points += std::ssize(PointsOf(*scenes.at(id)));
        // Just the last scene of a chapter may clear the collected items. In a chapter of scenes
        // 3, 4 and 5, the flag must be true for 5 and false for 3 and 4.
        const bool isLast = id == ids.back();
        if (scenes.at(id)->m_clearCollectedItemsOnTransferToNextScene != isLast) {
            report(fmt::format("scene {} needs endsChapter=\"{}\"", id, isLast));
        }
    }
    const int apCount = book.m_chaptersSettings[index].m_apCount;
    if (apCount != points) report(fmt::format("apCount is {}, but it has {} points", apCount, points));
}

void CheckChapters(const InvestigationBookSettings& book, const Scenes& scenes, Problems& problems) {
    std::vector<int> listed;
    for (int index = 0; index < std::ssize(book.m_chaptersSettings); ++index) {
        CheckChapter(book, index, scenes, problems);
        for (const int id : book.ScenesOfChapter(index)) listed.push_back(id);
    }
    // Looks for a neighbour that is not greater than the one before it, across chapter borders
    // too: 0, 1, 1 fails as a repeat and 0, 2, 1 as out of order. A skipped number passes here; if
    // its scene exists, the next loop reports it.
    if (std::ranges::adjacent_find(listed, std::greater_equal()) != listed.end()) {
        problems.push_back("the chapters do not list each scene once and in order");
    }
    for (const auto& [id, scene] : scenes) {
        if (std::ranges::count(listed, id) == 0) problems.push_back(fmt::format("scene {} is in no chapter", id));
    }
}

void CheckBookPage(int investigationId, const InvestigationBookSettings& book, const GameTextManager& texts,
                   Problems& problems) {
    // Generic because the book and its chapters are separate types that share the two text fields.
    const auto checkEntry = [&](const auto& entry, std::string_view picture) {
        for (const int textId : {entry.m_textId, entry.m_descriptionTextId}) {
            if (!texts.HasText(textId)) problems.push_back(fmt::format("book: no text {}", textId));
        }
        // Both numbers have two digits, and the investigation's appears twice: investigation 2
        // with "ch_01" gives investigation_02/case_02_ch_01.
        const std::string path = fmt::format("Images/dialogs/investigation_book/investigation_{0:02}/case_{0:02}_{1}",
                                             investigationId, picture);
        if (!engine::Resources().HasSprite(path)) problems.push_back("book: no picture " + path);
    };
    checkEntry(book, "intro");
    int number = 0;
    for (const auto& chapter : book.m_chaptersSettings) checkEntry(chapter, fmt::format("ch_{:02}", ++number));
}

// Each level stands for one star, so the costs of all points must add up to the number of levels:
// costs of 1, 2 and 3 need exactly 6.
void CheckCosts(const InvestigationBookSettings& book, const Scenes& scenes, Problems& problems) {
    int stars = 0;
    for (const auto& [id, scene] : scenes) {
        for (const ActionPoint* point : PointsOf(*scene)) stars += point->m_needStepsToComplete;
    }
    if (stars == book.m_levelsCount) return;
    problems.push_back(fmt::format("the points cost {} stars, but there are {} levels", stars, book.m_levelsCount));
}

/// The first steps of the tutorial count on how the story begins: the first scene is free, and the second one opens
/// with a single task that costs the star of the first level.
void CheckOpeningScenes(const Scenes& scenes, Problems& problems) {
    for (const auto& [id, talk] : {std::pair{0, "scene_00_dialog_01"}, std::pair{1, "scene_01_dialog_01"}}) {
        const InvestigationSceneSettings* const scene = scenes.contains(id) ? scenes.at(id) : nullptr;
        const PersonsDialogInfo* const opening = scene ? scene->m_dialogInfoOnStartScene.Get() : nullptr;
        // A scene that does not exist, one without an opening conversation and one with another
        // conversation all end in the same message.
        if (!opening || opening->GetObject().Name() != talk) {
            problems.push_back(fmt::format("scene {} does not open with \"{}\"", id, talk));
        }
    }
    if (scenes.contains(0)) {
        const auto points = PointsOf(*scenes.at(0));
        if (std::ranges::any_of(points, [](const ActionPoint* point) { return point->m_needStepsToComplete > 0; })) {
            problems.push_back("scene 0 costs stars");
        }
    }
    // The loop above has already reported that scene 1 is absent.
    if (!scenes.contains(1)) return;
    const std::vector<ActionPoint*> points = PointsOf(*scenes.at(1));
    const std::vector<IntPair> links = InvestigationSceneSettings::ReadLinks(points);
    std::vector<const ActionPoint*> roots;
    for (const ActionPoint* point : points) {
        // A point without parents waits for no other, so these are the tasks on offer when the
        // scene opens.
        if (PointGraph::ParentsOf(links, point->m_uid).empty()) roots.push_back(point);
    }
    // The size is tested first, since `front` may not be called on an empty list.
    if (roots.size() != 1 || roots.front()->m_needStepsToComplete != 1) {
        problems.push_back("scene 1 does not begin with one task that costs 1 star");
    }
}

/// What loading logs as broken or missing (a location, a picture, a template) is one of the problems, not a log line.
class LoadErrors {
public:
    // Puts its own sink in place and keeps the previous one in m_outer. Errors become problems;
    // lines of other levels go on to the old sink, if there was one.
    explicit LoadErrors(Problems& problems)
        : m_outer(engine::SetLogSink([this, &problems](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) {
                  problems.emplace_back(line);
              } else if (m_outer) {
                  m_outer(level, line);
              }
          })) {}
    // The installed sink holds `this`, so a copy would restore the old sink a second time, and the
    // original has to stay where it is.
    LoadErrors(const LoadErrors&) = delete;
    LoadErrors& operator=(const LoadErrors&) = delete;
    ~LoadErrors() { engine::SetLogSink(std::move(m_outer)); }

private:
    engine::LogSink m_outer;
};

}  // namespace

std::vector<std::string> CheckInvestigation(int investigationId) {
    Problems problems;
    // Must come before the first load, or that load's errors would miss the list. Declared after
    // `problems`, it is destroyed first, so the sink does not outlive the list it writes to.
    const LoadErrors loadErrors(problems);
    const auto* const book = LoadSettings<InvestigationBookSettings>(
        fmt::format("Prefabs/investigations/investigation_book_{:02}", investigationId));
    if (!book) {
        problems.push_back("there is no book");
        return problems;
    }

    const GameTextManager texts;
    const Scenes scenes = LoadScenes(investigationId, problems);
    for (const auto& [id, scene] : scenes) {
        for (const std::string& problem : CheckScene(*scene, texts)) {
            problems.push_back(fmt::format("scene {}: {}", id, problem));
        }
    }
    CheckChapters(*book, scenes, problems);
    if (investigationId == 1) CheckOpeningScenes(scenes, problems);
    // With no scenes yet, the texts and pictures of the book's page are not asked for.
    if (!scenes.empty()) CheckBookPage(investigationId, *book, texts, problems);

    if (book->m_scenesCount <= 0) {
        problems.push_back("the book does not give the number of scenes");
    } else if (std::ssize(scenes) > book->m_scenesCount) {
        problems.push_back(fmt::format("there are more than {} scenes", book->m_scenesCount));
    } else if (std::ssize(scenes) == book->m_scenesCount) {
        // With 12 scenes promised and 5 present, the costs are bound to fall short, so they are
        // left alone until the twelfth is there.
        CheckCosts(*book, scenes, problems);
    }
    return problems;
}
