/*
 * Checks the effects and the music of a running game: the pool of sources, fades, timed loops, the
 * order of the tunes and the player's volume switches. The tests let game time pass through
 * m_driver and then look at the sources, with many waits set just before and just after the moment
 * when something must change. Music has a source of its own, which is left out when playing
 * effects are counted.
 */
#include <set>

#include "core/audio/MusicManager.h"
#include "core/audio/PlaySoundAnimCmd.h"
#include "core/audio/SoundsManager.h"
#include "engine/resources/Resources.h"
#include "table/tester/LevelTesterInfo.h"
#include "tests/play/GameTest.h"

namespace {

using engine::AudioSource;

// How far a volume may stray from the exact line of a fade, since it moves in steps of a frame.
constexpr float kFrameOfFade = 0.02f;

class AudioTest : public GameTest {
protected:
    static SoundsManager& Sounds() { return *SoundsManager::Instance(); }
    static MusicManager& Music() { return *MusicManager::Instance(); }
    static AudioSource& MusicSource() { return *Music().GetObject().Get<AudioSource>(); }

    static int PlayingEffects() {
        const auto plays = [](AudioSource* source) { return source != &MusicSource() && source->IsPlaying(); };
        return static_cast<int>(std::ranges::count_if(Sounds().GetObject().GetAllBelow<AudioSource>(), plays));
    }
};

TEST_F(AudioTest, TheShorthandIsSafeBeforeSetUp) {
    // No game has been started yet, so this call has to pass without effect; only the one after
    // Start is heard.
    PlaySound("button_click");
    Start();
    PlaySound("button_click");
    EXPECT_EQ(PlayingEffects(), 1);
}

TEST_F(AudioTest, EverySoundThatTheGameNamesIsThereAndEveryTuneLastsAMinute) {
    Start();
    for (const char* name :
         {"button_click", "show_dialog", "coin_ring", "start_board", "click_on_right_card_00", "click_on_right_card_01",
          "click_on_right_card_02", "click_on_right_card_03", "click_on_wrong_card", "miss_turn", "win_dialog",
          "lose_dialog", "roulette", "roulette_win"}) {
        EXPECT_NE(engine::Resources().LoadSound(fmt::format("sounds/{}", name)), nullptr) << name;
    }
    for (const char* name : {"theme_1", "theme_2", "theme_3", "circus_start"}) {
        const engine::AudioClip tune = engine::Resources().LoadSound(fmt::format("music/{}", name));
        ASSERT_NE(tune, nullptr) << name;
        EXPECT_GE(tune->Seconds(), 60) << name;
    }
}

TEST_F(AudioTest, AFullPoolOrAMissingClipDropsTheEffect) {
    Start();
    EXPECT_EQ(Sounds().PlaySound("kazoo"), nullptr);
    EXPECT_TRUE(Logged("kazoo sound not found"));
    EXPECT_THAT(m_driver.TakeErrors(), testing::SizeIs(1));

    std::set<AudioSource*> sources;
    // No time passes between the calls, so no source becomes free and the pool runs out, which
    // shows as a null in the set. The music's source must not be lent out to fill the gap.
    for (int i = 0; i < 100; ++i) sources.insert(Sounds().PlaySound("coin_ring"));
    EXPECT_TRUE(sources.contains(nullptr));
    EXPECT_FALSE(sources.contains(&MusicSource()));
    // By now the short clips have ended and given their sources back.
    m_driver.Wait(1);
    EXPECT_NE(Sounds().PlaySound("coin_ring"), nullptr);

    // Lets the last effect end, so that the final count of 0 shows that the running tester kept
    // the new one from starting.
    m_driver.Wait(1);
    Globals::gLevelTesterInfo.m_active = true;
    EXPECT_EQ(Sounds().PlaySound("coin_ring"), nullptr);
    Globals::gLevelTesterInfo.m_active = false;
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(AudioTest, EffectsFadeAtThePlayersVolume) {
    Start();
    // Looped, so that only the fade can end it.
    AudioSource* purr = Sounds().PlaySound("cat_purr", 0, true);
    Sounds().SmoothStopSound(purr, 1);
    m_driver.Wait(0.5);
    // Half of a one-second fade from full volume leaves 0.5.
    EXPECT_NEAR(purr->Volume(), 0.5f, 2 * kFrameOfFade);
    m_driver.Wait(0.6);
    EXPECT_FALSE(purr->IsPlaying());

    Profile().SwithEnableDisableSound();
    purr = Sounds().PlaySound("cat_purr");
    // With the sound off an effect still gets a source, only at volume 0, and fading it up must
    // not make it heard.
    EXPECT_EQ(purr->Volume(), 0);
    Sounds().SmoothPlaySound(purr, 0.2f);
    m_driver.Wait(0.3);
    EXPECT_EQ(purr->Volume(), 0);
}

TEST_F(AudioTest, AFadeDoesNotReachTheNextEffectOfItsSource) {
    Start();
    AudioSource* source = Sounds().PlaySound("card_flip");
    Sounds().SmoothStopSound(source, 1);
    m_driver.Wait(0.5);
    // The check on the source matters: the old fade still has half a second to run, and only on
    // the same source could it spoil the new effect.
    ASSERT_EQ(Sounds().PlaySound("roulette"), source);
    // Outlasts the rest of the old fade, which would have silenced the source by now.
    m_driver.Wait(1);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Volume(), 1);

    const AudioSource* loop = Sounds().PlaySound("clock_tick", 0, true);
    Sounds().StopAllLoopedSounds();
    EXPECT_FALSE(loop->IsPlaying());
    // The roulette was not started as a loop, so it plays on.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, AClipsLoopEndsOnTimeEvenIfItsObjectIsGone) {
    Start();
    const auto actor = engine::Object::CreateOutside("actor");
    auto& events = actor->Add<PlaySoundAnimCmd>();
    // The form is a name and a time in seconds. No time, an empty one, a word and a third part are
    // all refused, and nothing starts.
    for (const char* bad : {"clock_tick", "clock_tick|", "clock_tick|soon", "clock_tick|1|2"}) {
        events.PlayLoopedSound(bad);
        EXPECT_EQ(PlayingEffects(), 0) << bad;
    }
    // The object lives only until the end of this statement, yet its loop has to be stopped after
    // 2.5 seconds.
    engine::Object::CreateOutside("passer_by")->Add<PlaySoundAnimCmd>().PlayLoopedSound("clock_tick|2.5");
    m_driver.Wait(2.4);
    EXPECT_EQ(PlayingEffects(), 1);
    m_driver.Wait(0.2);
    EXPECT_EQ(PlayingEffects(), 0);
}

TEST_F(AudioTest, ThemesFollowEachOtherAfterASilenceAndNeverRepeat) {
    Start();
    EXPECT_FALSE(MusicSource().IsPlaying());
    ASSERT_TRUE(m_driver.WaitUntil([] { return MusicSource().IsPlaying(); }, 5.1));
    std::string previous = Music().PlayedMusicFileName();
    // Together with the next wait this brackets a silence of about five seconds after the end of
    // the tune.
    m_driver.Wait(MusicSource().Clip()->Seconds() + 4.8);
    EXPECT_FALSE(MusicSource().IsPlaying());
    m_driver.Wait(0.4);
    EXPECT_TRUE(MusicSource().IsPlaying());

    std::set<std::string> heard;
    // Starting a theme by hand 40 times must change the tune each time.
    for (int i = 0; i < 40; ++i) {
        EXPECT_NE(Music().PlayedMusicFileName(), previous);
        previous = Music().PlayedMusicFileName();
        heard.insert(previous);
        Music().StartMusic(MusicTrack::DEFAULT);
    }
    // A set is sorted, so the order here is by name and not by playing. The circus tune is not
    // among the themes.
    EXPECT_THAT(heard, testing::ElementsAre("music/theme_1", "music/theme_2", "music/theme_3"));
}

TEST_F(AudioTest, ANamedTrackTakesOverAfterAFadeUnlessItIsPlaying) {
    Start();
    Music().StartMusic(MusicTrack::DEFAULT);
    const engine::AudioClip theme = MusicSource().Clip();
    Music().StartMusic(MusicTrack::CIRCUS_START);
    m_driver.Wait(0.9);
    EXPECT_EQ(MusicSource().Clip(), theme);
    // After 0.9 of a one-second fade a tenth of the music's full 0.5 is left, and the old clip is
    // still in place.
    EXPECT_NEAR(MusicSource().Volume(), 0.05f, kFrameOfFade);
    m_driver.Wait(1.7);
    EXPECT_NE(MusicSource().Clip(), theme);

    // Asking for the track that is already playing starts no fade, so the volume stays at 0.5.
    Music().StartMusic(MusicTrack::CIRCUS_START);
    m_driver.Wait(0.5);
    EXPECT_EQ(MusicSource().Volume(), 0.5f);
}

TEST_F(AudioTest, TheMusicSwitchAndTheFadeMultiply) {
    Start({.flags = {{"music", "off"}}});
    EXPECT_EQ(MusicSource().Volume(), 0);
    Profile().SwithEnableDisableMusic();
    Music().FadeDownMusicVolume(1, 0.2f);
    m_driver.Wait(1);
    // Full volume 0.5, the switch half way up after one second, and the finished fade at 0.2
    // multiply to 0.05.
    EXPECT_NEAR(MusicSource().Volume(), 0.5f * 0.5f * 0.2f, 0.005f);

    Music().FadeUpMusicVolume(5);
    m_driver.Wait(1);
    // The switch is now fully up, and the fade has gained a fifth in one second, from 0.2 to 0.4.
    EXPECT_NEAR(MusicSource().Volume(), 0.5f * 0.4f, 0.005f);
}

}  // namespace
