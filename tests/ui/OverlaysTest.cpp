/*
 * Checks the three overlays that live beside the scene: the proxy that posts notifications around
 * its nodes, the on-screen log and the profiler. The log is followed through its whole life, from
 * lines added in one run to the file read back in the next, and through the game's moves to the
 * background and back. Its newest line stands at the front of the list, so the expected lists read
 * backwards in time.
 */
#include "app/AppNotifications.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/Stage.h"
#include "ui/KXDirectorNotificationNodeProxy.h"
#include "ui/KXLogScreen.h"
#include "ui/KXProfiler.h"

using namespace engine;
using testing::ElementsAre;
using Overlays = test::Stage;

TEST_F(Overlays, TheProxyPostsAroundItsNodesAndKeepsWhatIsQueuedMeanwhile) {
    struct Visitor : Node {
        void visit() override { events.emplace_back("visit"); }
        std::vector<std::string> events;
    };
    using Mode = KXDirectorNotificationNodeProxy::Mode;
    auto* proxy = KXDirectorNotificationNodeProxy::sharedDirectorNotificationNodeProxy();
    const auto visitor = makeRef<Visitor>();
    for (const std::string name : {"before", "after", "later"}) {
        // The name is captured by value because the loop variable is gone by the time the
        // notification arrives.
        NotificationCenter::getInstance().addObserver(visitor.get(), name, [&, name] {
            visitor->events.push_back(name);
            if (name == "before") {
                proxy->addNotification("later", nullptr, Mode::Update, false);
            }
        });
    }
    proxy->addChild(visitor, Mode::Update);
    // Queued first yet delivered last: the final flag decides whether a notification goes out
    // ahead of the nodes or behind them, not the order of queuing.
    proxy->addNotification("after", nullptr, Mode::Update, false);
    proxy->addNotification("before", nullptr, Mode::Update, true);
    game.step(2);
    proxy->removeChild(visitor);
    game.step();
    // Each notification is delivered once. The one added while "before" was being posted waits for
    // the next frame, and after the node's removal no third visit follows.
    EXPECT_THAT(visitor->events, ElementsAre("before", "visit", "after", "visit", "later"));
}

TEST_F(Overlays, TheLogKeepsItsLastLinesAcrossRunsUntilItIsReset) {
    KXLogScreen* log = KXLogScreen::sharedLogScreen();
    // The log is still off, so this line is dropped and does not appear among those read back
    // later.
    log->addLine("unheard");
    log->setEnabled(true);
    for (int line = 1; line <= 70; ++line) {
        log->addLine("line %d", line);
    }
    // Ends the first run: the next call for the log creates a new one, which has to take its lines
    // from the file.
    KXLogScreen::Release();

    log = KXLogScreen::sharedLogScreen();
    log->setEnabled(true);
    ASSERT_EQ(log->getLines().size(), 64u);
    // Of 70 lines the last 64 are kept, 7 to 70, with the oldest at the back. Lines read from the
    // file still carry their line ends.
    EXPECT_EQ(log->getLines().back(), "line 7\r\n");
    // Shown without its line end, on one row like a line of this run.
    const float rowHeight = game.waitForText("line 70")->getContentSize().height;
    EXPECT_FALSE(game.findText("line 50"));
    game.tapText("S");
    EXPECT_TRUE(game.findText("line 50"));

    game.tapText("R");
    EXPECT_FALSE(game.findText("line 70"));
    // Resetting empties the file as well, or the old lines would return with the next run.
    EXPECT_EQ(Files::read(Files::writablePath() + "kxlog.log"), "");
    log->addLine("now");
    EXPECT_EQ(game.waitForText("now")->getContentSize().height, rowHeight);
    log->addLine("%s", std::string(20000, 'x').c_str());
    EXPECT_EQ(log->getLines().front().size(), KXLogScreen::kMaxLineLength);
    game.tapText("X");
    EXPECT_FALSE(game.findTag(KXLogScreen::kOverlayTag));
}

TEST_F(Overlays, TheLogReadsThePreviousRunInPiecesThatKeepTheLineEnds) {
    const std::string longest(KXLogScreen::kMaxLineLength, 'x');
    const std::string longer(20000, 'y');
    test::writeFile(Files::writablePath() + "kxlog.log", "short\r\n" + longest + "\r\n" + longer + "\r\nend");
    KXLogScreen* log = KXLogScreen::sharedLogScreen();
    log->setEnabled(true);
    const std::string rest = longer.substr(KXLogScreen::kMaxLineLength) + "\r\n";
    // The file is read in pieces of at most kMaxLineLength characters. The longest line fills one
    // piece exactly, so its line end becomes a piece of its own; the longer line is split in two,
    // and the second part takes the line end with it.
    EXPECT_THAT(log->getLines(), ElementsAre("end", rest, longer.substr(0, KXLogScreen::kMaxLineLength),
                                             "\r\n", longest, "short\r\n"));
}

TEST_F(Overlays, TheLogComesBackWithTheForeground) {
    KXLogScreen::sharedLogScreen()->setEnabled(true);
    // Either notification brings the log back. The wait at the top of each round also confirms the
    // return from the round before.
    for (const char* foreground : {kEventComeToForeground, kNotificationComeToForeground}) {
        game.waitForText("X");
        NotificationCenter::getInstance().post(kEventComeToBackground);
        game.wait(2);
        EXPECT_FALSE(game.findTag(KXLogScreen::kOverlayTag));
        NotificationCenter::getInstance().post(foreground);
    }
    game.waitForText("X");

    // Closing does not forget that the log was on when the game left; only leaving again while it is off
    // does.
    KXLogScreen* log = KXLogScreen::sharedLogScreen();
    game.tapText("X");
    // While the log is closed but still due to return, it goes on collecting lines.
    log->addLine("kept while closed");
    EXPECT_THAT(log->getLines(), ElementsAre("kept while closed"));
    NotificationCenter::getInstance().post(kNotificationComeToForeground);
    EXPECT_TRUE(log->getIsEnabled());

    game.waitForText("X");
    game.tapText("X");
    // Leaving with the log closed records it as off, so the return does not reopen it and further
    // lines are dropped.
    NotificationCenter::getInstance().post(kEventComeToBackground);
    NotificationCenter::getInstance().post(kEventComeToForeground);
    EXPECT_FALSE(log->getIsEnabled());
    log->addLine("unheard");
    EXPECT_THAT(log->getLines(), ElementsAre("kept while closed"));
}

TEST_F(Overlays, TheProfilerPlotsATimerAboveTheScene) {
    KXProfiler* profiler = KXProfiler::sharedProfiler();
    profiler->drawEnabled = true;
    for (int frame = 0; frame < 10; ++frame) {
        profiler->startTimer("frame", {0, 1, 0, 1});
        // Stepping the clock by a fixed 12 milliseconds makes the plotted height the same on every
        // run, so that a single pixel can be checked.
        Clock::step(std::chrono::milliseconds{12});
        profiler->stopTimer("frame");
        // Stopping a timer that was never started must not disturb the one being plotted.
        profiler->stopTimer("never started");
        game.draw();
    }
    EXPECT_THAT(game.pixel({100, 2 * (20 + 60)}), test::HasColor({0, 255, 0}));
}
