/*
 * Turns one SDL event into at most one InputEvent. Pointer positions are mapped from the window
 * through the letterbox into the logical screen, keys go through a table, and wheel and text
 * events pass on as they are. Nothing is kept between calls, so a resized window counts from the
 * next event that is passed in with its new size.
 */
#include "platform/desktop/InputTranslation.h"

#include <utility>

#include "platform/shared/LogicalScreen.h"

namespace platform {
namespace {

using Type = InputEvent::Type;

// Two SDL keys may stand for one Key, and a key that is not listed gives no event.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_F9, Key::F9},
    {SDLK_F12, Key::F12},
    {SDLK_BACKQUOTE, Key::Grave},
};

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key] : kKeys) {
        // Editing keys repeat, but a held Escape must not close one dialog after another.
        const bool actsOnce = key == Key::Escape || key == Key::Enter;
        if (code == event.keysym.sym && !(event.repeat && actsOnce))
            return InputEvent{.type = Type::KeyDown, .key = key};
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, Size screen, Size window) {
    const auto pointer = [&](Type type, int x, int y) {
        // With a view of 960x540 at y 30 and a screen of 1920x1080, a y of 300 becomes (300 - 30)
        // * 1080 / 540 = 540. Points on the bars are not clamped, so they come out below zero or
        // past the screen's size.
        const Viewport view = Letterbox(screen, window);
        return InputEvent{type, float(x - view.x) * screen.width / view.size.width,
                          float(y - view.y) * screen.height / view.size.height};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: return pointer(Type::PointerMove, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return pointer(event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp, event.button.x,
                           event.button.y);
        case SDL_MOUSEWHEEL: return InputEvent{Type::Wheel, event.wheel.preciseX, event.wheel.preciseY};
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return InputEvent{.type = Type::Text, .text = event.text.text};
        default: return std::nullopt;
    }
}

}  // namespace platform
