/*
 * Checks the chapter table, the placing of levels in chapters and locations, and the reading of a
 * chapter's own map file. The table in config.xml gives each chapter its range of levels, and
 * map.xml holds the locations with their obelisks and objects. The fixture writes both kinds
 * before each test. Location data is read from the map file when it is asked for, so a test can
 * replace that file after the instance exists.
 */
#include "utils/MapManager.h"

#include "tests/utils/Sandbox.h"

#include <pugixml.hpp>

#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Chapters 0 and 1 are on the device, 2 is only in the table, and 3 has no levels.
class MapManagerTest : public Sandbox {
protected:
    MapManagerTest() {
        // Chapters 0 to 2 cover levels 1 to 200, 201 to 400 and 401 to 600. The note element must
        // be passed over without ending the list.
        write("maps/info/config.xml", R"(<maps>
            <map id="0" first_level="1" count_levels="200"/><map id="1" first_level="201" count_levels="200"/>
            <map id="2" first_level="401" count_levels="200"/><note/><map id="3" first_level="601"/>
        </maps>)");
        write("maps/map0/map.xml", R"(<map id="0" locations="3">
            <location index="2" id="3" autounlock="1"/>
            <location index="0" id="1" autounlock="1" background="a.jpg" width="1024.5" height="768">
                <obelisks>
                    <obelisk index="3" level="4" x="12.7" y="-2"/><obelisk index="0"/><obelisk index="10" level="9"/>
                </obelisks>
                <objects><object type="fire" x="12.7" flip="1" params="a;;b;"/><note/><object order="0"/></objects>
                <objects><object/></objects>
            </location>
        </map>)");
        write("maps/map1/map.xml", R"(<map id="1" locations="2000000000"/>)");
    }

    MapManager* const maps = MapManager::getInstance();
};

} // namespace

TEST_F(MapManagerTest, PlacesLevelsInChaptersAndLocations) {
    struct Place {
        std::uint16_t level, chapter, location;
    };
    // Ten levels make a location, so 10 is in location 1 and 11 in location 2. The numbers run on
    // across chapters: 201 opens chapter 1 in location 21. Level 0 is treated like level 1.
    for (const auto [level, chapter, location] :
         {Place{0, 0, 1}, {10, 0, 1}, {11, 0, 2}, {200, 0, 20}, {201, 1, 21}}) {
        EXPECT_EQ(MapManager::getChapterId(level), chapter) << level;
        EXPECT_EQ(MapManager::getLocationId(level), location) << level;
        EXPECT_EQ(maps->getChapterByLevel(level).getPath(), "maps/map" + std::to_string(chapter)) << level;
    }
    // Level 601 is the first of chapter 3, but with no level count that chapter holds nothing.
    EXPECT_TRUE(maps->getChapterByLevel(601).empty());
    EXPECT_EQ(maps->getChapterById(1).getPreview(/*locked=*/true), "maps/info/review_1_locked.jpg");
    EXPECT_EQ(maps->getChapterById(3).getBackground(1), "");
}

TEST_F(MapManagerTest, FallsBackToTheNearestUsableChapter) {
    // Level 900 is past the whole table. Chapter 3 is skipped for having no levels, and chapter 2
    // is skipped as well once a map file is required.
    EXPECT_EQ(maps->getLastChapter(900, /*downloadedOnly=*/false).getId(), 2);
    EXPECT_EQ(maps->getLastChapter(900, /*downloadedOnly=*/true).getId(), 1);
}

TEST_F(MapManagerTest, DrawsLevelsOnTheDeviceButNeverAChaptersLast) {
    maps->load();
    std::set<int> drawn;
    // The upper bound is never drawn, so 203 is out, and 200 is out as the last of its chapter.
    // From 399 to 500 only 399 is left: 400 ends chapter 1, and chapter 2 is not on the device. If
    // draws are even, 200 of them miss one of four values less than once in 10^24 runs.
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(MapManager::getRandomLevelId(198, 203));
        drawn.insert(MapManager::getRandomLevelId(399, 500));
    }
    EXPECT_THAT(drawn, ElementsAre(198, 199, 201, 202, 399));
    EXPECT_EQ(MapManager::getRandomLevelId(10, 10), 10);
}

TEST_F(MapManagerTest, ReadsLocationsInIndexOrderWithGapsLeftBlank) {
    const auto chapter = maps->getChapterById(0);
    const auto locations = maps->getLocationsData(chapter);
    ASSERT_EQ(locations.size(), 3);
    // The file lists index 2 before index 0 and has no index 1, so the middle entry stays blank
    // with id 0.
    EXPECT_EQ(locations[1].id, 0);
    EXPECT_EQ(locations[2].id, 3);

    const auto& first = locations[0];
    EXPECT_EQ(first.size, glm::vec2(1024.5f, 768));
    // Three obelisks are listed and two come back: the one with index 3 is second, after an empty
    // one, and the one with index 10 is absent.
    ASSERT_EQ(first.obelisks.size(), 2);
    EXPECT_TRUE(first.obelisks[0].empty());
    EXPECT_EQ(first.obelisks[1].position, glm::vec2(12.7f, -2));
    // Only the first objects group counts, and the note inside it is skipped.
    ASSERT_EQ(first.objects.size(), 2);
    // Object positions lose their fraction, 12.7 becoming 12, while the obelisk above keeps it.
    EXPECT_EQ(first.objects[0].position.x, 12);
    EXPECT_THAT(first.objects[0].params, ElementsAre("a", "b"));
    EXPECT_EQ(first.objects[0].order, 1);
    EXPECT_EQ(first.objects[1].order, 0);

    EXPECT_TRUE(maps->isAutoUnlock(chapter, 1));
    EXPECT_FALSE(maps->isAutoUnlock(chapter, 3)) << "the search ends at the gap";
}

TEST_F(MapManagerTest, BrokenFilesGiveNothing) {
    write("maps/map0/map.xml", R"(<map id="0" locations="1"><location index="0" id="1" autounlock="1"/>)");
    // Four ways to have no locations: chapter 0 has an unclosed file, chapter 1 claims two billion
    // locations but lists none, and 2 and 3 have no file.
    for (const auto& chapter : maps->getChapters()) {
        EXPECT_THAT(maps->getLocationsData(chapter), IsEmpty()) << chapter.getId();
        EXPECT_FALSE(maps->isAutoUnlock(chapter, 1));
    }

    // The one chapter in it is complete, but the root is not closed. Loading it must also drop the
    // chapters read earlier.
    write("maps/info/config.xml", R"(<maps><map id="0" first_level="1" count_levels="200"/>)");
    maps->load();
    EXPECT_TRUE(maps->getLastChapter(450, false).empty());
}

TEST(MapObjectDataTest, ReadsOneOrTwoPercentagesAsTheScale) {
    // The numbers are whole percentages. A leading separator is ignored, but a trailing one spoils
    // the text, so "50;" gives 1 and not 0.5. An unreadable first part of two becomes 1 and the
    // second still counts, while three parts or a fraction leave both at 1.
    const std::map<std::string, glm::vec2> cases{
        {"50", {0.5f, 0.5f}}, {";50;200", {0.5f, 2}}, {"x;200", {1, 2}}, {"-100", {-1, -1}},
        {"50;", {1, 1}},      {"50;60;70", {1, 1}},   {"5.5", {1, 1}}};
    for (const auto& [text, scale] : cases) {
        pugi::xml_document document;
        document.append_child("object").append_attribute("scale") = text.c_str();
        MapObjectData object;
        object.loadFromXML(document.first_child());
        EXPECT_EQ(object.scale, scale) << text;
    }
}
