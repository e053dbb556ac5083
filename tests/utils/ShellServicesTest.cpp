/*
 * Checks the services that talk to the Java side: logging, device information and the age range
 * query. The scripted shell records each call and gives prepared answers, so a test can count
 * calls and compare their arguments. Answers to the age query are fed in by hand, either directly
 * or through the posting function that waits for the next frame, and the fixture notes what the
 * signal then passes on.
 */
#include "engine/scene/Director.h"
#include "tests/utils/Sandbox.h"
#include "utils/Logger.h"
#include "utils/StoreUtils.h"
#include "utils/SystemUtils.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

auto isLine(const std::string& line) {
    return ElementsAre(engine::JavaValue{line});
}

class AgeRangeTest : public Sandbox {
protected:
    AgeRangeTest() {
        // The status is kept as a number so that one list can hold it with both ages. TryAgain
        // shows up as 6.
        StoreUtils::nsFetchAgeRange.connect([this](const AgeRangeStatus& status, short lower, short upper) {
            heard.push_back({static_cast<int>(status), lower, upper});
        });
    }

    std::size_t queries() const { return shell->callsOf("queryAgeRange").size(); }

    StoreUtils* const store = StoreUtils::getInstance();
    std::vector<std::vector<int>> heard;
};

} // namespace

using LoggerTest = Sandbox;
using SystemUtilsTest = Sandbox;

TEST_F(LoggerTest, PrefixesLinesCutsLongOnesAndDropsEmptyFormattedOnes) {
    // An empty formatted line is dropped, but the empty string after it is logged as a bare
    // prefix. A string is never treated as a format, so the %s in the custom line survives.
    Logger::info("%s", "");
    Logger::info(""s);
    Logger::warn("%d%%", 5);
    Logger::custom("100%s"s);
    Logger::error("Tag", "%s", std::string(5000, 'x').c_str());

    EXPECT_THAT(shell->callsOf("writeLog"),
                ElementsAre(isLine("INFO: "), isLine("WARN: 5%"), isLine("CUSTOM: 100%s")));
    // The cut line has 4095 characters: seven of prefix and 4088 of the 5000. The tag does not
    // appear in it.
    EXPECT_THAT(shell->callsOf("writeError"), ElementsAre(isLine("ERROR: " + std::string(4088, 'x'))));
}

TEST_F(SystemUtilsTest, AsksTheShellUntilItHasAnAnswer) {
    auto* system = SystemUtils::getInstance();
    EXPECT_EQ(system->getDeviceInfo(), "");
    shell->answers["getDeviceInfo"] = "Slate 7"s;
    EXPECT_EQ(system->getDeviceInfo(), "Slate 7");

    EXPECT_EQ(SystemUtils::getUserAgent(), "CorvexGames/2.134.1457 (android, Slate 7)");
    // The empty first answer is not kept, but the second is, so the user agent needs no third
    // call.
    EXPECT_THAT(shell->callsOf("getDeviceInfo"), SizeIs(2));
}

TEST_F(AgeRangeTest, RetriesAfterGrowingPausesAndThenGivesUp) {
    // Retries need a scene. Without one, as in the next test, TryAgain is passed on at once.
    engine::Director::getInstance().replaceScene(engine::Scene::create());
    step(0.1f);
    store->fetchAgeRange(2);

    for (const std::size_t retry : {1, 2}) {
        store->onAgeRangeResponse(AgeRangeStatus::TryAgain, 0, 0);
        // The pause is one second for the first retry and two for the second. Each is checked 0.1
        // s before and 0.1 s after it ends: no new query at 1.9 s, one more at 2.1 s.
        step(retry - 0.1f);
        EXPECT_EQ(queries(), retry);
        step(0.2f);
        EXPECT_EQ(queries(), retry + 1);
    }
    EXPECT_THAT(heard, IsEmpty());

    // Both retries are used up, so this third TryAgain reaches the listeners.
    store->onAgeRangeResponse(AgeRangeStatus::TryAgain, 0, 0);
    EXPECT_THAT(heard, ElementsAre(ElementsAre(6, 0, 0)));
}

TEST_F(AgeRangeTest, AnswersWaitForTheGameThreadAndNeedASceneToRetry) {
    store->fetchAgeRange(2);
    StoreUtils::postAgeRangeResponse(6, 0, 0);
    StoreUtils::postAgeRangeResponse(1, 13, 17);
    EXPECT_THAT(heard, IsEmpty());

    // Shorter than the first pause of one second, so the 6 cannot have come from a retry that ran
    // out. The answers arrive in the order they were posted.
    step(0.4f);
    EXPECT_THAT(heard, ElementsAre(ElementsAre(6, 0, 0), ElementsAre(1, 13, 17)));
}
