/*
 * Checks the pure conversions between the outside world and the game, with no window or real
 * device: window sizes to the logical screen, mouse clicks to logical points, addresses that may
 * be opened, and locale names to countries.
 */
#include <gmock/gmock.h>

#include "platform/desktop/InputTranslation.h"
#include "platform/desktop/System.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/shared/LogicalScreen.h"

namespace platform {
namespace {

TEST(DeviceTest, LogicalScreenHasTheWindowsShapeAndContainsFullHd) {
    // The screen grows in one direction from 1920x1080 until it has the window's shape. 1024x768
    // is 4:3, so the height becomes 1920 * 3 / 4 = 1440. Fractions go up to an even number:
    // 1366x768 would need a width of 1920.9 and gets 1922. An empty window gets the plain
    // 1920x1080.
    const std::pair<Size, Size> cases[] = {
        {{1280, 720}, {1920, 1080}},  {{3840, 2160}, {1920, 1080}}, {{1024, 768}, {1920, 1440}},
        {{2520, 1080}, {2520, 1080}}, {{1366, 768}, {1922, 1080}},  {{1080, 1920}, {1920, 3414}},
        {{0, 0}, {1920, 1080}},
    };
    for (const auto& [window, screen] : cases) EXPECT_EQ(LogicalScreenFor(window), screen) << window.width;
    EXPECT_EQ(LargestWindowIn({3440, 1440}), (Size{2560, 1440}));
    EXPECT_EQ(LargestWindowIn({1280, 1024}), (Size{1280, 720}));
}

TEST(DeviceTest, PointerIsMappedPastTheBarsOfAResizedWindow) {
    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED}};
    click.button.x = click.button.y = 300;
    const auto pointIn = [&](Size window) {
        const InputEvent event = TranslateInput(click, {1920, 1080}, window).value();
        return std::pair(event.x, event.y);
    };
    // The picture is 960x540 at half scale, with bars of (940 - 540) / 2 = 200 above and below, so
    // y is (300 - 200) * 2 = 200. In the next window the bars are 100 wide at the sides.
    EXPECT_EQ(pointIn({960, 940}), std::pair(600.0f, 200.0f));
    EXPECT_EQ(pointIn({1160, 540}), std::pair(400.0f, 600.0f));

    click.button.button = SDL_BUTTON_RIGHT;
    EXPECT_FALSE(TranslateInput(click, {1920, 1080}, {960, 540}));
}

TEST(DeviceTest, OnlyHttpsAddressesAreOpened) {
    HeadlessPlatform device({});
    for (const char* url : {"", "http://example.com", "file:///etc/passwd", "--help", "https://", "https:///etc",
                            " https://example.com", "https://example.com/a b", "https://example.com\n"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    EXPECT_TRUE(device.OpenUrl("https://example.com/?a=1&b=2"));
    EXPECT_THAT(device.OpenedUrls(), testing::ElementsAre("https://example.com/?a=1&b=2"));
}

TEST(DeviceTest, CountryComesFromTheLocale) {
    // Encoding and modifier are cut off. A region given in digits, as in es_419, is no country.
    const std::pair<const char*, const char*> cases[] = {
        {"fa_IR", "ir"}, {"de_AT.UTF-8", "at"}, {"fr_BE@euro", "be"}, {"C.UTF-8", ""}, {"es_419", ""}, {"", ""},
    };
    for (const auto& [locale, country] : cases) EXPECT_EQ(CountryOfLocale(locale), country) << locale;
}

}  // namespace
}  // namespace platform
