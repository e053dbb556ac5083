/*
 * Stages a level with its display, the windows that open over it and the tutorial lessons. Most
 * screens start from playAWhile, which brings one fixed level to a mid-game score, and then open a
 * window or trigger an effect on top. The lessons are not written into the table: they are listed
 * in a loop while the program starts, one screen for each entry of lessonLevels.
 */
#include "backend/storage/UserProfile.h"
#include "game/hud/TZGameOrbsSelector.h"
#include "game/tutorial/Steps.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "tests/support/LessonLevels.h"
#include "tools/gallery/Gallery.h"
#include "utils/Localization.h"
#include "windows/level/PopGameResume.h"
#include "windows/level/PopHitPandora.h"
#include "windows/level/TZWindowExitApplication.h"
#include "windows/level/TZWindowExitToMainMenu.h"
#include "windows/level/TZWindowGameMessageBox.h"

#include <fmt/format.h>

using namespace test;
using enum BusterType;

namespace {

const LevelSketch kLevel{.rows = {"1122334455112233", "1223344551122331", "227334475511.723",
                                  "2334455112..3344", ".34455.1122..445", "..455...122...5", "...5.....2"},
                         .shots = 24,
                         .keyScores = "6000:14000:25000"};

const Setup kVeteran = seasoned({.lastLevel = 160,
                                 .coins = 12450,
                                 .crystals = 38,
                                 .lives = 3,
                                 .boosters = {Detonator, BubblesScroll, Bomb, Lightning, FireBall, Rewind},
                                 .signedIn = true});

// Listed directly as a screen too, where the returned Level is dropped. The level stays on display
// without it, as showPreview also relies on.
Level playAWhile(Driver& game) {
    Level level{game, kLevel};
    // 8240 lies between the first two key scores, 6000 and 14000, so one threshold is passed and
    // the next is still ahead.
    level->addLevelScore(8240);
    level.field().setMultiplier(6, false);
    level.wait(3);
    return level;
}

void showShout(Driver& game) {
    UserProfile::getInstance()->addUnlimitedLivesTime(5400);
    Level level = playAWhile(game);
    level.field().addMultiplier(4, true);
    // Takes the score from 8240 to 14240, just past the second key score of 14000.
    level->addLevelScore(6000);
    level.wait(0.6);
}

void showPreview(Driver& game) {
    playAWhile(game);
    BusterManager::getInstance()->useNow(BubblesScroll, true);
    game.wait(2.5);
}

// Shows the window over a level.
template <typename Create>
auto over(Create create, double seconds = 2.5) {
    return [=](Driver& game) {
        playAWhile(game);
        create()->open();
        game.wait(seconds);
    };
}

void showBoosterForSale(Driver& game) {
    over (&TZGameOrbsSelector::create)(game);
    // The selector's entries are found by tag, the booster's enum value. SpectrumBall is not among
    // the boosters kVeteran owns, so tapping it leads to the purchase.
    game.tap(game.findTag(static_cast<int>(SpectrumBall))->convertToWorldSpace({0, 0}));
    game.wait(0.5);
}

const gallery::Screens screens{
    {"hud", playAWhile, kVeteran},
    {"hud-beginner", playAWhile, seasoned()},
    {"hud-shout", showShout, kVeteran},
    {"hud-preview", showPreview, kVeteran},
    {"hud-pause", over(&TZGameOrbsSelector::create), kVeteran},
    {"hud-pause-buy", showBoosterForSale, kVeteran},
    {"hud-pause-empty", over(&TZGameOrbsSelector::create), seasoned()},
    {"hud-hit-pandora", over([] { return PopHitPandora::create(1, {}); }), kVeteran},
    {"hud-resume", over([] { return PopGameResume::create({}); }), kVeteran},
    {"hud-exit-level", over([] { return TZWindowExitToMainMenu::create({}); }), kVeteran},
    {"hud-exit-game", over([] { return TZWindowExitApplication::create(); }), kVeteran},
    {"hud-won", over([] {
         // Read inside the lambda, so the text is looked up when the screen is shown and not while
         // the table is being built at startup.
         const std::string text = Localization::getInstance()->getPopupDictionary("popup_end_level")["good"];
         return TZWindowGameMessageBox::create(text, 3, {});
     }),
     kVeteran},
};

// Three steps point at the bubble that something has just happened to.
void showLesson(Driver& game, const LessonLevel& lesson) {
    if (lesson.step == lesson::kMultiplierBubble) {
        Level level{game, lesson.sketch()};
        level.wait(3);
        vyr::UserProfile::getInstance()->put_Internal("tut_multiplier", true);
        // Ends when the level leaves the Playing state, so it relies on the added multipliers to
        // bring that change about.
        while (level->hasState(GPState::Playing)) {
            level.grid().addMultiplier();
        }
    } else if (lesson.step == lesson::kLastHit || lesson.step == lesson::kPandoraHit) {
        vyr::UserProfile::getInstance()->put_Internal("tut_pandora_hit", true);
        Level level{game, {.rows = {"1122331122331122", "2233112233112233", "3311223.7.223311"}}};
        level.wait(3);
        // The last-hit lesson shoots at 110 and is then requested by name below. The Pandora
        // lesson shoots at 88.5 and gets no such request, so it has to come from the shot itself.
        level.shoot(BubbleColor::Red, lesson.step == lesson::kLastHit ? 110 : 88.5f);
        if (lesson.step == lesson::kLastHit) {
            level->showTutorial(lesson.step);
        }
    } else {
        lesson.play(game);
    }
    // Shared by all three branches, so each lesson gets the same time to play out.
    game.wait(7.8);
}

// The value is never of interest. It gives the loop an initialiser to run in, before main.
const bool tutorialsAreListed = [] {
    for (const LessonLevel& lesson : lessonLevels()) {
        // Holds a reference to the lesson, so the list behind lessonLevels must live as long as
        // the screens do.
        const auto show = [&lesson](Driver& game) { showLesson(game, lesson); };
        // Constructing the temporary is what lists the screen, so it need not be kept. Step 7
        // becomes tutorial-007.
        gallery::Screens{{fmt::format("tutorial-{:03}", lesson.step), show, seasoned({.lastLevel = 8})}};
    }
    return true;
}();

} // namespace
