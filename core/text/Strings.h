#pragma once

#include <string>
#include <string_view>

/// Replaces from left to right and does not look again at what it put in. `from` must not be empty.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
