#include <gmock/gmock.h>

#include "core/app/Globals.h"
#include "core/profile/SaveFormat.h"
#include "core/profile/User.h"
#include "core/store/OfferInfo.h"
#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/headless/MemoryStorage.h"
#include "tests/support/LoggedErrors.h"
#include "tests/support/Paths.h"

namespace {

/// A store that counts the attempts to write, and refuses one key.
struct WatchedStore : platform::MemoryStore {
    bool Set(std::string_view key, std::string_view value) override {
        ++attempts;
        return key != refusedKey && MemoryStore::Set(key, value);
    }

    int attempts = 0;
    std::string refusedKey;
};

struct WatchedDevice : platform::HeadlessPlatform {
    using HeadlessPlatform::HeadlessPlatform;
    platform::KeyValueStore& GetStore() override { return store; }

    WatchedStore store;
};

class UserSaveTest : public testing::Test {
protected:
    ~UserSaveTest() override { per_run::ResetAll(); }

    void Play(int seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame) {
            m_engine.Simulate(0.1f);
            m_user.Update(0.1, false);
        }
    }

    LoggedErrors m_quiet;
    WatchedDevice m_device{{.resources = BakedResources()}};
    WatchedStore& m_store = m_device.store;
    engine::Engine m_engine{m_device};
    User m_user;
};

TEST_F(UserSaveTest, WritesOnceForAFramesChangesAndOnceAMinuteWithout) {
    m_user.SetFlag("activ_tamagochi", "paid for");
    m_user.ChangeCatStarsCount(2, false);
    EXPECT_EQ(m_store.attempts, 0);
    Play(59);
    m_user.SaveIfPending();
    EXPECT_EQ(m_store.attempts, 1);
    Play(2);
    EXPECT_EQ(m_store.attempts, 2);

    // Folding the offer into the flags is part of the write, not a change that asks for the next one.
    Globals::gActiveOffer = std::make_shared<OfferInfo>("", true);
    Globals::gActiveOffer->m_sku = "com.zarnivo.sale1";
    m_user.ChangeCatStarsCount(1, false);
    Play(1);
    EXPECT_EQ(m_store.attempts, 3);
    m_user.SaveIfPending();
    EXPECT_EQ(m_store.attempts, 3);

    User next;
    ASSERT_TRUE(next.Load());
    EXPECT_EQ(next.m_catStars, 3);
    EXPECT_EQ(next.GetFlag("activ_tamagochi"), "paid for");
    EXPECT_EQ(next.GetFlag("last_offer"), "com.zarnivo.sale1");
}

TEST_F(UserSaveTest, FailedWriteStaysPendingAndIsRetriedNowAndThen) {
    m_store.refusedKey = "save_xml";
    for (int second = 0; second < 8; ++second) {
        m_user.ChangeIntFlag("count", 1);
        Play(1);
    }
    EXPECT_EQ(m_store.attempts, 2);

    m_store.refusedKey.clear();
    m_user.SaveIfPending();
    EXPECT_THAT(m_store.Get("save_xml"), testing::HasSubstr(R"(name="count" value="8")"));
}

TEST_F(UserSaveTest, LoadsTheStoreOrElseTheFile) {
    const std::string good = "<root coins='1'/>", file = "<root coins='2'/>", broken = "<root coins='3'";
    const struct {
        std::string stored, file;
        bool found;
        int coins;
    } cases[] = {{good, file, true, 1},
                 {"", file, true, 2},
                 {broken, file, true, 2},
                 {broken, broken, true, 50},
                 {"", broken, false, 50}};
    for (const auto& given : cases) {
        SCOPED_TRACE(given.stored + " / " + given.file);
        m_store.Set("save_xml", given.stored);
        m_store.Set("save_xml_broken", "");
        m_device.GetDataFolder().Write("profile.xml", given.file);
        User user;
        EXPECT_EQ(user.Load(), given.found);
        EXPECT_EQ(user.m_coins, given.coins);
        EXPECT_EQ(m_store.Get("save_xml_broken"), given.stored == broken ? broken : "");
    }
}

TEST_F(UserSaveTest, UnreadableSaveIsNotOverwrittenBeforeItHasBeenCopied) {
    m_store.Set("save_xml", "<root");
    m_store.refusedKey = "save_xml_broken";
    m_user.Load();
    m_user.Save(false);
    EXPECT_EQ(m_store.Get("save_xml"), "<root");

    m_store.refusedKey.clear();
    Play(6);
    EXPECT_EQ(m_store.Get("save_xml_broken"), "<root");
    EXPECT_THAT(m_store.Get("save_xml"), testing::EndsWith("</root>"));
}

TEST_F(UserSaveTest, TimeAwayComesFromTheStamp) {
    for (const auto& [stampAgeMs, seconds] : {std::pair{90'500, 90.5}, {-5000, 1.0}}) {
        m_store.Set("save_xml", WriteProfileXml({}, m_device.LocalTimeMs() - stampAgeMs));
        m_user.Load();
        EXPECT_EQ(Globals::gDeltaTimeFromLastSave, seconds);
    }
}

}  // namespace
