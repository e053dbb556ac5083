/*
 * Checks the reader of a package's data.xml: how it picks files, translations and level positions,
 * and when it reads a file again. The fixture writes one small package and loads it, and each test
 * then queries that reader or loads further files into it. File lookups go from the package to a
 * built-in path to the caller's fallback.
 */
#include "engine/scene/Director.h"
#include "tests/utils/Sandbox.h"
#include "utils/TZDataReader.h"

namespace {

class DataReaderTest : public Sandbox {
protected:
    DataReaderTest() {
        // The attributes are chosen as edge cases: an empty value, a high-definition twin, paths
        // that climb with "..", and a coordinate that is not a number.
        write(package + "/data.xml", R"(<container>
            <params back="sd.png" back-hd="hd.png" blank="" inside="a/../b.png" outside="a/../../secret" earned_full="/../key.png"/>
            <translations><en title="Caves"/><offer_en title="Sale"/><de title="Höhlen"/></translations>
            <positions><position level="2" x="10.5" y="no" kind="boss"/></positions>
        </container>)");
        EXPECT_TRUE(reader.loadXML("/data.xml", package));
    }

    const std::string package = data + "caves";
    TZDataReader reader;
};

} // namespace

TEST_F(DataReaderTest, PrefersThePackagesFileThenTheBuiltInOneThenTheFallback) {
    EXPECT_EQ(reader.getParameterFile("back"), package + "/sd.png");
    // The package does not name this entry, so the built-in path is used, ahead of the fallback
    // passed in. An empty value, as below, also counts as not given.
    EXPECT_EQ(reader.getParameterFile("game_bottombar_plist", "x"), "ui/bottom_bar/bottom_bar.plist");
    EXPECT_EQ(reader.getParameterFile("blank", "x"), "x");

    engine::Director::getInstance().setContentScaleFactor(2);
    // At content scale 2 the "-hd" twin is preferred, but only when a file is asked for; the plain
    // parameter keeps its written value.
    EXPECT_EQ(reader.getParameterFile("back"), package + "/hd.png");
    EXPECT_EQ(reader.getParameter("back"), "sd.png");
}

TEST_F(DataReaderTest, AFileOutsideThePackageCountsAsAbsent) {
    EXPECT_EQ(reader.getParameterFile("inside"), package + "/a/../b.png");
    // Counting folders, "a/../../secret" goes one down and two up and so ends outside, whereas
    // "a/../b.png" ends where it began and is accepted, its path returned as written.
    EXPECT_EQ(reader.getParameterFile("outside", "x"), "x");
    EXPECT_EQ(reader.getParameterFile("earned_full"), "Dialogs/BeginEndLevel/key_present.png");
}

TEST_F(DataReaderTest, ReadsTranslationsAndPositions) {
    EXPECT_EQ(reader.getTranslation(), (Params{{"title", "Caves"}}));
    // The prefix is put before the language, so this reads the element "offer_en".
    EXPECT_EQ(reader.getTranslation("offer_"), (Params{{"title", "Sale"}}));
    EXPECT_EQ(reader.getPositionForLevel(2).get("kind", ""), "boss");
    EXPECT_EQ(reader.getPointPositionForLevel(2), glm::vec2(10.5f, 0));
    EXPECT_TRUE(reader.getPositionForLevel(3).empty());
}

TEST_F(DataReaderTest, ReadsAFileAgainOnlyAfterLosingIt) {
    write(data + "broken/data.xml", R"(<container><translations><en title="Half"/>)");
    EXPECT_FALSE(reader.loadXML("/data.xml", data + "broken"));
    // A file that breaks off fails to load and takes the translations with it, while the
    // parameters of the package stay usable.
    EXPECT_TRUE(reader.getTranslation().empty());
    EXPECT_EQ(reader.getParameterFile("back"), package + "/sd.png");

    EXPECT_TRUE(reader.loadXML("/data.xml", package));
    EXPECT_FALSE(reader.loadXML("/data.xml", data + "absent"));
    // A missing file, unlike a broken one, leaves what was loaded before untouched.
    EXPECT_FALSE(reader.getTranslation().empty());

    write(package + "/data.xml", R"(<container><params back="new.png"/></container>)");
    EXPECT_TRUE(reader.loadXML("/data.xml", package));
    // Loading the path that is already held succeeds without reading it again, so the rewritten
    // file goes unnoticed until the reader is cleared.
    EXPECT_EQ(reader.getParameter("back"), "sd.png");
    reader.clear();
    EXPECT_TRUE(reader.loadXML("/data.xml", package));
    EXPECT_EQ(reader.getParameter("back"), "new.png");
}
