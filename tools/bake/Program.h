#pragma once

#include <string>
#include <vector>

namespace bake {

using Command = std::vector<std::string>;

/// Runs a program from the search path, without a shell, and returns all that it printed. Throws if it fails.
std::string RunProgram(Command command);

}  // namespace bake
