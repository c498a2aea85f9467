#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/Input.h"
#include "platform/Platform.h"

namespace platform {

/// A real window, with sound, the user's data folder and the system's clock.
class DesktopPlatform : public Platform {
public:
    using FrameFunction = std::function<void(float seconds, std::span<const InputEvent> events)>;

    /// Null, after one line in the log, when no window can be opened.
    static std::unique_ptr<DesktopPlatform> Open(const char* title);

    /// Calls `frame` at the target rate until the window is closed or the program is told to end. Between the loss of
    /// focus and its return there are no frames, and that time is part of none.
    virtual void Run(const FrameFunction& frame) = 0;
};

}  // namespace platform
