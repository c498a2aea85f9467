#pragma once

#include <iosfwd>

namespace playtest {

class Driver;

/// Carries out one command a line and answers each with one line of JSON. Returns false when a command failed or the
/// game logged an error.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace playtest
