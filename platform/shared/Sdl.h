#pragma once

// Owners for what SDL hands out.

#include <SDL.h>

#include <memory>
#include <string_view>

#include "platform/Graphics.h"

namespace platform {

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeWith<SDL_FreeSurface>>;
using Window = std::unique_ptr<SDL_Window, FreeWith<SDL_DestroyWindow>>;

/// Keeps one of SDL's subsystems running.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : m_flag(flag), m_running(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (m_running) SDL_QuitSubSystem(m_flag);
    }

    bool IsRunning() const { return m_running; }

private:
    Uint32 m_flag;
    bool m_running;
};

/// The bytes must outlive the stream.
inline SDL_RWops* StreamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// All our surfaces are RGBA bytes, in rows without padding.
inline Surface MakeSurface(Size size) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
}

inline std::span<SDL_Color> PixelsOf(SDL_Surface& surface) {
    return {static_cast<SDL_Color*>(surface.pixels), static_cast<std::size_t>(surface.w) * surface.h};
}

}  // namespace platform
