/*
 * Checks dragging, gliding, clamping and clipping of the scrolling layers. The fixture fills a
 * vertical list with rows that note when the list loads and unloads them, so a string of marks
 * shows which rows it holds to be in view. Touches are driven through the game, and the result is
 * read as the distance scrolled from the top.
 */
#include "engine/render/ColorLayer.h"
#include "tests/ui/Stage.h"
#include "ui/KXLayerScrollHorizontal.h"
#include "ui/KXLayerScrollVertical.h"

using namespace engine;

namespace {

class Row : public Node, public KXLayerScrollItemProtocol {
public:
    // A row counts as visible by its origin alone, not by its area, which gives sharp changes
    // between loaded and unloaded.
    bool checkIntersect(const Rect& view) override { return view.contains(convertToWorldSpace({0, 0})); }
    void onLoad() override { loaded = true; }
    void onUnload() override { loaded = false; }

    bool loaded = false;
};

// A view of 200 by 200 points at (100, 100), onto ten rows of 100 points.
class Scroll : public test::Stage {
protected:
    Scroll() {
        for (int i = 0; i < 10; ++i) {
            rows.push_back(place(list->getContentLayer(), make<Row>(), {200, -100 - 200 * i}));
        }
        show(list, {100, 100});
    }

    std::string loadedRows() const {
        std::string marks;
        for (const Row* row : rows) {
            marks += row->loaded ? '#' : '.';
        }
        return marks;
    }

    // The content moves up as the list scrolls down, and its smallest offset is the top of the
    // list; the difference is therefore 0 at the top and grows downwards.
    float scrolled() const { return list->getContentLayer()->getPositionY() - list->minContentOffsetY(); }

    KXLayerScrollVertical* list = KXLayerScrollVertical::create({400, 400}, {400, 2000});
    std::vector<Row*> rows;
};

} // namespace

TEST_F(Scroll, ADragMovesTheContentAndGlidesOnToAStop) {
    EXPECT_EQ(loadedRows(), "##........");
    game.press({200, 120});
    game.moveTo({200, 200});
    game.moveTo({200, 220});
    EXPECT_FLOAT_EQ(scrolled(), 100);
    // The rows' origins lie 50, 150, 250 points and so on below the top. Scrolled by 100, the view
    // covers 100 to 300 and so holds the second and third.
    EXPECT_EQ(loadedRows(), ".##.......");

    game.release();
    // The last move of 20 sets the speed, and each step is 0.9 of the one before. 29 steps exceed
    // 1 and add up to 200 * (1 - 0.9^29), about 190.6, so 100 frames are ample.
    game.step(100);
    // Steps of 20, 18, 16.2 and so on, for as long as they exceed 1.
    EXPECT_NEAR(scrolled(), 100 + 190.6f, 0.1f);
    EXPECT_EQ(loadedRows(), "...##.....");
}

TEST_F(Scroll, TheContentStopsAtBothEnds) {
    game.drag({200, 280}, {200, 120});
    game.step(30);
    EXPECT_EQ(scrolled(), 0);
    // Far beyond the end: the position is clamped so that the last two rows fill the view.
    list->scrollToPosY(5000);
    EXPECT_EQ(loadedRows(), "........##");

    // Content shorter than the view leaves nothing to scroll, so even an upward drag must leave it
    // at the top.
    list->setContentLayerSize({400, 10});
    game.drag({200, 120}, {200, 280});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(Scroll, TouchBeganOutlastsTheReleaseUntilATouchIsRefused) {
    game.tap(Vec2{200, 200});
    EXPECT_TRUE(list->isTouchBegan());
    // The view ends at y = 300, so this touch is refused, and that is what clears the flag, not
    // the release before it.
    game.tap(Vec2{200, 320});
    EXPECT_FALSE(list->isTouchBegan());
    list->setEnabled(false);
    game.tap(Vec2{200, 200});
    EXPECT_FALSE(list->isTouchBegan());
}

TEST_F(Scroll, DrawingIsClippedToTheScaledView) {
    place(list->getContentLayer(), ColorLayer::create({255, 0, 0}, kOpaque, {2000, 2000}), {-1000, -2000});
    list->setScale(2);
    // At scale 2 the view covers 100 to 500 on both axes, so the clipping has to follow the scale:
    // 495 is inside, while 505 and 95 are outside.
    EXPECT_THAT(game.pixel({495, 495}), test::HasColor({255, 0, 0}));
    EXPECT_THAT(game.pixel({505, 495}), test::HasColor(kBlack));
    EXPECT_THAT(game.pixel({200, 95}), test::HasColor(kBlack));
}

TEST_F(Scroll, AHorizontalListScrollsLeftEvenWhenDisabled) {
    auto* strip = show(KXLayerScrollHorizontal::create({400, 200}, {600, 200}), {600, 100});
    strip->setEnabled(false);
    game.drag({780, 150}, {620, 150});
    // The drag covers 160 points, but a content of 300 in a view of 200 can move by no more than
    // 100.
    EXPECT_EQ(strip->getContentLayer()->getPosition(), Vec2(-100, 0));
}
