#include "backend/stores/FriendManager.h"
#include "backend/stores/InboxManager.h"
#include "backend/stores/OrderBook.h"
#include "backend/stores/PackageManager.h"
#include "backend/stores/ScoreManager.h"
#include "backend/stores/ShopManager.h"
#include "tests/backend/BackendTest.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/HashUtils.h"

#include <fmt/format.h>

#include <sstream>

namespace vyr {
namespace {

using namespace std::string_literals;
using StoreTest = BackendTest;

// A store payment of the pack; one made before payments had ids is told by its items alone.
PurchaseOrder packPayment(uint64_t id, bool identified) {
    PurchaseOrder order = orderOf("pack", "USD");
    order.orderId = id;
    order.identified = identified;
    return order;
}

TEST(Records, ValuesHaveStrictTextForms) {
    Property fields{{"plus", "+5"}, {"minus", "-1"}, {"wide", "65536"}, {"ten", "10"}, {"blank", ""}};
    EXPECT_EQ(fields.get<uint16_t>("plus", 9), 5);
    EXPECT_EQ(fields.get<uint16_t>("minus", 9), 9);
    EXPECT_EQ(fields.get<uint16_t>("wide", 9), 9);
    EXPECT_FALSE(fields.get("ten", false));

    fields = {{"blank", ""}};
    fields.putIfAbsent("blank", "N/A");
    fields.put("a", "\"\\\n\x01é");
    fields.put("million", 1e6f);
    fields.put("wide", uint64_t{1} << 40);
    EXPECT_EQ(fields.to_json(),
              R"({"a":"\"\\\n\u0001é","blank":"","million":"1000000","wide":"1099511627776"})");
    EXPECT_EQ(Property().to_json(), "{}");
}

TEST(Records, ProvidersAndOrdersHaveTheirTextsAndCodes) {
    EXPECT_EQ(Provider::get("fb").getCode(), 5);
    EXPECT_EQ(Provider::get(6), Provider::ANONYMOUS);
    EXPECT_TRUE(Provider::get(4).isNone());
    EXPECT_TRUE(Provider::get("facebook").isNone());

    PurchaseOrder order = orderOf("bomb", "coins");
    order.orderId = 7;
    order.inGame = true;
    std::ostringstream text;
    text << order << PurchaseOrder::Status{7};
    EXPECT_EQ(text.str(),
              R"({"orderId":"7","items":[{"productId":"bomb","currency":"coins","discountId":"",)"
              R"("quantity":"1"}],"mapId":"0","levelId":"0","inGame":"1"}PurchaseOrder::Status::???)");
}

TEST(Records, ANewScoreMovesThePlayerUpTheRanking) {
    using Lines = std::vector<HighScore::Item>;
    const struct {
        Lines before;
        uint32_t score;
        const char* after;
    } cases[] = {
        {{{"A", 1000, 1}, {"B", 800, 2}, {"C", 500, 3}}, 900, "1A 2me 3B 4C "},
        {{{"A", 1000, 3}, {"B", 800, 7}}, 800, "3A 6me 7B "},
        // A newcomer to five lines takes the fifth, whether it beats that line or not.
        {{{"A", 9, 1}, {"B", 8, 2}, {"C", 7, 3}, {"D", 6, 8}, {"E", 5, 9}}, 1, "1A 2B 3C 8D 9me "},
        {{{"A", 9, 1}, {"B", 8, 2}, {"C", 7, 3}, {"D", 6, 4}, {"E", 5, 5}}, 1, "1A 2B 3C 4D 5me "},
        {{{"A", 9, 1}, {"B", 8, 2}, {"C", 7, 3}, {"D", 6, 4}, {"E", 5, 5}}, 6, "1A 2B 3C 4me 5D "},
        {{{"A", 900, 1}, {"B", 700, 2}, {"C", 600, 3}, {"D", 400, 4}, {"E", 100, 5}},
         650,
         "1A 2B 3me 4C 5D "},
        {{{"A", 90'000, 1}, {"B", 80'000, 2}, {"C", 70'000, 3}, {"D", 60'000, 4}, {"E", 44'240, 5}},
         48'755,
         "1A 2B 3C 4D 5me "},
        {{{"A", 9, 1}, {"B", 8, 2}, {"C", 7, 3}, {"D", 6, 8}, {"E", 5, 9}}, 5, "1A 2B 3C 8D 9me "},
        // A player already listed keeps everybody.
        {{{"A", 9, 1}, {"B", 8, 2}, {"C", 7, 3}, {"D", 6, 4}, {"me", 5, 5}, {"E", 4, 6}},
         8,
         "1A 2me 3B 4C 5D 6E "},
        {{{"A", 700, 1}, {"me", 700, 2}}, 650, "1A 2me "},
        {{{"A", 700, 1}, {"me", 700, 2}}, 700, "1me 2A "},
        {{{"me", 700, 4}}, 701, "1me "},
    };
    for (const auto& [before, score, after] : cases) {
        HighScore ranking{1};
        for (const HighScore::Item& line : before) {
            ranking.add(line.userId, line.score, line.position);
        }
        ranking.update("me", score);
        std::string text;
        for (const HighScore::Item& line : ranking.getItems()) {
            text += fmt::format("{}{} ", line.position, line.userId);
        }
        EXPECT_EQ(text, after);
    }
}

TEST_F(StoreTest, AnOrderLeftOverStandsForItsOwnPaymentOnly) {
    // The second was written before payments had ids.
    store("u_orders.bin",
          R"([{"id":1,"identified":true,"inGame":false,"mapId":0,"levelId":0,"receipt":1,)"
          R"("items":[{"productId":"pack","discountId":"","currency":"USD","quantity":1}]},)"
          R"({"id":2,"inGame":false,"mapId":0,"levelId":0,"receipt":1,)"
          R"("items":[{"productId":"pack","discountId":"","currency":"USD","quantity":1}]}])");
    const std::shared_ptr<OrderBook> book = OrderBook::open("u");
    ASSERT_EQ(book->getLeftOver().size(), 2);
    using enum OrderBook::Claim;
    const struct {
        PurchaseOrder outstanding;
        OrderBook::Claim claim;
    } cases[] = {
        {packPayment(1, true), Credited},
        {packPayment(1, true), Credited},
        // Another payment of the same pack.
        {packPayment(3, true), None},
        {packPayment(4, false), Credited},
        {packPayment(5, false), None},
    };
    for (const auto& [outstanding, claim] : cases) {
        EXPECT_EQ(book->claim(outstanding), claim) << outstanding.orderId;
    }

    book->keep(packPayment(6, true), [](const PurchaseOrder&) {});
    EXPECT_EQ(book->claim(packPayment(6, true)), Underway);
    book->forget(6);
    EXPECT_EQ(book->claim(packPayment(6, true)), Credited);
}

// A store may report a payment again runs after its order was answered, when its own record of the receipt
// did not last; the device must then take it for credited, also when the backend cannot be reached.
TEST_F(StoreTest, APaymentWhoseOrderWasAnsweredInAnEarlierRunStaysCredited) {
    const PurchaseOrder paid = packPayment(7, true);
    const PurchaseOrder unnamed = packPayment(8, false);
    PurchaseOrder waiting = paid;
    waiting.orderId = 9;
    {
        const std::shared_ptr<OrderBook> book = OrderBook::open("buyer");
        for (const PurchaseOrder& order : {paid, unnamed, waiting}) {
            book->keep(order, [](const PurchaseOrder&) {});
        }
        book->forget(paid.orderId);
        book->forget(unnamed.orderId);
    }
    const std::shared_ptr<OrderBook> book = OrderBook::open("buyer");
    ASSERT_EQ(book->getLeftOver().size(), 1);
    EXPECT_EQ(book->getLeftOver()[0].orderId, waiting.orderId);
    EXPECT_EQ(book->claim(paid), OrderBook::Claim::Credited);
    // Kept by its items, for one report a run of a payment without an id.
    EXPECT_EQ(book->claim(unnamed), OrderBook::Claim::Credited);
    EXPECT_EQ(book->claim(unnamed), OrderBook::Claim::None);
    EXPECT_EQ(book->claim(waiting), OrderBook::Claim::Credited);
    EXPECT_EQ(OrderBook::open("buyer")->claim(unnamed), OrderBook::Claim::Credited);
}

// The order of a payment that is still owed stays on the disk until the game's own record of the payment,
// handed to the writer before, is there; a report of the payment meanwhile orders it anew.
TEST_F(StoreTest, AnOrderThatCreditedNothingLeavesThePaymentOwed) {
    PurchaseOrder declined = orderOf("pack", "USD");
    declined.orderId = 11;
    declined.identified = true;
    PurchaseOrder leftOver = declined;
    leftOver.orderId = 12;
    {
        const std::shared_ptr<OrderBook> book = OrderBook::open("owing");
        book->keep(leftOver, [](const PurchaseOrder&) {});
        FileWriter::getInstance()->finish();
    }
    const std::shared_ptr<OrderBook> book = OrderBook::open("owing");
    ASSERT_EQ(book->getLeftOver().size(), 1);
    book->keep(declined, [](const PurchaseOrder&) {});
    book->decline(declined.orderId);
    book->keepOwed(leftOver.orderId);
    EXPECT_EQ(book->claim(declined), OrderBook::Claim::None);
    EXPECT_EQ(book->claim(leftOver), OrderBook::Claim::None);
    // Until its payment is reported again, an order left over is the only record of it.
    waitUntil([] { return OrderBook::open("owing")->getLeftOver().size() == 1; });
    EXPECT_EQ(OrderBook::open("owing")->getLeftOver()[0].orderId, leftOver.orderId);
    EXPECT_EQ(book->claim(declined), OrderBook::Claim::None);
    // Ordered anew, it is under way like any order of this run.
    book->keep(leftOver, [](const PurchaseOrder&) {});
    EXPECT_EQ(book->claim(leftOver), OrderBook::Claim::Underway);
}

// A left-over order goes out again at the start. A report of its payment before the server has answered is
// no credit yet: it ends as the order ends, and one that credited nothing is ordered anew under one id.
TEST_F(StoreTest, AReportOfAPaymentWhoseLeftOverOrderIsOutAgainWaitsForItsAnswer) {
    const PurchaseOrder named = packPayment(21, true);
    const PurchaseOrder unnamed = packPayment(22, false);
    {
        const std::shared_ptr<OrderBook> book = OrderBook::open("resent");
        book->keep(named, [](const PurchaseOrder&) {});
        book->keep(unnamed, [](const PurchaseOrder&) {});
        FileWriter::getInstance()->finish();
    }
    const std::shared_ptr<OrderBook> book = OrderBook::open("resent");
    ASSERT_EQ(book->getLeftOver().size(), 2);
    book->resend(named.orderId);
    book->resend(unnamed.orderId);
    PurchaseOrder reported = orderOf("pack", "USD");
    reported.orderId = 23;
    using enum OrderBook::Claim;
    EXPECT_EQ(book->claim(named), Underway);
    EXPECT_EQ(book->claim(reported), Underway);

    EXPECT_THAT(book->answerClaims(named.orderId, true), ElementsAre(named.orderId));
    book->forget(named.orderId);
    EXPECT_EQ(book->claim(named), Credited);
    book->keepOwed(unnamed.orderId);
    EXPECT_THAT(book->answerClaims(unnamed.orderId, false), ElementsAre(reported.orderId));
    // The owed order now stands under the id that the game keeps the payment under.
    PurchaseOrder kept = reported;
    kept.identified = true;
    EXPECT_EQ(book->claim(kept), None);
    FileWriter::getInstance()->finish();
    const std::shared_ptr<OrderBook> later = OrderBook::open("resent");
    ASSERT_EQ(later->getLeftOver().size(), 1);
    EXPECT_EQ(later->getLeftOver()[0].orderId, reported.orderId);
    EXPECT_TRUE(later->getLeftOver()[0].identified);
}

// The ids of answered payments follow the orders that wait, after a line end, as one block of little-endian
// ids in ascending order, however the file that the book opened kept them.
TEST_F(StoreTest, AnsweredPaymentsAreKeptAsOneBlockAfterTheWaitingOrders) {
    const std::string waiting = R"({"id":1,"identified":true,"inGame":false,"items":[{"currency":"USD",)"
                                R"("discountId":"","productId":"pack","quantity":1}],"levelId":0,"mapId":0,)"
                                R"("receipt":1})";
    store("u_orders.bin", "[" + waiting + R"(,{"answered":1234605616436508552},{"answered":3}])");
    const std::shared_ptr<OrderBook> book = OrderBook::open("u");
    PurchaseOrder paid = orderOf("pack", "USD");
    paid.orderId = 2;
    paid.identified = true;
    book->keep(paid, [](const PurchaseOrder&) {});
    book->forget(paid.orderId);

    EXPECT_EQ(stored("u_orders.bin"), "[" + waiting +
                                          "]\n"
                                          "\x02\0\0\0\0\0\0\0"
                                          "\x03\0\0\0\0\0\0\0"
                                          "\x88\x77\x66\x55\x44\x33\x22\x11"s);
}

// A file of each earlier version, and the same once a purchase has written it anew: every order that waited
// is left over once, and every answered payment is credited.
TEST_F(StoreTest, AnOrderBookOfAnEarlierVersionLosesAndDoublesNothingWhenItIsWrittenAnew) {
    const std::string items = R"([{"productId":"pack","discountId":"","currency":"USD","quantity":1}])";
    const std::string order = R"("inGame":false,"mapId":0,"levelId":0,"receipt":1,"items":)" + items + "}";
    const struct {
        const char* user;
        std::string file;
        std::vector<uint64_t> leftOver;
        std::vector<uint64_t> answered;
        // How many reports of a payment of the pack without an id are credited in a run.
        int unnamedCredited;
    } cases[] = {
        // Payments had ids, and answered ones were objects of the array, by their ids or else by their items.
        {"current",
         R"([{"id":1,"identified":true,)" + order + R"(,{"answered":4},{"answered":18446744073709551615},)" +
             R"({"answeredItems":)" + items + "}]",
         {1},
         {4, 18446744073709551615U},
         1},
        // Before payments had ids: orders only.
        {"previous", R"([{"id":5,)" + order + R"(,{"id":6,)" + order + "]", {5, 6}, {}, 2},
    };
    const auto leftOverIds = [](const OrderBook& book) {
        std::vector<uint64_t> ids;
        for (const PurchaseOrder& left : book.getLeftOver()) {
            ids.push_back(left.orderId);
        }
        return ids;
    };
    constexpr uint64_t kNewPayment = 7;
    for (const auto& [user, file, leftOver, answered, unnamedCredited] : cases) {
        store(std::string{user} + "_orders.bin", file);
        const std::shared_ptr<OrderBook> opened = OrderBook::open(user);
        EXPECT_EQ(leftOverIds(*opened), leftOver) << user;
        opened->keep(packPayment(kNewPayment, true), [](const PurchaseOrder&) {});
        opened->forget(kNewPayment);

        const std::shared_ptr<OrderBook> book = OrderBook::open(user);
        EXPECT_EQ(leftOverIds(*book), leftOver) << user;
        for (const uint64_t id : answered) {
            EXPECT_EQ(book->claim(packPayment(id, true)), OrderBook::Claim::Credited) << user << " " << id;
        }
        EXPECT_EQ(book->claim(packPayment(kNewPayment, true)), OrderBook::Claim::Credited) << user;
        EXPECT_EQ(book->claim(packPayment(kNewPayment + 1, true)), OrderBook::Claim::None) << user;
        const PurchaseOrder unnamed = packPayment(kNewPayment + 2, false);
        for (int report = 0; report <= unnamedCredited; ++report) {
            EXPECT_EQ(book->claim(unnamed),
                      report < unnamedCredited ? OrderBook::Claim::Credited : OrderBook::Claim::None)
                << user << " " << report;
        }
    }
}

TEST_F(StoreTest, ScoresAreKeptInLittleEndianBlocks) {
    ScoreManager scores{"u"};
    scores.setFetchState(7, FetchState::FETCHED);
    scores.putScore(1000, {258, 0x81020304, 0});
    scores.putScore(1000, {258, 5, 3});
    const std::string file = "\x07\0\0\0"
                             "\xe8\x03\x01\0"
                             "\x02\x01\0\0\x04\x03\x02\x81\x03\0\0\0"s;
    EXPECT_EQ(stored("u_scores.bin"), file);

    // A last block that promises more than the file holds.
    store("u_scores.bin", file + "\x01\0\x02\0twelve bytes"s);
    const ScoreManager again{"u"};
    EXPECT_THAT(again.getScores(1000), ElementsAre(Score{258, 0x81020304, 3}));
    EXPECT_EQ(again.getScoreChecksum(1000), HashUtils::md5("258_2164392708_3"));
    EXPECT_EQ(again.getScoreChecksum(7), "");
    EXPECT_THAT(again.getScores(1), IsEmpty());
}

TEST_F(StoreTest, AMergeKeepsTheServersRecordUnlessTheLocalScoreIsHigher) {
    ScoreManager scores{"u"};
    scores.setScores(0, {{9, 100, 1}, {1, 400, 3}, {2, 600, 1}, {3, 50, 3}});
    std::vector<Score> upload;
    scores.mergeWith(0, {{1, 500, 2}, {2, 500, 3}, {3, 50, 1}}, upload);

    EXPECT_THAT(scores.getScores(0),
                ElementsAre(Score{1, 500, 2}, Score{2, 600, 1}, Score{3, 50, 1}, Score{9, 100, 1}));
    EXPECT_THAT(upload, ElementsAre(Score{9, 100, 1}, Score{2, 600, 1}));
    EXPECT_EQ(scores.getLastLevel(0), 9);
    EXPECT_EQ(scores.getKeysCount(0), 5);
}

TEST_F(StoreTest, TheInboxRemembersDecisionsUntilTheServerDropsTheItem) {
    const InboxGift life{"1", "ann", "", "life", 1, InboxStatus::PENDING};
    const InboxGift coins{"2", "bob", "", "coins", 50, InboxStatus::PENDING};
    std::vector<InboxGift> changed;
    InboxManager{"u"}.merge({life, coins}, changed);
    EXPECT_THAT(InboxManager{"u"}.getGifts(InboxStatus::PENDING, {"coins", "orb"}), ElementsAre(coins));

    InboxManager{"u"}.updateStatus({"2"}, InboxStatus::ACCEPTED);
    InboxManager{"u"}.merge({coins}, changed);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0].status, InboxStatus::ACCEPTED);
    EXPECT_EQ(
        stored("u_inbox.bin"),
        R"({"gifts":[{"from":"bob","id":"2","status":2,"to":"","type":"coins","value":50}],"requests":[]})");

    InboxManager{"u"}.merge({}, changed);
    EXPECT_EQ(stored("u_inbox.bin"), "(none)");
}

TEST_F(StoreTest, TheCatalogueComesFromThePackageUntilOneIsStored) {
    FileHelper::saveData(
        folder / "assets/Data/ProductsCache.json",
        R"({"class":"product","properties":[{"properties":{"productId":"boxed","purchased":true}}]})");
    ShopManager shop{"u"};
    EXPECT_EQ(shop.getProduct("boxed").id, "boxed");
    EXPECT_THAT(shop.getPurchases(), IsEmpty());

    const Product bomb{
        "bomb", "orb", {{"k", "v"}}, {{"coins", 5, 0}}, {{"sale", {}, {{"USD", 1.99, 50}}, {"x"}}}};
    shop.setProducts({bomb});
    shop.setProducts({});
    EXPECT_EQ(stored("products.bin"),
              R"([{"discounts":[{"additional":["x"],"id":"sale","prices":[{"amount":1.99,"currency":"USD",)"
              R"("percentage":50.0}],"props":{}}],"id":"bomb","prices":[{"amount":5.0,"currency":"coins",)"
              R"("percentage":0.0}],"props":{"k":"v"},"type":"orb"}])");
    EXPECT_THAT(ShopManager{"other"}.getProducts(), ElementsAre(bomb));
}

TEST_F(StoreTest, OwnedItemsAreAddedUpAndUsedUp) {
    ShopManager shop{"u"};
    shop.setPurchases({{"many", 3}, {"last", 1}, {"forever", 2, true}, {"spent", 0, true}});
    shop.mergePurchases({{"many", 2}, {"nothing", 0}});
    EXPECT_TRUE(shop.consumePurchase("many", 1));
    EXPECT_TRUE(shop.consumePurchase("last", 1));
    EXPECT_FALSE(shop.consumePurchase("forever", 1));
    EXPECT_TRUE(shop.consumePurchase("spent", 1));
    EXPECT_FALSE(shop.consumePurchase("nothing", 1));
    EXPECT_EQ(stored("u_purchases.bin"), R"([{"id":"many","permanent":false,"quantity":4},)"
                                         R"({"id":"forever","permanent":true,"quantity":2}])");
}

TEST_F(StoreTest, FriendsAndPackagesAreKeptAsJson) {
    FriendProfile ann;
    ann.setCorvexId("a");
    ann.setName("Ann\xff");
    ann.setProviderId(Provider::FB, "11");
    FriendManager{"u"}.setFriends({ann});
    FriendManager{"u"}.setFriends({});
    EXPECT_EQ(stored("u_friends.bin"),
              R"([{"appleId":"","corvexId":"a","fbId":"11","name":"Ann�","picture":""}])");
    EXPECT_EQ(FriendManager{"u"}.getFriendByCorvexId("a").getProviderId(Provider::FB), "11");

    const Package cave{"i", "n", "k", "t", "v", "u"};
    PackageManager().setPackages({cave});
    EXPECT_EQ(stored("package.bin"), R"([{"id":"i","key":"k","name":"n","type":"t","url":"u","ver":"v"}])");
    EXPECT_THAT(PackageManager().getPackages(), ElementsAre(cave));
    PackageManager().setPackages({});
    EXPECT_EQ(stored("package.bin"), "(none)");
}

TEST_F(StoreTest, MisshapenFilesLeaveTheStoresEmpty) {
    for (const char* garbage : {"[", "[1]", R"([{"id":1,"name":2}])", R"({"gifts":[{}],"requests":3})"}) {
        for (const char* name :
             {"u_inbox.bin", "u_friends.bin", "u_purchases.bin", "products.bin", "package.bin"}) {
            store(name, garbage);
        }
        FileHelper::saveData(folder / "assets/Data/ProductsCache.json", R"({"class":"product"})");
        EXPECT_EQ(InboxManager{"u"}.getGiftsCount(InboxStatus::NONE, {}), 0);
        EXPECT_THAT(FriendManager{"u"}.getFriends(), IsEmpty());
        EXPECT_THAT(ShopManager{"u"}.getPurchases(), IsEmpty());
        EXPECT_THAT(ShopManager{"u"}.getProducts(), IsEmpty());
        EXPECT_THAT(PackageManager().getPackages(), IsEmpty());
    }
}

} // namespace
} // namespace vyr
