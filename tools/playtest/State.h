#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

class Driver;

/// Adds to `answer` what the running game is at: its board, its open dialogs, the saved profile, and the level
/// on the table.
void ReportState(const Driver& driver, nlohmann::ordered_json& answer);

}  // namespace playtest
