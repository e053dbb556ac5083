/*
 * Checks how levels are read from XML for several maps: the record built for one level, the
 * separation of maps and the errors. The fixture writes two small files and loads one as map 0
 * before each test. Loading ties a file to a map id, and a later lookup reads the level from that
 * file, so a test can spoil the file between the two steps.
 */
#include "utils/LevelManager.h"

#include "tests/utils/Sandbox.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class LevelManagerTest : public Sandbox {
protected:
    LevelManagerTest() {
        write("main.xml", R"(<container><levels>
            <level level="95"/>
            <level level="011" killer_count="30" scores="100::200:" coins="5:x:7y:-3: 4" tutorial="4" ver="2.1">
                a/b
                c d
            </level>
            <level level="11" killer_count="1"/>
            <level level="0"/>
        </levels></container>)");
        write("other.xml", R"(<container><levels><level level="11" killer_count="8"/></levels></container>)");
        levels->loadLevels(0, "main.xml", 10);
    }

    // Set before the constructor body runs, so the body can load through it. The base class is
    // built earlier still, so the asset folder is already in place.
    LevelManager* const levels = LevelManager::getInstance();
};

auto throwsError(const std::string& message) {
    return testing::ThrowsMessage<LevelError>(message);
}

} // namespace

TEST_F(LevelManagerTest, BuildsARecordFromTheFirstMatchingElement) {
    // The text 011 counts as level 11 and stands first, so its 30 moves win over the 1 of the
    // later element.
    const LevelData* level = levels->getLevel(0, 11);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getValue(), "a/bcd");
    EXPECT_EQ(level->getMoves(), 30);
    EXPECT_EQ(level->getVersion(), "2.1");
    EXPECT_EQ(level->getLocationId(), 2);
    EXPECT_THAT(level->getScores(), ElementsAre(100, 200));
    // Scores drop their empty parts, but here each part keeps its place: x, -3 and the 4 after a
    // space become 0, and 7y becomes 7.
    EXPECT_THAT(level->getCoins(), ElementsAre(5, 0, 7, 0, 0));
    EXPECT_THAT(level->getTutorials(), ElementsAre(4));
    EXPECT_THAT((std::array{level->getScoreByKey(-1), level->getScoreByKey(1), level->getScoreByKey(2)}),
                ElementsAre(0, 200, 0));

    EXPECT_EQ(levels->getLevel(0, 0)->getVersion(), "1.0");
    EXPECT_EQ(levels->getLevel(0, 0)->getLocationId(), 1);
    EXPECT_EQ(levels->getLevel(0, 12), nullptr);
}

TEST_F(LevelManagerTest, KeepsMapsApartAndRegistersEachOnce) {
    levels->loadLevels(1, "other.xml", 0);
    // Map 0 already has a file, so this second load is ignored: level 11 keeps 30 moves, not 8.
    levels->loadLevels(0, "other.xml", 5);

    const LevelData* first = levels->getLevel(0, 11);
    EXPECT_EQ(levels->getLevel(1, 11)->getMoves(), 8);
    EXPECT_EQ(levels->getLevel(0, 11), first);
    EXPECT_EQ(first->getMoves(), 30);

    EXPECT_EQ(levels->getLastLevel(0), 95);
    EXPECT_EQ(levels->getLevelsCount(0), 4);
    // Level 95 at 10 levels a location gives 9, as the unfinished tenth is not counted. Map 1 was
    // loaded with 0 and still has one location.
    EXPECT_EQ(levels->getLocationCount(0), 9);
    EXPECT_EQ(levels->getLocationCount(1), 1);
}

TEST_F(LevelManagerTest, BrokenFilesRaiseErrorsAndChangeNothing) {
    levels->loadLevels(1, "other.xml", 5);
    write("main.xml", "<container><levels>");
    write("bare.xml", "<container/>");

    EXPECT_THAT([&] { levels->loadLevels(2, "absent.xml", 5); },
                throwsError("Error: failed parsing levels - mapId:2, filePath:absent.xml, empty:true"));
    EXPECT_THAT([&] { levels->loadLevels(2, "main.xml", 5); },
                throwsError("Error: failed parsing levels - mapId:2, filePath:main.xml, empty:false"));
    EXPECT_THAT([&] { levels->loadLevels(2, "bare.xml", 5); },
                throwsError("Error: failed - mapId:2, filePath:bare.xml"));
    EXPECT_THAT([&] { levels->getLevel(2, 1); },
                throwsError("Error: The levels with mapId:2 was not preloaded."));
    // Map 0 loaded well, but main.xml has been cut short since, and the lookup reads it again.
    EXPECT_THAT([&] { levels->getLevel(0, 11); },
                throwsError("Error: Failed parsing levels - mapId:0, filePath:main.xml"));

    EXPECT_FALSE(levels->tryLoadLevels(2, "bare.xml", 5));
    EXPECT_EQ(levels->tryGetLevel(0, 11), nullptr);
    // The two try calls each log one error. The throwing calls above logged nothing.
    EXPECT_THAT(shell->callsOf("writeError"), SizeIs(2));
    EXPECT_EQ(levels->getLevel(1, 11)->getMoves(), 8);
}
