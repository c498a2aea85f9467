#include "platform/desktop/GameWindow.h"

#include <SDL_image.h>

#include "platform/desktop/System.h"
#include "platform/shared/LogicalScreen.h"

namespace platform {
namespace {

constexpr Size kSmallestWindow{320, 180};
constexpr Size kRoomIfUnknown{1280, 720};

/// The window's frame is only known once the window is there.
void MakeRoomForFrame(SDL_Window& window, Size room) {
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowBordersSize(&window, &top, &left, &bottom, &right);
    const Size size = LargestWindowIn({room.width - left - right, room.height - top - bottom});
    if (size != LargestWindowIn(room)) SDL_SetWindowSize(&window, size.width, size.height);
}

/// Desktops that match the window to its menu entry show that entry's icon anyway; others need to be told.
void SetIcon(SDL_Window& window) {
    const std::filesystem::path file = FindWindowIcon();
    if (file.empty()) return;
    if (const Surface icon{IMG_Load(file.c_str())}) SDL_SetWindowIcon(&window, icon.get());
}

}  // namespace

// Left to itself, SDL may settle for a driver that shows nothing, and Wayland complains when it has no socket folder.
// SDL_VIDEODRIVER still overrides this.
void PrepareVideo() {
    const bool mayHaveWayland = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, mayHaveWayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
    // On a touch screen the first finger comes as the mouse's first button, which is the game's one pointer; the
    // others are left out, as on a phone where the game follows one finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
}

Window OpenGameWindow(const char* title) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_Rect usable;
    const Size room = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? Size{usable.w, usable.h} : kRoomIfUnknown;
    const Size size = LargestWindowIn(room);
    const auto create = [&](Uint32 flags) {
        return Window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                       flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    };

    // Asking for OpenGL now saves the renderer from making the window a second time.
    Window window = create(SDL_WINDOW_OPENGL);
    if (!window) window = create(0);
    if (!window) return nullptr;
    SDL_SetWindowMinimumSize(window.get(), kSmallestWindow.width, kSmallestWindow.height);
    SetIcon(*window);
    MakeRoomForFrame(*window, room);
    return window;
}

Size SizeOf(SDL_Window& window) {
    Size size;
    SDL_GetWindowSize(&window, &size.width, &size.height);
    return size;
}

}  // namespace platform
