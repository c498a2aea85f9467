/*
 * Tests decoding, drawing and sound without a screen or loudspeaker. Pictures and sounds are made
 * in memory, so that each expected colour and length can be worked out. The drawing tests fill
 * m_list with stripes through AddStripe, and Shoot renders the list to a file and reads one row of
 * pixels back. The list also owns a share of its textures, which the blur test uses to see when
 * their memory is freed.
 */
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/desktop/DesktopAudio.h"
#include "platform/headless/HeadlessGraphics.h"
#include "platform/shared/DiskFolder.h"
#include "platform/shared/MediaHeaders.h"
#include "platform/shared/Pixels.h"

namespace platform {
namespace {

using namespace std::string_literals;

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};

// Each channel may be off by 8, which leaves room for rounding; alpha is not compared. The casts
// make the byte channels print as numbers and not as characters.
MATCHER_P3(IsNear, r, g, b, "") {
    *result_listener << int{arg.r} << ' ' << int{arg.g} << ' ' << int{arg.b};
    return std::max({std::abs(arg.r - r), std::abs(arg.g - g), std::abs(arg.b - b)}) <= 8;
}

std::string Encode(Size size, SDL_Color color, bool asJpeg = false) {
    const Surface pixels = MakeSurface(size);
    std::ranges::fill(PixelsOf(*pixels), color);
    std::string bytes(10'000, '\0');
    // The stream writes into the fixed buffer and cannot enlarge it, so this suits only small
    // pictures. SDL_FALSE keeps the stream open after saving, because its position is then read as
    // the length of the file.
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), bytes.size());
    asJpeg ? IMG_SaveJPG_RW(pixels.get(), stream, SDL_FALSE, 95) : IMG_SavePNG_RW(pixels.get(), stream, SDL_FALSE);
    bytes.resize(SDL_RWtell(stream));
    SDL_RWclose(stream);
    return bytes;
}

/// Two seconds of 8-bit mono at 8000 Hz.
std::string Wav() {
    // The s suffix keeps the zero bytes; a plain literal would end at the first one. The 16000
    // samples of one byte each last 16000 / 8000 = 2 seconds.
    return "RIFF\xA4\x3E\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x80\x3E\0\0"s +
           std::string(16000, '\x80');
}

class MediaTest : public testing::Test {
protected:
    /// Adds a stripe of the screen's height.
    void AddStripe(std::shared_ptr<Texture> texture, float left, float right, Blend blend = Blend::Alpha) {
        // Corner numbers count from this stripe's first vertex, so they are shifted by the
        // vertices already in the list.
        const int first = m_list.vertices.size();
        for (const float v : {0, 1}) {
            for (const float u : {0, 1})
                m_list.vertices.push_back({.x = u ? right : left, .y = v * 1080, .u = u, .v = v});
        }
        // The batch notes where its six indices will begin, so it must be added before them. They
        // form two triangles, 0 1 2 and 2 1 3, with a common edge.
        m_list.batches.push_back({std::move(texture), blend, static_cast<int>(m_list.indices.size()), 6});
        for (const int corner : {0, 1, 2, 2, 1, 3}) m_list.indices.push_back(first + corner);
    }

    /// A row of the screenshot, which has a pixel for every four logical ones.
    std::vector<SDL_Color> Shoot() {
        const auto folder = std::filesystem::temp_directory_path();
        // The process id keeps test runs in parallel from using the same file.
        const std::string name = "quendrix-shot-" + std::to_string(getpid()) + ".png";
        EXPECT_TRUE(m_graphics.SaveScreenshot(m_list, folder / name));
        const Surface shot = DecodePixels({DiskFolder(folder).Read(name).value()});
        std::filesystem::remove(folder / name);
        // A stripe covers the whole height, so one row, here number 100, shows them all.
        const auto row = PixelsOf(*shot).subspan(shot->w * 100, shot->w);
        return {row.begin(), row.end()};
    }

    HeadlessGraphics m_graphics{{480, 270}};
    DrawList m_list;
};

TEST_F(MediaTest, SizesAndLengthsComeFromHeadersAndDamageIsRefused) {
    const std::string png = Encode({30, 20}, kRed), jpeg = Encode({300, 20}, kRed, true);
    EXPECT_EQ(ReadPictureSize(png), (Size{30, 20}));
    EXPECT_EQ(ReadPictureSize(jpeg), (Size{300, 20}));
    EXPECT_EQ(ReadSoundHeader(Wav()).value().seconds, 2);
    // The shortened PNG still has its size in the header but lacks its pixels: a readable size
    // must not be enough for Decode.
    for (const std::string& bad : {""s, "text"s, png.substr(0, 40), jpeg.substr(0, 30), Wav().substr(0, 30), "OggS"s}) {
        EXPECT_FALSE(m_graphics.Decode({bad}));
        EXPECT_FALSE(ReadSoundHeader(bad));
    }
    // A mask that cannot be read refuses the whole picture, though the picture itself is sound.
    EXPECT_FALSE(m_graphics.Decode({png, "no mask"}));
}

TEST_F(MediaTest, ScreenshotShowsGrayMasksWritesAndBlending) {
    const std::string red = Encode({8, 8}, kRed);
    const auto written = m_graphics.CreateTexture({1, 1});
    AddStripe(m_graphics.Decode({red, "", 1}), 0, 400);
    AddStripe(m_graphics.Decode({red, Encode({4, 4}, {128, 128, 128, 255})}), 400, 800);
    AddStripe(m_graphics.Decode({red}), 800, 1200);
    AddStripe(written, 800, 1200, Blend::Add);
    AddStripe(nullptr, 1200, 1600);

    const auto row = Shoot();
    // Pixel 50 stands for logical x = 200, in the middle of the first stripe. Red turned gray is
    // 0.299 * 255 = 76.
    EXPECT_THAT(row[50], IsNear(76, 76, 76));
    // The mask's 128 lets about half of the red through onto black.
    EXPECT_THAT(row[150], IsNear(128, 0, 0));
    // The texture added on top has not been written yet and contributes nothing.
    EXPECT_THAT(row[250], IsNear(255, 0, 0));
    // A stripe without a texture is drawn in plain white.
    EXPECT_THAT(row[350], IsNear(255, 255, 255));
    EXPECT_THAT(row[450], IsNear(0, 0, 0));

    written->Write(0, 0, {1, 1}, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    // The same list now shows green added to red, which is yellow.
    EXPECT_THAT(Shoot()[250], IsNear(255, 255, 0));
}

TEST_F(MediaTest, BlurredCaptureIsAGaussianAndOutlivesItsSources) {
    AddStripe(m_graphics.Decode({Encode({8, 8}, kWhite)}), 0, 960);
    auto blurred = m_graphics.RenderBlurred(m_list);
    // Lets go of the source picture, so the only texture bytes left are those of the capture, four
    // for each pixel.
    m_list = {};
    EXPECT_EQ(m_graphics.TextureBytes(), 4u * blurred->GetSize().width * blurred->GetSize().height);

    AddStripe(std::move(blurred), 0, 1920);
    const auto row = Shoot();
    for (const int x : {0, 230, 236, 240, 244, 250, 479}) {
        // Distance in logical units from the pixel's centre to the white edge at 960. A sharp edge
        // blurred with a deviation of 16 follows the erfc curve: pixel 240 lies 2 units past the
        // edge and should be about 115, while pixels 0 and 479 are fully white and black.
        const double fromEdge = (x + 0.5) * 4 - 960;
        const int level = std::lround(255 * 0.5 * std::erfc(fromEdge / (16 * std::sqrt(2))));
        EXPECT_THAT(row[x], IsNear(level, level, level)) << x;
    }
    m_list = {};
    EXPECT_EQ(m_graphics.TextureBytes(), 0u);
}

TEST_F(MediaTest, VoicesWaitForTheDeviceAndStopOnlyThemselves) {
    // The dummy driver needs no sound hardware, and the override priority wins over a driver set
    // in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    DesktopAudio audio;
    const auto sound = audio.Decode(Wav());
    std::vector<std::unique_ptr<Voice>> voices;
    // Started before there is a device: all twenty have to be kept and begin when it opens.
    for (int i = 0; i < 20; ++i) voices.push_back(audio.Play(sound, 1, true));
    audio.OpenDevice();
    EXPECT_EQ(Mix_Playing(-1), 20);

    // Destroying a voice stops it: 20 become 5, the new one makes 6, and resetting the first
    // leaves 5. A voice that stopped a channel since given to another would make the count lower.
    voices.resize(5);
    voices.push_back(audio.Play(sound, 1, true));
    voices.front().reset();
    EXPECT_EQ(Mix_Playing(-1), 5);
}

}  // namespace
}  // namespace platform
