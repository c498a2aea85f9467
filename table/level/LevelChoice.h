#pragma once

#include "core/app/PerRun.h"

namespace Globals {

/// When both are set, the table plays this level instead of the player's next one.
inline int& gLoadInvestigationByFileOpenDilog = PerRun(-1);
inline int& gLoadLevelByFileOpenDilog = PerRun(-1);

}  // namespace Globals
