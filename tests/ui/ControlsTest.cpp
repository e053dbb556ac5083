/*
 * Drives buttons, a checkbox, a slider and tabs with simulated touches, and checks their state and
 * how often they call back. Most controls get a counting callback, and takeCalls gives the calls
 * since it was last asked, so each expectation covers just the steps before it.
 */
#include "tests/ui/Stage.h"
#include "ui/CustomButton.h"
#include "ui/KXCheckbox.h"
#include "ui/KXSlider.h"
#include "ui/KXTabButtons.h"

using namespace engine;
using Controls = test::Stage;

TEST_F(Controls, AButtonFiresOnlyForTouchesWithinItsAreasAndGuards) {
    struct Case {
        const char* what;
        Vec2 down;
        Vec2 up;
        int fires;
        bool guard = false;
        bool strict = false;
    };
    // Offsets are from the middle of a 400 by 100 button, so its edges lie at 200 and 50. A press
    // counts up to 10 points below the bottom edge, but not above the top one. A release may be
    // farther out: 320 across still counts and 340 does not.
    const Case cases[] = {
        {"a little below", {0, -55}, {0, -55}, 1},
        {"too far below", {0, -65}, {0, -65}, 0},
        {"a little above", {0, 55}, {0, 55}, 0},
        {"on the top edge", {0, 50}, {0, 50}, 1},
        {"on the bottom edge", {0, -60}, {0, -60}, 1},
        {"on a side edge", {-200, 0}, {-200, 0}, 1},
        {"released on the corner that still counts", {0, 0}, {320, -96}, 1},
        {"slid aside", {0, 0}, {280, 0}, 1},
        {"slid off", {0, 0}, {340, 0}, 0},
        {"guarded, short", {-100, 0}, {200, 0}, 1, true},
        {"guarded, long", {-190, 0}, {300, 0}, 0, true},
        {"strict, still", {0, 0}, {15, 0}, 1, true, true},
        {"strict, moved", {0, 0}, {25, 0}, 0, true, true},
        {"strict counts only when guarded", {0, 0}, {100, 0}, 1, false, true},
    };
    auto* button = show(KXButton::create(Size{400, 100}, counting()));
    // One button serves all the cases, so each must leave it unpressed and the count taken.
    for (const Case& c : cases) {
        button->dragGuard = c.guard;
        button->strictDragGuard = c.strict;
        game.drag(kMiddle + c.down, kMiddle + c.up);
        EXPECT_EQ(takeCalls(), c.fires) << c.what;
        EXPECT_FALSE(button->isPressed()) << c.what;
    }
}

TEST_F(Controls, ACancelledTouchClicksButADisabledOrHiddenButtonDoesNot) {
    auto* button = show(kit::button(kit::kGreen, {350, 85}, {"Go", 40}, counting()));
    game.press(kMiddle);
    game.cancelTouch();
    EXPECT_EQ(takeCalls(), 1);

    game.press(kMiddle);
    // Disabling comes in the middle of a touch, so the release that follows must not click. The
    // button is enabled again before it is hidden, so that the second tap tests hiding alone.
    button->setEnabled(false);
    game.release();
    button->setEnabled(true);
    button->setVisible(false);
    game.tap(kMiddle);
    EXPECT_EQ(takeCalls(), 0);
}

TEST_F(Controls, AButtonComesUpAgainAfterASecondFingerElsewhere) {
    auto* button = show(kit::button(kit::kGreen, {350, 85}, {"Go", 40}, counting()));
    game.press(kMiddle);
    game.step(10);
    EXPECT_EQ(button->getTextLabel()->getOpacity(), 128);
    // The second finger goes down and up while the first still holds the button, and this must not
    // leave it looking pressed.
    game.press({10, 10}, 1);
    game.release(1);
    game.release();
    game.step(10);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(button->getTextLabel()->getOpacity(), 255);
}

TEST_F(Controls, AButtonWithoutPicturesIsALabelledHitArea) {
    show(KXButton::create("", "", Size{200, 50}, "Terms", Fonts::DEFAULT, 20, counting()));
    game.tapText("Terms");
    EXPECT_EQ(takeCalls(), 1);
}

TEST_F(Controls, ACheckboxTogglesOnATapButNotOnASwipe) {
    auto* box = show(KXCheckbox::create("Dialogs/Interface/checkboxNormal.png",
                                        "Dialogs/Interface/checkboxSelected.png", counting()));
    box->setAnchorPoint(anchor::kBottomLeft);
    box->setScale(4);
    game.tap(box);
    EXPECT_EQ(takeCalls(), 1);
    // The swipe crosses the box for 80 points around the middle. It must neither call back nor
    // undo the tap, so the box is still checked.
    game.drag(kMiddle - Vec2{40, 0}, kMiddle + Vec2{40, 0});
    EXPECT_EQ(takeCalls(), 0);
    EXPECT_TRUE(box->checked);
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    auto* slider = show(KXSlider::create("Dialogs/Settings/slider_background.png",
                                         "Dialogs/Settings/slider_foreground.png",
                                         "Dialogs/Settings/slider_slider.png", counting()));
    // The knob's way is three quarters of the slider's width. A tap a quarter of that way right of
    // the middle gives 0.5 + 0.25 = 0.75.
    const float travel = slider->getContentSize().width * 0.75f;
    game.tap(kMiddle + Vec2{travel / 4, 0});
    EXPECT_NEAR(slider->getValue(), 0.75f, 0.01f);
    EXPECT_EQ(takeCalls(), 1);

    game.drag(kMiddle, {1270, 360});
    EXPECT_EQ(slider->getValue(), 1);
    EXPECT_GT(takeCalls(), 1);

    // A value out of range that is set from code is not held at the nearer end: 1.5 gives 0.
    // Setting it does not call back either.
    slider->setValue(1.5f);
    EXPECT_EQ(slider->getValue(), 0);
    EXPECT_EQ(takeCalls(), 0);
}

TEST_F(Controls, TabsReportEachChangeOnce) {
    std::vector<int> reported;
    KXTabButtons* tabs = kit::addTabs(show(kit::group()), {"One", "Two", "Three"},
                                      [&](Node* strip) { reported.push_back(strip->getTag()); });
    EXPECT_EQ(tabs->getSelectedTag(), 2);
    tabs->setSelectedByTag(2);
    tabs->setSelectedByTag(9);
    game.tapText("Two");
    game.tapText("Three");
    game.tapText("One");
    // Two calls and three taps came before, yet just three reports may arrive, in this order. A
    // repeated report, or one for tag 9, would break the match.
    EXPECT_THAT(reported, testing::ElementsAre(2, 3, 1));
}

TEST_F(Controls, ACustomButtonFollowsTheFirstFingerInAndOut) {
    auto* button =
        CustomButton::create(kit::kGreen.normal, "", {200, 100}, CustomButton::ButtonsType::SlicedFile);
    // This callback receives the button, so it raises the count that takeCalls reads by itself.
    button->setCallback([this](CustomButton*) { ++calls; });
    Node* holder = show(kit::group());
    holder->addChild(button);
    // The position is read once the button hangs in its holder, since a global position depends on
    // the parents.
    const Vec2 centre = button->getGlobalPosition();

    game.press(centre);
    // The finger may stray well beyond the button before it counts as outside: 190 points still
    // hold it pressed and 210 do not. Coming back to 100 presses it again, so the release clicks.
    game.moveTo(centre + Vec2{190, 0});
    game.wait(0.6);
    EXPECT_NEAR(button->getNodePressedlState()->getScale(), 0.95f, 0.001f);
    EXPECT_EQ(button->getNodeOverlay()->getParent(), button->getNodePressedlState());
    game.moveTo(centre + Vec2{210, 0});
    EXPECT_FALSE(button->getNodePressedlState()->isVisible());
    game.moveTo(centre + Vec2{100, 0});
    game.release();
    EXPECT_EQ(takeCalls(), 1);

    // Three attempts share the zero at the end: a second finger's tap while the first rests
    // elsewhere, a 30 point drag with the distance check on, and a tap while the parent is hidden.
    game.press({5, 5});
    game.press(centre, 1);
    game.release(1);
    game.release();
    button->checkTouchDistance = true;
    game.drag(centre, centre + Vec2{30, 0});
    holder->setVisible(false);
    game.tap(centre);
    EXPECT_EQ(takeCalls(), 0);
}
