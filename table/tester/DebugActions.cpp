/*
 * Answers the load-level button with a log line and loads nothing.
 */
#include "table/tester/DebugActions.h"

#include "engine/base/Log.h"

void CommonFunctions::LoadLevelWithFileOpenDialog() {
    engine::Log("Load level: the game opens no files; rate-levels plays a level file with the tester");
}
