// How the window of a lost butterfly stage writes its message.

#include "dialogs/Kit.h"
#include "state/events/ButterflyChallenge.h"
#include "tests/support/Measure.h"
#include "tests/support/Player.h"
#include "ui/KXLabelTTF.h"
#include "windows/events/PopButterflyLose.h"

#include <gmock/gmock.h>

namespace test {
namespace {

TEST(ButterflyStageLost, WritesItsMessageInWhiteOnItsPlate) {
    Driver game{returning({.lastLevel = 40})};
    PopButterflyLose::create(ButterflyChallenge::getInstance()->getMapId(), 2)->open();
    // Gives the window time to open before its text is looked up.
    game.wait(1);
    // The label is found by the same dictionary entry that the window shows, so a new wording does
    // not break the test. A text that is missing, or drawn by another kind of node, ends in null.
    auto* message =
        dynamic_cast<KXLabelTTF*>(game.findText(kit::popupTexts("pop_butterfly_lose")["message"]));
    ASSERT_NE(message, nullptr);

    EXPECT_EQ(letteringOf(*message), (Lettering{40, engine::kWhite, engine::kBlack}));
}

} // namespace
} // namespace test
