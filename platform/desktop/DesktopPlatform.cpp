/*
 * Builds the desktop platform: `Open` starts SDL's video, opens the window and creates a renderer,
 * then hands all three to an `SdlDesktop`, which also holds audio, fonts, folders, store and frame
 * loop. `Run` passes control to the loop, while the getters give references to what the object
 * owns, valid only as long as it lives. Members are made in the order of their declaration and
 * freed in reverse, and several depend on that.
 */
#include "platform/desktop/DesktopPlatform.h"

#include <future>
#include <random>

#include "engine/base/Log.h"
#include "platform/Fonts.h"
#include "platform/desktop/FrameLoop.h"
#include "platform/desktop/GameWindow.h"
#include "platform/desktop/System.h"
#include "platform/shared/CurlHttp.h"
#include "platform/shared/DiskFolder.h"
#include "platform/shared/FreeTypeFonts.h"
#include "platform/shared/SqliteStore.h"
#include "platform/shared/Url.h"

namespace platform {
namespace {

class SdlDesktop : public DesktopPlatform {
public:
    // The size is read from `m_window`, as the parameter `window` is empty after the move;
    // `m_window` is declared before `m_graphics` and so is ready.
    SdlDesktop(std::unique_ptr<Subsystem> video, Window window, SDL_Renderer* renderer)
        : m_video(std::move(video)), m_window(std::move(window)), m_graphics(renderer, SizeOf(*m_window)) {
        SDL_StopTextInput();
    }

    void Run(const FrameFunction& frame) override { m_loop.Run(frame); }

    Graphics& GetGraphics() override { return m_graphics; }
    Audio& GetAudio() override { return m_audio; }
    Fonts& GetFonts() override { return *m_fonts; }
    // Waits if the store is still being opened. A `shared_future` allows `get` on each call, a
    // plain `future` only once.
    KeyValueStore& GetStore() override { return *m_store.get(); }
    Folder& GetDataFolder() override { return m_data; }
    const Folder& GetResourceFolder() override { return m_resources; }
    HttpClient& GetHttp() override {
        if (!m_http) m_http = MakeCurlHttpClient();
        return *m_http;
    }

    std::int64_t LocalTimeMs() override { return SystemLocalTimeMs(); }
    std::string CountryCode() override { return SystemCountryCode(); }
    bool OpenUrl(std::string_view url) override { return AcceptUrl(url) && StartBrowser(std::string(url)); }
    void SetTargetFrameRate(int framesPerSecond) override { m_loop.SetRate(framesPerSecond); }
    void SetTextInput(bool enabled) override { enabled ? SDL_StartTextInput() : SDL_StopTextInput(); }

    std::uint64_t RandomSeed() override {
        std::random_device entropy;
        return std::uniform_int_distribution<std::uint64_t>()(entropy);
    }

private:
    // Stays first: the window and the renderer in `m_graphics` have to go before SDL's video ends.
    std::unique_ptr<Subsystem> m_video;
    Window m_window;
    DesktopGraphics m_graphics;
    DesktopAudio m_audio;
    FrameLoop m_loop{*m_window, m_graphics, m_audio};
    std::unique_ptr<Fonts> m_fonts = MakeFonts();
    DiskFolder m_resources{FindResourceFolder()};
    DiskFolder m_data{FindDataFolder()};
    std::unique_ptr<HttpClient> m_http;
    /// Opening it waits for the disk, while the first scene is loaded.
    std::shared_future<std::unique_ptr<KeyValueStore>> m_store =
        std::async(std::launch::async, OpenSqliteStore, FindDataFolder());
};

}  // namespace

std::unique_ptr<DesktopPlatform> DesktopPlatform::Open(const char* title) {
    PrepareVideo();
    auto video = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
    Window window = video->IsRunning() ? OpenGameWindow(title) : nullptr;
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    // One check covers three steps, since a failure of the video or the window leaves the renderer
    // null too.
    if (!renderer) {
        engine::LogError("{} needs a display and cannot open one: {}", title, SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlDesktop>(std::move(video), std::move(window), renderer);
}

}  // namespace platform
