#include "com/analytics/Analytics.h"

#include "com/analytics/FirebaseAnalytics.h"
#include "desktop/shell/AnalyticsService.h"
#include "tests/com/Bridges.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace testing;

engine::JavaBytes lastMessage(Driver& game) {
    return std::get<engine::JavaBytes>(game.javaCalls("sendEvent").back().arguments[1]);
}

TEST(Analytics, SendsParametersInKeyOrderWithTheCustomDataAmongThem) {
    Bridges game;
    Analytics::nsCustomData.connect([](const std::string& name, nlohmann::json& data) {
        data["event"] = name;
        data["sess_id"] = "replaced";
    });
    Analytics::getInstance()->event("won", {{"z", "1"}, {"data", "replaced"}, {"a", "2"}}, {{"é", "\xFF"}});

    const std::string data = "{\"event\":\"won\",\"sess_id\":\"0\",\"é\":\"\uFFFD\"}";
    EXPECT_EQ(lastMessage(game).data, field(1, field(1, "a") + field(2, "2")) +
                                          field(1, field(1, "data") + field(2, data)) +
                                          field(1, field(1, "z") + field(2, "1")));
}

TEST(Analytics, StampsTheSessionWhateverAListenerMakesOfTheData) {
    Bridges game;
    Analytics::getInstance()->startSession();
    const std::string session = Analytics::getInstance()->getSenderId();
    ASSERT_THAT(session, Not(IsEmpty()));
    Analytics::nsCustomData.connect([](const std::string&, nlohmann::json& data) { data = 7; });

    Analytics::getInstance()->event("won", {});
    EXPECT_EQ(desktop::AnalyticsService::parametersOf(lastMessage(game)),
              (Params{{"data", R"({"sess_id":")" + session + R"("})"}}));
}

struct MockSdk : AnalyticsSdk {
    MOCK_METHOD(App*, getApp, (), (override));
    MOCK_METHOD(App*, createApp, (JNIEnv*, jobject), (override));
    MOCK_METHOD(void, initialize, (App&), (override));
    MOCK_METHOD(void, logEvent, (const std::string&), (override));
    MOCK_METHOD(void, logEvent, (const std::string&, const std::vector<Parameter>&), (override));
};

TEST(Analytics, TheNativeSdkLosesEventsUntilItHasStartedOnce) {
    using Parameter = AnalyticsSdk::Parameter;
    AnalyticsSdk::App app;
    auto sdk = std::make_unique<StrictMock<MockSdk>>();
    EXPECT_CALL(*sdk, getApp).WillRepeatedly(Return(nullptr));
    const InSequence inOrder;
    EXPECT_CALL(*sdk, createApp).WillOnce(Return(nullptr)).WillOnce(Return(&app));
    EXPECT_CALL(*sdk, initialize(Ref(app)));
    EXPECT_CALL(*sdk, logEvent("bare"));
    EXPECT_CALL(*sdk, logEvent("network_error", ElementsAre(Parameter{"code", "6"}, Parameter{"url", "u"})));
    AnalyticsSdk::install(std::move(sdk));

    FirebaseAnalytics::event("lost");
    FirebaseAnalytics::event("bare", {});
    FirebaseAnalytics::event("network_error", {{"url", "u"}, {"code", "6"}});
    AnalyticsSdk::install(nullptr);
}

} // namespace
} // namespace test
