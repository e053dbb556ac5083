/*
 * Drives the friends and inbox windows of a running game by taps, typing and drags, and checks
 * what the windows show against what the backend's books hold. Most tests sign in and wait for the
 * demo greetings, so that later message counts start from the known kGreetings. The tests that
 * need a long list skip the sign-in and fill in the friends through a signal handler. Client and
 * server settle at different moments, so the tests wait for the server's inbox to reach an
 * expected size before they judge it. The last two suites run one body per frame size and one per
 * window.
 */
#include "backend/BackendDelegate.h"
#include "dialogs/PopMessageBox.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "server/Server.h"
#include "state/GState.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "tests/social/Social.h"
#include "tests/support/Measure.h"
#include "tests/support/Pictures.h"
#include "tests/support/Pixels.h"
#include "ui/KXCheckbox.h"
#include "ui/KXLabelTTF.h"
#include "windows/level/TZWindowLevelBegin.h"
#include "windows/level/TZWindowLevelFriendItem.h"
#include "windows/social/PopFriends.h"
#include "windows/social/PopInbox.h"

#include <fmt/format.h>

namespace {

using namespace test;
using namespace testing;
using Mode = PopFriends::Mode;
using State = PopFriendItem::State;

// The demo friends greet a sign-in with two lives, 500 coins, and requests for a life and an unlock.
constexpr int kGreetings = 5;
// These texts are looked up in the window as they stand, so they must match the wording and the
// demo friends' names exactly.
constexpr char kMayasLife[] = "Maya Torres sent you a life!";
constexpr char kAmarasRequest[] = "Amara Okafor asks you for a life.";
constexpr char kJonasCoins[] = "Jonas Berg sent you coins: 500!";

int messageCount() {
    return InboxManager::getInstance()->getMessageCount();
}

// Waits for the friends first and asks for the messages after that. The count must be exactly
// kGreetings, so a game whose inbox already holds something else would wait here in vain.
void signInAndAwaitGreetings(Driver& game) {
    GState::getInstance()->signInFacebook();
    game.waitUntil([] {
        std::vector<vyr::FriendProfile> friends;
        vyr::BackendDelegate::getFriends.emit(friends);
        return !friends.empty();
    });
    InboxManager::getInstance()->fetch();
    game.waitUntil([] { return messageCount() == kGreetings; });
}

// Reads the backend's own books, not the client's InboxManager, so a test can tell that an action
// has reached the server and not merely the window.
std::vector<server::InboxItem> serversInbox(Driver& game) {
    return game.backend().books().inbox(currentAccount());
}

// Lets the game run on before it reads, so that a change still on its way can arrive. A test that
// expects an unchanged balance depends on this wait.
std::int64_t serversCoins(Driver& game) {
    game.wait(1);
    return game.backend().books().number(currentAccount(), server::field::kCoins);
}

// Gives the window "Pal 0" and so on, in place of the stored friends.
void inventFriends(int count) {
    // The handler outlives this function, hence the copy of the count. Name and id share the
    // index, so "Pal 11" has the id "11".
    vyr::BackendDelegate::getFriends.connect([count](std::vector<vyr::FriendProfile>& friends) {
        friends.resize(count);
        for (int index = 0; index < count; ++index) {
            friends[index].setName(fmt::format("Pal {}", index));
            friends[index].setCorvexId(std::to_string(index));
        }
    });
}

// Covers rows scrolled out of sight too: with 120 friends, the checked and disabled cells add up
// to 120. A search does reduce the cells found.
std::vector<std::string> idsOfCells(Driver& game, State state) {
    std::vector<std::string> ids;
    for (const PopFriendItem* cell : game.findAll<PopFriendItem>()) {
        if (cell->getState() == state) {
            ids.push_back(cell->getData().id);
        }
    }
    return ids;
}

void tapCheckAll(Driver& game) {
    game.tap(game.find<KXCheckbox>()->convertToWorldSpace({0, 0}));
    game.wait(0.6);
}

// The tap gives the box the focus, without which the typed text would have no target; Enter ends
// the editing.
void search(Driver& game, std::string_view text) {
    game.tap(game.find<engine::KXEditBox>());
    game.type(text);
    game.pressKey(engine::EditKey::Enter);
}

// Gives the types of the selected messages, not their ids, so two messages of one type can't be
// told apart by the result.
std::vector<std::string> selectedRows(Driver& game) {
    std::vector<std::string> types;
    for (const PopInboxItem* row : game.findAll<PopInboxItem>()) {
        if (row->isSelected()) {
            types.push_back(row->getMessage().type);
        }
    }
    return types;
}

TEST(FriendsAndInbox, WriteTheFriendsNamesAndTheMessagesBlackInBlack) {
    Driver game{returning({})};
    signInAndAwaitGreetings(game);
    const engine::Color black = engine::kBlack;
    {
        const auto window = opened<PopFriends>(game, Mode::AskLives);
        // The cast yields null both for a missing text and for a label of another class, so the
        // assertion below covers both.
        const auto* name = dynamic_cast<KXLabelTTF*>(game.findText("Sam Whitlock"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(letteringOf(*name), (Lettering{27, black, black}));
        window->close();
        game.waitUntilGone<PopFriends>();
    }
    const auto window = opened<PopInbox>(game);
    const auto* message = dynamic_cast<KXLabelTTF*>(game.findText(kMayasLife));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(letteringOf(*message), (Lettering{30, black, black}));
}

TEST(Friends, ALifeIsAskedOfAFriendWhomTheSearchHidesAndThenAccepted) {
    Driver game{returning({})};
    signInAndAwaitGreetings(game);
    // Leaves room for the life that is accepted at the end: 1 becomes 2.
    UserProfile::getInstance()->setLives(1);
    const auto window = opened<PopFriends>(game, Mode::AskLives);
    choose(game, "Sam Whitlock");
    // The box keeps just "A TORRES" of this. That still finds "Maya Torres", so the search ignores
    // case and may match from the middle of a name. Sam, checked before, is now hidden but stays
    // the one who is asked.
    search(game, "A TORRES, and more");
    EXPECT_EQ(game.find<engine::KXEditBox>()->getText(), "A TORRES");
    ASSERT_THAT(game.findAll<PopFriendItem>(), SizeIs(1));
    EXPECT_TRUE(game.findText("Maya Torres"));
    choose(game, "Ask");
    EXPECT_EQ(window->getTag(), static_cast<int>(PopFriends::Result::Requested));

    // The friend's answer comes as a sixth message on the server. The client is told to fetch only
    // once it is there, or the fetch could miss it.
    game.waitUntil([&] { return serversInbox(game).size() == kGreetings + 1; });
    opened<PopInbox>(game);
    InboxManager::getInstance()->fetch();
    choose(game, "Sam Whitlock sent you a life!");
    choose(game, "Accept");
    EXPECT_EQ(UserProfile::getInstance()->getLives(), 2);
    EXPECT_FALSE(game.findText("Sam Whitlock sent you a life!"));
    game.waitUntil([&] { return serversInbox(game).size() == kGreetings; });
}

TEST(Friends, NoMoreThanFortyAreChecked) {
    Driver game{returning({})};
    inventFriends(120);
    opened<PopFriends>(game, Mode::AskLives);
    // Checked by hand first, to show that checking all counts this friend among the forty and
    // doesn't toggle him: 0 to 39 end up checked, and the other 80 are disabled.
    choose(game, "Pal 1");
    tapCheckAll(game);
    EXPECT_THAT(idsOfCells(game, State::Checked), AllOf(SizeIs(40), Contains("0"), Contains("39")));
    EXPECT_THAT(idsOfCells(game, State::Disabled), SizeIs(80));

    // Unchecking one leaves 39 and opens the limit again: the 80 disabled cells become unchecked,
    // and with Pal 0 that makes 81.
    choose(game, "Pal 0");
    EXPECT_THAT(idsOfCells(game, State::Unchecked), SizeIs(81));
    // Matches 11 and 110 to 119. Pal 11 is still checked from before, Pal 110 takes the fortieth
    // place, and Pal 111 is refused, although 38 of the checked friends are hidden.
    search(game, "pal 11");
    choose(game, "Pal 110");
    choose(game, "Pal 111");
    EXPECT_THAT(idsOfCells(game, State::Checked), ElementsAre("11", "110"));

    choose(game, "Friends");
    EXPECT_THAT(idsOfCells(game, State::Unchecked), SizeIs(120))
        << "the tab clears the search and the checks";
}

TEST(Friends, NeitherADragNorATapBelowTheListChecksAnybody) {
    Driver game{returning({})};
    inventFriends(30);
    const auto window = opened<PopFriends>(game, Mode::AskLives);
    // The eighth row is loaded, but lies under the list's lower edge.
    game.tap(centerOf(*game.findText("Pal 14")) + engine::Vec2{kit::point(100, 0)});
    game.wait(0.2);
    // Starts and ends over the list, so it must scroll the rows and not count as a tap on one.
    // That Pal 0 is gone afterwards proves that the list did move.
    game.drag(spotIn(*window, -150, -100), spotIn(*window, -150, 100));
    game.wait(1);
    EXPECT_THAT(idsOfCells(game, State::Checked), IsEmpty());
    EXPECT_FALSE(game.findText("Pal 0"));
}

TEST(Inbox, WithFullLivesALifeStaysButOneCanBeSent) {
    Driver game{returning({})};
    signInAndAwaitGreetings(game);
    const auto window = opened<PopInbox>(game);
    choose(game, kMayasLife);
    choose(game, "Accept");
    EXPECT_TRUE(game.find<PopMessageBox>());
    // Nothing is tapped here: the message goes away by itself, and the refused life must still be
    // selected and in the inbox.
    game.waitUntilGone<PopMessageBox>();
    EXPECT_THAT(selectedRows(game), ElementsAre("life"));
    EXPECT_EQ(messageCount(), kGreetings);

    game.drag(spotIn(*window, 0, -200), spotIn(*window, 0, 250));
    game.wait(1);
    choose(game, kAmarasRequest);
    choose(game, "Send");
    auto& books = game.backend().books();
    const std::string amara = books.findAccount({"fb", "100000000000003"}).value();
    // One message fewer means that the request is used up, while Maya's life, for which there is
    // no room, stays on the server.
    game.waitUntil([&] { return serversInbox(game).size() == kGreetings - 1; });
    EXPECT_THAT(books.inbox(amara), ElementsAre(Field(&server::InboxItem::type, "life")));
}

TEST(Inbox, TheSelectionOutlastsAnUpdateAndADeletedGiftGivesNothing) {
    Driver game{returning({})};
    signInAndAwaitGreetings(game);
    const std::int64_t coins = serversCoins(game);
    opened<PopInbox>(game);
    choose(game, kMayasLife);
    // Choosing a second message replaces the first choice, which is why "coins" alone is selected
    // after the update.
    choose(game, kJonasCoins);
    // Put straight into the books, so the client learns of it by the next fetch, which rebuilds
    // the list with six rows around the selection.
    game.backend().books().deliver(
        {.from = "stranger", .to = currentAccount(), .type = "crystals", .value = 2});
    InboxManager::getInstance()->fetch();
    game.waitUntil([&] { return game.findAll<PopInboxItem>().size() == kGreetings + 1; });
    EXPECT_THAT(selectedRows(game), ElementsAre("coins"));

    // Hits the control at the right of the row that deletes the message, found by its offset from
    // the parent of the text.
    game.tap(game.findText(kJonasCoins)->getParent()->convertToWorldSpace(kit::point(300, 0)));
    game.waitUntil([&] { return serversInbox(game).size() == kGreetings; });
    EXPECT_FALSE(game.findText(kJonasCoins));
    EXPECT_THAT(selectedRows(game), IsEmpty());
    EXPECT_EQ(serversCoins(game), coins);
}

TEST(Inbox, AcceptingAllLeavesTheLivesForWhichThereIsNoRoom) {
    Driver game{returning({})};
    signInAndAwaitGreetings(game);
    // Leaves room for one life, while the greetings bring two. One life is taken, and the other is
    // the single message left on the server; the coins and both requests are dealt with.
    UserProfile::getInstance()->setLives(4);
    const std::int64_t coins = serversCoins(game);
    opened<PopInbox>(game);
    choose(game, "Accept all");

    EXPECT_FALSE(game.find<PopInbox>());
    EXPECT_TRUE(game.find<PopMessageBox>());
    EXPECT_EQ(UserProfile::getInstance()->getLives(), 5);
    game.waitUntil([&] { return serversInbox(game).size() == 1; });
    EXPECT_EQ(serversInbox(game)[0].type, "life");
    EXPECT_EQ(serversCoins(game), coins + 500);
}

class InboxAtScale : public TestWithParam<desktop::FrameSize> {};

// Each sender's name stands on the picture, below the header: the picture's frame, drawn over it, hides no
// part of its letters, and the header keeps its distance.
TEST_P(InboxAtScale, WritesTheSendersNamesClearOfTheirPictures) {
    // On the screen.
    constexpr float kClearance = 3;
    // Inside a test body the bare name would find the member Setup that gtest declares in
    // testing::Test to catch a misspelt SetUp, so the type needs its namespace.
    test::Setup setup = returning({});
    setup.size = GetParam();
    Driver game{setup};
    signInAndAwaitGreetings(game);
    opened<PopInbox>(game);
    const auto rows = game.findAll<PopInboxItem>();
    ASSERT_THAT(rows, SizeIs(Ge(2)));
    engine::Node* header = picturesIn(game.scene(), "Menu/Inbox/inbox_header_bg.png").at(0);
    // The lower edge of whatever stands above the next name: the header at first, then the frame
    // of the previous row. Y grows upwards.
    float above = shownBoxOf(game, *header).minY();
    for (const auto& [row, name] : {std::pair{rows[0], "Maya Torres"}, std::pair{rows[1], "Jonas Berg"}}) {
        SCOPED_TRACE(name);
        const auto labels = findAll<KXLabelTTF>(row);
        const auto label = std::ranges::find(labels, name, &KXLabelTTF::getString);
        ASSERT_NE(label, labels.end());
        engine::Node* frame = picturesIn(row, "Menu/Inbox/inbox_avatar_frame.png").at(0);
        // The name's visible area is measured without the frame and then with it. Equal areas mean
        // that the frame covers none of the letters.
        frame->setVisible(false);
        const std::size_t whole = shownAreaOf(game, **label);
        frame->setVisible(true);
        EXPECT_EQ(shownAreaOf(game, **label), whole);
        EXPECT_GE(above - shownBoxOf(game, **label).maxY(), kClearance);
        above = shownBoxOf(game, *frame).minY();
    }
}

INSTANTIATE_TEST_SUITE_P(ContentScales, InboxAtScale,
                         Values(desktop::FrameSize{1280, 720}, desktop::FrameSize{960, 640}));

// A window that shows friends' pictures, and its rows that each show one.
struct PictureRows {
    // Ends up in the test's name, where gtest accepts letters, digits and underscores, and must
    // differ from entry to entry.
    const char* window;
    std::function<void(Driver& game)> open;
    // Called anew at each poll, so rows that are built after the window opens are found too.
    std::function<std::vector<engine::Node*>(Driver& game)> rows;
};

// Also those still hidden, such as the board before it slides out.
template <typename Row>
std::vector<engine::Node*> rowsOf(Driver& game) {
    // A vector of Row pointers doesn't convert to one of Node pointers, so the result is built
    // from the range, element by element.
    const std::vector<Row*> rows = findAll<Row>(game.scene(), Hidden::Included);
    return {rows.begin(), rows.end()};
}

// Compares texture objects, not file names. The default is looked up at each call, since it may be
// loaded only when a window needs it.
bool showsDefaultPicture(engine::Node* row) {
    const engine::Texture* avatar = engine::TextureCache::getInstance().find("avatar_default.png");
    return std::ranges::any_of(findAll<engine::Sprite>(row, Hidden::Included),
                               [&](const engine::Sprite* sprite) { return sprite->getTexture() == avatar; });
}

void openLevelWithBoard(Driver& game) {
    constexpr std::uint16_t kLevel = 2;
    // The scores are fetched before the window opens, and more than one is awaited, so that the
    // board has somebody to show besides a single entry.
    ScoreManager::getInstance()->fetchHighScores(0, kLevel, kLevel);
    game.waitUntil([] { return ScoreManager::getInstance()->getHighScore(0, kLevel, false).size() > 1; });
    TZWindowLevelBegin::create(kLevel)->open();
}

class LatePictures : public TestWithParam<PictureRows> {};

// Nobody's picture is on the disk yet: each row asks for it, shows the default meanwhile, and takes the
// picture when it arrives.
TEST_P(LatePictures, ReplaceTheDefaultInTheOpenWindow) {
    // With all keys of the level, the window aims at a friend's record.
    Driver game{returning({.lastLevel = 2})};
    signInAndAwaitGreetings(game);
    GetParam().open(game);
    bool sawDefault = false;
    game.waitUntil([&] {
        const std::vector<engine::Node*> rows = GetParam().rows(game);
        // Remembers the default once any row has shown it. Without this, rows that had their
        // pictures from the start would pass as well. The check for empty rows is needed because
        // none_of holds for an empty list.
        sawDefault = sawDefault || std::ranges::any_of(rows, showsDefaultPicture);
        return !rows.empty() && std::ranges::none_of(rows, showsDefaultPicture);
    });
    EXPECT_TRUE(sawDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LatePictures,
    Values(PictureRows{"board", openLevelWithBoard, rowsOf<TZWindowLevelFriendItem>},
           PictureRows{"target", openLevelWithBoard,
                       [](Driver& game) {
                           // This window has no row class to search for, so the parent of each
                           // frame stands in for the row: the default picture is sought among all
                           // that lies below it.
                           std::vector<engine::Node*> icons;
                           for (engine::Node* frame :
                                picturesIn(game.scene(), "Dialogs/BeginEndLevel/target_friend_frame.png")) {
                               icons.push_back(frame->getParent());
                           }
                           return icons;
                       }},
           PictureRows{"inbox", [](Driver&) { PopInbox::create()->open(); }, rowsOf<PopInboxItem>},
           PictureRows{"friends", [](Driver&) { PopFriends::create(Mode::Plain)->open(); },
                       rowsOf<PopFriendItem>}),
    [](const auto& info) { return std::string{info.param.window}; });

} // namespace
