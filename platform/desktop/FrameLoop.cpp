/*
 * Drives the game: a first frame of 0 seconds, then waiting, collecting SDL events and calling the
 * frame, until a quit event comes. `Take` sorts events into quitting, window changes and player
 * input, and `m_events` gathers input and focus changes until a frame receives them. Without
 * focus, `SleepUntilFocus` holds back sound and frames.
 */
#include "platform/desktop/FrameLoop.h"

#include "platform/desktop/GameWindow.h"
#include "platform/desktop/InputTranslation.h"

namespace platform {
namespace {

/// A signal does not always wake SDL, so even a sleeping game looks up now and then.
constexpr int kLongestSleepMs = 250;

}  // namespace

void FrameLoop::Run(const DesktopPlatform::FrameFunction& frame) {
    // The first picture waits neither for a frame's time nor for the audio device.
    frame(0, {});
    m_audio.OpenDevice();
    m_pacer.Restart();

    while (!m_isEnding) {
        const float seconds = m_pacer.WaitForFrame();
        TakeEvents();
        frame(seconds, m_events);
        m_events.clear();
        // The frame above has already received `FocusLost`; the `FocusGained` that ends the sleep
        // stays in `m_events` for the next one.
        if (!m_hasFocus) SleepUntilFocus();
    }
}

void FrameLoop::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
    // Several expose or resize events lead to one redraw, which also serves a sleeping game, when
    // no frames run.
    if (std::exchange(m_needsRedraw, false)) m_graphics.Redraw();
}

void FrameLoop::Take(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        m_isEnding = true;
    } else if (event.type == SDL_WINDOWEVENT) {
        TakeWindowEvent(event.window);
    } else if (m_hasFocus) {
        auto input = TranslateInput(event, m_graphics.ScreenSize(), SizeOf(m_window));
        if (input) m_events.push_back(std::move(*input));
    }
}

void FrameLoop::TakeWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) m_needsRedraw = true;
}

void FrameLoop::SetFocus(bool hasFocus) {
    if (std::exchange(m_hasFocus, hasFocus) == hasFocus) return;
    m_events.push_back({hasFocus ? InputEvent::Type::FocusGained : InputEvent::Type::FocusLost});
}

void FrameLoop::SleepUntilFocus() {
    m_audio.SetPaused(true);
    while (!m_hasFocus && !m_isEnding) {
        // Null leaves the event in the queue for `TakeEvents`.
        SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
        TakeEvents();
    }
    if (m_hasFocus) m_audio.SetPaused(false);
    m_pacer.Restart();
}

}  // namespace platform
