/*
 * Puts the test driver itself to the test: finding and tapping labels, reading pixels back,
 * waiting for threads and for the backend, reporting missing assets, and restarting a game. A test
 * builds a Driver with the boot mode it needs, acts through it, and then compares what the input
 * log, the picture, the clock or the server's books show. The Phases tests run their bodies
 * through phase(), whose variables do not come back, so values cross by way of files or of
 * remember and recall.
 */
#include "tests/support/Driver.h"

#include "backend/net/RestClient.h"
#include "engine/core/GameThread.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "server/Books.h"
#include "state/player/UserProfile.h"
#include "tests/desktop/InputLog.h"
#include "tests/support/Player.h"
#include "tests/support/TempFolder.h"
#include "ui/KXLabelTTF.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"

#include <gtest/gtest-spi.h>

#include <csignal>
#include <thread>

namespace {

using namespace std::chrono_literals;
using namespace engine;
using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Driver, TapsTheTopmostVisibleTextAndDrags) {
    Driver game{{.boot = Boot::Engine}};
    auto* input = game.show(make<InputLog>());
    for (const float x : {100, 200, 300}) {
        game.show(Label::create("Play", "Sans", 20))->setPosition({x, 50});
    }
    // The tap expected at x = 200 settles two things: find returns the label at 300, which was
    // shown last, and tapText then passes over that hidden label and takes the next one down
    // rather than the one at 100.
    game.find<Label>()->setVisible(false);

    game.tapText("Play");
    game.drag({0, 0}, {20, 40}, 2);

    // Two steps from 0,0 to 20,40 give moves to 10,20 and 20,40, and the end repeats the last
    // point. The drag is #0 again because the tap had ended before it.
    EXPECT_THAT(input->take(), ElementsAre("began #0 200,50", "ended #0 200,50", "began #0 0,0",
                                           "moved #0 10,20", "moved #0 20,40", "ended #0 20,40"));
}

TEST(Driver, ReadsAToolkitLabelOnceWhetherOrNotItWasDrawn) {
    Driver game{{.boot = Boot::Engine}};
    auto* label = game.show(KXLabelTTF::create("Old", "Sans", 20));
    label->setPosition({300, 200});
    EXPECT_THAT(game.texts(), ElementsAre("Old"));

    game.settlePicture();
    label->getContentSize();
    label->setString("New");

    // The toolkit label keeps an inner Label, so the text could be met twice. One element proves
    // that it is read once, and "New" that the change is seen without another settled picture.
    EXPECT_THAT(game.texts(), ElementsAre("New"));
    EXPECT_EQ(centerOf(*label), centerOf(*label->getLabel()));
}

TEST(Driver, SeesPixelsTheRightWayUpAlsoInANewContext) {
    constexpr Color kRed{255, 0, 0};
    Driver game{{.boot = Boot::Engine, .size = {800, 480}}};
    // At a scale of 1 a point is a pixel, which the coordinates in the saved picture below rely
    // on.
    EXPECT_EQ(contentScale(), 1);
    game.show(ColorLayer::create(kRed, kOpaque, {10, 20}));
    // The layer covers x 0 to 9 and y 0 to 19 from the lower left corner, so y = 19 is its top row
    // and y = 20 lies just above it.
    EXPECT_THAT(game.pixel({9, 19}), HasColor(kRed));
    EXPECT_THAT(game.pixel({9, 20}), HasColor(kBlack));

    game.loseContext();
    game.saveScreenshot(dataFolder() / "shot.png");

    const auto saved = Image::decode(readFile(dataFolder() / "shot.png"));
    ASSERT_TRUE(saved);
    // Rows of the saved picture count from the top, so the bottom row of 480 is 479. The red must
    // have been drawn again after the context was lost.
    EXPECT_THAT(saved->at(0, 479), HasColor(kRed));
    EXPECT_THAT(saved->at(799, 0), HasColor(kBlack));
}

TEST(Driver, HoldsTheGamesClockBackWhileAThreadWorks) {
    Driver game{{.boot = Boot::Headless}};
    bool done = false;
    const std::jthread worker{[&done] {
        for (const auto end = std::chrono::steady_clock::now() + 300ms;
             std::chrono::steady_clock::now() < end;) {
        }
        // The flag is set by a task on the game's thread, not by the worker, so a plain bool is
        // enough while the condition is read on that thread too.
        runOnGameThread([&done] { done = true; });
    }};

    game.waitUntil([&] { return done; });

    // The worker takes 300 ms of real time. A clock that ran on freely with the frames in the
    // meantime could pass this bound.
    EXPECT_LT(Clock::utcSeconds() - test::Setup::kUsualDate, 5);
}

TEST(Driver, AWaitForTheBackendEndsWithItsAnswersHandledAndRunsNoFrame) {
    Driver game{{.boot = Boot::BlankScene}};
    const auto serverCoins = [&] {
        return game.backend().books().number(currentAccount(), server::field::kCoins);
    };
    const std::int64_t coins = serverCoins();
    int answers = 0;
    // The signal is static and the slot refers to a local counter, so the connection has to be cut
    // before the test returns.
    sigc::connection counting = vyr::RestClient::onRequestSuccess.connect([&](auto*) { ++answers; });
    const std::uint64_t frames = Director::getInstance().getUpdateCount();

    for (const int change : {7, 5}) {
        UserProfile::getInstance()->addCoins(change, true);
    }
    game.waitForBackend();
    counting.disconnect();

    EXPECT_EQ(serverCoins(), coins + 12);
    // Other requests may succeed during the wait as well, so two answers are the least and not the
    // exact number.
    EXPECT_GE(answers, 2);
    EXPECT_EQ(Director::getInstance().getUpdateCount(), frames);
}

// A writer that a loaded machine keeps at its work: each flush holds the writer's thread busy for a while.
class BusyDisk {
public:
    explicit BusyDisk(std::chrono::milliseconds flushTime) {
        // The function outlives the constructor, so it takes the time by value. It spins instead
        // of sleeping, then does the real flush and passes on its result.
        FileWriter::setFlush([flushTime](const std::string& path) {
            for (const auto end = std::chrono::steady_clock::now() + flushTime;
                 std::chrono::steady_clock::now() < end;) {
            }
            return FileHelper::flushToDisk(path);
        });
    }
    ~BusyDisk() {
        // The writer finishes before the flush is taken out, so that queued work does not have its
        // flush changed halfway.
        FileWriter::getInstance()->finish();
        FileWriter::setFlush({});
    }
    // The flush is shared by the whole process, and a copy going out of scope would take it away
    // from the object still in use.
    BusyDisk(const BusyDisk&) = delete;
    BusyDisk& operator=(const BusyDisk&) = delete;
};

TEST(Driver, AWaitForTheBackendOutlastsAWriterThatTheMachineKeepsBusy) {
    Driver game{{.boot = Boot::BlankScene}};
    const auto serverCoins = [&] {
        return game.backend().books().number(currentAccount(), server::field::kCoins);
    };
    const std::int64_t coins = serverCoins();
    // Declared after the driver and so destroyed before it: the writer is finished while the game
    // still stands.
    const BusyDisk disk{400ms};

    {
        // The change goes out only once its queue is on the disk.
        const FileWriter::Together together;
        UserProfile::getInstance()->addCoins(7, true);
    }
    // The wait has to cover a flush of at least 400 ms and then the request that follows it.
    game.waitForBackend();

    EXPECT_EQ(serverCoins(), coins + 7);
}

TEST(Driver, AWaitForTheBackendAsksItNothing) {
    Driver game{{.boot = Boot::BlankScene}};
    // The first wait lets the traffic of the start run out, so that what is captured belongs to
    // the second wait alone.
    game.waitForBackend();
    // The client logs each token exchange that brings no token back, such as one that the backend refuses.
    testing::internal::CaptureStdout();
    game.waitForBackend();
    EXPECT_THAT(testing::internal::GetCapturedStdout(), Not(HasSubstr("RestAuth::")));
}

TEST(Driver, AWaitInVainSaysWhereItWasAndWhatIsShown) {
    Driver game{{.boot = Boot::Engine}};
    game.show(Label::create("Loading", "Sans", 20));

    EXPECT_THAT([&] { game.waitFor<ColorLayer>(0); },
                testing::ThrowsMessage<std::runtime_error>(AllOf(
                    HasSubstr("DriverTest.cpp"), HasSubstr("engine::ColorLayer"), HasSubstr("\"Loading\""))));
}

TEST(Driver, FailsOnAMissThatWasNotDeclared) {
    const auto play = [] {
        Driver game{{.boot = Boot::Engine}};
        // The pattern matches both paths but is declared for pictures, so the sound must fail and
        // the picture must not: the macro below accepts exactly one failure. The driver ends
        // inside the lambda, which keeps whatever it reports at its end within that check.
        game.expectMissing(AssetKind::Picture, "Maps/*");
        reportMissing(AssetKind::Picture, "Maps/sky.png");
        reportMissing(AssetKind::Sound, "Maps/wind.mp3");
    };
    EXPECT_NONFATAL_FAILURE(play(), "Missing sound \"Maps/wind.mp3\"");
}

TEST(Phases, ARestartFindsTheFilesTheBackendAndTheDateAsTheyWereLeft) {
    phase([] {
        Driver game{{.boot = Boot::Headless}};
        writeFile(Files::writablePath() + "progress", "level 7");
        remember("certificate", readFile(game.backend().caFile()));
        game.skipTime(1h);
        game.step(Driver::kFramesPerSecond);
    });
    EXPECT_EQ(readFile(dataFolder() / "progress"), "level 7");
    phase([] {
        Driver game{{.boot = Boot::Headless}};
        EXPECT_EQ(readFile(Files::writablePath() + "progress"), "level 7");
        EXPECT_EQ(readFile(game.backend().caFile()), recall("certificate"));
        // One hour skipped and one second of frames make 3600 + 1. The second start must add no
        // time of its own.
        EXPECT_EQ(Clock::utcSeconds(), test::Setup::kUsualDate + 3601);
    });
}

TEST(Phases, APhaseThatThrowsOrDiesFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(phase([] { throw std::runtime_error("on purpose"); }), "status 1");
    // 137 is 128 plus 9, the number of SIGKILL, whereas an exception that gets out ends in status
    // 1.
    EXPECT_NONFATAL_FAILURE(phase([] { std::raise(SIGKILL); }), "status 137");
}

} // namespace
