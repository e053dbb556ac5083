/*
 * Opens the pause menu over a running level and checks its booster list, its top row of buttons
 * and how the level resumes or ends. pause() clicks the right panel's first button and waits for
 * the menu, and topButtons() then gives the row from left to right, so tests pick a button by
 * index. The level's field must stay inactive while the menu or a window opened from it is up.
 * Boosters and messages are read from the BusterManager and InboxManager singletons, which the
 * menu's actions and the test backend change.
 */
#include "game/hud/GPRightPanel.h"
#include "game/hud/TZGameOrbsSelector.h"
#include "state/player/InboxManager.h"
#include "state/shop/BusterManager.h"
#include "tests/hud/Screen.h"
#include "utils/Preloader.h"
#include "windows/level/TZWindowExitToMainMenu.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/shop/TZWindowTutorial.h"
#include "windows/social/PopInbox.h"

using namespace test;
using namespace testing;
using enum BusterType;

namespace {

TZGameOrbsSelector* pause(Driver& game, Level& level) {
    // Relies on the pause button being the first button found in the right panel. The extra half
    // second lets the menu settle before it is clicked.
    click(game, findAll<KXButton>(level->getRightPanel()).front());
    auto* menu = game.waitFor<TZGameOrbsSelector>();
    game.wait(0.5);
    return menu;
}

// The buttons along the top of the screen, from the left; the last one resumes.
std::vector<KXButton*> topButtons(TZGameOrbsSelector* menu) {
    std::vector<KXButton*> buttons = findAll<KXButton>(menu);
    // Booster orbs carry a tag and the top buttons do not, so dropping the tagged ones leaves the
    // row.
    std::erase_if(buttons, [](const KXButton* button) { return button->getTag() != engine::Node::kNoTag; });
    std::ranges::sort(buttons, {}, &KXButton::getPositionX);
    return buttons;
}

TEST(PauseMenu, ListsWhatIsUnlockedWithTheStartBoostersLast) {
    Driver game{seasoned({.lastLevel = 17, .boosters = {Wealth}})};
    Level level{game, kPlainLevel};
    // ElementsAre checks the order too. Wealth is missing although the profile was given it, just
    // as Additional4Lives is when it is already active in a level.
    EXPECT_THAT(TZGameOrbsSelector::getBustersList(),
                ElementsAre(AlternativeColor, Bomb, Additional4Lives, ExtraMultipliers));
}

TEST(PauseMenu, ABeginnerSeesNoBoostersAndResumes) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    TZGameOrbsSelector* menu = pause(game, level);
    EXPECT_THAT(textsIn(menu), ElementsAre(StartsWith("The game is paused")));
    EXPECT_FALSE(level.field().isActive());
    // Fatal, because the next click takes back() of this list. A signed-in player has the inbox at
    // index 3, ahead of the resume button.
    ASSERT_THAT(topButtons(menu), SizeIs(4)) << "a guest has no inbox";

    click(game, topButtons(menu).back());
    game.waitUntilGone<TZGameOrbsSelector>();
    EXPECT_TRUE(level.field().isActive());
    EXPECT_EQ(level->getLevelShoots(), kPlainLevel.shots);
}

TEST(PauseMenu, WithItsOnlyBoosterActiveItSaysWhatWouldShow) {
    Driver game{seasoned({.lastLevel = 6, .boosters = {Additional4Lives}})};
    Level level{game, kPlainLevel};
    // Confirms the premise first: the one unlocked booster is in play already, so the list is
    // empty. The text must then explain that and not promise something to unlock.
    ASSERT_THAT(TZGameOrbsSelector::getBustersList(), IsEmpty());
    EXPECT_THAT(
        textsIn(pause(game, level)),
        ElementsAre(AllOf(HasSubstr("boosters that you can use in this level"), Not(HasSubstr("unlock")))));
}

TEST(PauseMenu, ABoosterIsSelectedThenBoughtThenUsed) {
    Driver game{seasoned({.lastLevel = 14, .coins = 50000, .crystals = 500})};
    Level level{game, kPlainLevel};
    TZGameOrbsSelector* menu = pause(game, level);
    // Fetches the item anew on each call, so the checks see its present state.
    const auto bomb = [] { return BusterManager::getInstance()->getItem(Bomb); };

    click(game, findButton(menu, Bomb));
    game.wait(1);
    EXPECT_FALSE(bomb().isActive()) << "even the first orb must be tapped twice";

    click(game, findButton(menu, Bomb));
    game.waitForText("Use");
    game.wait(1);
    game.tapText("Use");
    game.waitUntilGone<TZGameOrbsSelector>();
    EXPECT_TRUE(level.field().getCurrentBubble()->hasBuster(Bomb));
    EXPECT_TRUE(level.field().isActive());

    menu = pause(game, level);
    EXPECT_THAT(textsIn(menu), Contains("You can't use this right now."));
    // Two taps would use a selected booster, but the loaded bubble still carries a Bomb, so the
    // remaining use must not be spent.
    click(game, findButton(menu, Bomb));
    click(game, findButton(menu, Bomb));
    EXPECT_EQ(bomb().getCount(), 1);

    level.load(BubbleColor::Blue);
    // The orb is still selected from the taps above, so one tap is enough once a new bubble is
    // loaded.
    click(game, findButton(menu, Bomb));
    game.waitUntilGone<TZGameOrbsSelector>();
    EXPECT_THAT(textsIn(pause(game, level)), Contains("Already used in this level."));
}

TEST(PauseMenu, TheLevelStaysPausedUnderEveryWindowThatItOpens) {
    Driver game{seasoned({.lastLevel = 20, .signedIn = true})};
    Level level{game, kPlainLevel};
    TZGameOrbsSelector* menu = pause(game, level);

    // The order matches the top buttons from the left, as the loop uses one index for both.
    // Signing in is what puts the inbox at index 3.
    const std::type_info* windows[] = {&typeid(TZWindowExitToMainMenu), &typeid(TZWindowSettingsTabs),
                                       &typeid(TZWindowTutorial), &typeid(PopInbox)};
    for (std::size_t index = 0; index < std::size(windows); ++index) {
        SCOPED_TRACE(nameOf(*windows[index]));
        click(game, topButtons(menu).at(index));
        game.wait(0.5);
        const KXDialog& top = *KXDialog::getTopDialog();
        // typeid on a reference gives the dialog's actual class, so a window derived from the
        // expected one would not pass.
        EXPECT_EQ(typeid(top), *windows[index]);
        // The menu is hidden while the window is up, not closed, so pressing back returns to it
        // and the level stays paused.
        EXPECT_FALSE(menu->isVisible());

        game.pressBack();
        game.waitFor<TZGameOrbsSelector>();
        EXPECT_FALSE(level.field().isActive());
    }
    game.pressBack();
    game.waitUntil([&] { return level.field().isActive(); });
}

TEST(PauseMenu, LeavingIsAskedFirstAndLosesTheLevel) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    TZGameOrbsSelector* menu = pause(game, level);

    click(game, topButtons(menu).front());
    game.tapText("Stay");
    game.waitFor<TZGameOrbsSelector>();
    EXPECT_EQ(level->getMessage(), GPMessage::None);

    click(game, topButtons(menu).front());
    game.tapText("Leave");
    // Staying left the message at None; Left appears only after the choice is confirmed, so it is
    // waited for.
    game.waitUntil([&] { return level->getMessage() == GPMessage::Left; });
    EXPECT_FALSE(menu->getIsOpen());
}

TEST(PauseMenu, SigningOutLeavesTheLevel) {
    Driver game{seasoned()};
    Level level{game, kPlainLevel};
    click(game, topButtons(pause(game, level)).at(1));
    // Hands the settings window's result over directly, so the test covers how the level reacts to
    // a sign-out and not the sign-out itself.
    game.waitFor<TZWindowSettingsTabs>()->closeWith(TZWindowSettingsTabs::Result::SignedOut);
    game.waitFor<Preloader>();
}

TEST(PauseMenu, TheInboxButtonCountsWhatArrives) {
    Driver game{seasoned({.signedIn = true})};
    Level level{game, kPlainLevel};
    KXButton* inbox = topButtons(pause(game, level)).at(3);
    const int before = InboxManager::getInstance()->getMessageCount();

    game.backend().books().deliver({.from = "77", .to = currentAccount(), .type = "life", .value = 1});
    // The delivery reaches only the backend, so the manager has to fetch it. The answer may take a
    // while, hence the wait for the count to grow.
    InboxManager::getInstance()->fetch();
    game.waitUntil([&] { return InboxManager::getInstance()->getMessageCount() > before; });
    // Compares with the manager's current count instead of before + 1, and on the button taken
    // earlier, so the open menu must have updated it in place.
    EXPECT_THAT(textsIn(inbox), ElementsAre(std::to_string(InboxManager::getInstance()->getMessageCount())));
}

} // namespace
