#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// Adds to `answer` what the running game is at: its board, its open dialogs and the saved profile.
void ReportState(nlohmann::ordered_json& answer);

}  // namespace playtest
