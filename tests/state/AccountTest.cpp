#include "backend/BackendDelegate.h"
#include "backend/storage/UserManager.h"
#include "desktop/shell/PushTagService.h"
#include "desktop/shell/SignInService.h"
#include "dialogs/PopMessageBox.h"
#include "game/TZGame.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/InboxManager.h"
#include "state/player/ScoreManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/BusterManager.h"
#include "tests/state/Fixtures.h"
#include "tests/support/Autoplay.h"
#include "tests/support/TempFolder.h"
#include "windows/level/TZWindowLevelEnd.h"

namespace test {
namespace {

using desktop::SignInService;

GState& state() {
    return *GState::getInstance();
}

UserProfile& player() {
    return *UserProfile::getInstance();
}

bool signIn(Driver& game) {
    std::optional<bool> outcome;
    auto listening = GState::nsSignIn.connect([&](bool ok) { outcome = ok; });
    state().signInFacebook();
    game.waitUntil([&] { return outcome.has_value(); });
    listening.disconnect();
    return *outcome;
}

std::vector<std::string> awaitFriends(Driver& game) {
    std::vector<vyr::FriendProfile> friends;
    game.waitUntil([&] {
        vyr::BackendDelegate::getFriends.emit(friends);
        return !friends.empty();
    });
    std::vector<std::string> ids;
    std::ranges::transform(friends, std::back_inserter(ids), &vyr::FriendProfile::getCorvexId);
    return ids;
}

TEST(Account, AFirstSignInFillsOnlyTheGapsOfTheProfile) {
    Driver game{returning({.fields = {{"nickname", "Ann"}}})};
    const std::string account = currentAccount();
    ASSERT_TRUE(signIn(game));
    game.wait(1);
    EXPECT_EQ(currentAccount(), account);
    EXPECT_TRUE(state().isAuthMode(AuthMode::Facebook));
    EXPECT_THAT(player().getEmail(), HasSubstr("@"));
    EXPECT_THAT(game.backend().books().fields(account),
                AllOf(Contains(Pair("nickname", "Ann")), Contains(Pair("picture", HasSubstr("/avatars/"))),
                      Not(Contains(Key("email")))));
    EXPECT_EQ(game.shell().service<desktop::PushTagService>().tags()["user_id_fb"], SignInService::kPlayerId);
}

TEST(Account, SigningInToAnotherAccountBringsItsProgressAndItsFriends) {
    Driver game{returning({.lastLevel = 2})};
    server::Books& books = game.backend().books();
    const std::string other = books.openAccount({"fb", SignInService::kPlayerId});
    books.setFields(other, {{server::field::kAccount, other}, {server::field::kCoins, "42"}});
    books.addScore(other, 0, {13, 1000, 1});
    state().setMapFirstStart(false);
    std::vector<std::string> friendsStoredWith;
    vyr::BackendDelegate::fetchFriends.connect(
        [&](const auto&, const auto&) { friendsStoredWith.push_back(currentAccount()); });

    ASSERT_TRUE(signIn(game));
    EXPECT_EQ(player().getCoins(), 42);
    EXPECT_TRUE(state().isMapFirstStart());
    EXPECT_TRUE(BusterManager::getInstance()->isAvailable(BusterType::Bomb));
    awaitFriends(game);
    EXPECT_THAT(friendsStoredWith, ElementsAre(other));
}

TEST(Account, AFailedSignInLeavesAGuest) {
    Driver game{returning({})};
    auto& network = game.shell().service<SignInService>();
    network.answerSignInsWith(SignInService::Outcome::Cancelled);
    EXPECT_FALSE(signIn(game));

    network.answerSignInsWith(SignInService::Outcome::SignedIn);
    game.backend().stop();
    EXPECT_FALSE(signIn(game));
    game.waitUntil([] { return state().isAuthMode(AuthMode::Guest); });
    EXPECT_EQ(player().getName(), "");
}

TEST(Account, DeletionLeavesAGuestWithNothingOfTheOldIdentity) {
    Driver game{returning({.lastLevel = 20, .signedIn = true})};
    const std::string deleted = currentAccount();
    const Counter signOuts{GState::nsSignOut};
    game.backend().stop();
    state().deleteUser();
    game.waitForText("Delete Account failed, try again later");
    EXPECT_TRUE(state().isAuthMode(AuthMode::Facebook));

    game.backend().start();
    state().deleteUser();
    game.waitUntil([&] { return currentAccount() != deleted && state().isAuthMode(AuthMode::Guest); });
    EXPECT_EQ(signOuts.count, 1);
    EXPECT_EQ(player().getName(), "");
    EXPECT_EQ(player().getLastLevel(), 0);
}

TEST(Account, ALostListOfUsersCostsNeitherTheAccountNorTheSignIn) {
    phase([] {
        Driver game{returning({.coins = 1234, .signedIn = true})};
        game.waitUntil([] { return state().isAuthMode(AuthMode::Facebook); });
        remember("account", currentAccount());
    });
    std::filesystem::remove(dataFolder() / "tz-data/users.bin");
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        EXPECT_EQ(currentAccount(), recall("account"));
        EXPECT_EQ(player().getCoins(), 1234);
        EXPECT_TRUE(player().hasFacebookId());
        // A provider that does not belong to the user would be signed out by now.
        game.wait(1);
        EXPECT_TRUE(state().isAuthMode(AuthMode::Facebook));
    });
}

TEST(Account, OutlivesDamagedBooksAndKeysOfTheBackend) {
    phase([] {
        Driver game{returning({.lastLevel = 12, .coins = 777})};
        game.waitForBackend();
        remember("account", currentAccount());
    });
    writeFile(dataFolder() / "server/books.sqlite", "These are no books.");
    writeFile(dataFolder() / "server/key.pem", "-----BEGIN PRIVATE KEY-----\n");
    phase([] {
        Driver game{{.boot = Boot::BlankScene}};
        game.waitForBackend();
        const std::string account = recall("account").value();
        EXPECT_EQ(currentAccount(), account);
        EXPECT_EQ(player().getLastLevel(), 12);
        EXPECT_EQ(player().getCoins(), 777);

        game.showScene(TZGame::scene(kMainMapId, 13));
        winLevel(game);
        game.waitFor<TZWindowLevelEnd>();
        game.waitForBackend();
        EXPECT_EQ(player().getLastLevel(), 13);
        EXPECT_EQ(game.backend().books().scores(account, kMainMapId).size(), 13);
        EXPECT_EQ(game.backend().books().number(account, "ingameCoins"), player().getCoins());
    });
}

TEST(Account, ALostListOfUsersKeepsTheSignInWhileTheBackendIsAway) {
    phase([] {
        Driver game{returning({.signedIn = true})};
        game.waitUntil([] { return state().isAuthMode(AuthMode::Facebook); });
    });
    std::filesystem::remove(dataFolder() / "tz-data/users.bin");
    phase([] {
        Driver game{{.boot = Boot::BlankScene, .beforeLaunch = [](Driver& game) { game.backend().stop(); }}};
        EXPECT_EQ(vyr::UserManager::getInstance()->getCurrentUser()->getFacebookId(),
                  SignInService::kPlayerId);
        game.wait(1);
        EXPECT_TRUE(state().isAuthMode(AuthMode::Facebook));
    });
}

TEST(Friends, TheirRankingIsFetchedWhenAskedFor) {
    Driver game{returning({.lastLevel = 3, .signedIn = true})};
    awaitFriends(game);
    ScoreManager* scores = ScoreManager::getInstance();
    const Counter updates{ScoreManager::sigHighScoresUpdated};
    EXPECT_THAT(scores->getHighScore(0, 2, false), IsEmpty());
    EXPECT_THAT(scores->getHighScore(0, 3, true), IsEmpty());
    game.waitUntil([&] { return updates.count > 0; });
    EXPECT_THAT(scores->getHighScore(0, 3, true).at(0), FieldsAre(Not(IsEmpty()), 3, Gt(0), 1));
    EXPECT_THAT(scores->getHighScore(0, 2, false), IsEmpty());
}

TEST(Friends, EachCanBeSentOneLifeADay) {
    Driver game{returning({.signedIn = true})};
    const std::vector<std::string> friends = awaitFriends(game);
    state().sendGifts({friends[0]}, "life", 1);
    state().sendGifts({friends[1]}, "coins", 10);
    game.wait(1);
    EXPECT_THAT(game.backend().books().inbox(friends[0]),
                ElementsAre(Field(&server::InboxItem::type, "life")));
    EXPECT_FALSE(player().canSendLife(friends[0]));
    EXPECT_TRUE(player().canSendLife(friends[1]));
    game.skipTime(24h);
    EXPECT_TRUE(player().canSendLife(friends[0]));
}

TEST(Inbox, FetchesEveryMinuteAndReportsABurstOfDecisionsOnce) {
    Driver game{returning({.lives = 1})};
    game.wait(1);
    server::Books& books = game.backend().books();
    const std::string me = currentAccount();
    books.deliver({.kind = server::InboxKind::Request, .from = "a", .to = me, .type = "life"});
    books.deliver({.from = "b", .to = me, .type = "life", .value = 1});
    books.deliver({.from = "c", .to = me, .type = "orb", .value = 1});
    InboxManager& inbox = *InboxManager::getInstance();
    const Counter updates{InboxManager::sigUpdate};
    int fetches = 0;
    vyr::BackendDelegate::fetchInbox.connect([&](const auto&) { ++fetches; });

    game.step(55 * Driver::kFramesPerSecond);
    EXPECT_EQ(fetches, 0);
    game.wait(5);
    const std::vector<InboxMessage> messages = inbox.getMessages();
    ASSERT_THAT(messages,
                ElementsAre(FieldsAre(_, "life", "b", 1, false), FieldsAre(_, "life", "a", 0, true)));
    EXPECT_EQ(inbox.getPaidGiftsCount(), 1);

    inbox.acceptMessage(messages[1]);
    game.wait(3);
    inbox.deleteMessage(messages[0]);
    game.wait(4.5);
    EXPECT_EQ(fetches, 1);
    game.wait(1.5);
    EXPECT_EQ(fetches, 2);
    EXPECT_EQ(updates.count, 3);
    EXPECT_EQ(player().getLives(), 1);
    EXPECT_THAT(books.inbox(me), ElementsAre(Field(&server::InboxItem::type, "orb")));
}

TEST(Reports, FeedbackKeepsWhatThePlayerWroteAndAddsTheRest) {
    Driver game{returning({})};
    state().sendFeedback({{"email", "ann@example.org"}, {"userId", "forged"}});
    game.wait(1);
    const server::Fields report = game.backend().books().reports(server::ReportKind::Feedback).at(0).fields;
    EXPECT_EQ(report.at("userId"), "fid:, aid:, nid:" + currentAccount());
    EXPECT_THAT(report, IsSupersetOf({Pair("email", "ann@example.org"), Pair("subject", "N/A"),
                                      Pair("version", "02.134.1457")}));
}

TEST(Reports, AnalyticsEventsCarryTheSessionAndTheAttempt) {
    Driver game{returning({.lastLevel = 4}, {.boot = Boot::Game})};
    game.showScene();
    state().loseLevel(0, 1);
    game.waitUntil([] { return state().isPlayReady(); });
    game.skipTime(90s);
    state().setActiveAdventure({7, "reef", "/reef/"});
    loseLevel(0, 4);
    EXPECT_THAT(
        eventsSent(game, "level_failed"),
        ElementsAre(IsSupersetOf({Pair("sess_len", "0"), Pair("map", "0"), Pair("v", "0")}),
                    IsSupersetOf({Pair("sess_len", "90"), Pair("map", "7"), Pair("build", "2.134.1457")})));
    EXPECT_THAT(
        eventsSent(game, "LevelStart").at(0),
        IsSupersetOf({Pair("st1", "Returning"), Pair("st2", "tryagain"), Pair("st3", "4"), Pair("l", "4")}));
}

} // namespace
} // namespace test
