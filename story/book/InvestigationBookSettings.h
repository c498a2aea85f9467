#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/app/PerRun.h"
#include "engine/scene/Component.h"

/// One chapter of an investigation: a `<Chapter>` in its template.
struct InvestigationBookShapterSettings {
    static void Describe(engine::Fields<InvestigationBookShapterSettings>& fields);

    int m_textId = -1;
    int m_descriptionTextId = -1;
    /// The action points that fill its progress bar.
    int m_apCount = 1;
    /// Scene numbers parted by spaces. Empty, it is the one scene whose number is the chapter's index.
    std::string m_chapterScenes;
};

/// What an investigation consists of: its texts, the count of its levels, and its chapters in story order.
class InvestigationBookSettings : public engine::Component {
public:
    static void Describe(engine::Fields<InvestigationBookSettings>& fields);

    /// These three are about the scene that the player has reached.
    int GetActiveChapterApCount() const;
    std::string GetActiveChapterName() const;
    bool IsLastSceneInInvestigation() const;
    /// Whether its chapters hold all the scenes that the story gives it, and not only those written so far.
    bool IsWrittenToTheEnd() const;
    /// Counted from 1.
    int GetChapterIdBySceneId(int sceneId) const;
    /// The index counts from 0.
    std::vector<int> ScenesOfChapter(int index) const;

    int m_textId = -1;
    int m_descriptionTextId = -1;
    int m_levelsCount = 10;
    /// The scenes that the story gives it; 0 takes the chapters at their word.
    int m_scenesCount = 0;
    std::vector<InvestigationBookShapterSettings> m_chaptersSettings;
    /// The number that it was loaded under.
    int m_investigationId = -1;

private:
    const InvestigationBookShapterSettings* FindActiveChapter() const;
};

namespace Globals {

/// By investigation; the resource store owns them.
inline auto& gCachedBookSettings = PerRun<std::map<int, engine::Ref<const InvestigationBookSettings>>>();

}  // namespace Globals

namespace CommonFunctions {

/// Investigations count from 1. Null when there is no such one.
const InvestigationBookSettings* GetInvestigationBookSettings(int investigationId);
int GetLevelsInGameCount();
/// Past the story's last level it gives level 1 of the first investigation that does not exist.
void ConvertLinearLevelToInvestigationAndLevelId(int linearLevelId, int& investigationId, int& levelId);

}  // namespace CommonFunctions
