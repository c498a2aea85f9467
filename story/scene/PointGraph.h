#pragma once

#include <set>
#include <span>
#include <vector>

#include "core/util/IntPair.h"

/// The rules of a scene's graph of action points, which are known here by their uids alone.
namespace PointGraph {

using Links = std::span<const IntPair>;

struct Task {
    int uid = 0;
    int cost = 0;
    bool available = false;
};

std::set<int> ParentsOf(Links links, int uid);
/// No point is its own child.
bool IsChildOf(Links links, int child, int parent);
bool AreLinked(Links links, int a, int b);

/// Parts questions into interviews: those that are linked or have the same parents belong together.
std::vector<std::vector<int>> GroupQuestions(Links links, std::vector<int> questions);

/// The stars for the next `count` tasks, if the player takes the cheapest of those available and then their children.
int EstimateStars(Links links, std::span<const Task> tasks, int count);

}  // namespace PointGraph
