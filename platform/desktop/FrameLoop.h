#pragma once

#include <vector>

#include "platform/desktop/DesktopAudio.h"
#include "platform/desktop/DesktopGraphics.h"
#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FramePacer.h"

namespace platform {

/// Turns the window's events and the passing of time into frames.
class FrameLoop {
public:
    FrameLoop(SDL_Window& window, DesktopGraphics& graphics, DesktopAudio& audio)
        : m_window(window), m_graphics(graphics), m_audio(audio) {}

    void Run(const DesktopPlatform::FrameFunction& frame);
    void SetRate(int framesPerSecond) { m_pacer.SetRate(framesPerSecond); }

private:
    void TakeEvents();
    void Take(const SDL_Event& event);
    void TakeWindowEvent(const SDL_WindowEvent& event);
    void SetFocus(bool hasFocus);
    void SleepUntilFocus();

    SDL_Window& m_window;
    DesktopGraphics& m_graphics;
    DesktopAudio& m_audio;
    FramePacer m_pacer;
    std::vector<InputEvent> m_events;
    /// Assumed until told otherwise: without a window manager no word of focus ever comes.
    bool m_hasFocus = true;
    bool m_needsRedraw = false;
    bool m_isEnding = false;
};

}  // namespace platform
