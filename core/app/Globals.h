#pragma once

#include <cstdint>

#include "core/app/PerRun.h"
#include "engine/base/Ref.h"

class GameApp;

/// The game's constants and shared values. These are the application's own; the others stand beside their users.
namespace Globals {

inline constexpr int gDefaultGameWidth = 1920;
inline constexpr int gDefaultGameHeight = 1080;
inline constexpr int gInvestigationsCount = 6;
inline constexpr bool gStarsGameMode = true;
inline constexpr bool gFpsCounterShouldBeEnabled = false;
inline constexpr bool gUserConsentCompleted = true;
/// A press is handled this much later, so that the button is seen to give way first.
inline constexpr float gHandleDelayedButtonPressTime = 0.15f;

inline engine::Ref<GameApp>& gGameApp = PerRun<engine::Ref<GameApp>>();
inline bool& gCanShowDebugButtons = PerRun(false);
/// The cat-care board, not the map, is the home board.
inline bool& gInTamagochiMode = PerRun(false);

inline int& gGameWidth = PerRun(gDefaultGameWidth);
inline int& gGameHeight = PerRun(gDefaultGameHeight);
inline int& gCameraSize = PerRun(gDefaultGameHeight / 2);
inline float& gNeedHudScale = PerRun(1.0f);
inline float& gNeedPersonsScale = PerRun(1.0f);

/// The won level also scored for a tournament, so its star goes on to the tournament icon.
inline bool& gNeedFlyStarTotournamentIcon = PerRun(false);

inline double& gDeltaTimeFromLastSave = PerRun(1.0);
inline std::int64_t& gLostFocusTime = PerRun<std::int64_t>();

}  // namespace Globals
