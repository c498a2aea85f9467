#pragma once

#include <string>
#include <vector>

/// Reads an investigation's chapters and scenes from the running engine's resources, and returns a line for each thing
/// that would strand a player or does not exist. Mistakes of form are logged by the templates themselves.
std::vector<std::string> CheckInvestigation(int investigationId);
