/*
 * Follows dialogs from opening to closing: who takes the input, when callbacks run, and what is
 * freed. The fixture lays a button as large as the screen under everything, so a tap that gets
 * through shows up as a call. Callbacks made with counting() are tallied, and takeCalls() is read
 * after an action to see how many came. As opening and closing take time, tests wait 0.6 s of game
 * time where a fade has to be over, and weak references show whether a window is gone.
 */
#include "dialogs/PopMessageBox.h"
#include "dialogs/TZDialogFullscreen.h"
#include "dialogs/TZFloatLabel.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/FadeTransition.h"
#include "state/GState.h"
#include "tests/ui/Stage.h"
#include "utils/TimeUtils.h"
#include "utils/TouchManager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Dialogs : public test::Stage {
protected:
    // Returns once the opening fade is over, so callers can tap at once. The pointer is not an
    // owning one and goes stale when the window has closed.
    TZDialogWindow* openQuestion(Callback onClosed = {}) {
        auto* window =
            TZDialogWindow::create(TZWindowType::Message, "Sure?", TZDialogButtons::Confirm, onClosed);
        window->open();
        game.wait(0.6);
        return window;
    }

    // Whether a touch gets through to a button as large as the screen, built before any dialog.
    bool sceneTakesTouches() {
        // The corner lies outside the question window, so the tap hits either what blocks the
        // screen or the button. Earlier calls must have been fetched, or the count is not 1.
        game.tap(Vec2{5, 5});
        return takeCalls() == 1;
    }

    KXButton* beneath = show(KXButton::create(winSize(), counting()));
};

} // namespace

TEST_F(Dialogs, TheResultGoesToEachCallbackInTurnAfterTheFade) {
    std::vector<std::string> events;
    NotificationCenter::getInstance().addObserver(beneath, kNotificationDialogClose,
                                                  [&] { events.emplace_back("posted"); });
    TZDialogWindow* window = openQuestion([&](Node* sender) {
        // By the time the result arrives the window has left the stage, but it still exists and
        // carries the result as its tag.
        EXPECT_FALSE(sender->isRunning());
        events.push_back("target " + std::to_string(sender->getTag()));
    });
    window->tagCallback = [&](int tag) { events.push_back("tag " + std::to_string(tag)); };
    window->closeCallback = [&] { events.emplace_back("closed"); };
    const WeakRef<Node> watched = window;

    game.tapText("OK");
    game.step(3);
    // A few frames into the fade the window no longer counts as open, though it still covers the
    // scene. The tap on its close button must not give a second result.
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 0);
    game.tap(window->getCloseButton());
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sceneTakesTouches());

    game.wait(0.6);
    // One tap on OK, tag 1, reaches the target, then tagCallback, then closeCallback, and the
    // posted notification last.
    EXPECT_THAT(events, ElementsAre("target 1", "tag 1", "closed", "posted"));
    EXPECT_FALSE(watched);
    // What is left is the button beneath, so the mask has gone too.
    EXPECT_EQ(game.scene()->getChildren().size(), 1u);
    EXPECT_TRUE(sceneTakesTouches());
}

TEST_F(Dialogs, OnlyTheTopOfAStackTakesInput) {
    std::vector<std::pair<char, int>> results;
    const auto noting = [&](char name) {
        return [&results, name](Node* sender) { results.emplace_back(name, sender->getTag()); };
    };
    openQuestion(noting('a'));
    TZDialogWindow* middle = openQuestion(noting('b'));
    openQuestion(noting('c'));
    EXPECT_FALSE(sceneTakesTouches());

    game.tapText("OK");
    game.wait(0.6);
    game.tap(middle->getCloseButton());
    game.wait(0.6);
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 1);
    KXDialog::closeTopDialog();
    // One window is left at this point, so the second call must not give it another result.
    // Closing without a choice reports -1.
    KXDialog::closeTopDialog();
    game.wait(0.6);
    EXPECT_THAT(results, ElementsAre(std::pair{'c', 1}, std::pair{'b', -1}, std::pair{'a', -1}));
}

TEST_F(Dialogs, AWindowThatRefusesToCloseStaysOnTop) {
    // Its close() does nothing, so closeTopDialog() must not take a window off the stack by
    // itself.
    struct Stubborn : TZDialogWindow {
        void close() override {}
    };
    auto* window = make<Stubborn>();
    window->initFrame({400, 300});
    window->open();
    KXDialog::closeTopDialog();
    EXPECT_EQ(KXDialog::getTopDialog(), window);
}

TEST_F(Dialogs, ADialogGoesWithItsSceneAndGivesBackItsPriority) {
    const int priority = TouchManager::getInstance()->getCurrentTouchPriority();
    const WeakRef<Node> window = openQuestion(counting());
    game.showScene();
    // Leaving with the scene is not an answer, so the callback stays silent.
    EXPECT_EQ(takeCalls(), 0);
    EXPECT_FALSE(window);
    EXPECT_EQ(KXDialog::getCountOfOpenedWindows(), 0);
    EXPECT_EQ(TouchManager::getInstance()->getCurrentTouchPriority(), priority);
}

TEST_F(Dialogs, OfThoseWaitingToOpenOnlyANoticeOutlastsItsScene) {
    const WeakRef<TZDialogWindow> window = TZDialogWindow::create(TZWindowType::Square, {});
    window->openWithDelay(1);
    PopMessageBox::create("Notice", 0)->openWithDelay(1);
    game.showScene();
    // Longer than the delay of 1 s, so both would have opened by now if both had lived on.
    game.wait(1.5);
    EXPECT_FALSE(window);
    EXPECT_TRUE(game.findText("Notice"));
}

TEST_F(Dialogs, AWindowOpenedDuringAFadeStaysOnTheNewScene) {
    game.showScene(FadeTransition::create(0.5f, Scene::create()));
    // The 0.6 s in openQuestion outlast the 0.5 s of the transition, so the checks below see the
    // new scene on its own.
    const WeakRef<TZDialogWindow> window = openQuestion(counting());
    ASSERT_TRUE(window);
    EXPECT_EQ(window->getBackMask()->getParent(), game.scene());
    game.tapText("OK");
    game.wait(0.6);
    EXPECT_EQ(takeCalls(), 1);
}

TEST_F(Dialogs, AWindowThatClosesOnEnteringTheStageIsFreed) {
    const WeakRef<TZDialogFullscreen> window = TZDialogFullscreen::create(counting());
    // The countdown is at 0 from the start, so it asks the window to close while open() is still
    // putting it on the stage.
    window->addChild(kit::countdown(
        kit::lightLabel("", 40), [] { return 0; }, window->closing(0)));
    window->open();
    // No time passes in between: the callback has run and the window is freed by the time open()
    // returns.
    EXPECT_EQ(takeCalls(), 1);
    EXPECT_FALSE(window);
}

TEST_F(Dialogs, AWindowWithoutAFrameCanBeFilledAndClosed) {
    // A bare window has no frame, so setting a title or moving the close button must do no harm,
    // and closing still reports once.
    auto* window = TZDialogWindow::create(TZWindowType::Bare, "Bare", TZDialogButtons::Confirm, counting());
    window->setTitle("Title");
    window->setCloseButtonPosition({1, 1});
    window->open();
    window->close();
    game.wait(0.6);
    EXPECT_EQ(takeCalls(), 1);
}

TEST_F(Dialogs, AWindowFitsTheScreenAndFadesEachChildFromItsOwnOpacity) {
    GState::getInstance()->setIPad(true);
    auto* window = TZDialogWindow::create(TZWindowType::Square, {});
    Node* faint = window->add(kit::shine(), {100, 50}, {.opacity = 128});
    window->open();
    // Comes to 1.62 on a screen 720 high.
    EXPECT_FLOAT_EQ(window->getScale(), 720.0f / 680 * 0.9f * 0.85f * 2);
    // Given as 100, 50 and stored as half of that.
    EXPECT_EQ(faint->getPosition(), Vec2(50, 25));
    EXPECT_EQ(faint->getOpacity(), 0);
    game.wait(0.6);
    // The fade runs from 0 to the child's own 128 and not to full opacity.
    EXPECT_EQ(faint->getOpacity(), 128);
    EXPECT_EQ(window->getBackMask()->getOpacity(), 192);
    window->setOpacity(127);
    // The child's share of the window's opacity is 128 * 127 / 255 = 63.75, cut down to 63.
    EXPECT_EQ(faint->getOpacity(), 63);
}

TEST_F(Dialogs, AFullScreenWindowLeavesAtOnceByItsCornerButton) {
    TZDialogFullscreen::create(TZFullscreenType::Shop, counting())->open();
    game.tap(Vec2{50, 720 - 60});
    // Checked without a wait: this kind of window closes with no fade.
    EXPECT_EQ(takeCalls(), 1);
    EXPECT_FALSE(game.find<TZDialogFullscreen>());
}

TEST_F(Dialogs, AMessageBoxTellsATapFromATimeout) {
    std::vector<int> tags;
    const Callback noting = [&](Node* box) { tags.push_back(box->getTag()); };
    PopMessageBox::create("Timed", 2, noting)->openWithDelay(1);
    game.wait(0.9);
    EXPECT_FALSE(game.findText("Timed"));
    // 2.9 s after the call the box has used 1 s of delay and 1.9 s of its 2 s, so it is still
    // there.
    game.wait(2);
    EXPECT_TRUE(game.findText("Timed"));
    game.waitUntilGone<PopMessageBox>(1);

    kit::showMessage("Tapped", 1, noting);
    game.tapText("Tapped");
    // Runs past the box's own second, so a timeout after the tap would show up as an extra tag.
    game.wait(2);
    kit::showMessage("Stays", 0, noting);
    // A time of 0 means no timeout, so this box adds no tag.
    game.wait(10);
    EXPECT_THAT(tags, ElementsAre(-1, PopMessageBox::kTappedTag));
}

TEST_F(Dialogs, AFloatingMessageBlocksTouchesForThreeSeconds) {
    TZFloatLabel::create("Thank you")->open();
    game.wait(2.7);
    EXPECT_FALSE(sceneTakesTouches());
    game.wait(0.4);
    EXPECT_TRUE(sceneTakesTouches());
}

TEST_F(Dialogs, ACountdownTicksOnlyOnStageAndExpiresOnce) {
    std::int64_t left = 61;
    // Held by a Ref because the label is taken off the stage and put back, and would otherwise
    // lose its last owner.
    const Ref<KXLabelTTF> label = kit::countdown(
        kit::lightLabel("", 40), [&] { return left; }, counting());
    const auto tickTo = [&](std::int64_t seconds) {
        left = seconds;
        // Stands in for the game's regular tick, on which the label reads the time left.
        TimeUtils::nsUpdate.emit();
        return label->getString();
    };
    EXPECT_EQ(show(label.get())->getString(), "01:01");
    EXPECT_EQ(tickTo(60), "01:00");
    label->removeFromParent();
    // Off the stage the label does not listen, so it keeps its old text although 30 seconds are
    // left.
    EXPECT_EQ(tickTo(30), "01:00");
    show(label.get());
    EXPECT_EQ(tickTo(-1), "00:00");
    EXPECT_EQ(tickTo(-2), "00:00");
    // Both ticks were below zero, shown as 00:00, but the end is reported once.
    EXPECT_EQ(takeCalls(), 1);
}
