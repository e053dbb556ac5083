/*
 * Plays tutorial steps inside a simulated game and checks what they point at, how a tap or the
 * skip button ends them, and what state they leave the level in. Most tests build a level with a
 * list of steps, let awaitStep run the game until the wanted step takes taps, tap or skip, and
 * then run on until the level is in its Playing state. That order matters: a tap sent before a
 * step is waiting does not count. The hole in the tutorial's cover is measured in its own
 * coordinates, and the shot count shows whether a tap went through to the launcher.
 */
#include "backend/storage/UserProfile.h"
#include "game/field/GPCursor.h"
#include "game/tutorial/GPTutorial.h"
#include "game/tutorial/GPTutorialHand.h"
#include "game/tutorial/Steps.h"
#include "state/GState.h"
#include "tests/hud/Screen.h"
#include "tests/support/LessonLevels.h"
#include "utils/LevelData.h"
#include "utils/Localization.h"
#include "windows/level/TZWindowGameMessageBox.h"
#include "windows/level/TZWindowLevelEnd.h"

using namespace test;
using namespace testing;

namespace {

// Waits until the step can be tapped away.
GPTutorial* awaitStep(Driver& game, unsigned id) {
    // The id is checked along with the state, because the step before may still be up when the
    // next one is awaited. The tutorial is looked up on each pass, so one that does not exist yet
    // is simply waited for.
    game.waitUntil([&] {
        const GPTutorial* tutorial = game.find<GPTutorial>();
        return tutorial && tutorial->getTutorialId() == id &&
               tutorial->getStepState() == TutorialStepState::WAITING;
    });
    return game.find<GPTutorial>();
}

// The point is given as fractions of the window, so it holds for any window size. Nothing here
// checks that a step is waiting; call awaitStep first when the tap is meant to count.
void tapAnywhere(Driver& game) {
    game.tap(engine::winSize().at(0.5f, 0.7f));
}

// Relies on the skip button being the first button found under the tutorial. The tutorial must be
// up and hold a button, since front() needs a list that is not empty.
void skip(Driver& game) {
    click(game, findAll<KXButton>(game.find<GPTutorial>()).front());
}

// Borrows the layout of the match lesson and replaces only its steps. These are ids joined by
// colons: "84:1:9" runs 84, then 1, then 9.
Level playWithSteps(Driver& game, const std::string& steps) {
    LevelSketch sketch = lessonLevel(lesson::kMatch).sketch();
    sketch.tutorials = steps;
    return Level{game, sketch};
}

// The hole is an ellipse.
bool isInHole(const GPTutorial& tutorial, engine::Vec2 point) {
    // Converting the point to the hole's own space undoes the sprite's scale, so a plain circle
    // test with half the width as radius covers the stretched ellipse on screen.
    const engine::Sprite& hole = *tutorial.getHole();
    const engine::Size size = hole.getContentSize();
    return glm::distance(hole.convertToNodeSpace(point), size.center()) < size.width / 2;
}

// These two end a level, and have tests of their own.
bool endsLevel(const LessonLevel& lesson) {
    return lesson.step == lesson::kFirstLevelDone || lesson.step == lesson::kLifeLost;
}

TEST(Tutorial, EveryStepShowsItsSubjectAndHandsTheLevelBack) {
    Driver game{seasoned()};
    for (const LessonLevel& lesson : lessonLevels()) {
        if (endsLevel(lesson)) {
            continue;
        }
        SCOPED_TRACE(lesson.step);
        Level level = lesson.play(game);
        // Counted before the closing tap, so that a tap which also fired a bubble would show as a
        // difference at the end.
        const int shots = level->getLevelShoots();
        const GPTutorial* tutorial = awaitStep(game, lesson.step);
        // Long enough for every demonstration to go round once.
        level.wait(11);
        EXPECT_THAT(game.texts(), Contains("Tap to continue"));
        for (const CellTile cell : lesson.cells) {
            const CellTile at = lesson.locate(cell);
            EXPECT_TRUE(isInHole(*tutorial, level.at(at.column, at.row).getWorldPoint()));
        }

        tapAnywhere(game);
        level.playUntil([&] { return level->hasState(GPState::Playing); });
        EXPECT_EQ(game.find<GPTutorial>(), nullptr);
        EXPECT_EQ(level->getLevelShoots(), shots);
    }
}

TEST(Tutorial, EveryStepCanBeSkippedAndLeavesTheFieldAsItWas) {
    Driver game{seasoned()};
    for (const LessonLevel& lesson : lessonLevels()) {
        if (endsLevel(lesson)) {
            continue;
        }
        SCOPED_TRACE(lesson.step);
        Level level = lesson.play(game);
        // Taken while the step is still up, to be compared with the field after the skip.
        const Rows rows = level.rows();
        skip(game);
        level.playUntil([&] { return level->hasState(GPState::Playing); });
        EXPECT_EQ(level.rows(), rows);
        EXPECT_FALSE(level.field().getCursor()->showLocked);
        for (const CellTile cell : lesson.cells) {
            const CellTile at = lesson.locate(cell);
            EXPECT_TRUE(level.at(at.column, at.row).hasState(StateId::Idle));
        }
    }
}

TEST(Tutorial, AStepOnAnEmptyCellShowsNoHoleAndLeavesTheEmptyCellsAlone) {
    Driver game{seasoned()};
    // The step's own cell and some of those that it marks hold nothing.
    const LessonLevel lessons[]{
        {lesson::kGhosts, 7, ".", {{7, -9}, {8, -9}}},
        {lesson::kShields, 8, ".", {{2, -8}, {3, -8}}},
    };
    for (const LessonLevel& lesson : lessons) {
        SCOPED_TRACE(lesson.step);
        Level level = lesson.play(game);
        const GPTutorial* tutorial = awaitStep(game, lesson.step);
        const engine::Sprite& hole = *tutorial->getHole();
        // A hole at the origin with no scale in either direction covers nothing, which is how a
        // step without a subject appears.
        EXPECT_EQ(hole.getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(hole.getScaleX(), 0);
        EXPECT_EQ(hole.getScaleY(), 0);
        for (const CellTile cell : lesson.cells) {
            const CellTile at = lesson.locate(cell);
            EXPECT_FALSE(level.at(at.column, at.row).hasState(StateId::Active));
        }
        tapAnywhere(game);
        level.playUntil([&] { return level->hasState(GPState::Playing); });
    }
}

TEST(Tutorial, StepsWithoutAScriptRunInTurn) {
    Driver game{seasoned()};
    std::vector<unsigned> steps;
    for (unsigned id = 1; id <= 100; ++id) {
        // Picks the ids from 1 to 100 that have a description but no lesson level, so a step given
        // a description in that range is covered without a change here.
        if (std::ranges::count(lessonLevels(), id, &LessonLevel::step) == 0 &&
            Localization::getInstance()->getTutorialsDictionary(static_cast<int>(id)).has("description")) {
            steps.push_back(id);
        }
    }
    // With an empty list the loop below would run no step and the test would pass without checking
    // anything.
    ASSERT_THAT(steps, Not(IsEmpty()));
    Level level = playWithSteps(game, fmt::to_string(fmt::join(steps, ":")));
    for (const unsigned id : steps) {
        awaitStep(game, id);
        tapAnywhere(game);
    }
    level.playUntil([&] { return level->hasState(GPState::Playing); });
}

TEST(Tutorial, TapsCountOnlyWhileTheTextShowsAndSkipEndsTheRun) {
    Driver game{seasoned()};
    Level level = playWithSteps(game, "84:1:9");
    // Comes before step 84 is waiting and must be lost. If it counted, the run could move past 84
    // and the next wait would not find it.
    tapAnywhere(game);
    // The reference keeps the tutorial alive after it has left the scene, so that its id can still
    // be read at the end.
    const engine::Ref<GPTutorial> tutorial = awaitStep(game, 84);
    tapAnywhere(game);
    // The first of the two taps ends step 84. This one arrives before step 1 takes taps; if it
    // were kept, the run could go on to step 9.
    tapAnywhere(game);
    awaitStep(game, 1);

    skip(game);
    level.playUntil([&] { return level->hasState(GPState::Playing); });
    // The id is still 1, so the skip ended the whole run and did not move on to step 9.
    EXPECT_EQ(tutorial->getTutorialId(), 1u);
    EXPECT_EQ(level->getLevelShoots(), 20);
}

TEST(Tutorial, OverTheMapItClosesInOnItsRectangleAndReportsOnce) {
    Driver game{seasoned()};
    int reports = 0;
    GPTutorial* tutorial = game.show(GPTutorial::create({600, 300, 100, 60}));
    tutorial->runTutorial(73);
    tutorial->setTarget([&](engine::Node* sender) {
        // By the time the target is called, the tutorial must already be off its parent.
        EXPECT_EQ(sender->getParent(), nullptr);
        ++reports;
    });
    const engine::Sprite& hole = *tutorial->getHole();
    // The scale at which the hole's picture measures 100 by 60. A picture 200 wide, for example,
    // would need 0.5 across.
    const engine::Vec2 finalScale =
        engine::Vec2{100, 60} / engine::Vec2{hole.getContentSize().width, hole.getContentSize().height};
    // Partway through the closing in, the hole must still be more than twice its final size;
    // awaitStep then runs the game until it has settled.
    game.wait(0.4);
    EXPECT_GT(hole.getScaleX(), 2 * finalScale.x);
    EXPECT_GT(hole.getScaleY(), 2 * finalScale.y);
    awaitStep(game, 73);
    EXPECT_FLOAT_EQ(hole.getScaleX(), finalScale.x);
    EXPECT_FLOAT_EQ(hole.getScaleY(), finalScale.y);
    // The rectangle's first two numbers act as its centre. With half sizes of 50 and 30, a point
    // 45 to the side is inside and one 35 above is outside.
    EXPECT_TRUE(isInHole(*tutorial, {645, 300}));
    EXPECT_FALSE(isInHole(*tutorial, {600, 335}));

    // Three attempts to end the same step, one right after the other, may bring only one report.
    tapAnywhere(game);
    skip(game);
    tapAnywhere(game);
    game.wait(1);
    EXPECT_EQ(reports, 1);
}

TEST(Tutorial, TheHandReallySwapsAndAims) {
    Driver game{seasoned()};
    Level level = playWithSteps(game, "33:67");
    // The loaded and the next bubble differ in colour, so the swap made by the hand shows as blue
    // turning to red.
    level.load(BubbleColor::Blue);
    level->setNextBubbleColor(BubbleColor::Red);
    // Set before the hand takes over, so that the last lines can tell whether the player's own way
    // of aiming was given back.
    level.field().getTouchController()->setMovement(GPMovement::Rotate);
    level.wait(4);
    EXPECT_EQ(level.field().getCurrBubbleColor(), BubbleColor::Red);

    tapAnywhere(game);
    awaitStep(game, lesson::kAimAbove);
    level.wait(3);
    const engine::Vec2 toHand =
        game.find<GPTutorialHand>()->getPosition() - level->getNodeWorldRect(GPNodeId::Launcher).origin;
    // With x passed first, atan2 measures the angle from straight up, and 90 is added because the
    // cursor counts straight up as 90. A hand directly above gives 90, and one as far right as it
    // is up gives 135.
    EXPECT_NEAR(level.field().getCursorDegree(), 90 + glm::degrees(std::atan2(toHand.x, toHand.y)), 10);

    // The step ends while the hand is pressing.
    tapAnywhere(game);
    level.playUntil([&] { return level->hasState(GPState::Playing); });
    EXPECT_EQ(level.field().getTouchController()->getMovement(), GPMovement::Rotate);
    // The hand's pressing aims but must not fire, so the count is untouched.
    EXPECT_EQ(level->getLevelShoots(), 20);
}

TEST(Tutorial, TheGridComesDownToAHitBubbleAboveTheField) {
    Driver game{seasoned()};
    // A shaft leads up to a pandora that is out of view.
    Rows rows(16, "1");
    // Row 1 has the pandora in column 7 and nothing in columns 1 to 6, and the 14 rows below it
    // hold a single bubble in column 0. A shot straight up therefore meets the pandora first.
    rows[0] = "1122331122331122";
    rows[1] = "1......7";
    Level level{game, {.rows = rows}};
    level.wait(3);
    const float restingHeight = level.grid().getPositionY();
    vyr::UserProfile::getInstance()->put_Internal("tut_pandora_hit", true);
    // Held by reference, so each later call for its world point follows the grid as it moves.
    const Bubble& pandora = level.at(7, 1);
    // If the pandora were in view from the start, finding it in view later would not prove that
    // the grid came down.
    ASSERT_GT(pandora.getWorldPoint().y, engine::winSize().height);

    level.shoot();
    const GPTutorial* tutorial = awaitStep(game, lesson::kPandoraHit);
    EXPECT_LT(pandora.getWorldPoint().y, engine::winSize().height);
    EXPECT_TRUE(isInHole(*tutorial, pandora.getWorldPoint()));

    tapAnywhere(game);
    level.wait(2);
    EXPECT_TRUE(level->hasState(GPState::Playing));
    EXPECT_NEAR(level.grid().getPositionY(), restingHeight, 1);
}

TEST(Tutorial, TheFirstLostLifeIsExplainedBeforeOneEndWindow) {
    Driver game{seasoned({.lastLevel = 1, .fields = {{"HelpIsShowLostLife", "0"}}})};
    Level level{game, kMainMapId, 2};
    // The level may open with a tutorial of its own, which has to be gone before the message
    // brings up the one under test.
    if (level->hasState(GPState::Tutorial)) {
        skip(game);
        level.playUntil([&] { return level->hasState(GPState::Playing); });
    }
    level->showMessage(GPMessage::Left);
    const GPTutorial* tutorial = awaitStep(game, lesson::kLifeLost);
    EXPECT_TRUE(isInHole(*tutorial, level->getNodeWorldRect(GPNodeId::Lives).origin));

    skip(game);
    // Taps after the skip must not bring up a second end window or count the loss twice.
    tapAnywhere(game);
    tapAnywhere(game);
    game.wait(3);
    EXPECT_THAT(game.findAll<TZWindowLevelEnd>(), SizeIs(1));
    EXPECT_EQ(GState::getInstance()->getPlayData()->lossStreak, 1);
    EXPECT_EQ(game.find<GPTutorial>(), nullptr);
}

TEST(Tutorial, TheFirstLevelPlaysThroughToTheWin) {
    Driver game{seasoned()};
    Level level{game, kMainMapId, 0};
    // The two shots at the end rely on the layout that goes with this lesson.
    ASSERT_THAT(level->getLevel()->getTutorials(), Contains(lesson::kMatch));
    for (const unsigned id : level->getLevel()->getTutorials()) {
        awaitStep(game, id);
        tapAnywhere(game);
    }
    level.playUntil([&] { return level->hasState(GPState::Playing); });
    level.wait(2);

    // The three blue bubbles of the lesson, and then the green ones that hold the pandora.
    for (const BubbleColor color : {BubbleColor::Blue, BubbleColor::Green}) {
        // Setting the colour by hand makes the outcome independent of what the launcher would have
        // offered.
        level.load(color);
        game.tap(level.at(8, 4).getWorldPoint());
        level.wait(2);
    }
    awaitStep(game, lesson::kFirstLevelDone);
    tapAnywhere(game);
    game.waitFor<TZWindowGameMessageBox>();
    EXPECT_EQ(level->getMessage(), GPMessage::Won);
}

} // namespace
