#pragma once

#include <string>
#include <vector>

class GameTextManager;
class InvestigationSceneSettings;

/// What is wrong with one scene, taken by itself: its graph, and everything that it names.
std::vector<std::string> CheckScene(const InvestigationSceneSettings& scene, const GameTextManager& texts);
