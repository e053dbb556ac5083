/*
 * Exercises the server's account requests from sign-in to deletion, through HTTP-like calls and by
 * looking into the books behind them. An identity is a provider together with an external id, and
 * signing in with one yields a player with tokens. The account counts as new until a user record
 * has been posted for it. Tests move time on by changing now, and call restart to see what
 * outlasts the running server or to bring changed options into effect.
 */
#include "server/Text.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using Accounts = ServerTest;

const Json kFacebookLink{{"externalId", "777"}, {"provider", "fb"}};

TEST_F(Accounts, AnIdentityKeepsItsAccountAndIsNewUntilItHasARecord) {
    const Player first = signIn("device1");
    EXPECT_TRUE(first.isNew);
    EXPECT_TRUE(signIn("device1").isNew);
    const Answer missing = get(first, "");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.json()["properties"]["code"], "not_found.user");

    newPlayer("device1");
    restart();
    const Player again = signIn("device1");
    EXPECT_EQ(again.id, first.id);
    EXPECT_FALSE(again.isNew);
    EXPECT_EQ(signIn(first.id, "corvex").id, first.id);
    // The same external id under another provider is a different identity and gets an account of
    // its own. That account has no record, so it is missing from the players below.
    EXPECT_NE(signIn("device1", "fb").id, first.id);
    EXPECT_EQ(get(first, "").properties("user")["ingameCoins"], "5000");
    EXPECT_THAT(books().players(), ElementsAre(first.id));
}

TEST_F(Accounts, TheRefreshTokenReplacesARevokedAccessTokenAndNeitherIsStored) {
    const Player player = newPlayer();
    books().revokeAccessTokens();
    EXPECT_EQ(get(player, "").status, 401);

    const Player renewed = playerFrom(
        exchange("POST", "/v2.0/auth/refresh_token", {{"Authorization", "Bearer " + player.refreshToken}}));
    EXPECT_EQ(renewed.id, player.id);
    EXPECT_EQ(get(renewed, "").status, 200);

    // The server is shut down first so that the database is closed and its contents are in the
    // file. Finding the player's id there shows that the search would also find a token if one
    // were stored.
    backend.reset();
    const std::string file = readFile(options.dataFolder / "books.sqlite").value();
    EXPECT_NE(file.find(player.id), std::string::npos);
    EXPECT_EQ(file.find(renewed.accessToken), std::string::npos);
    EXPECT_EQ(file.find(renewed.refreshToken), std::string::npos);
}

TEST_F(Accounts, TheHostFurnishesANewUserAndARepeatedPostChangesNothing) {
    options.onNewUser = [](Books& books, const std::string& account) {
        books.add(account, "ingameCoins", 100);
    };
    // The hook is set on the options, so a new server has to be started with them.
    restart();
    const Player player = newPlayer();
    const Answer repeated = call(player, "POST", "/users", {{"uid", player.id}, {"ingameCoins", "1"}});
    // The 5100 is the usual 5000 and the host's 100. The second post neither sets the coins to 1
    // nor runs the hook again, which would give 5200.
    EXPECT_EQ(repeated.properties("user")["ingameCoins"], "5100");
    EXPECT_EQ(repeated.header("country_code"), "GB");
}

TEST_F(Accounts, PatchesAddOrReplace) {
    struct Case {
        const char* relative;
        const char* key;
        const char* sent;
        const char* stored;
    };
    const Player player = newPlayer();
    // The steps share one player, so each starts from the amount the last one left: 5000 - 150 is
    // 4850, and taking 9999 from that stops at 0. Adding the largest 64-bit number to 20 must not
    // wrap around but stop at 2147483647. A missing number counts as 0. The age range is replaced
    // even when the update is relative, or it would become 36. Text is stored letter for letter,
    // quotes included.
    for (const Case& step : std::vector<Case>{
             {"1", "ingameCoins", "-150", "4850"},
             {"1", "ingameCoins", "-9999", "0"},
             {"0", "ingameCoins", "20", "20"},
             {"1", "ingameCoins", "9223372036854775807", "2147483647"},
             {"1", "sublocationGifts", "3", "3"},
             {"1", "ageRange", "18", "18"},
             {"1", "ageRange", "18", "18"},
             {"1", "nickname", "Zoë'); DROP TABLE fields;--", "Zoë'); DROP TABLE fields;--"},
         }) {
        const Json user =
            call(player, "PATCH", player.path(), {{step.key, step.sent}, {"relativeUpdate", step.relative}})
                .properties("user");
        EXPECT_EQ(user.at(step.key), step.stored) << step.sent;
        EXPECT_FALSE(user.contains("relativeUpdate"));
    }
}

TEST_F(Accounts, LinkingMovesANewIdentityAndBringsOneWelcome) {
    const Player player = newPlayer();
    EXPECT_THAT(books().inbox(player.id), IsEmpty());
    // The identity has an account without a record at this point, so linking may take it over.
    EXPECT_TRUE(signIn("777", "fb").isNew);

    call(player, "POST", player.path("/identities"), kFacebookLink).properties("identity");
    EXPECT_EQ(signIn("777", "fb").id, player.id);
    // The identity used to sign in comes first in the list and the linked one after it.
    EXPECT_EQ(get(player, "/identities").items("identity").at(1),
              (Json{{"userId", player.id}, {"externalId", "777"}, {"provider", "fb"}}));

    const std::size_t welcomes = books().inbox(player.id).size();
    EXPECT_GT(welcomes, 0u);
    // Linking the same identity again is accepted but must not bring a second welcome.
    call(player, "POST", player.path("/identities"), kFacebookLink).properties("identity");
    EXPECT_EQ(books().inbox(player.id).size(), welcomes);

    const Player thief = newPlayer("device2");
    // An identity that already belongs to another player is refused and stays where it was.
    EXPECT_EQ(call(thief, "POST", thief.path("/identities"), kFacebookLink).status, 403);
    EXPECT_EQ(signIn("777", "fb").id, player.id);
}

TEST_F(Accounts, SearchFindsOnlyThoseWhoPlay) {
    const Player player = newPlayer();
    signIn("555", "fb");
    // 555 has signed in but has no record and 9 is unknown, so one match remains. The ids go out
    // as numbers and come back as strings, and the long one does not fit into 32 bits.
    const Json found =
        call(player, "POST", "/identities/fb/search", {{"externalIds", {555, 100000000000002, 9}}})
            .items("identity");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]["externalId"], "100000000000002");
    EXPECT_FALSE(books().scores(found[0]["userId"], 0).empty());
}

TEST_F(Accounts, DeletionWaitsForItsDelayAndCanBeCalledOff) {
    const Player player = newPlayer();
    // The link brings a welcome into the inbox and the next line adds a score, so that finding
    // both empty at the end means something.
    call(player, "POST", player.path("/identities"), kFacebookLink);
    books().addScore(player.id, 0, {1, 100, 1});
    // Json::array makes sure that a single id is still sent as a list.
    const Json deletion{{"uid", Json::array({player.id})}, {"delay", 5 * kDay}};

    call(player, "DELETE", "/users", deletion).properties("success");
    now += 5 * kDay - 1;
    // One unit before the end of the delay the account is still there, and the field holds the
    // moment of removal, not the time left.
    EXPECT_EQ(get(player, "").properties("user")["scheduledRemoval"], std::to_string(now + 1));
    call(player, "PATCH", player.path(), {{"scheduledRemoval", "0"}, {"relativeUpdate", "0"}});
    // This goes past the moment first planned, so the identity is still known only because the
    // removal was called off.
    now += kDay;
    EXPECT_FALSE(signIn("777", "fb").isNew);

    call(player, "DELETE", "/users", deletion);
    // The account is gone as soon as the full delay has passed, not one unit later.
    now += 5 * kDay;
    EXPECT_TRUE(signIn("777", "fb").isNew);
    EXPECT_THAT(books().scores(player.id, 0), IsEmpty());
    EXPECT_THAT(books().inbox(player.id), IsEmpty());

    // A device that still has the id must be able to empty its queue, and to start afresh.
    const Player returning = signIn(player.id, "corvex");
    EXPECT_THAT(call(returning, "PATCH", player.path(), {{"locale", "de"}}).text,
                testing::HasSubstr("not_found.user"));
    // The new record holds nothing but the id that was sent; no field of the deleted one comes
    // back.
    EXPECT_EQ(call(returning, "POST", "/users", {{"uid", player.id}}).properties("user"),
              (Json{{"uid", player.id}}));
}

TEST_F(Accounts, ReportsAreKept) {
    const Player player = newPlayer();
    call(player, "POST", "/feedback", {{"message", "More \"bubbles\"\nplease"}}).properties("success");
    write(player, "POST", "/a-verification", {{"platformApiAgeRange", "unknown"}});

    const auto feedback = books().reports(ReportKind::Feedback);
    ASSERT_EQ(feedback.size(), 1u);
    EXPECT_EQ(feedback[0].account, player.id);
    // The quotes and the line break survive the way through JSON and storage, and no field is kept
    // besides the message.
    EXPECT_THAT(feedback[0].fields, ElementsAre(Pair("message", "More \"bubbles\"\nplease")));
    EXPECT_EQ(books().reports(ReportKind::AgeVerification).at(0).fields.at("platformApiAgeRange"), "unknown");
}

} // namespace
} // namespace server
