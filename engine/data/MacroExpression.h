#pragma once

#include "engine/data/MacroFunctions.h"
#include "engine/data/MacroValue.h"

// The expressions of the macro language. Both functions throw `Mistake`.
namespace engine::macro {

Value Evaluate(std::string_view expression, const Scope& scope, Functions& functions);

/// Replaces each `{expression}` in `text` with its value.
std::string Interpolate(std::string_view text, const Scope& scope, Functions& functions);

}  // namespace engine::macro
