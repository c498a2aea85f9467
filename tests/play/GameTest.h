#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <string_view>

#include "core/app/GameApp.h"
#include "core/profile/User.h"
#include "tests/online/RecordingServices.h"
#include "tools/playtest/Driver.h"

/// The whole game on its real resources, with recording services. An error in the log fails the test, unless the test
/// takes it with `m_driver.TakeErrors()`.
class GameTest : public testing::Test {
protected:
    /// What a test's player has saved: `Start({.attributes = R"(coins="900")", .flags = {{"sound", "off"}}})`.
    /// The language is English unless the flags name another, and the story is quiet unless they name "active_scene".
    struct Save {
        std::string attributes = {};
        std::map<std::string, std::string> flags = {};
    };

    explicit GameTest(platform::Size window = {1920, 1080});
    ~GameTest() override;

    /// These run the game until its home board is active and the curtain is up.
    void Start();
    void Start(const Save& save);
    /// Takes the text of the save as it is, so it has to name a language.
    void StartFromXml(std::string_view profileXml);
    void Restart(double secondsLater = 0);
    void WaitForBoard();

    /// The profile as it was last written.
    std::string SavedXml();
    /// Whether a line of the log so far contains that.
    bool Logged(std::string_view text) const;

    RecordingServices m_services;
    playtest::Driver m_driver;
};
