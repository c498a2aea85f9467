#pragma once

#include <string>
#include <string_view>

// Shaping works on single lines, so Persian is broken into lines first, while it is still in reading order.

namespace engine {
class Label;
}

/// Breaks where the label would wrap. The label serves as the ruler and gets its own text back.
std::string BreakPersianLines(std::string_view text, engine::Label& label);
/// Breaks after each space that brings a line to `maxSymbolsCount` characters.
std::string BreakPersianLines(std::string_view text, int maxSymbolsCount);
