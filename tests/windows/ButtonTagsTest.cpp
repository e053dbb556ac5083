// The tags that buttons carry: a window's result, or what its handler reads from the button that it hears.

#include "dialogs/Kit.h"
#include "tests/support/Pictures.h"
#include "tests/support/Player.h"
#include "ui/KXButton.h"
#include "ui/KXLabelTTF.h"
#include "windows/level/PopGameResume.h"
#include "windows/level/PopHitPandora.h"
#include "windows/level/TZWindowGameMessageBox.h"
#include "windows/level/TZWindowLevelFriendItem.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/settings/TZWindowVote.h"
#include "windows/social/PopFriends.h"
#include "windows/social/PopInbox.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using Finder = std::function<engine::Node*(engine::Node* root)>;

// The returned finder keeps its own copy of the test, so it may outlive this call. It walks the
// buttons under the root, hidden ones included, and gives the first that matches, or null when
// none does. When several buttons match, the order of the search decides.
Finder buttonWhere(std::function<bool(KXButton&)> matches) {
    return [matches](engine::Node* root) -> engine::Node* {
        for (KXButton* button : findAll<KXButton>(root, Hidden::Included)) {
            if (matches(*button)) {
                return button;
            }
        }
        return nullptr;
    };
}

// A button without a text label is passed over before its string is read. The whole caption must
// be equal: a longer caption that contains the text does not match.
Finder buttonSaying(const std::string& text) {
    return buttonWhere([text](KXButton& button) {
        return button.getTextLabel() && button.getTextLabel()->getString() == text;
    });
}

// The size is worked out once, when the finder is made, and then compared for equality with each
// button's content size.
Finder buttonSized(float width, float height) {
    return buttonWhere(
        [size = kit::size(width, height)](KXButton& button) { return button.getContentSize() == size; });
}

// The one button that has no picture and no text.
const Finder hitArea = buttonWhere([](KXButton& button) { return button.getChildren().empty(); });

// Building is put off until the row's turn in the loop, so each window is created only after the
// one before it has been closed.
struct Row {
    const char* what;
    std::function<engine::Node*()> build;
    Finder find;
    int tag;
};

engine::Node* friendsRow() {
    return TZWindowLevelFriendItem::create({.name = "Ann", .userId = "a-friend", .place = 2, .score = 10});
}

TEST(ButtonTags, AreThoseThatTheWindowsGiveThem) {
    Driver game{returning({.signedIn = true})};
    const Texts vote = kit::windowTexts("vote");
    const std::vector<Row> rows{
        {"pandora's buy", [] { return PopHitPandora::create(1, {}); }, buttonSized(220, 90), 1},
        {"resume's tap area", [] { return PopGameResume::create({}); }, hitArea, 1},
        {"friend's heart", friendsRow,
         [](engine::Node* root) {
             // This finder gives a node from the list of heart pictures, the last one, so the tag
             // is read from that node and not from a button found by type. The check for an empty
             // list must come before back().
             const std::vector<engine::Node*> found =
                 picturesIn(root, "Dialogs/BeginEndLevel/button_heart.png");
             return found.empty() ? nullptr : found.back();
         },
         1},
        {"friends' request", [] { return PopFriends::create(PopFriends::Mode::AskLives); },
         buttonSaying(kit::popupTexts("pop_INVITE_FRIENDS")["button_2"]), 1},
        {"inbox's accept-all", [] { return PopInbox::create(); },
         buttonSaying(kit::popupTexts("popup_REQUESTS")["button"]), 88656},
        {"settings' OK", [] { return TZWindowSettingsTabs::create(); },
         buttonSaying(kit::windowTexts("settings")["button_ok"]), 1},
        {"rate now", [] { return TZWindowVote::create(); }, buttonSaying(vote["button_1"]), 1},
        {"rate later", [] { return TZWindowVote::create(); }, buttonSaying(vote["button_2"]), 2},
        {"never rate", [] { return TZWindowVote::create(); }, buttonSaying(vote["button_3"]), 3},
        {"message box's tap area", [] { return TZWindowGameMessageBox::create("Hooray", 30, {}); }, hitArea,
         1},
    };
    for (const Row& row : rows) {
        engine::Node* node = row.build();
        ASSERT_NE(node, nullptr) << row.what;
        // This reference lasts to the end of the loop's body, so it still holds the node through
        // the closing and the wait after it.
        const engine::Ref<engine::Node> shown{node};
        // The cast gives null for a node that is not a dialog. Such a node is shown through the
        // driver and taken off its parent afterwards, instead of being opened and closed.
        auto* window = dynamic_cast<KXDialog*>(node);
        if (window) {
            window->open();
        } else {
            game.show(node);
        }
        game.wait(1);
        const engine::Node* button = row.find(node);
        ASSERT_NE(button, nullptr) << row.what;
        EXPECT_EQ(button->getTag(), row.tag) << row.what;
        if (window) {
            window->close();
        } else {
            node->removeFromParent();
        }
        game.wait(1);
    }
}

} // namespace
} // namespace test
