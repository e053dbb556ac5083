/*
 * Checks how a text label rebuilds, fits and outlines the inner label that it draws with. A new
 * string takes effect only when the label is next visited, or after an explicit update for a
 * manual label, so the tests draw between a change and the check. Contours come from a separate
 * pass that works through queued jobs.
 */
#include "engine/text/Label.h"

#include "tests/ui/Stage.h"
#include "ui/KXPostProcessing.h"

#include <algorithm>

using namespace engine;
using Labels = test::Stage;

TEST_F(Labels, AChangeShowsAfterTheNextVisitAndResetsTheScale) {
    auto* label = show(KXLabelTTF::create("one", Fonts::DEFAULT, 20));
    game.draw();
    const Ref<Label> first = label->getLabel();
    label->setString("one");
    label->setScale(2);
    game.draw();
    // Setting the text that is already there is no change: the inner label stays the same object
    // and the scale of 2 survives. Holding a reference to it rules out a new label at the old
    // address.
    EXPECT_EQ(label->getLabel(), first.get());
    EXPECT_EQ(label->getScale(), 2);

    label->setString("");
    game.draw();
    // An empty text is built as a single space, and this real change puts the scale back to 1.
    EXPECT_EQ(label->getLabel()->getString(), " ");
    EXPECT_EQ(label->getScale(), 1);
}

TEST_F(Labels, AManualLabelWaitsForItsUpdate) {
    auto* label = show(KXLabelTTF::create("old", Fonts::DEFAULT, 20, /*manualUpdate=*/true));
    game.draw();
    label->setString("new");
    game.draw();
    EXPECT_EQ(label->getLabel()->getString(), "old");
    label->updateTexture();
    game.draw();
    EXPECT_EQ(label->getLabel()->getString(), "new");
}

TEST_F(Labels, FittingShrinksEachAxisAndNeverGrows) {
    auto* label = KXLabelTTF::create("A rather long line", Fonts::DEFAULT, 40);
    const Size natural = label->getContentSize();
    // Each axis is scaled on its own, by at most 1: the width by 0.5, while the height, with three
    // times the room, stays as it is. Only the inner label shrinks; the outer content size remains
    // the natural one.
    label->fitTo({natural.width / 2, natural.height * 3});
    EXPECT_NEAR(label->getLabel()->getBoundingBox().size.width, natural.width / 2, 0.01f);
    EXPECT_NEAR(label->getLabel()->getBoundingBox().size.height, natural.height, 0.01f);
    EXPECT_EQ(label->getContentSize(), natural);
}

TEST_F(Labels, AHugeBoxLowersTheOverscale) {
    // With a maximum of 4096 the box is 2048 points wide, which is 4096 pixels at content scale 2
    // and so the whole limit. The overscale has to give way, not the size in points.
    const int width = Texture::getMaxSize() / 2;
    auto* label = KXLabelTTF::create("wide", Size{width, 20}, HAlign::Left, Fonts::DEFAULT, 20);
    EXPECT_NEAR(label->getContentSize().width, width, 1);
    EXPECT_FLOAT_EQ(label->getOverscale(), 0.5f);
}

TEST_F(Labels, NoContourIsDrawnUnlessAJobIsQueued) {
    struct QueuingPass : KXPostProcessing {
        using KXPostProcessing::pendingJobs;
    };
    const auto redPixels = [this] {
        // Counts the contour colour, blended edges included; the white text has too much green to
        // be counted.
        return std::ranges::count_if(game.capture().pixels, [](Rgba p) { return p.r > 150 && p.g < 80; });
    };
    auto* label = show(KXLabelTTF::create("Tezmo", Fonts::DEFAULT, 80, kWhite, {255, 0, 0}));
    label->shadowSize = 4;
    game.draw();
    KXPostProcessing::sharedPostProcessing()->update(0);
    EXPECT_EQ(redPixels(), 0);

    const auto pass = makeRef<QueuingPass>();
    pass->pendingJobs.push_back({label, KXLabelTTF::ContourMode::AddAlpha});
    pass->listenToForeground();
    pass->update(0);
    // A queued job is not drawn by the first update, only by the second.
    EXPECT_EQ(redPixels(), 0);
    pass->update(0);
    EXPECT_GT(redPixels(), 100);
}
