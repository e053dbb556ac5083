// Where the map's and the windows' parts stand, how large they are and which lies over which, read from the
// nodes themselves: the numbers of their layouts, which a glance at a screenshot would not catch.
#include "dialogs/Kit.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "map/ButterflyButton.h"
#include "map/DailyEventButton.h"
#include "map/MainMap.h"
#include "map/MapChest.h"
#include "map/MapIntro.h"
#include "map/MenuBottomBar.h"
#include "state/GState.h"
#include "state/events/AdventureManager.h"
#include "state/events/ButterflyChallenge.h"
#include "state/player/UserProfile.h"
#include "tests/map/World.h"
#include "tests/support/Events.h"
#include "windows/adventure/AdventureSelector.h"
#include "windows/adventure/TZAdventureDesc.h"
#include "windows/adventure/TZWindowAdventureFinish.h"
#include "windows/adventure/TZWindowAdventuresSelectorNew.h"
#include "windows/level/TZWindowLevelBegin.h"

using namespace test;
using namespace testing;

namespace {

// The one label below the node that says this.
KXLabelTTF* labelSaying(engine::Node* root, const std::string& text) {
    // Labels that are not shown count as well, so a match does not mean that the player can see
    // the text.
    const auto labels = findAll<KXLabelTTF>(root, Hidden::Included);
    const auto found = std::ranges::find(labels, text, &KXLabelTTF::getString);
    if (found == labels.end()) {
        throw std::runtime_error("no label says " + text);
    }
    return *found;
}

// The first sprite below the node, shown or not, that shows this picture file or sheet frame.
engine::Node* pictureOf(engine::Node* root, const std::string& name) {
    // The name may belong to a loaded file or to a frame of a loaded sheet, so both caches are
    // asked. The null checks below matter: without them, a sprite that has no frame would match a
    // name that was not found.
    const engine::Texture* file = engine::TextureCache::getInstance().find(name);
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().find(name);
    for (engine::Sprite* sprite : findAll<engine::Sprite>(root, Hidden::Included)) {
        if ((file && sprite->getTexture() == file) || (frame && sprite->getFrame() == frame)) {
            return sprite;
        }
    }
    throw std::runtime_error("no picture " + name);
}

// The map scales to the screen whatever the content scale, so its chest has pictures of both sizes.
class MapChestAtScale : public TestWithParam<desktop::FrameSize> {};

TEST_P(MapChestAtScale, StandsUnscaledAndCountsDownInItsBox) {
    test::Setup setup = inWorld({.lastLevel = 196});
    // The size has to be in the setup before the driver is made from it, since the game starts
    // with that setup.
    setup.size = GetParam();
    Driver game{setup};
    enterMap(game);
    auto* chest = game.find<MapChest>();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->getScale(), 1);
    // The expected sizes are the same for both screen sizes, so a picture whose size in points
    // followed the content scale would fail in one of the two runs.
    const struct {
        engine::Node* picture;
        engine::Size points;
    } pictures[] = {
        {chest, {100, 105}},
        {pictureOf(chest, "ui/timer_ribbon.png"), {145, 52}},
    };
    for (const auto& [picture, points] : pictures) {
        EXPECT_EQ(picture->getContentSize(), points) << describe(picture);
    }
    const auto labels = findAll<KXLabelTTF>(chest);
    ASSERT_THAT(labels, SizeIs(1));
    EXPECT_EQ(labels[0]->getDimensions(), kit::size(300, 50));
    // Unlike the pictures, the font size is expected to grow with the content scale, before
    // Fonts::getSize adjusts it.
    EXPECT_EQ(labels[0]->getFontSize(), Fonts::getSize(30 * engine::contentScale()));
}

INSTANTIATE_TEST_SUITE_P(ContentScales, MapChestAtScale,
                         Values(desktop::FrameSize{1024, 600}, desktop::FrameSize{1280, 720}));

TEST(MenuBottomBar, TheLivesShowThroughTheGlass) {
    Driver game{inWorld({.lives = 2, .events = false})};
    MenuBottomBar* bar = enterMap(game)->getMenuBottomBar();
    engine::Node* glass = bar->getLivesIcon()->getParent();
    // The glass lies at 2 and everything behind it at 1, so it is drawn last, over the number and
    // the signs.
    const struct {
        engine::Node* node;
        int z;
    } cases[] = {
        {pictureOf(glass, "bottom_bar/lifes_glass.png"), 2},
        {labelSaying(glass, "2"), 1},
        {findAll<KXLabelTTF>(glass).back(), 1},
        {pictureOf(glass, "bottom_bar/lifes_infinity.png"), 1},
    };
    for (const auto& [node, z] : cases) {
        EXPECT_EQ(node->getZOrder(), z) << describe(node);
    }
}

TEST(MenuBottomBar, EndsTheCurrenciesAQuarterIntoTheCorner) {
    Driver game{inWorld({.coins = 12400, .crystals = 64, .events = false})};
    MenuBottomBar* bar = enterMap(game)->getMenuBottomBar();
    // The lives icon hangs in the glass and the glass in the corner, hence two steps up.
    engine::Node* corner = bar->getLivesIcon()->getParent()->getParent();
    for (const char* amount : {"64", "12400"}) {
        KXLabelTTF* label = labelSaying(corner, amount);
        // The position below is relative to the parent, so it can be compared with the corner's
        // width only if the corner is that parent.
        ASSERT_EQ(label->getParent(), corner);
        // Position plus half the width gives the right end of the label's box, not of the digits
        // drawn in it. In a corner 400 wide, that end has to stand at 100.
        const float rightEdge = label->getPositionX() + label->getDimensions().width / 2;
        EXPECT_NEAR(rightEdge, 0.25f * corner->getContentSize().width, 0.01f) << amount;
    }
}

TEST(SideButtons, ShowTheirCountdownsOnTheMapItself) {
    // The map is not entered: the buttons are created on their own and only their nodes are read.
    Driver game{inWorld({.events = false})};
    for (engine::Node* button :
         std::initializer_list<engine::Node*>{DailyEventButton::create(), ButterflyButton::create()}) {
        EXPECT_THAT(findAll<engine::NineSlice>(button), IsEmpty()) << "a plate";
        EXPECT_THAT(findAll<KXLabelTTF>(button), SizeIs(1));
    }
}

TEST(MapIntro, WritesItsTitlesOverTheLandscapeItself) {
    Driver game{inWorld({})};
    game.showScene(MapIntro::scene());
    game.wait(2.5);
    EXPECT_THAT(picturesIn(game.scene(), "Menu/intro_shade.png"), IsEmpty());
}

TEST(LevelBegin, WritesTheTargetAtItsOwnSize) {
    // A target of seven digits makes a long line, which is the case where a label might be shrunk
    // to fit.
    Driver game{inWorld({.lastLevel = 3, .pointsPerLevel = 1234567})};
    auto* window = opened(game, TZWindowLevelBegin::create(3));
    KXLabelTTF* target = labelSaying(window, "Target: 1234567");
    // The two sizes are equal only if the text is shown without being scaled down.
    EXPECT_EQ(target->getShownSize(), target->getContentSize());
}

// Goes from the map through the adventure selector into the coral adventure's own map.
TZWindowAdventuresSelectorNew* openCoralShore(Driver& game) {
    enterMap(game);
    AdventureSelector::create()->open();
    game.wait(1);
    const auto tiles = game.findAll<TZAdventureDesc>();
    const auto tile = std::ranges::find(tiles, kCoralShore.mapId, &TZAdventureDesc::getMapId);
    if (tile == tiles.end()) {
        ADD_FAILURE() << "the selector shows no coral adventure";
        // ADD_FAILURE records the failure but does not stop the test, so a caller that uses the
        // map has to check for null.
        return nullptr;
    }
    game.tap(*tile);
    return game.waitFor<TZWindowAdventuresSelectorNew>();
}

TEST(AdventureFinish, HangsEachMessageFromTheTopOfItsBox) {
    Driver game{inWorld({.lastLevel = 40})};
    // Only the trip through the tile matters here, because it downloads the adventure that the
    // window is then created for.
    openCoralShore(game);

    auto* window =
        TZWindowAdventureFinish::create(AdventureManager::getInstance()->getAdventure(kCoralShore.name));
    for (const KXLabelTTF* message : findAll<KXLabelTTF>(window->getContentLayer())) {
        // Only labels placed directly on the content layer are messages to check. Empty ones, and
        // those nested deeper, such as in a button, are passed over.
        if (message->getString().empty() || message->getParent() != window->getContentLayer()) {
            continue;
        }
        EXPECT_EQ(message->getDimensions(), kit::size(700, 50)) << message->getString();
        EXPECT_EQ(message->getVerticalAlignment(), engine::VAlign::Top) << message->getString();
    }
}

TEST(AdventureMap, SetsTheInboxButtonInAndItsCountOverItsBackground) {
    Driver game{inWorld({.lastLevel = 40, .signedIn = true})};
    auto* map = openCoralShore(game);
    ASSERT_NE(map, nullptr);

    engine::Node* plate = pictureOf(map, "Dialogs/AdventuresSelector/inbox_count_background.png");
    EXPECT_EQ(plate->getZOrder(), 1);
    const auto labels = findAll<KXLabelTTF>(plate->getParent(), Hidden::Included);
    // Exactly one label shares the plate's parent, so it must be the count, and its order of 2
    // puts it over the plate's 1.
    ASSERT_THAT(labels, SizeIs(1));
    EXPECT_EQ(labels[0]->getZOrder(), 2);

    // In from the right edge by 0.7 of its width.
    const engine::Node* button = plate->getParent()->getParent();
    // The cast guards the two steps up from the plate: if the nesting changes, the test stops here
    // instead of measuring some other node.
    ASSERT_TRUE(dynamic_cast<const KXButton*>(button));
    // Measured between two points in world space, so that scaling of the button or its parents is
    // included.
    const float halfWidth = (button->convertToWorldSpace({button->getContentSize().width, 0}) -
                             button->convertToWorldSpace({0, 0}))
                                .x /
                            2;
    // The whole width is two halves, so 0.7 of it is 1.4 halves. For a button 100 wide, the half
    // is 50, the gap to the screen's right edge is 70 and the centre stands 120 from that edge.
    EXPECT_NEAR(centerOf(*button).x + halfWidth, engine::winSize().width - 1.4f * halfWidth, 0.5f);
}

} // namespace
