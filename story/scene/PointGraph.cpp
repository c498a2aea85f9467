/*
 * Works out parentage, interview groups and star estimates from a list of parent-child links. It
 * keeps no state, so callers pass the links with every call. Grouping and estimating are both
 * built on the direct-link tests, and reach remoter points by repeating them.
 */
#include "story/scene/PointGraph.h"

#include <algorithm>

namespace PointGraph {
namespace {

constexpr int kEstimateWithoutTasks = 4;

}  // namespace

std::set<int> ParentsOf(Links links, int uid) {
    std::set<int> parents;
    for (const IntPair& link : links) {
        if (link.m_childId == uid) parents.insert(link.m_parentId);
    }
    return parents;
}

bool IsChildOf(Links links, int child, int parent) {
    return child != parent && std::ranges::find(links, IntPair(parent, child)) != links.end();
}

bool AreLinked(Links links, int a, int b) {
    return IsChildOf(links, a, b) || IsChildOf(links, b, a);
}

std::vector<std::vector<int>> GroupQuestions(Links links, std::vector<int> questions) {
    std::vector<std::vector<int>> groups;
    // Two questions without parents match as well, since their parent sets are both empty.
    const auto belongsToNewest = [&](int question) {
        return !groups.empty() && std::ranges::any_of(groups.back(), [&](int member) {
            return AreLinked(links, member, question) || ParentsOf(links, member) == ParentsOf(links, question);
        });
    };
    while (!questions.empty()) {
        // Searched from the start after each addition, because a new member can draw in questions
        // passed over before.
        auto next = std::ranges::find_if(questions, belongsToNewest);
        if (next == questions.end()) {
            groups.emplace_back();
            next = questions.begin();
        }
        groups.back().push_back(*next);
        questions.erase(next);
    }
    return groups;
}

int EstimateStars(Links links, std::span<const Task> tasks, int count) {
    std::vector<const Task*> next;
    for (const Task& task : tasks) {
        if (task.available) next.push_back(&task);
    }
    if (next.empty()) return kEstimateWithoutTasks;

    while (std::ssize(next) > std::max(count, 0)) next.erase(std::ranges::max_element(next, {}, &Task::cost));
    // Goes by index because push_back may reallocate, and so also reaches children added on the
    // way. With a count of 3, a task of cost 2 and its child of cost 3 give 1 + 2 + 3 = 6 stars.
    for (std::size_t i = 0; i < next.size(); ++i) {
        for (const Task& task : tasks) {
            const bool isNew = std::ranges::find(next, &task) == next.end();
            if (std::ssize(next) < count && isNew && IsChildOf(links, task.uid, next[i]->uid)) next.push_back(&task);
        }
    }

    // A task that the scene cannot name is reckoned at one star.
    int stars = count - static_cast<int>(next.size());
    for (const Task* task : next) stars += task->cost;
    return stars;
}

}  // namespace PointGraph
