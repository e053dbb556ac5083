/*
 * Sends gifts and requests between players over the REST service and checks what inboxes and
 * purses hold afterwards. Gifts go out in lists, are read back for their ids, and are then
 * accepted or deleted by those ids. An accepted request turns into a gift for the one who asked.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Inbox = ServerTest;

Json request(const Player& from, const std::string& to, const char* type) {
    return {{"fromUserId", from.id}, {"toUserId", to}, {"type", type}};
}

Json gift(const Player& from, const std::string& to, const char* type, const char* value) {
    Json item = request(from, to, type);
    item["value"] = value;
    return item;
}

TEST_F(Inbox, AGiftCountsOnceAndOnlyForItsReceiver) {
    const Player ann = newPlayer("ann");
    const Player bob = newPlayer("bob");
    // The gift to a receiver that does not exist is dropped without failing the list, so three of
    // the four arrive.
    call(ann, "POST", "/gifts",
         {gift(ann, bob.id, "coins", "50"), gift(ann, "gone", "life", "1"),
          gift(ann, bob.id, "crystals", "2"), gift(ann, bob.id, "coins", "7")})
        .properties("success");
    const Json gifts = get(bob, "/gifts").items("gift");
    ASSERT_EQ(gifts.size(), 3u);
    EXPECT_EQ(gifts[0],
              (Json{{"id", gifts[0]["id"]}, {"fromUserId", ann.id}, {"type", "coins"}, {"value", 50}}));

    const Json ids = Json::array({gifts[0]["id"], gifts[0]["id"], gifts[1]["id"]});
    write(ann, "POST", "/gifts/accept", ids);
    write(bob, "POST", "/gifts/accept", ids);
    write(bob, "DELETE", "/gifts", Json::array({gifts[2]["id"]}));
    EXPECT_EQ(get(bob, "/gifts").items("gift"), Json::array());

    call(ann, "POST", "/gifts", Json::array({gift(ann, bob.id, "coins", "1000")}));
    write(bob, "POST", "/gifts/accept", ids);
    EXPECT_THAT(purse(ann), testing::Pair(5000, 5));
    // Bob gets the 50 coins once, though their id was sent three times, and the 2 crystals: 5000 +
    // 50 and 5 + 2. The deleted 7 and the 1000 that still wait stay out.
    EXPECT_THAT(purse(bob), testing::Pair(5050, 7));
}

TEST_F(Inbox, AnAcceptedRequestComesBackAsAGiftAndDemoFriendsAlwaysAccept) {
    const Player ann = newPlayer("ann");
    const Player bob = newPlayer("bob");
    const std::string demo = books().findAccount({"fb", "100000000000001"}).value();
    call(ann, "POST", "/requests",
         {request(ann, demo, "unlock"), request(ann, bob.id, "life"), request(ann, bob.id, "unlock")})
        .properties("success");
    EXPECT_EQ(get(bob, "/gifts").items("gift"), Json::array());
    const Json requests = get(bob, "/requests").items("request");
    ASSERT_EQ(requests.size(), 2u);

    write(bob, "POST", "/requests/accept", Json::array({requests[0]["id"]}));
    write(bob, "POST", "/requests/accept", Json::array({requests[0]["id"]}));
    write(bob, "DELETE", "/requests", Json::array({requests[1]["id"]}));
    EXPECT_EQ(get(bob, "/requests").items("request"), Json::array());
    const auto isGift = [](const std::string& from, const char* type) {
        return testing::FieldsAre(testing::_, InboxKind::Gift, from, testing::_, type, 1);
    };
    // The demo friend's gift comes first because it was accepted as the requests were sent. Bob's
    // stands once although he accepted twice, and the deleted unlock leaves nothing.
    EXPECT_THAT(books().inbox(ann.id), testing::ElementsAre(isGift(demo, "unlock"), isGift(bob.id, "life")));
}

} // namespace
} // namespace server
