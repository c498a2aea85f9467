#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Pictures for level designers: the layouts of many levels at a glance, and the curve of how often they are won.
namespace levels {

struct SheetEntry {
    std::string title;
    std::filesystem::path file;
};

/// A PNG of the layouts, five to a row, each on the outline of a 16 : 9 screen with the deck's place marked.
std::string ContactSheet(const std::vector<SheetEntry>& levels);

struct Rated {
    int level = 0;
    double winPercent = 0;
};

/// A PNG of the win rates level by level over the bands that they should keep to.
std::string WinCurve(const std::vector<Rated>& levels);

}  // namespace levels
