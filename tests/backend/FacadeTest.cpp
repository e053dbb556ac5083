/*
 * Drives the backend facade as the game does, through Hub signals, and checks it from the outside.
 * A test puts files on the device, scripts the peer's replies, starts the client, emits signals,
 * and then compares the requests the peer wrote down, the events the game heard and the files that
 * were left. The peer hands out its replies strictly in order, so a script has to list them in the
 * order in which the client will ask. Reading the requests or the events also empties their list,
 * so a check covers only what came after the one before it.
 */
#include "backend/JsonText.h"
#include "backend/storage/Storage.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "tests/backend/Peer.h"
#include "tests/support/SlowDisk.h"
#include "utils/FileWriter.h"
#include "utils/HashUtils.h"

#include <fmt/format.h>

namespace vyr {
namespace {

// Unlike the peer's default reply, this is a JSON list, the form a batch is answered in, and it
// has no sub-replies to apply.
const Peer::Reply kEmptyBatch{200, "[]"};
const Peer::Reply kNoUser{404, R"({"class":"error","properties":{"code":"not_found.user"}})"};
const Peer::Reply kDown{503, ""};

// The properties go in as raw JSON, without quotes, and a doubled brace is fmt's way to write a
// single one: envelope("user", "{}") gives {"class":"user","properties":{}}.
std::string envelope(const std::string& name, const std::string& properties) {
    return fmt::format(R"({{"class":"{}","properties":{}}})", name, properties);
}

Peer::Reply reply(const std::string& name, const std::string& properties) {
    return {200, envelope(name, properties)};
}

// One sub-reply of a batch. Its id has to be that of the sub-request it answers, as 64 for
// "request" and 128 for "gift" in the inbox test.
std::string section(int id, const std::string& name, const std::string& properties) {
    return fmt::format(R"({{"requestId":{},"code":200,"body":{}}})", id, envelope(name, properties));
}

Peer::Reply batch(const Strings& sections) {
    return {200, fmt::format("[{}]", fmt::join(sections, ","))};
}

// A batch that answers sub-request 8 alone. Here the checksum stands in an array under "etag",
// while the replies to HEAD requests further down carry it as an ordinary "ETag" header.
Peer::Reply checksumBatch(const std::string& checksum) {
    return batch({R"({"requestId":8,"code":200,"headers":{"etag":[")" + checksum + "\"]}}"});
}

std::string account() {
    return UserManager::getInstance()->getCurrentUser()->getCorvexId();
}

// The facade against a scripted peer: what it sends, and what it does when things go wrong.
class FacadeTest : public PeerTest {
protected:
    // Starts as the user "me" with the account "acc".
    void startLinked() {
        // The record already names an account, so the start creates none and its batch is the
        // request that takes the scripted reply.
        store("users.bin", "{uid:me|pid:acc|active:1}");
        peer.script({kEmptyBatch});
        startClient();
        // Drops what the start itself caused, so that a test's first check begins with the test's
        // own calls.
        takeHeard();
        peer.takeRequests();
    }

    // The requests so far, with a batch's long body cut down to the ids of its sub-requests.
    Strings sent() {
        // Requests still on their way have to arrive first, or the list would depend on timing.
        settle();
        Strings lines = peer.takeRequests();
        const std::string prefix = "POST /batch ";
        for (std::string& line : lines) {
            if (line.starts_with(prefix)) {
                // Only the text after the prefix is JSON. A body with the sub-requests 64 and 128
                // turns the whole line into "batch 64 128".
                const Json list = readJson(line.substr(prefix.size()));
                line = "batch";
                for (const Json& request : list) {
                    line += " " + request.at("requestId").dump();
                }
            }
        }
        return lines;
    }

    // The sub-request ids in the order they are sent. A start asks for 8 and 256, which a switch
    // leaves out, and a switch asks for 4, which a start does not.
    const std::string startBatch = "batch 1 2 8 16 64 128 256 512";
    const std::string switchBatch = "batch 1 2 4 16 64 128 512";
};

TEST_F(FacadeTest, AFirstStartWaitsForARetryAndThenCreatesTheAccount) {
    // The first token request fails, so the start ends without an account, and the retry gets the
    // second reply, which says that the account is new.
    peer.scriptTokens({kDown, Peer::token("acc", "", true)});
    peer.script({reply("user", R"({"nickname":"Ann"})"), kEmptyBatch});
    startClient();
    // Begins as the opposite of the expected answer, so the check fails if nothing sets it. The
    // same variable is false by the time it is asked for again after the retry.
    bool ready = true;
    Hub::nsIsReady.emit(ready);
    EXPECT_FALSE(ready);
    EXPECT_THAT(takeHeard(), ElementsAre("no connection"));

    retry();
    EXPECT_THAT(sent(), ElementsAre(R"(POST /users {"ingameCoins":"100","uid":"acc"})", startBatch));
    EXPECT_THAT(peer.takeTokenRequests(), testing::Each(R"(POST /auth/token {"provider":"anonymous"})"));
    EXPECT_THAT(takeHeard(), ElementsAre("ready"));
    Hub::nsIsReady.emit(ready);
    EXPECT_TRUE(ready);
    // No user was stored, so the client made up this id itself and the expected files have to be
    // built from it.
    const std::string id = UserProfile::getInstance()->getUserId();
    EXPECT_EQ(stored("users.bin"), "{uid:" + id + "|pid:acc|nid:|fid:|aid:|active:1}");
    EXPECT_EQ(stored(id + "_profile.bin"), "ingameCoins:100|nickname:Ann");
}

TEST_F(FacadeTest, WritesFollowAUserRecordThatCouldNotBeCreatedYet) {
    peer.scriptTokens({Peer::token("acc", "", true)});
    // The reply to POST /users. The game still hears "ready", as the missing user record does not
    // stop the start.
    peer.script({kDown});
    startClient();
    EXPECT_THAT(takeHeard(), ElementsAre("ready"));
    peer.takeRequests();

    // The write cannot go out before the record exists, so POST /users is sent again ahead of it.
    // The script has run out by now, so both get the peer's default success.
    Hub::patchUserCurrency.emit(-5, 0, true);
    EXPECT_THAT(sent(), ElementsAre(StartsWith("POST /users {"),
                                    R"(PATCH /users/acc {"ingameCoins":"-5","relativeUpdate":"1"})"));
}

TEST_F(FacadeTest, AnEarlierVersionsPlayerKeepsTheirProgressAndIdentity) {
    // A record with an "nid" but no "pid" has no account yet. The stored 7 coins go into the new
    // account in place of the usual 100, "private" stays on the device, and the nid is sent as an
    // "fb" identity.
    store("users.bin", "{uid:me|nid:123|active:1}");
    store("me_profile.bin", "ingameCoins:7|private:x");
    peer.scriptTokens({Peer::token("acc", "", true)});
    // The 503 meets the identity request. The batch still follows and the game still hears
    // "ready", so a failed link does not hold up the start.
    peer.script({reply("user", "{}"), kDown, kEmptyBatch});
    startClient();
    EXPECT_THAT(sent(), ElementsAre(R"(POST /users {"ingameCoins":"7","uid":"acc"})",
                                    R"(POST /users/acc/identities {"externalId":"123","provider":"fb"})",
                                    startBatch));
    EXPECT_THAT(takeHeard(), ElementsAre("ready"));
}

TEST_F(FacadeTest, AUserRecordThatIsLostAgainAndAgainIsGivenUpOn) {
    store("users.bin", "{uid:me|pid:acc|active:1}");
    // Each 404 to a batch leads to a new user record and another batch. After the third 404 the
    // client stops, with three batches and two creations sent, so the last reply stays unused; it
    // is there for a third creation, which would show up in the list.
    peer.script({kNoUser, reply("user", "{}"), kNoUser, reply("user", "{}"), kNoUser, reply("user", "{}")});
    startClient();
    const std::string create = R"(POST /users {"ingameCoins":"100","uid":"acc"})";
    EXPECT_THAT(sent(), ElementsAre(startBatch, create, startBatch, create, startBatch));
    EXPECT_THAT(takeHeard(), ElementsAre("ready"));
}

TEST_F(FacadeTest, ScoresAreDownloadedOnlyWhenTheChecksumsDiffer) {
    store("users.bin", "{uid:me|pid:acc|active:1}");
    // The start's batch already brings the checksum for map 0, so no HEAD request is expected for
    // it. As "other" does not match, one GET follows, and it serves the caller named "main" as
    // well.
    peer.script({checksumBatch("other"), reply("score", R"([{"stage":1,"score":50,"earned":2}])")});
    startClient();
    Hub::fetchScores.emit(0, hear("main"));
    EXPECT_THAT(takeHeard(), ElementsAre("ready", "main ok"));
    EXPECT_THAT(sent(), ElementsAre(startBatch, "GET /users/acc/maps/0/levels"));

    // Map 5, level 2, score 70 and 1 earned. The extra "moves" is passed on as given, while
    // "updateLives" goes out as "0" although "1" was passed in.
    Hub::winLevel.emit(5, 2, 70, 1, {{"moves", "9"}, {"updateLives", "1"}});
    EXPECT_THAT(sent(),
                ElementsAre(R"(PUT /users/acc/maps/5/levels/2/win {"coins":"0","earned":"1","moves":"9",)"
                            R"("score":"70","updateLives":"0"})"));
    const std::string head = "HEAD /users/acc/maps/5/levels";
    // The checksum is taken over level, score and earned, here "2_70_1" from the win just
    // recorded. The first HEAD matches it and ends there. The second does not, so the scores are
    // downloaded, and as that list is empty, the device's own score is uploaded.
    peer.script({{200, "", {{"ETag", HashUtils::md5("2_70_1")}}},
                 {200, "", {{"ETag", "other"}}},
                 reply("score", "[]")});
    Hub::fetchScores.emit(5, hear("same"));
    Hub::fetchScores.emit(5, hear("different"));
    EXPECT_THAT(sent(),
                ElementsAre(head, head, "GET /users/acc/maps/5/levels",
                            R"(PUT /users/acc/maps/5/levels [{"stage":"2","score":"70","earned":"1"}])"));
    EXPECT_THAT(takeHeard(), ElementsAre("same ok", "different ok"));
}

TEST_F(FacadeTest, OnlyRequestsWithSomethingToSayAreSent) {
    startLinked();
    // Puts the value into the profile without a request, so the one PATCH expected below comes
    // from patchUser alone.
    UserProfile::getInstance()->put_Internal("lives", 3);
    // From here to the empty order, no call may reach the service: the property does not exist,
    // the amounts are zero, there are no friends, or there is no product. Those with an outcome to
    // tell give it without a request.
    Hub::patchUser.emit({"absent"});
    Hub::patchUserCurrency.emit(0, 0, true);
    Hub::sendGifts.emit({"ann"}, "buster", 1);
    Hub::sendRequests.emit({"ann"}, "orb");
    Hub::fetchFriends.emit(Provider::FB, {});
    Hub::fetchHighScore.emit(0, 1, 9, hear("no friends"));
    Hub::makePurchase.emit(PurchaseOrder());
    EXPECT_THAT(takeHeard(), ElementsAre("no friends ok", "PurchaseOrder::Status::FAILED_NO_PRODUCT"));

    // A name without a value is left out and the rest is still sent. The value is absolute, hence
    // "relativeUpdate":"0", where a currency change is sent as a difference with "1".
    Hub::patchUser.emit({"lives", "absent"});
    Hub::startLevel.emit(0, 1, {{"updateLives", "1"}});
    EXPECT_THAT(
        sent(),
        ElementsAre(R"(PATCH /users/acc {"lives":"3","relativeUpdate":"0"})",
                    R"(PUT /users/acc/maps/0/levels/1/start {"updateLifeTimer":"0","updateLives":"0"})"));
}

TEST_F(FacadeTest, AnOrderIsGrantedOfflineButNotWhenRefused) {
    store("me_purchases.bin", R"([{"id":"trial","permanent":true,"quantity":-1}])");
    startLinked();
    Hub::consumePurchase.emit("trial", 1);
    EXPECT_THAT(sent(), ElementsAre(R"(POST /users/acc/products/use ["trial"])"));
    EXPECT_THAT(takeHeard(), ElementsAre("purchases"));

    // The replies meet the orders in turn. The first is a refusal by the service, which grants
    // nothing. The second is a 503, which decides nothing, so the product is granted on the
    // device.
    peer.script({reply("purchase_status", R"({"failReason":"insufficient_coins"})"), kDown});
    Hub::makePurchase.emit(orderOf("refused", "coins"));
    Hub::makePurchase.emit(orderOf("offline", "coins"));
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("processing", "processing", "PurchaseOrder::Status::FAILED_NO_COINS",
                                         "purchases", "PurchaseOrder::Status::SUCCESS"));
    // "trial" is gone because it was consumed, and "refused" was never added.
    EXPECT_EQ(stored("me_purchases.bin"), R"([{"id":"offline","permanent":false,"quantity":1}])");
}

TEST_F(FacadeTest, InboxDecisionsAreReportedAtTheNextFetch) {
    startLinked();
    const auto lives = [](const char* first, const char* second) {
        return fmt::format(
            R"([{{"properties":{{"id":"{}","type":"life"}}}},{{"properties":{{"id":"{}","type":"life"}}}}])",
            first, second);
    };
    const auto inbox =
        batch({section(64, "request", lives("r1", "r2")), section(128, "gift", lives("g1", "g2"))});
    // The second fetch gets the same four items again, as from a service that has not yet heard of
    // the decisions.
    peer.script({inbox, inbox});
    Hub::fetchInbox.emit(hear("never called"));
    EXPECT_THAT(sent(), ElementsAre("batch 64 128"));
    // The decisions count on the device at once: of r1 and r2 only r1 is still pending, before
    // anything has been reported.
    Hub::acceptInboxItems.emit({"g1", "r2"});
    Hub::deleteInboxItems.emit({"g2"});
    uint16_t pending = 0;
    Hub::getInboxRequestsCount.emit(pending, {});
    EXPECT_EQ(pending, 1);

    Hub::fetchInbox.emit({});
    // The batch comes first and the reports after it, so accepting and deleting sent nothing by
    // themselves.
    EXPECT_THAT(sent(), ElementsAre("batch 64 128", R"(POST /users/acc/gifts/accept ["g1"])",
                                    R"(DELETE /users/acc/gifts ["g2"])",
                                    R"(POST /users/acc/requests/accept ["r2"])"));
    // The callback given to the first fetch would have added an entry of its own, so its absence
    // here shows that it was not called.
    EXPECT_THAT(takeHeard(), ElementsAre("inbox", "inbox", "inbox", "inbox"));
}

TEST_F(FacadeTest, FriendsAreRefreshedDroppedAndLookedUp) {
    store("me_friends.bin", R"([{"corvexId":"gone","fbId":"1"},{"corvexId":"apple","appleId":"2"},)"
                            R"({"corvexId":"ann","fbId":"3","name":"Ann","picture":"old"}])");
    startLinked();
    peer.script({reply("identity", R"([{"properties":{"userId":"bob","externalId":"4","provider":"fb"}},
                                       {"properties":{"userId":"unasked","externalId":"9","provider":"fb"}}])")});
    // Ids 4 and 5 belong to no stored friend, so only they are looked up. Ann, id 3, keeps her
    // name because the new one is empty, and gets the new picture. "gone" and "apple" are not in
    // the list and are dropped. Bob is added, the answer for 9 is ignored because nobody asked for
    // it, and 5 has no answer and is not stored.
    Hub::fetchFriends.emit(Provider::FB, {{"4", "Bob", ""}, {"3", "", "new"}, {"5", "Not playing", ""}});
    EXPECT_THAT(sent(), ElementsAre(R"(POST /identities/fb/search {"externalIds":[4,5]})"));
    EXPECT_THAT(takeHeard(), ElementsAre("friends"));
    EXPECT_EQ(stored("me_friends.bin"),
              R"([{"appleId":"","corvexId":"ann","fbId":"3","name":"Ann","picture":"new"},)"
              R"({"appleId":"","corvexId":"bob","fbId":"4","name":"Bob","picture":""}])");
}

TEST_F(FacadeTest, AFailedSwitchOrDeletionLeavesThePlayerWhereTheyWere) {
    startLinked();
    const auto expectFailure = [&](const char* what) {
        settle();
        EXPECT_THAT(takeHeard(), ElementsAre(what));
        EXPECT_EQ(stored("users.bin"), "{uid:me|pid:acc|active:1}");
    };
    // Three points at which a switch can fail: no token, an existing account whose batch gets a
    // 503, and a new account whose user record cannot be created.
    for (const Peer::Reply& token : {kDown, Peer::token("other", ""), Peer::token("fresh", "", true)}) {
        peer.scriptTokens({token});
        // Replaces whatever is left of the script, so a 503 that one round did not use cannot pile
        // up for the next.
        peer.script({kDown});
        Hub::switchUser.emit("11", Provider::FB);
        expectFailure("switch failed");
    }
    peer.script({{403, ""}});
    Hub::deleteUser.emit();
    expectFailure("delete failed");
}

TEST_F(FacadeTest, ASecondSocialIdentityGetsAnAccountOfItsOwn) {
    startLinked();
    // The service says that this identity already belongs to "acc", so the switch succeeds without
    // a token or a change of user.
    peer.script(
        {reply("identity", R"([{"properties":{"userId":"acc","externalId":"ap","provider":"apple"}}])")});
    Hub::switchUser.emit("ap", Provider::APPLE);
    EXPECT_THAT(sent(), ElementsAre("GET /users/acc/identities"));
    // The link is known by now. That this repeat sends nothing shows in the next list of requests,
    // which begins with POST /users.
    Hub::switchUser.emit("ap", Provider::APPLE);
    EXPECT_THAT(takeHeard(), ElementsAre("switch ok", "switch ok"));

    // Marks the old user's progress. The new account must start with 100 coins, so the 999 must
    // not travel along.
    UserProfile::getInstance()->put_Internal("ingameCoins", 999);
    peer.scriptTokens({Peer::token("fresh", "", true)});
    peer.script({reply("user", "{}"), reply("identity", "{}"), kEmptyBatch});
    Hub::switchUser.emit("11", Provider::FB);
    EXPECT_THAT(sent(), ElementsAre(R"(POST /users {"ingameCoins":"100","uid":"fresh"})",
                                    R"(POST /users/fresh/identities {"externalId":"11","provider":"fb"})",
                                    switchBatch));
    EXPECT_THAT(takeHeard(), ElementsAre("user", "switch ok"));
    EXPECT_EQ(account(), "fresh");
    // The old user keeps the Apple identity and is no longer active. Only the start of the file is
    // compared, because the new user's id is made up during the switch.
    EXPECT_THAT(stored("users.bin"), StartsWith("{uid:me|pid:acc|nid:|fid:|aid:ap|active:0}"));
}

// A start after the game has heard of the new user finds that user current, however slow the disk.
TEST_F(FacadeTest, ASwitchIsOnTheDiskBeforeTheGameHearsOfIt) {
    startLinked();
    const test::SlowDisk disk;
    const std::string users = Storage::getInstance()->getRootPath() + "users.bin";
    // Begins as true, so the check below also fails when the signal never comes.
    bool heldWhenHeard = true;
    sigc::connection watching = Hub::nsUserChanged.connect(
        [&] { heldWhenHeard = FileWriter::getInstance()->held(users).has_value(); });
    peer.scriptTokens({Peer::token("other", "")});
    peer.script({kEmptyBatch});
    Hub::switchUser.emit("11", Provider::FB);
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("user", "switch ok"));
    EXPECT_FALSE(heldWhenHeard) << "the list of users still waited for the disk";
    EXPECT_EQ(account(), "other");
    // The signal outlives this test and the slot refers to a local variable, so a later emission
    // would write to a variable that is gone.
    watching.disconnect();
}

// An order that a kill left unanswered goes out again as its user's stores open. A report of its payment
// before the answer ends with that answer, here a refusal, and is not told as credited before.
TEST_F(FacadeTest, AReportOfAPaymentWhoseLeftOverOrderIsOutAgainEndsWithThatOrdersAnswer) {
    store("users.bin", "{uid:me|pid:acc|active:1}{uid:you|pid:other|active:0}");
    store("you_orders.bin",
          R"([{"id":31,"identified":true,"inGame":false,"mapId":0,"levelId":0,"receipt":1,)"
          R"("items":[{"productId":"pack","discountId":"","currency":"USD","quantity":1}]}])");
    peer.script({kEmptyBatch});
    startClient();
    // The count waited for below has to begin at zero, without the start's own requests.
    peer.takeRequests();
    peer.scriptTokens({Peer::token("other", "")});
    peer.script({kEmptyBatch, reply("purchase_status", R"({"failReason":"unknown_product"})")});
    // Lets the switch's batch through and stops at the order, so the report surely comes while the
    // order is still unanswered.
    peer.holdFrom("/products/purchase");
    Hub::switchUser.emit("11", Provider::FB);
    // The batch and the left-over order. The peer counts a request before it holds it, so this is
    // reached although the second has no answer.
    waitUntil([&] { return peer.requestCount() == 2; });
    ASSERT_EQ(account(), "other");
    takeHeard();

    PurchaseOrder reported = orderOf("pack", "USD");
    // The same id as in the stored file is what ties the report to the order already under way.
    reported.orderId = 31;
    reported.identified = true;
    reported.receipt = PurchaseOrder::Receipt::OUTSTANDING;
    Hub::makePurchase.emit(reported);
    EXPECT_THAT(takeHeard(), ElementsAre("processing"));
    peer.hold(false);
    settle();
    EXPECT_THAT(takeHeard(), ElementsAre("PurchaseOrder::Status::FAILED_NO_PRODUCT"));
}

TEST_F(FacadeTest, RepliesForThePreviousUserAreNotAppliedToTheNewOne) {
    // With a friend stored, the rankings request really goes out; without friends it would be
    // answered on the device.
    store("me_friends.bin", R"([{"corvexId":"ann","fbId":"3"}])");
    startLinked();
    peer.scriptTokens({Peer::token("other", "")});
    // One reply for the switch's batch, then one for each call below, in the same order. Nearly
    // all of them would be good answers, so only the change of user can keep them from being
    // applied.
    peer.script({kEmptyBatch,
                 {200, "", {{"ETag", "x"}}},
                 reply("highscore", R"([{"properties":{"level":1,"scores":[]}}])"),
                 batch({section(128, "gift", R"([{"properties":{"id":"g","type":"life"}}])")}),
                 reply("identity", "[]"),
                 reply("bf-challenge", "{}"),
                 reply("purchase_status", R"({"status":"completed"})")});
    peer.hold(true);
    Hub::switchUser.emit("11", Provider::FB);
    // The switch is now under way but not done, so the calls below are still made as the old user.
    waitUntil([&] { return peer.requestCount() == 1; });

    Hub::fetchScores.emit(5, hear("scores"));
    Hub::fetchHighScore.emit(0, 1, 9, hear("rankings"));
    Hub::fetchInbox.emit({});
    Hub::fetchFriends.emit(Provider::FB, {{"3"}, {"4"}});
    Hub::getChallenge.emit(1000, [done = hear("challenge")](const Property&, bool ok) { done(ok); });
    Hub::makePurchase.emit(orderOf("bomb", "coins"));
    peer.hold(false);
    settle();

    // "processing" comes at the call itself. The switch ends next, and the late replies then turn
    // into failures for the callers that wait for an outcome.
    EXPECT_THAT(takeHeard(),
                ElementsAre("processing", "user", "switch ok", "scores failed", "rankings failed",
                            "challenge failed", "PurchaseOrder::Status::FAILED"));
    // By now the id is the new user's, and none of the replies may have created a file under it.
    for (const char* file : {"_scores.bin", "_inbox.bin", "_friends.bin", "_purchases.bin"}) {
        EXPECT_EQ(stored(UserProfile::getInstance()->getUserId() + file), "(none)");
    }
}

} // namespace
} // namespace vyr
