#include "backend/storage/UserManager.h"
#include "engine/platform/Deployment.h"
#include "server/Books.h"
#include "server/Server.h"
#include "tests/backend/BackendTest.h"
#include "tests/backend/Relay.h"
#include "tests/support/TempFolder.h"

namespace vyr {
namespace {

constexpr int64_t kNow = 1'800'000'000;
constexpr const char* kRemovalTime = "scheduledRemoval";
const std::string kPlayerFacebookId = "42";
const std::string kDemoFriendId = "100000000000001";

User& user() {
    return *UserManager::getInstance()->getCurrentUser();
}

std::vector<Purchase> ownedItems() {
    std::vector<Purchase> items;
    Hub::getPurchases.emit(items);
    return items;
}

std::vector<Score> scoresOf(uint16_t mapId) {
    std::vector<Score> scores;
    Hub::getScores.emit(mapId, scores);
    return scores;
}

// The client, through its signals, against the stand-in backend. Every launch starts both anew.
class WholeClientTest : public BackendTest {
protected:
    void launch(const std::function<void()>& play) {
        test::phase([&] {
            service.emplace(server::Options{.dataFolder = folder / "server",
                                            .contentFolder = SERVER_DATA_SOURCE,
                                            .salt = engine::deployment().salt,
                                            .clock = [] { return kNow; },
                                            // However slow the machine, no request of the game is cut off.
                                            .patience = {.request = std::chrono::hours{24}}});
            if (relayed) {
                relay.emplace(service->caFile(), folder / "server/key.pem", service->port());
            }
            useService(relay ? relay->address() : service->address(), service->caFile());
            startClient();
            EXPECT_THAT(takeHeard(), ElementsAre("products", "purchases", "ready"));
            play();
            settle();
            relay.reset();
            service.reset();
        });
    }

    server::Books& books() {
        settle();
        return service->books();
    }

    int64_t coinsOnServer() { return books().number(user().getCorvexId(), "ingameCoins"); }

    void signIn() {
        Hub::switchUser.emit(kPlayerFacebookId, Provider::FB);
        settle();
        EXPECT_EQ(takeHeard().back(), "switch ok");
    }

    std::optional<server::Server> service;
    // Whether the client reaches the service through a relay.
    bool relayed = false;
    std::optional<Relay> relay;
};

TEST_F(WholeClientTest, ANewPlayerGetsOneAccountAndTheServersValues) {
    const auto check = [&] {
        EXPECT_THAT(books().players(), ElementsAre(user().getCorvexId()));
        EXPECT_EQ(coinsOnServer(), 100);
        EXPECT_EQ(profile("ingameCoins"), "100");
        EXPECT_EQ(profile("country_code"), "GB");
        EXPECT_EQ(profile("daily_challenge"), "1");
        Product product;
        Hub::getProduct.emit("unlock_location", product);
        EXPECT_FALSE(product.empty());
    };
    launch(check);
    launch([&] {
        check();
        books().revokeAccessTokens();
        Hub::sendAgeRange.emit({{"ageRange", "18"}});
        Hub::sendFeedback.emit({{"text", "More moths"}}, hear("feedback"));
        EXPECT_EQ(books().reports(server::ReportKind::AgeVerification).size(), 1);
        EXPECT_THAT(takeHeard(), ElementsAre("feedback ok"));
    });
}

TEST_F(WholeClientTest, WinsCountOnceWhetherOnlineOrNot) {
    launch([&] {
        Hub::startLevel.emit(0, 1, {});
        Hub::winLevel.emit(0, 1, 3400, 2, {{"coins", "30"}});
        Hub::setChallenge.emit(1000, {{"stage", "2"}});
        EXPECT_EQ(coinsOnServer(), 130);
        service->stop();
        Hub::winLevel.emit(0, 2, 500, 1, {{"coins", "5"}});
        Hub::winLevel.emit(3, 1, 700, 3, {});
    });
    launch([&] {
        EXPECT_THAT(books().scores(user().getCorvexId(), 0),
                    ElementsAre(server::Score{1, 3400, 2}, server::Score{2, 500, 1}));
        EXPECT_THAT(scoresOf(0), ElementsAre(Score{1, 3400, 2}, Score{2, 500, 1}));
        EXPECT_EQ(profile("ingameCoins"), "135");

        // With equal checksums nothing is downloaded, so the map is not marked as fetched and is asked about
        // again.
        Hub::fetchScores.emit(3, hear("first"));
        settle();
        Hub::fetchScores.emit(3, hear("second"));
        EXPECT_THAT(takeHeard(), ElementsAre("first ok"));

        books().addScore(user().getCorvexId(), 3, {2, 900, 1});
        Hub::fetchScores.emit(3, {});
        Hub::getChallenge.emit(1000,
                               [&](const Property& data, bool) { heard.push_back(data.get("stage", "")); });
        settle();
        EXPECT_THAT(scoresOf(3), ElementsAre(Score{1, 700, 3}, Score{2, 900, 1}));
        EXPECT_THAT(takeHeard(), ElementsAre("second ok", "2"));
    });
}

TEST_F(WholeClientTest, APurchaseIsPaidForAndOwned) {
    const auto priceOfWealth = [] {
        Product product;
        Hub::getProduct.emit("wealth", product);
        return static_cast<int>(product.prices.at(0).amount);
    };
    launch([&] {
        Hub::makePurchase.emit(orderOf("wealth", "coins"));
        Hub::patchUserCurrency.emit(priceOfWealth(), 0, true);
        Hub::makePurchase.emit(orderOf("wealth", "coins"));
        EXPECT_EQ(coinsOnServer(), 100);
        EXPECT_THAT(takeHeard(),
                    ElementsAre("processing", "processing", "PurchaseOrder::Status::FAILED_NO_COINS",
                                "purchases", "PurchaseOrder::Status::SUCCESS"));
        service->stop();
        Hub::makePurchase.emit(orderOf("crystals45", "USD"));
    });
    launch([&] {
        EXPECT_THAT(ownedItems(), ElementsAre(Purchase{"wealth", 1, false}));
        EXPECT_EQ(profile("ingameCoins"), "100");
        EXPECT_EQ(profile("ingameMoney"), "45");
        Hub::consumePurchase.emit("wealth", 1);
        Hub::startLevel.emit(0, 10, {});
    });
    launch([&] { EXPECT_THAT(ownedItems(), IsEmpty()); });
}

TEST_F(WholeClientTest, AnAcceptedGiftCountsOnce) {
    const auto pendingGifts = [] {
        Hub::fetchInbox.emit({});
        settle();
        std::vector<InboxGift> gifts;
        Hub::getInboxGifts.emit(gifts, {});
        return gifts;
    };
    launch([&] {
        const std::string friendAccount = books().openAccount({"fb", kDemoFriendId});
        const std::string id = books().deliver(
            {.from = friendAccount, .to = user().getCorvexId(), .type = "coins", .value = 50});
        EXPECT_THAT(pendingGifts(),
                    ElementsAre(InboxGift{id, friendAccount, "", "coins", 50, InboxStatus::PENDING}));
        Hub::acceptInboxItems.emit({id});
        // Both fetches still see the gift listed, so it is reported twice.
        Hub::fetchInbox.emit({});
        Hub::fetchInbox.emit({});
        Hub::sendGifts.emit({friendAccount}, InboxGiftType::LIFE, 1);
        EXPECT_EQ(coinsOnServer(), 150);
        EXPECT_EQ(books().inbox(friendAccount).size(), 1);
    });
    launch([&] {
        EXPECT_THAT(pendingGifts(), IsEmpty());
        EXPECT_EQ(profile("ingameCoins"), "150");
    });
}

TEST_F(WholeClientTest, SigningInLinksTheAccountPaysTheBonusAndFindsFriends) {
    const auto check = [&] {
        EXPECT_EQ(user().getFacebookId(), kPlayerFacebookId);
        EXPECT_EQ(books().findAccount({"fb", kPlayerFacebookId}), user().getCorvexId());
        EXPECT_EQ(books().players().size(), 1);
        EXPECT_EQ(coinsOnServer(), 5100);
        EXPECT_EQ(profile("ingameCoins"), "5100");
        EXPECT_EQ(profile("ingameMoney"), "10");
    };
    launch([&] {
        signIn();
        check();
        Hub::fetchFriends.emit(Provider::FB, {{kDemoFriendId, "Maya", "maya.png"}, {"7", "Not playing", ""}});
        Hub::winLevel.emit(0, 1, 10, 1, {});
    });
    launch([&] {
        signIn();
        check();
        Hub::fetchHighScore.emit(0, 1, 2, hear("download"));
        settle();
        EXPECT_THAT(takeHeard(), ElementsAre("download ok", "rankings"));
        HighScore ranking;
        Hub::getHighScore.emit(0, 1, ranking);
        ASSERT_EQ(ranking.getItems().size(), 2);
        EXPECT_EQ(ranking.getItems()[1], (HighScore::Item{user().getCorvexId(), 10, 2}));
        FriendProfile best;
        Hub::getFriend.emit(ranking.getItems()[0].userId, best);
        EXPECT_EQ(best.getName(), "Maya");
    });
}

TEST_F(WholeClientTest, AWriteWhoseReplyIsLostCountsOnceAlsoWhenItIsSentAgainAfterARestart) {
    const auto patches = [&] {
        Strings lines;
        std::ranges::copy_if(relay->requests(), std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("PATCH"); });
        return lines;
    };
    relayed = true;
    launch([&] {
        // What linking a sign-in account pays.
        relay->loseReplyTo(R"("relativeUpdate":"1")");
        Hub::patchUserCurrency.emit(5000, 10, true);
        EXPECT_EQ(coinsOnServer(), 5100);
        Hub::fetchInbox.emit({});
        settle();
        Hub::patchUserCurrency.emit(1, 0, true);
        EXPECT_EQ(coinsOnServer(), 5101);
        EXPECT_EQ(books().number(user().getCorvexId(), "ingameMoney"), 10);
        ASSERT_EQ(patches().size(), 3);
        EXPECT_EQ(patches()[0], patches()[1]);
        EXPECT_NE(patches()[1], patches()[2]);
        EXPECT_THAT(patches()[0],
                    testing::MatchesRegex("PATCH /v2.0/users/[0-9a-f]+ HTTP/1.1 Request-Id: [0-9]+"));

        // Lost again, and left in the queue until the next start.
        relay->loseReplyTo(R"("relativeUpdate":"1")");
        Hub::patchUserCurrency.emit(0, 7, true);
        settle();
        test::remember("patch", patches().back());
    });
    launch([&] {
        EXPECT_THAT(patches(), ElementsAre(test::recall("patch")));
        EXPECT_EQ(books().number(user().getCorvexId(), "ingameMoney"), 17);
        EXPECT_EQ(coinsOnServer(), 5101);
    });
}

TEST_F(WholeClientTest, DamagedBooksAndKeysOfTheBackendCostThePlayerNothing) {
    launch([&] {
        signIn();
        Hub::winLevel.emit(0, 1, 3400, 2, {{"coins", "30"}});
    });
    // The device learns of its coins at the next start.
    launch([&] { EXPECT_EQ(profile("ingameCoins"), "5130"); });
    test::writeFile(folder / "server/books.sqlite", "These are no books.");
    test::writeFile(folder / "server/key.pem", "-----BEGIN PRIVATE KEY-----\n");
    launch([&] {
        EXPECT_EQ(profile("ingameCoins"), "5130");
        EXPECT_EQ(user().getFacebookId(), kPlayerFacebookId);
        EXPECT_EQ(books().findAccount({"fb", kPlayerFacebookId}), user().getCorvexId());
        EXPECT_THAT(scoresOf(0), ElementsAre(Score{1, 3400, 2}));
        Hub::winLevel.emit(0, 2, 500, 1, {{"coins", "5"}});
        EXPECT_EQ(books().number(user().getCorvexId(), "ingameCoins"), 5135);
        EXPECT_THAT(books().scores(user().getCorvexId(), 0),
                    ElementsAre(server::Score{1, 3400, 2}, server::Score{2, 500, 1}));
    });
}

TEST_F(WholeClientTest, ADeletedAccountCanBeRecoveredDuringItsDelay) {
    const auto first = [&] { return books().players().at(0); };
    launch([&] {
        signIn();
        Hub::winLevel.emit(0, 1, 3400, 2, {});
        Hub::deleteUser.emit();
        EXPECT_EQ(books().number(first(), kRemovalTime), kNow + 432000);
        EXPECT_THAT(takeHeard(), ElementsAre("delete ok", "user", "products", "purchases", "switch ok"));
    });
    launch([&] {
        EXPECT_NE(user().getCorvexId(), first());
        EXPECT_TRUE(user().isAnonymous());
        EXPECT_EQ(profile("ingameCoins"), "100");
        EXPECT_THAT(scoresOf(0), IsEmpty());

        signIn();
        EXPECT_EQ(profile(kRemovalTime), std::to_string(kNow + 432000));
        Hub::patchUserFields.emit({{kRemovalTime, "0"}}, false);
    });
    launch([&] {
        EXPECT_EQ(user().getCorvexId(), first());
        EXPECT_EQ(profile(kRemovalTime), "0");
        EXPECT_EQ(profile("ingameCoins"), "5100");
        EXPECT_THAT(scoresOf(0), ElementsAre(Score{1, 3400, 2}));
    });
}

} // namespace
} // namespace vyr
