#pragma once

#include <source_location>
#include <string_view>

namespace CommonFunctions {

/// Logs a warning with the caller's file and line when the condition is false, and never stops the game. Returns the
/// condition, so that a caller can write `if (!myassert(card)) return;`.
bool myassert(bool condition, std::string_view text = {}, std::source_location where = std::source_location::current());

}  // namespace CommonFunctions

using CommonFunctions::myassert;
