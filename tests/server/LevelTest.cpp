/*
 * Checks how wins turn into scores, coins and rankings. Scores come in through the REST service or
 * straight through the books, and are read back as level lists, as an etag or as rankings. The
 * last test covers challenge data, which is stored map by map.
 */
#include "server/Text.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Levels = ServerTest;

TEST_F(Levels, WinsPayAndKeepTheBestOfPointsAndKeys) {
    const Player player = newPlayer();
    write(player, "PUT", "/maps/0/levels/1/win", {{"score", "900"}, {"earned", "1"}, {"coins", "120"}});
    write(player, "PUT", "/maps/0/levels/1/win", {{"score", "400"}, {"earned", "3"}, {"coins", "30"}});
    write(player, "PUT", "/maps/7/levels/1/win", {{"score", "5"}, {"earned", "1"}, {"coins", "0"}});
    write(player, "PUT", "/maps/0/levels", Json::parse(R"([{"stage": "2", "score": "100", "earned": "2"}])"));

    // Each win pays, even one with fewer points: 5000 + 120 + 30 + 0.
    EXPECT_EQ(purse(player).first, 5150);
    EXPECT_EQ(
        get(player, "/maps/0/levels").properties("score"),
        Json::parse(R"([{"stage": 1, "score": 900, "earned": 3}, {"stage": 2, "score": 100, "earned": 2}])"));
    // The last two numbers are sums over map 0 alone: 900 + 100 points and 3 + 2 keys. The win on
    // map 7 stays out.
    EXPECT_EQ(call(player, "HEAD", player.path("/maps/0/levels")).header("etag"), md5("3_1000_5"));
}

TEST_F(Levels, RankingsHoldTheBestFriendsAndAlwaysThePlayer) {
    const Player player = newPlayer();
    books().addScore(player.id, 0, {2, 50, 1});
    books().addScore(newPlayer("stranger").id, 0, {2, 9999, 3});
    // One entry is there before the loop, so the friends with 100, 300 and 200 points stand at 1,
    // 2 and 3.
    Json friends = Json::array({""});
    for (const int points : {100, 300, 200}) {
        friends.push_back(newPlayer(std::to_string(points)).id);
        books().addScore(friends.back(), 0, {2, points, 1});
        books().addScore(friends.back(), 0, {4, points, 1});
    }

    const Json rankings =
        exchange("GET", "/v2.0" + player.path("/maps/0/high-scores?startLevel=1&endLevel=3&userCount=2"),
                 {{"Authorization", "Bearer " + player.accessToken}, {"Friends", friends.dump()}})
            .items("highscore");
    const auto line = [](const Json& id, int score, int position) {
        return Json{{"userId", id}, {"score", score}, {"position", position}};
    };
    ASSERT_EQ(rankings.size(), 1u);
    EXPECT_EQ(rankings[0]["level"], 2);
    // Two friends are asked for, so the one with 100 points is missing from the lines but still
    // counts, which puts the player fourth. The stranger's 9999 points are ignored.
    EXPECT_EQ(rankings[0]["scores"],
              (Json{line(friends[2], 300, 1), line(friends[3], 200, 2), line(player.id, 50, 4)}));
}

TEST_F(Levels, ChallengeDataIsKeptForEachMap) {
    const Player player = newPlayer();
    write(player, "PATCH", "/maps/1001/bf-challenge", {{"level", "5"}});
    EXPECT_EQ(get(player, "/maps/1001/bf-challenge").properties("bf-challenge"), (Json{{"level", "5"}}));
    EXPECT_EQ(get(player, "/maps/1002/bf-challenge").properties("bf-challenge"), Json::object());
}

} // namespace
} // namespace server
