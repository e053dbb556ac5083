/*
 * Checks when sounds really start, how music survives a trip to the background, and how effects
 * are preloaded over time. TZSound is driven through its own calls and through posted
 * notifications, and the engine's start signals for music and effects fill one shared list. Empty
 * files are enough for the engine to report a start.
 */
#include "app/AppNotifications.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "tests/utils/Sandbox.h"
#include "utils/TZSound.h"

#include <set>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class SoundTest : public Sandbox {
protected:
    SoundTest() {
        write("tune", "");
        write("pop", "");
        for (auto* signal : {&audio.musicStarted, &audio.effectStarted}) {
            signal->connect([this](const std::string& file) { started.push_back(file); });
        }
    }

    static void post(const char* name) { engine::NotificationCenter::getInstance().post(name); }

    engine::Audio& audio = engine::Audio::instance();
    TZSound* const sound = TZSound::getInstance();
    std::vector<std::string> started;
};

} // namespace

TEST_F(SoundTest, IsSilentBelowTheAudibleVolume) {
    // 0.05 is the lowest volume that is heard. Of the three attempts only that one starts, as the
    // last is made with effects switched off at the same volume.
    for (const float volume : {0.04f, 0.05f}) {
        sound->setEffectsVolume(volume);
        sound->playEffect("pop");
    }
    sound->setEffectsEnabled(false);
    sound->playEffect("pop");
    EXPECT_THAT(started, ElementsAre("pop"));

    sound->playMusic("tune", true);
    sound->setMusicVolume(0);
    EXPECT_FALSE(audio.isMusicPlaying());
    // The music was not forgotten at volume 0, so raising the volume is enough to bring it back.
    sound->setMusicVolume(0.5f);
    EXPECT_TRUE(audio.isMusicPlaying());
}

TEST_F(SoundTest, MusicComesBackFromTheBackgroundUnlessItWasStopped) {
    sound->playMusic("tune", true);
    post(kNotificationHardwarePause);
    EXPECT_FALSE(audio.isMusicPlaying());
    post(kNotificationHardwareResume);
    EXPECT_TRUE(audio.isMusicPlaying());

    post(kNotificationHardwarePause);
    // Stopping while in the background cancels the return. The second start in the list comes from
    // the first resume, which starts the tune again.
    sound->stopMusic();
    post(kNotificationHardwareResume);
    EXPECT_THAT(started, ElementsAre("tune", "tune"));
}

// The sandbox has none of the effects, so each one that is preloaded shows as a miss.
TEST_F(SoundTest, ScreensTakeTurnsAtPreloadingEachEffectOnce) {
    const auto showScreen = [this] {
        auto* screen = engine::Scene::create();
        engine::Director::getInstance().replaceScene(screen);
        sound->backgroundEffectsPreload(screen);
    };

    showScreen();
    // One effect is loaded about every second, so six seconds give six misses.
    step(6);
    EXPECT_THAT(misses, SizeIs(6));

    showScreen();
    // Far longer than the remaining 32 effects need. The second screen goes on where the first
    // left off, and the third finds nothing to load.
    step(60);
    showScreen();
    EXPECT_THAT(misses, SizeIs(38));
    // As many different names as misses means that no effect was asked for twice.
    EXPECT_THAT(std::set(misses.begin(), misses.end()), SizeIs(38));
}
