/*
 * Calls the desktop shell through the game's helper classes and checks the answers or what the
 * shell's services kept. A driver with a set language provides the shell, and tests reach into its
 * services to read alarms and tags or to prepare answers. The locale lookup is tested apart,
 * without a driver, as it depends on environment variables alone.
 */
#include "app/EngineHelper.h"
#include "desktop/shell/AlarmService.h"
#include "desktop/shell/AppStoreService.h"
#include "desktop/shell/PushTagService.h"
#include "desktop/shell/SystemService.h"
#include "tests/support/Driver.h"
#include "utils/AlarmHelper.h"
#include "utils/OneSignalWrapper.h"
#include "utils/SystemUtils.h"

#include <cstdlib>

namespace {

using namespace testing;
using desktop::AlarmService;
using desktop::AppStoreService;

// The shell is reached through the game's own bridges, so that each checks the other's signatures.
class ShellTest : public Test {
protected:
    test::Driver game{{.boot = test::Boot::Engine, .language = "de_AT"}};
};

TEST_F(ShellTest, DescribesTheDeviceAndOpensOnlyWebPages) {
    SystemUtils* system = SystemUtils::getInstance();
    EXPECT_EQ(system->getLocale(), "de_AT");
    EXPECT_THAT(system->getDeviceInfo(), AllOf(StartsWith(system->getDeviceModel()), HasSubstr("Linux")));
    EXPECT_THAT(system->getFreeMemory(), MatchesRegex("[0-9]+ MB"));
    EXPECT_TRUE(system->isOnline());
    game.setOnline(false);
    EXPECT_FALSE(system->isOnline());

    for (const char* url : {"https://a.test/", "file:///etc/passwd", "--help", "", "http://b.test/"}) {
        system->goToUrl(url);
    }
    // Just the http and https addresses get through, in order. The file, the text that looks like
    // an option and the empty one are dropped without an error.
    EXPECT_THAT(game.linksOpened(), ElementsAre("https://a.test/", "http://b.test/"));
}

TEST_F(ShellTest, KeepsAlarmsAndTags) {
    AlarmHelper* alarms = AlarmHelper::getInstance();
    auto& service = game.shell().service<AlarmService>();
    alarms->scheduleAlarm("a", "first", 1);
    alarms->scheduleAlarm("b", "other", 2);
    alarms->scheduleAlarm("a", "second", 3);
    alarms->removeAlarm("b");
    // The alarm's name is its key: scheduling "a" again replaces text and time instead of adding a
    // second alarm.
    EXPECT_THAT(service.alarms(), ElementsAre(Pair("a", AlarmService::Alarm{"second", 3})));
    alarms->removeAlarms();
    EXPECT_THAT(service.alarms(), IsEmpty());

    OneSignalWrapper::getInstance()->setTag("key", "value");
    EXPECT_THAT(game.shell().service<desktop::PushTagService>().tags(), ElementsAre(Pair("key", "value")));
}

TEST_F(ShellTest, AnswersTheAgeQueryAsToldAndAsLateAsTold) {
    EngineHelper::getInstance();
    std::vector<int> lowerBounds;
    StoreUtils::nsFetchAgeRange.connect(
        [&](AgeRangeStatus, short lower, short) { lowerBounds.push_back(lower); });

    // While answers are held, even a second of game time must not bring one. Once released, this
    // query yields the 18 that leads the list below.
    game.shell().answers().hold();
    StoreUtils::getInstance()->fetchAgeRange(0);
    game.wait(1);
    EXPECT_THAT(lowerBounds, IsEmpty());
    game.shell().answers().release();

    // Two answers for three queries: the first gets 13, the second 16, and the third 16 again,
    // because the last one stays in force.
    game.shell().service<AppStoreService>().answerAgeWith({{.lower = 13}, {.lower = 16}});
    for (int query = 0; query < 3; ++query) {
        StoreUtils::getInstance()->fetchAgeRange(0);
    }
    // One answer from the held query and three from the loop.
    game.waitUntil([&] { return lowerBounds.size() == 4; });
    EXPECT_THAT(lowerBounds, ElementsAre(18, 13, 16, 16));
}

TEST_F(ShellTest, AMethodWithAnotherSignatureIsNotFound) {
    // The class and method names alone must not be enough: the float argument is part of what is
    // looked up, and a mismatch throws.
    const auto& call = engine::JavaCall{"net/corvexgames/com/SystemUtils", "setBadgeNumber", {0.5f}};
    EXPECT_THROW(game.shell().invoke(call), std::runtime_error);
}

TEST(SystemLocale, ComesFromTheEnvironment) {
    // LC_ALL, LANG and the result. An empty LC_ALL leaves the choice to LANG, anything after "."
    // or "@" is cut off, and "C" or nothing at all falls back to en_US.
    const std::array<const char*, 3> cases[] = {{"", "pt_BR.UTF-8", "pt_BR"},
                                                {"ca_ES@valencia", "pt_BR", "ca_ES"},
                                                {"C.UTF-8", "pt_BR", "en_US"},
                                                {"", "", "en_US"}};
    // By the usual order LC_MESSAGES stands between the other two and could override LANG.
    unsetenv("LC_MESSAGES");
    for (const auto& [all, language, expected] : cases) {
        setenv("LC_ALL", all, 1);
        setenv("LANG", language, 1);
        EXPECT_EQ(desktop::SystemService::systemLocale(), expected);
    }
}

} // namespace
