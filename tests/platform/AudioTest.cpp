/*
 * Plays a generated tone through the shared Audio instance and judges the result by the file that
 * SDL's disk driver writes. Each test first picks a driver through open, which sets the
 * environment before the device is opened, and then polls, since playback runs on its own time.
 * The control checks are shared by the tests with and without a device, so both must answer alike.
 */
#include "engine/audio/Audio.h"

#include "engine/platform/Files.h"
#include "engine/platform/MissingAssets.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;
using engine::Audio;

// SDL's "disk" driver writes what a sound card would play into a file.
class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // A tenth of a second of a square wave.
        std::string samples;
        // lame takes raw input as 16-bit samples at 44100 Hz unless told otherwise, so a period of
        // 200 bytes is 100 samples, and 44 of them make 4400 samples. Both bytes of a sample are
        // equal, which makes the byte order irrelevant.
        for (int period = 0; period < 44; ++period) {
            samples += std::string(100, '\x30') + std::string(100, '\xd0');
        }
        test::writeFile(folder / "tone.raw", samples);
        test::Process encoder{
            {{"lame", "--quiet", "-r", "-m", "m", folder / "tone.raw", folder / "tone.mp3"}}};
        ASSERT_EQ(encoder.wait(), 0);
        engine::Files::setAssetRoot(folder.path().string());
        setenv("SDL_DISKAUDIOFILE", (folder / "heard.raw").c_str(), 1);
    }

    // The instance outlives the test, so the device is closed here, before the folder holding its
    // output goes away.
    void TearDown() override { audio.closeDevice(); }

    bool open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        return audio.openDevice();
    }

    bool heardAnything() const {
        // Silence is written as zero bytes, so a single other byte proves sound.
        return test::readFile(folder / "heard.raw").find_first_not_of('\0') != std::string::npos;
    }

    static bool eventually(const std::function<bool()>& condition) {
        // Gives up after 6000 waits of 10 ms, about a minute; a condition that holds earlier ends
        // the wait at once.
        for (int tries = 0; tries < 6000 && !condition(); ++tries) {
            std::this_thread::sleep_for(10ms);
        }
        return condition();
    }

    void expectMusicToFollowItsControls() {
        audio.playMusic("tone.mp3", true);
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying());
        audio.pauseMusic();
        audio.stopMusic();
        // Resuming after a stop must not revive the music, even though it was paused when it was
        // stopped.
        audio.resumeMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
    }

    test::TempFolder folder;
    Audio& audio = Audio::instance();
};

TEST_F(AudioTest, AnEffectIsHeard) {
    ASSERT_TRUE(open("disk"));
    EXPECT_FALSE(heardAnything());
    audio.playEffect("tone.mp3");
    EXPECT_TRUE(eventually([this] { return heardAnything(); }));
}

TEST_F(AudioTest, MusicIsHeardAtItsVolumeAndEndsUnlessItLoops) {
    // A volume below the range must act as silence. This part runs first because the output file
    // would keep any earlier sound.
    audio.setMusicVolume(-1);
    ASSERT_TRUE(open("disk"));
    audio.playMusic("tone.mp3", false);
    EXPECT_TRUE(eventually([this] { return !audio.isMusicPlaying(); }));
    EXPECT_FALSE(heardAnything());

    audio.setMusicVolume(3);
    EXPECT_EQ(audio.getMusicVolume(), 1);
    audio.playMusic("tone.mp3", true);
    EXPECT_TRUE(eventually([this] { return heardAnything(); }));
    expectMusicToFollowItsControls();
}

TEST_F(AudioTest, BehavesTheSameWithoutADevice) {
    ASSERT_FALSE(open("no-such-driver"));
    expectMusicToFollowItsControls();
}

TEST_F(AudioTest, AnAbsentFileIsReportedAndADamagedOneIsSilent) {
    ASSERT_TRUE(open("disk"));
    std::vector<std::string> missing;
    // The listener refers to a local list, so it has to be removed before the test returns.
    engine::setMissingAssetListener(
        [&](engine::AssetKind, std::string_view name) { missing.emplace_back(name); });
    // This file exists, so it must not appear among the missing names.
    test::writeFile(folder / "damaged.mp3", "not a sound");

    audio.playEffect("damaged.mp3");
    audio.playMusic("damaged.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.preloadEffect("a.mp3");
    audio.playEffect("b.mp3");
    audio.playMusic("c.mp3", true);

    EXPECT_THAT(missing, testing::ElementsAre("a.mp3", "b.mp3", "c.mp3"));
    engine::setMissingAssetListener(nullptr);
}

} // namespace
