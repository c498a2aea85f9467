/*
 * Checks one scene by walking its action points, the links between them, its conversations, and
 * the texts, people and animations they refer to. The constructor gathers points and links once,
 * and Run passes them through the checks, which share one set of problems. A failed check is
 * recorded and the run goes on, so one pass reports as much as it can. Because the problems are
 * kept in a set, a repeated message appears once, and the result is in alphabetical order, not in
 * the order of the checks.
 */
#include "tools/story/SceneCheck.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "core/text/GameTextManager.h"
#include "core/util/Numbers.h"
#include "engine/animation/Animator.h"
#include "engine/resources/Resources.h"
#include "story/persons/PersonCatalog.h"
#include "story/persons/PersonSettings.h"
#include "story/scene/ActionPoint.h"
#include "story/scene/InvestigationSceneSettings.h"
#include "story/scene/PointGraph.h"
#include "story/talk/PersonsDialogInfo.h"

namespace {

class SceneCheck {
public:
    SceneCheck(const InvestigationSceneSettings& scene, const GameTextManager& texts)
        : m_scene(scene),
          m_texts(texts),
          m_points(InvestigationSceneSettings::FindPoints(scene.GetObject())),
          m_links(InvestigationSceneSettings::ReadLinks(m_points)) {}

    std::vector<std::string> Run() {
        CheckOptionalText(m_scene.m_presentationTextId);
        CheckOptionalText(m_scene.m_presentationTimeId);
        CheckGraph();
        CheckInterviews();
        for (const ActionPoint* point : m_points) CheckPoint(*point);
        // Takes in every conversation below the scene's object, whether or not a point refers to
        // it; CheckPoint only looks at whether its own conversation has phrases.
        for (const auto* talk : m_scene.GetObject().GetAllBelow<PersonsDialogInfo>()) CheckConversation(*talk);
        return {m_problems.begin(), m_problems.end()};
    }

private:
    // Hands the condition back so that a caller can stop before using what it has just found
    // missing. The arguments are evaluated even when the condition holds, so they must be valid in
    // both cases.
    template <class... Args>
    bool Require(bool condition, fmt::format_string<Args...> problem, Args&&... args) {
        if (!condition) m_problems.insert(fmt::format(problem, std::forward<Args>(args)...));
        return condition;
    }

    // Follows the links upwards from `uid`. The start is not put in the set, so it turns up there
    // only if some path leads back to it, which is how CheckGraph finds a cycle. With links 1 to 2
    // and 2 to 3, point 3 has ancestors 1 and 2; add 3 to 1, and each of the three is its own
    // ancestor.
    std::set<int> AncestorsOf(int uid) const {
        std::set<int> ancestors;
        for (std::vector<int> open{uid}; !open.empty();) {
            const int child = open.back();
            open.pop_back();
            for (const int parent : PointGraph::ParentsOf(m_links, child)) {
                // Only a parent seen for the first time is opened, which lets the walk end even in
                // a cycle.
                if (ancestors.insert(parent).second) open.push_back(parent);
            }
        }
        return ancestors;
    }

    void CheckGraph() {
        std::set<int> uids;
        for (const ActionPoint* point : m_points) {
            const int uid = point->m_uid;
            Require(uid > 0, "uid {} is not above 0", uid);
            Require(uids.insert(uid).second, "uid {} is repeated", uid);
            Require(!AncestorsOf(uid).contains(uid), "point {} is in a cycle", uid);
        }
        // A second loop, because a parent may stand later in the list than its child: `uids` has
        // to be complete first.
        for (const auto& [parent, child] : m_links) {
            Require(uids.contains(parent), "point {} comes after {}, which is no point", child, parent);
        }
    }

    // True if each point of `second` has all of `first` among its ancestors. For {4, 5} and {8},
    // both 4 and 5 must lie above 8. `includes` needs sorted ranges, which the sets provide.
    bool EndsBefore(const std::vector<int>& first, const std::vector<int>& second) const {
        const std::set<int> needed(first.begin(), first.end());
        return std::ranges::all_of(second, [&](int uid) { return std::ranges::includes(AncestorsOf(uid), needed); });
    }

    void CheckInterviews() {
        std::vector<int> questions;
        for (const ActionPoint* point : m_points) {
            if (point->m_interviewAp) questions.push_back(point->m_uid);
        }
        const auto groups = PointGraph::GroupQuestions(m_links, questions);
        for (auto a = groups.begin(); a != groups.end(); ++a) {
            for (auto b = a + 1; b != groups.end(); ++b) {
                // Two groups are fine in either order, as long as one has to be finished before
                // the other can start. Each pair is compared once.
                Require(EndsBefore(*a, *b) || EndsBefore(*b, *a), "the interviews of {} and {} can be open at once",
                        a->front(), b->front());
            }
        }
    }

    void CheckPoint(const ActionPoint& point) {
        const PersonsDialogInfo* const talk = point.m_dialogAfterComplete;
        Require(talk && !talk->m_phrases.empty(), "point {} has no conversation", point.m_uid);
        Require(point.m_needStepsToComplete >= 0, "point {} has a negative cost", point.m_uid);
        CheckText(point.m_textId);
        if (point.m_enablePersonOnBack != Persons::NONE) {
            const PersonSettings* const person = CheckPerson(point.m_enablePersonOnBack, point.m_enabledPersonEmotion);
            // A person that could not be found has been reported by CheckPerson, so null passes
            // here and does not add a second problem.
            Require(!person || point.m_interviewAp || person->m_apDummy, "point {} has no anchor to ride on",
                    point.m_uid);
        }
        for (const std::string& animations : {point.m_backAnim, point.m_backAnimAfterDialog}) {
            if (animations.empty()) continue;
            // "door|open_lamp|on" is split into "door|open" and "lamp|on". That is why neither
            // kind of name may hold an underscore: "old_door|open" would fall into "old" and
            // "door|open".
            for (const std::string& piece : Split(animations, '_')) CheckAnimation(piece);
        }
    }

    void CheckAnimation(const std::string& piece) {
        const std::vector<std::string> names = Split(piece, '|');
        if (!Require(names.size() == 2, "\"{}\" is not prop|trigger; names may hold neither _ nor |", piece)) return;
        const auto* const animator = m_scene.GetObject().Find<engine::Animator>("background/" + names[0]);
        if (!Require(animator, "no prop \"{}\"", names[0])) return;
        // A trigger needs a twin: "door|open" asks the animator at background/door for both "open"
        // and "open_oneframe".
        for (const std::string& trigger : {names[1], names[1] + "_oneframe"}) {
            Require(animator->HasTrigger(trigger), "prop \"{}\" has no trigger \"{}\"", names[0], trigger);
        }
    }

    void CheckConversation(const PersonsDialogInfo& talk) {
        for (const DialogPhrase& phrase : talk.m_phrases) {
            CheckOptionalText(phrase.m_textId);
            if (!phrase.IsTitleCard()) CheckPerson(phrase.m_person, phrase.m_emotion);
        }
    }

    // Returns null only if there is no such person. One who lacks the emotion is reported but
    // still returned, so the caller can go on to check the anchor.
    const PersonSettings* CheckPerson(Persons who, PersonEmotion emotion) {
        const std::string path = PersonTemplatePath(who);
        const auto* const figure =
            engine::Resources().HasTemplate(path) ? engine::Resources().LoadTemplate(path) : nullptr;
        const PersonSettings* const person = figure ? figure->Root().Get<PersonSettings>() : nullptr;
        if (!Require(person, "no person at {}", path)) return nullptr;

        CheckOptionalText(person->m_personNameTextId);
        const std::string_view trigger = engine::EnumName(emotion);
        // The animator's trigger must be spelled like the enum's value. A person without an
        // animator can show no change, so NEUTRAL is the one emotion accepted.
        const bool canAct =
            person->m_animator ? person->m_animator->HasTrigger(trigger) : emotion == PersonEmotion::NEUTRAL;
        Require(canAct, "{} has no emotion {}", engine::EnumName(who), trigger);
        return person;
    }

    void CheckText(int textId) { Require(m_texts.HasText(textId), "no text {}", textId); }

    void CheckOptionalText(int textId) {
        if (textId != DialogPhrase::kNoText) CheckText(textId);
    }

    const InvestigationSceneSettings& m_scene;
    const GameTextManager& m_texts;
    const std::vector<ActionPoint*> m_points;
    // Has to stay declared after m_points: members are initialised in the order of declaration,
    // and the links are read from the points.
    const std::vector<IntPair> m_links;
    std::set<std::string> m_problems;
};

}  // namespace

std::vector<std::string> CheckScene(const InvestigationSceneSettings& scene, const GameTextManager& texts) {
    return SceneCheck(scene, texts).Run();
}
