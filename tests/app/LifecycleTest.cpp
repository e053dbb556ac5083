/*
 * Follows the game from its launch through the background and back to its end, with Driver playing
 * the device around it. Tests that need a second run, or a game that has already ended, put each
 * run in a phase, and the settings file carries the state from one to the next. The run that might
 * never end gets a Process of its own, so that the test can time it from outside.
 */
#include "app/AppNotifications.h"
#include "app/AppStartup.h"
#include "desktop/shell/AlarmService.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "engine/render/ColorLayer.h"
#include "splash/SplashScreen.h"
#include "state/GState.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Driver.h"
#include "tests/support/Process.h"
#include "tests/support/SlowDisk.h"
#include "tests/support/TempFolder.h"
#include "utils/FileWriter.h"
#include "utils/GSettings.h"
#include "utils/Preloader.h"
#include "utils/TZSound.h"

#include <thread>

using namespace test;
using testing::Pair;

namespace {

struct Screen {
    desktop::FrameSize size;
    float contentScale;
    bool tablet;
};

using ScreenTest = testing::TestWithParam<Screen>;

// Matches an alarm that many days ahead, so 3 asks for 3 * 86400 = 259200 seconds. The text must
// hold a space, which an empty text or a single word does not.
auto isDueInDays(int days) {
    using Alarm = desktop::AlarmService::Alarm;
    return testing::AllOf(testing::Field(&Alarm::delaySeconds, days * 86400),
                          testing::Field(&Alarm::text, testing::HasSubstr(" ")));
}

} // namespace

TEST_P(ScreenTest, DecidesTheArtAndWhetherThisIsATablet) {
    const auto [size, contentScale, tablet] = GetParam();
    Driver game{{.size = size}};

    EXPECT_EQ(engine::contentScale(), contentScale);
    EXPECT_EQ(GState::getInstance()->isIPad(), tablet);
    // Value turns the matcher into a bool, so this fails both when the folder is missing at scale
    // 1 and when it is searched at scale 2.
    EXPECT_EQ(
        testing::Value(engine::Files::searchPaths(), testing::Contains(testing::EndsWith("NonRetina/"))),
        contentScale == 1);
}

// The last two screens lie close to the tablet limit on either side: 1024 / 768 is about 1.33 and
// counts as a tablet, 1080 / 800 is 1.35 and does not, though both have a content scale of 2.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenTest,
                         testing::Values(Screen{{1200, 700}, 1, false}, Screen{{1024, 768}, 2, true},
                                         Screen{{1080, 800}, 2, false}));

TEST(LaunchTest, GoesThroughTheLoaderToTheStartScreen) {
    Driver game;
    game.waitFor<Preloader>();
    game.waitFor<SplashScreen>();
}

TEST(LaunchTest, TheNextRunStartsWithTheSavedVolumes) {
    phase([] {
        Driver game;
        EXPECT_TRUE(GSettings::isFirstLoad());
        GSettings::setMusicVolume(0.25f);
    });
    phase([] {
        Driver game;
        EXPECT_FALSE(GSettings::isFirstLoad());
        // The first run changed the music volume alone, so the effects volume must still come out
        // at 0.7.
        EXPECT_FLOAT_EQ(TZSound::getInstance()->getMusicVolume(), 0.25f);
        EXPECT_FLOAT_EQ(TZSound::getInstance()->getEffectsVolume(), 0.7f);
    });
}

TEST(LaunchTest, AnActionIsTakenUpAtLaunchOrAtOnce) {
    auto* startup = AppStartup::getInstance();
    // No game runs yet, so the action is kept until the Driver's launch takes it and leaves the
    // string empty.
    startup->setAction("early");
    EXPECT_EQ(startup->getAction(), "early");

    Driver game;
    EXPECT_EQ(startup->getAction(), "");
    // With the game running the action is taken within the call, so there is nothing left to read
    // back.
    startup->setAction("late");
    EXPECT_EQ(startup->getAction(), "");
}

TEST(BackgroundTest, EveryReturnRenewsTheFourRemindersEvenBeforeAnySceneRuns) {
    Driver game;
    // Drops what the launch recorded, so that the calls counted below come from the trip to the
    // background and back.
    game.clearRecords();
    game.enterBackground();
    game.enterForeground();

    for (const char* method : {"removeAlarm", "scheduleAlarm"}) {
        EXPECT_GE(game.javaCalls(method).size(), 4) << method;
    }
    // Other alarms may stand beside these four, but each of the four needs its own name and delay.
    EXPECT_THAT(game.shell().service<desktop::AlarmService>().alarms(),
                testing::IsSupersetOf(
                    {Pair("reminder1day", isDueInDays(1)), Pair("reminder3day", isDueInDays(3)),
                     Pair("reminder5day", isDueInDays(5)), Pair("reminder10day", isDueInDays(10))}));
}

TEST(BackgroundTest, TellsTheGameInOrderAndStandsStillMeanwhile) {
    Driver game{{.boot = Boot::BlankScene}};
    const std::vector<std::string> names{kNotificationComeToBackground, kNotificationGamePause,
                                         kNotificationHardwarePause,    kNotificationGameResume,
                                         kNotificationComeToForeground, kNotificationHardwareResume};
    std::vector<std::string> heard;
    const auto observer = engine::makeRef<engine::Object>();
    for (const auto& name : names) {
        engine::NotificationCenter::getInstance().addObserver(observer.get(), name,
                                                              [&, name] { heard.push_back(name); });
    }
    bool moved = false;
    // Due after 0.1 seconds, while the background below lasts a whole second of frames, so a scene
    // that went on running would have moved.
    game.scene()->runAfter(0.1f, [&] { moved = true; });

    game.enterBackground();
    game.step(Driver::kFramesPerSecond);
    EXPECT_FALSE(moved);
    game.enterForeground();
    game.waitUntil([&] { return moved; });
    // Compares the whole list, so a notification that is missing, repeated or out of turn fails
    // the test.
    EXPECT_EQ(heard, names);
}

// The system may end a game in the background without a word, and an ended game writes nothing more.
TEST(BackgroundTest, WhatWasSavedIsOnTheDiskWhenTheGameGoesAwayOrEnds) {
    const std::filesystem::path settings = dataFolder() / "tz-config/gsetting.bin";
    phase([&] {
        // Made before the game and so destroyed after it, which keeps the disk slow for the writes
        // of the shutdown too.
        const SlowDisk disk;
        {
            Driver game;
            GSettings::setMusicVolume(0.25f);
            game.enterBackground();
            // Read with no frame stepped in between, so the write has to be finished by the time
            // enterBackground returns.
            EXPECT_THAT(readFile(settings), testing::HasSubstr("music_volume:0.25"));
            game.enterForeground();

            // No trip to the background follows these two, so the game's destructor at the end of
            // the block has to see them written.
            GSettings::setMusicVolume(0.5f);
            GSettings::setEffectVolume(0.5f);
        }
        EXPECT_THAT(readFile(settings),
                    testing::HasSubstr("effect_volume:0.5|first_load:0|music_volume:0.5"));
    });
}

// Going to the background, the shutdown and the end of the process each wait for the writer, but on a disk
// that never answers the whole end is held up by one bound, not by one for each.
TEST(BackgroundTest, OnAHungDiskTheWholeEndWaitsForTheWriterOnce) {
    const TempFolder output;
    const std::filesystem::path ending = output / "ending";
    Process run{[&] {
                    Driver game;
                    const HungDisk disk;
                    GSettings::setMusicVolume(0.25f);
                    // Without a write that is really stuck the end would have nothing to wait for,
                    // and the time measured would prove nothing.
                    if (!disk.waitUntilHung()) {
                        return EXIT_FAILURE;
                    }
                    // Tells the parent that the launch is over, so that only the end is timed.
                    writeFile(ending, "");
                    game.enterBackground();
                    return EXIT_SUCCESS;
                },
                output / "log"};
    // Also stops when the process has ended, since one that failed early never writes the file.
    while (!std::filesystem::exists(ending) && !run.hasEnded()) {
        std::this_thread::sleep_for(std::chrono::milliseconds{10});
    }
    const auto start = std::chrono::steady_clock::now();
    // This wide limit only tells a slow end from one that never comes. It leaves room for three
    // full waits, so that repeated waits reach the last check and fail there with their own
    // message: two of them already take 2 * kFinishBound, while a single one stays below it.
    ASSERT_TRUE(run.endsWithin(3 * FileWriter::kFinishBound + std::chrono::seconds{20}))
        << "the end waits for the disk for ever";
    EXPECT_EQ(run.wait(), EXIT_SUCCESS) << readFile(output / "log");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2 * FileWriter::kFinishBound)
        << "each wait took the whole bound";
}

TEST(BackgroundTest, ThePictureComesBackFromBlackInANewContext) {
    Driver game{{.boot = Boot::BlankScene}};
    game.show(engine::ColorLayer::create(engine::kWhite));
    const engine::Vec2 center = engine::winSize().center();

    game.enterBackground();
    game.loseContext();
    game.enterForeground();
    EXPECT_THAT(game.pixel(center), HasColor(engine::kBlack));

    game.wait(1.1);
    EXPECT_THAT(game.pixel(center), HasColor(engine::kWhite));
    // Only the white layer may be left, so anything put into the scene to start from black has to
    // be gone again.
    EXPECT_EQ(game.scene()->getChildren().size(), 1);
}
