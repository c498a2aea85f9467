/*
 * Gives an engine a device whose clock, seed and resources are in its owner's hands. The
 * constructor builds the devices together, and the getters lend references to them that last as
 * long as the platform. The HTTP client is the exception: it is made at the first GetHttp unless
 * SetHttp has provided one. What the game asks for, such as opening an address, is recorded rather
 * than carried out.
 */
#include "platform/headless/HeadlessPlatform.h"

#include <cmath>

#include "platform/Fonts.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/headless/LayeredResources.h"
#include "platform/headless/MemoryStorage.h"
#include "platform/headless/SilentAudio.h"
#include "platform/shared/CurlHttp.h"
#include "platform/shared/DiskFolder.h"
#include "platform/shared/FreeTypeFonts.h"
#include "platform/shared/SqliteStore.h"
#include "platform/shared/Url.h"
#include "platform/shared/WallClock.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

/// About a frame's length, so that a run waiting on the server goes at the pace of a real one.
constexpr std::chrono::milliseconds kNetworkWaitPerFrame{16};
// A local time without a zone, so the machine's own zone does not change what a run sees.
constexpr auto kStartTime = std::chrono::local_days(2025y / std::chrono::March / 3) + 10h;

}  // namespace

struct HeadlessPlatform::Devices {
    explicit Devices(const HeadlessOptions& options)
        : graphics(options.window), resources(options.resources, options.overlay) {
        // Store and files are chosen together, so they are either both in memory or both in the
        // given folder.
        if (options.dataFolder.empty()) {
            store = std::make_unique<MemoryStore>();
            data = std::make_unique<MemoryFolder>();
        } else {
            store = OpenSqliteStore(options.dataFolder);
            data = std::make_unique<DiskFolder>(options.dataFolder);
        }
    }

    HeadlessGraphics graphics;
    SilentAudio audio;
    LayeredResources resources;
    std::unique_ptr<Fonts> fonts = MakeFonts();
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Folder> data;
};

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : m_devices(std::make_unique<Devices>(options)), m_seed(options.seed) {}

// Defined here because destroying the unique_ptr needs the complete Devices, which the header only
// declares.
HeadlessPlatform::~HeadlessPlatform() = default;

void HeadlessPlatform::AdvanceClock(double seconds) {
    m_secondsPassed += seconds;
}

void HeadlessPlatform::SetResource(std::string_view path, std::string_view bytes) {
    // Goes to the memory layer on top, so it hides a file of the same path and leaves the disk
    // alone.
    m_devices->resources.Write(path, bytes);
}

bool HeadlessPlatform::SaveScreenshot(const DrawList& list, const std::filesystem::path& file) {
    return m_devices->graphics.SaveScreenshot(list, file);
}

Graphics& HeadlessPlatform::GetGraphics() {
    return m_devices->graphics;
}

Audio& HeadlessPlatform::GetAudio() {
    return m_devices->audio;
}

Fonts& HeadlessPlatform::GetFonts() {
    return *m_devices->fonts;
}

KeyValueStore& HeadlessPlatform::GetStore() {
    return *m_devices->store;
}

HttpClient& HeadlessPlatform::GetHttp() {
    // From this call on HttpWasOpened is true, even if no request follows.
    if (!m_http) m_http = MakeCurlHttpClient({.pollWait = kNetworkWaitPerFrame});
    return *m_http;
}

Folder& HeadlessPlatform::GetDataFolder() {
    return *m_devices->data;
}

const Folder& HeadlessPlatform::GetResourceFolder() {
    return m_devices->resources;
}

std::int64_t HeadlessPlatform::LocalTimeMs() {
    // Only the sum is rounded. Sixty steps of 1/60 second make 1000 ms, whereas rounding each step
    // to 17 ms would make 1020.
    return MsSinceYearOne(kStartTime) + std::llround(m_secondsPassed * 1000);
}

bool HeadlessPlatform::OpenUrl(std::string_view url) {
    // A refused address is not recorded, so OpenedUrls holds accepted ones only.
    if (!AcceptUrl(url)) return false;
    m_openedUrls.emplace_back(url);
    return true;
}

}  // namespace platform
