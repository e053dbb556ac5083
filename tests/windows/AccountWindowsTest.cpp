// Where the account windows put their parts, and in what lettering.

#include "tests/support/Measure.h"
#include "tests/support/Pictures.h"
#include "tests/support/Player.h"
#include "ui/KXButton.h"
#include "ui/KXLabelTTF.h"
#include "windows/account/PopSignIn.h"

#include <gmock/gmock.h>

namespace test {
namespace {

TEST(SignInChoice, ThePanelsButtonSaysNothingOverItsPicture) {
    Driver game{returning({})};
    PopSignIn::create()->open();
    game.wait(1);
    const std::vector<engine::Node*> pictures = picturesIn(game.scene(), "popup/sso/bt_sign_in_fb.png");
    ASSERT_FALSE(pictures.empty());
    auto* button = dynamic_cast<KXButton*>(pictures.front()->getParent());
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getTextLabel(), nullptr);

    // An empty text is drawn as one space.
    EXPECT_EQ(button->getTextLabel()->getString().find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(letteringOf(*button->getTextLabel()), (Lettering{46, engine::kWhite, {0, 9, 30}}));
}

} // namespace
} // namespace test
