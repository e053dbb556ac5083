/*
 * Runs the REST client against a scripted local peer and compares what reached the wire, what each
 * completion was told and what stayed on disk. A test scripts replies, makes calls through the
 * API, lets the work settle and then reads the peer's record of requests and headers. Writes are
 * told apart by a number that ends up in their path, so order and repetition can be read off the
 * request lines. The queue file and the credential file are checked as well, because undelivered
 * writes and renewed tokens have to outlive the request that caused them.
 */
#include "backend/JsonText.h"
#include "backend/net/RestAuth.h"
#include "backend/rest/RestApi.h"
#include "engine/core/GameThread.h"
#include "engine/platform/Deployment.h"
#include "server/Certificate.h"
#include "tests/backend/Peer.h"
#include "utils/FileWriter.h"

#include <fmt/format.h>

namespace vyr {
namespace {

using enum RestStatus;

RestApi& api() {
    return *RestApi::getInstance();
}

// The write that these tests tell apart by its number.
void write(int number, const Completion<>& done = {}) {
    api().startLevel("acc", 0, number, {}, done);
}

std::string writeLine(int number) {
    // The doubled braces print as a literal empty body, so writeLine(2) gives "PUT
    // /users/acc/maps/0/levels/2/start {}", the exact line the peer records for write(2).
    return fmt::format("PUT /users/acc/maps/0/levels/{}/start {{}}", number);
}

class TransportTest : public PeerTest {
protected:
    // Every status that the completion of one write is called with. No secret may show up in the log
    // meanwhile.
    static std::vector<RestStatus> outcomeOfWrite(int number) {
        // A list rather than a single status, so that ElementsAre(status) fails both when the
        // completion is not called and when it is called twice. The lambda refers to this local,
        // so settle() has to run before the function returns.
        std::vector<RestStatus> calls;
        testing::internal::CaptureStdout();
        write(number, [&](RestStatus status) { calls.push_back(status); });
        settle();
        const std::string log = testing::internal::GetCapturedStdout();
        // Tokens in these tests contain the word "secret" so that this one search catches them
        // all; the account's own credential is looked up separately.
        EXPECT_THAT(log, Not(HasSubstr("secret")));
        EXPECT_THAT(log, Not(HasSubstr(RestAuth::getInstance()->getCredentials("acc"))));
        return calls;
    }

    static size_t queueLength() {
        // Text that does not convert to an array counts as length 0. Tests that need to see an
        // emptied queue compare the file with "[]" instead.
        return convertJson<std::vector<Json>>(readJson(stored("acc_request.bin")))
            .value_or(std::vector<Json>())
            .size();
    }
};

TEST_F(TransportTest, EveryOperationHasItsMethodPathAndBody) {
    const Property fields{{"n", "1"}};
    // The first gift has no recipient and the second an id with a quote in it. Posting therefore
    // sends the second alone, while accepting sends both ids, with the quote escaped. The requests
    // below differ in the same way.
    const std::vector<InboxGift> gifts{{.id = "g1"}, {.id = "g\"2", .to = "ann", .type = "life", .value = 3}};
    const std::vector<InboxRequest> requests{{.id = "r1", .to = "ann", .type = "unlock"}, {.id = "r2"}};
    PurchaseOrder order = orderOf("bomb", "coins");
    order.items.push_back({"x", "sale", "USD", 2});
    order.mapId = 3;
    order.levelId = 4;
    // Taking the requests also clears the record, so each call is checked alone: ElementsAre with
    // one line fails if the operation sends nothing or sends something extra.
    const auto expectSent = [&](const std::string& line) {
        settle();
        EXPECT_THAT(peer.takeRequests(), ElementsAre(line));
    };

    api().getScores("acc", 2, {});
    expectSent("GET /users/acc/maps/2/levels");
    api().putScores("acc", 2, {{12, 3400, 2}}, {}, false);
    expectSent(R"(PUT /users/acc/maps/2/levels [{"stage":"12","score":"3400","earned":"2"}])");
    api().getScoresChecksum("acc", 2, {});
    expectSent("HEAD /users/acc/maps/2/levels");
    // The friend list travels in a header, not in the query. The second name has a line break that
    // must not end the header early; the Friends check at the end expects it as JSON escapes.
    api().getHighScore("acc", 2, 1, 9, 5, {"a", "b\r\nX: y"}, {});
    expectSent("GET /users/acc/maps/2/high-scores?startLevel=1&endLevel=9&userCount=5");
    api().winLevel("acc", 2, 7, fields, {});
    expectSent(R"(PUT /users/acc/maps/2/levels/7/win {"n":"1"})");
    api().getProducts("acc", {});
    expectSent("GET /users/acc/products");
    api().useProducts("acc", {"a", "b"}, {});
    expectSent(R"(POST /users/acc/products/use ["a","b"])");
    api().makePurchase("acc", order, {});
    expectSent(R"(POST /users/acc/products/purchase {"items":[{"productId":"bomb","discountId":"",)"
               R"("quantity":1,"currency":"coins"},{"productId":"x","discountId":"sale","quantity":2,)"
               R"("currency":"USD"}],"mapId":3,"level":4,"inLevel":false})");
    api().getSettings("acc", {});
    expectSent("GET /users/acc/settings");
    api().postFeedback("acc", fields, {});
    expectSent(R"(POST /feedback {"n":"1"})");
    api().getUpdates("acc", "1&x", {});
    expectSent("GET /updates?lastUpdateId=1%26x");
    api().postUser("acc", fields, {});
    expectSent(R"(POST /users {"n":"1"})");
    // Ids placed in a path are percent-encoded, so the slash in "a/b" does not add a path segment.
    api().mergeUser("acc", "a/b", fields, {});
    expectSent(R"(POST /users/acc/merge/a%2Fb {"n":"1"})");
    api().deleteUser("acc", 0, {});
    expectSent(R"(DELETE /users {"uid":["acc"],"delay":0 })");
    api().getUserChecksum("acc", {});
    expectSent("HEAD /users/acc");
    api().getUserData("a?b c", {});
    expectSent("GET /users/a%3Fb%20c");
    api().patchUserData("acc", fields, {});
    expectSent(R"(PATCH /users/acc {"n":"1"})");
    api().postAgeVerification("acc", fields, {});
    expectSent(R"(POST /users/acc/a-verification {"n":"1"})");
    api().getGifts("acc", {});
    expectSent("GET /users/acc/gifts");
    api().postGifts("acc", gifts, {});
    expectSent(R"(POST /gifts [{"fromUserId":"acc","toUserId":"ann","type":"life","value":"3"}])");
    api().acceptGifts("acc", gifts, {});
    expectSent(R"(POST /users/acc/gifts/accept ["g1","g\"2"])");
    // An empty list still produces a request, with [] as its body.
    api().deleteGifts("acc", {}, {});
    expectSent("DELETE /users/acc/gifts []");
    api().getRequests("acc", {});
    expectSent("GET /users/acc/requests");
    api().postRequests("acc", requests, {});
    expectSent(R"(POST /requests [{"fromUserId":"acc","toUserId":"ann","type":"unlock"}])");
    api().acceptRequests("acc", requests, {});
    expectSent(R"(POST /users/acc/requests/accept ["r1","r2"])");
    api().deleteRequests("acc", requests, {});
    expectSent(R"(DELETE /users/acc/requests ["r1","r2"])");
    api().getChallenge("acc", 1000, {});
    expectSent("GET /users/acc/maps/1000/bf-challenge");
    api().patchChallenge("acc", 1000, fields, {});
    expectSent(R"(PATCH /users/acc/maps/1000/bf-challenge {"n":"1"})");
    api().getIdentity("acc", {});
    expectSent("GET /users/acc/identities");
    api().setIdentity("acc", {"", "11", Provider::APPLE}, {});
    expectSent(R"(POST /users/acc/identities {"externalId":"11","provider":"apple"})");
    // Ids that are not plain numbers are left out: of "1x", "11", "" and "12", the body keeps 11
    // and 12, written as JSON numbers.
    api().getIdentities("acc", Provider::FB, {"1x", "11", "", "12"}, {});
    expectSent(R"(POST /identities/fb/search {"externalIds":[11,12]})");
    // The mask has the bits 8, 16, 32 and 1024 set. The batch has entries for 8 and 16, lowest
    // first, each using its bit as requestId; the other two add nothing.
    api().getBatch("acc", 1024 | 48 | 8, {});
    expectSent(R"(POST /batch [{"requestId":8,"url":"/v2.0/users/acc/maps/0/levels","method":"HEAD",)"
               R"("query":{},"headers":{},"body":{}},{"requestId":16,"url":"/v2.0/users/acc/products",)"
               R"("method":"GET","query":{},"headers":{},"body":{}}])");

    // Header values pile up over the whole test, unaffected by takeRequests(). One expected
    // element thus also means that no other request carried this header.
    EXPECT_THAT(peer.headerValues("Friends"), ElementsAre(R"(["a","b\r\nX: y"])"));
    EXPECT_THAT(
        peer.headerValues("currencyInfo"),
        ElementsAre("eyJ1c2VyX2N1cnJlbmN5IjoiVVNEIiwiY3VycmVuY3lfZXhjaGFuZ2UiOjEwLCJjdXJyZW5jeV9leGNoYW5n"
                    "ZV9pbnZlcnNlIjowLjEsInVzZF9leGNoYW5nZSI6MSwidXNkX2V4Y2hhbmdlX2ludmVyc2UiOjEsImN1cnJl"
                    "bmN5X29mZnNldCI6MTAwfQ=="));
    EXPECT_THAT(peer.headerValues("platform"), testing::Each("android"));
    EXPECT_THAT(peer.headerValues("Cache-Control"), testing::Contains("no-transform"));
    EXPECT_THAT(peer.headerValues("Content-Type"), testing::Contains("application/json"));
}

TEST_F(TransportTest, A401IsAnsweredWithARefreshAndThenWithTheCredential) {
    engine::deployment().salt = "salt";
    // The record with an empty middle field is dropped when the file is rewritten, and the renewed
    // account moves behind the untouched one.
    store("auth_v2.bin", "{acc|secret-old|secret-again}{d||f}{g|h|i}");
    // The write is refused with secret-old and refreshed with secret-again, then refused with
    // secret-access1. The second refresh gets a 401 too, so the client asks for a token with its
    // Basic credential, and the third try with secret-access2 succeeds. The caller hears a single
    // SUCCESS.
    peer.script({{401, ""}, {401, "expired"}});
    peer.scriptTokens({Peer::token("acc", "1"), {401, "{}"}, Peer::token("acc", "2")});

    EXPECT_THAT(outcomeOfWrite(1), ElementsAre(SUCCESS));
    EXPECT_THAT(peer.takeTokenRequests(), ElementsAre("POST /auth/refresh_token", "POST /auth/refresh_token",
                                                      R"(POST /auth/token {"provider":"corvex"})"));
    EXPECT_THAT(peer.headerValues("Authorization"),
                ElementsAre("Bearer secret-old", "Bearer secret-again", "Bearer secret-access1",
                            "Bearer secret-refresh1",
                            "Basic YWNjOjg0Y2Y3NzYyN2Y2YWQwNzczM2ZlODFiMTRlOWI5ODcw",
                            "Bearer secret-access2"));
    EXPECT_EQ(stored("auth_v2.bin"), "{g|h|i}{acc|secret-access2|secret-refresh2}");
}

TEST_F(TransportTest, Endless401sEndAsANetworkError) {
    peer.script({{401}, {401}, {401}, {401}});
    EXPECT_THAT(outcomeOfWrite(1), ElementsAre(NETWORK_ERROR));
    // One first try plus the permitted repeats; after that the write is queued like any other
    // network failure.
    EXPECT_EQ(peer.takeRequests().size(), 1 + RestClient::kMaxRepeats);
    EXPECT_EQ(queueLength(), 1);
}

TEST_F(TransportTest, AWriteIsQueuedOnlyWhenAnotherTryCouldHelp) {
    // The reported status does not tell whether the write was kept: a 429 reports FAILED yet is
    // queued. A 404 counts as final only when its body is a coded error; a plain page with that
    // status is treated as a network error.
    const struct {
        Peer::Reply reply;
        RestStatus status;
        size_t queued;
    } cases[] = {
        {{200, "<html>"}, FAILED, 0},
        {{200, R"({"class":7})"}, FAILED, 0},
        {{204, ""}, FAILED, 0},
        {{400, R"({"class":"error"})"}, FAILED, 0},
        {{403, ""}, FAILED, 0},
        {{404, R"({"class":"error","properties":{"code":"not_found.user"}})"}, USER_NOT_FOUND, 0},
        {{404, "no such page"}, NETWORK_ERROR, 1},
        {{429, "later"}, FAILED, 1},
        {{500, "oops"}, NETWORK_ERROR, 1},
        {{503, ""}, NETWORK_ERROR, 1},
        // The body that does arrive is a good one, and the announced length would exhaust the memory.
        {{.announcedLength = size_t{1} << 46}, NETWORK_ERROR, 1},
    };
    for (const auto& [reply, status, queued] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", reply.status, reply.body));
        peer.script({reply});
        EXPECT_THAT(outcomeOfWrite(1), ElementsAre(status));
        EXPECT_EQ(queueLength(), queued);
        EXPECT_THAT(outcomeOfWrite(2), ElementsAre(SUCCESS));
        // Write 1 and write 2 make two requests. If write 1 was queued, it is sent again ahead of
        // write 2, which makes three and leaves the queue empty for the next row.
        EXPECT_EQ(peer.takeRequests().size(), 2 + queued);
    }
}

TEST_F(TransportTest, AQueuedWriteHoldsUpItsAccountUntilItIsDeliveredOrRefused) {
    // Replies are used up in order of arrival. Write 1 gets a 503 for itself, for write 2 and for
    // the account's gifts, which are therefore not requested. The other account takes the empty
    // reply, then write 1 gets the 400 and is dropped, which lets 2 and 3 through.
    peer.script({{503}, {503}, {503}, {}, {400}});
    write(1);
    write(2);
    // Each goes out once it is in the queue on the disk, and the account's other requests wait behind it.
    FileWriter::getInstance()->finish();
    engine::runGameThreadTasks();
    api().getGifts("acc", {});
    api().getGifts("other", {});
    EXPECT_THAT(outcomeOfWrite(3), ElementsAre(SUCCESS));
    EXPECT_THAT(peer.takeRequests(),
                ElementsAre(writeLine(1), writeLine(1), writeLine(1), "GET /users/other/gifts", writeLine(1),
                            writeLine(2), writeLine(3)));
    EXPECT_EQ(stored("acc_request.bin"), "[]");
}

// A write made with files that land together goes into the queue as it is made, while an earlier write may
// still be under way; should that one fail, it keeps its place ahead.
TEST_F(TransportTest, AWriteThatFailsWhileALaterOneWaitsForItsFilesStaysAheadOfIt) {
    peer.hold(true);
    peer.script({{503}});
    write(1);
    // Write 1 has to be at the peer, still unanswered, before write 2 is made; otherwise the two
    // would not overlap.
    waitUntil([&] { return peer.requestCount() == 1; });
    {
        const FileWriter::Together together;
        write(2);
    }
    // Write 2 must be in the queue before the 503 is released, so that the failed write 1 has
    // something to be placed ahead of.
    FileWriter::getInstance()->finish();
    engine::runGameThreadTasks();
    peer.hold(false);
    settle();
    EXPECT_THAT(peer.takeRequests(), ElementsAre(writeLine(1), writeLine(1), writeLine(2)));
    EXPECT_EQ(stored("acc_request.bin"), "[]");
}

TEST_F(TransportTest, AnUntrustedServerHearsNothing) {
    create_directory(folder / "stranger");
    // The address is the peer's, but the certificate belongs to another folder, so the connection
    // fails before any request is sent.
    useService(peer.address(), server::Certificate::in(folder / "stranger").certificateFile);
    // Gives the client a credential it could send, so that the empty Authorization record means
    // something.
    store("auth_v2.bin", "{acc|secret-access|secret-refresh}");

    EXPECT_THAT(outcomeOfWrite(1), ElementsAre(NETWORK_ERROR));
    EXPECT_FALSE(RestAuth::getInstance()->getToken("11", Provider::FB, false).isComplete());
    EXPECT_THAT(peer.headerValues("Authorization"), IsEmpty());
}

TEST_F(TransportTest, UnusableTokensAndIdsAreRefused) {
    RestAuth* auth = RestAuth::getInstance();
    // The odd characters matter where the values are used: a slash in paths, a colon in Basic
    // credentials, a line break in headers and braces in the credential file. A reply that is not
    // JSON or has a numeric userId is refused as well.
    for (const Peer::Reply& reply :
         {Peer::token("../acc", ""), Peer::token("a:b", ""), Peer::token("acc", "\r\nX: y"),
          Peer::token("acc", "}{"), Peer::Reply{200, "garbage"},
          Peer::Reply{200, R"({"class":"token","properties":{"userId":7}})"}}) {
        peer.scriptTokens({reply});
        EXPECT_FALSE(auth->getToken("11", Provider::FB, false).isComplete()) << reply.body;
    }
    // Discards the requests made by the loop, so the next check shows that the id "1|1" is turned
    // down without asking the server.
    peer.takeTokenRequests();
    EXPECT_FALSE(auth->getToken("1|1", Provider::FB, false).isComplete());
    EXPECT_THAT(peer.takeTokenRequests(), IsEmpty());
    EXPECT_EQ(stored("auth_v2.bin"), "(none)");
}

TEST_F(TransportTest, ALongReplyReportsItsProgress) {
    constexpr unsigned long kLength = 100'000;
    std::pair<unsigned long, unsigned long> last;
    RestClient::onRequestProgress.connect([&](auto*, unsigned long received, unsigned long expected) {
        last = {received, expected};
    });
    peer.script({{200, std::string(kLength, ' ')}});
    outcomeOfWrite(1);
    // The last report must have both numbers at 100,000. The body is only spaces, so the write's
    // outcome is not looked at here.
    EXPECT_EQ(last, std::pair(kLength, kLength));
}

TEST_F(TransportTest, StoppingCutsTheExchangeShortAndQueuesWhatIsLeft) {
    peer.hold(true);
    write(1, [](RestStatus) { FAIL() << "reported after the stop"; });
    api().getGifts("acc", {});
    write(2);
    waitUntil([&] { return peer.requestCount() == 1; });
    // The peer still holds its reply to write 1, while the gifts and write 2 wait behind it.
    // Stopping keeps writes 1 and 2, write 3 joins them although it comes afterwards, and the read
    // is not queued, hence a length of 3.
    RestClient::getInstance()->cleanup();
    write(3);
    engine::runGameThreadTasks();

    EXPECT_EQ(peer.requestCount(), 1);
    EXPECT_EQ(queueLength(), 3);
}

using RestartTest = BackendTest;

TEST_F(RestartTest, WritesMadeOfflineOrJustBeforeExitReachTheServerInOrder) {
    // No peer exists in this phase. Write 1 has time to fail, while 2 and 3 are left unsettled
    // when the phase ends.
    test::phase([] {
        write(1);
        settle();
        write(2);
        write(3);
    });
    test::phase([&] {
        Peer peer{folder};
        useService(peer.address(), peer.caFile());
        // This phase makes no writes of its own, so the three lines come from the stored queue.
        // They go out ahead of the read because it belongs to the same account.
        api().getGifts("acc", {});
        settle();
        EXPECT_THAT(peer.takeRequests(),
                    ElementsAre(writeLine(1), writeLine(2), writeLine(3), "GET /users/acc/gifts"));
    });
    EXPECT_EQ(stored("acc_request.bin"), "[]");
}

} // namespace
} // namespace vyr
