#include "desktop/shell/AnalyticsService.h"
#include "engine/platform/Deployment.h"
#include "engine/web/WebView.h"
#include "server/Server.h"
#include "state/player/UserProfile.h"
#include "tests/social/Social.h"
#include "windows/settings/TZWindowFeedback.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/settings/TZWindowVote.h"

namespace {

using namespace test;
using namespace testing;
using namespace std::chrono_literals;

constexpr char kThanks[] = "Thank you!\nYour message is on its way.";

std::vector<std::string> votesReported(Driver& game) {
    std::vector<std::string> votes;
    for (const engine::JavaCall& call : game.javaCalls("sendEvent")) {
        if (std::get<std::string>(call.arguments.at(0)) == "appVote") {
            const auto& message = std::get<engine::JavaBytes>(call.arguments.at(1));
            votes.push_back(desktop::AnalyticsService::parametersOf(message).at("v"));
        }
    }
    return votes;
}

void tapElement(Driver& game, const std::string& selector) {
    game.tap(game.find<engine::WebView>()->reveal(selector).value().center());
    game.wait(0.1);
}

void typeInto(Driver& game, const std::string& selector, std::string_view text) {
    tapElement(game, selector);
    game.type(text);
}

server::Fields receivedReport(Driver& game) {
    const auto reports = [&] { return game.backend().books().reports(server::ReportKind::Feedback); };
    game.waitUntil([&] { return !reports().empty(); });
    EXPECT_THAT(reports(), SizeIs(1));
    return reports().front().fields;
}

TEST(Vote, IsNotAskedOfABeginner) {
    Driver game{returning({.lastLevel = 15})};
    EXPECT_FALSE(TZWindowVote::checkCanShow());
}

TEST(Vote, IsAskedAgainAfterADayOrAWeek) {
    Driver game{returning({.lastLevel = 16})};
    for (const auto& [answer, pause] : {std::pair{"Later", 24h}, {"No, thanks", 7 * 24h}}) {
        ASSERT_TRUE(TZWindowVote::checkCanShow()) << answer;
        opened<TZWindowVote>(game);
        choose(game, answer);
        game.skipTime(pause - 1min);
        EXPECT_FALSE(TZWindowVote::checkCanShow()) << answer;
        game.skipTime(2min);
    }
    EXPECT_TRUE(TZWindowVote::checkCanShow());
    EXPECT_THAT(votesReported(game), ElementsAre("2", "3"));
}

TEST(Vote, RatingNeedsTheNetworkAndEndsTheAsking) {
    Driver game{returning({.lastLevel = 16})};
    opened<TZWindowVote>(game);
    game.setOnline(false);
    EXPECT_FALSE(TZWindowVote::checkCanShow());
    choose(game, "Rate now");
    EXPECT_TRUE(game.findText(kit::noNetworkText()));
    EXPECT_EQ(UserProfile::getInstance()->getShowVote(), 0);

    game.setOnline(true);
    game.wait(6);
    choose(game, "Rate now");
    EXPECT_FALSE(game.find<TZWindowVote>());
    EXPECT_THAT(game.linksOpened(), ElementsAre(engine::deployment().storePageUrl));
    EXPECT_THAT(votesReported(game), ElementsAre("1"));
    game.skipTime(365 * 24h);
    EXPECT_FALSE(TZWindowVote::checkCanShow());
}

TEST(Feedback, ReachesTheServerAsItWasTyped) {
    const std::string name = R"(Ann "><b> O'Hara &amp; Co)";
    const std::string message = R"(1+1=2 & "why?" it's 100%25: Привет!)";
    Driver game{returning({.fields = {{"nickname", name}}})};
    opened<TZWindowSettingsTabs>(game);
    game.wait(2);
    choose(game, "Feedback ");
    typeInto(game, "#email", "ann+game@example.org");
    typeInto(game, "#message", message);
    tapElement(game, "#submit");

    EXPECT_TRUE(game.findText(kThanks));
    EXPECT_FALSE(game.find<engine::WebView>());
    const server::Fields expected{{"userInfo", name},
                                  {"email", "ann+game@example.org"},
                                  {"message", message},
                                  {"messageType", "suggestions"},
                                  {"subject", "suggestions"}};
    EXPECT_THAT(receivedReport(game), IsSupersetOf(expected));
}

TEST(Feedback, SaysWhyItSendsNoFormWithoutAMessage) {
    Driver game{returning({})};
    opened<TZWindowFeedback>(game);
    const std::string why = kit::windowTexts("feedback")["no_message"];
    for (const char* message : {"", "   "}) {
        SCOPED_TRACE(message);
        typeInto(game, "#message", message);
        tapElement(game, "#submit");
        EXPECT_TRUE(game.waitForText(why));
        game.tap(game.findText(why));
        game.waitUntil([&] { return !game.findText(why); });
        EXPECT_TRUE(game.find<engine::WebView>());
    }
    game.waitForBackend();
    EXPECT_THAT(game.backend().books().reports(server::ReportKind::Feedback), IsEmpty());

    typeInto(game, "#message", "Hello");
    tapElement(game, "#submit");
    EXPECT_THAT(receivedReport(game), Contains(Pair("message", "   Hello")));
}

TEST(Feedback, StaysInTheFormWhileOffline) {
    Driver game{returning({})};
    opened<TZWindowFeedback>(game);
    typeInto(game, "#message", "Hello");
    game.setOnline(false);
    tapElement(game, "#submit");
    EXPECT_TRUE(game.findText(kit::noNetworkText()));
    EXPECT_FALSE(game.findText(kThanks));

    game.setOnline(true);
    game.wait(6);
    tapElement(game, "#submit");
    EXPECT_THAT(receivedReport(game),
                AllOf(Contains(Pair("message", "Hello")), Contains(Pair("email", "N/A"))));
}

} // namespace
