/*
 * Checks that a sprite sheet named by a package's data.xml replaces the one loaded earlier under
 * the same pair of keys, by looking for one frame of each sheet in the shared frame cache.
 */
#include "engine/platform/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/support/Driver.h"
#include "tests/support/TempFolder.h"
#include "utils/TZDataReader.h"

using namespace test;

TEST(DesignSheetTest, APackagesSheetTakesThePlaceOfTheOneLoadedForItsKey) {
    Driver game{{.boot = Boot::Engine}};
    const TempFolder package;
    std::filesystem::copy(engine::Files::assetRoot() + "ui/bottom_bar", package.path());
    writeFile(
        package / "data.xml",
        R"(<container><params game_girl_plist="bottom_bar.plist" game_girl_image="bottom_bar.png"/></container>)");
    const auto& frames = engine::SpriteFrameCache::getInstance();

    TZDataReader reader;
    // No XML is loaded yet, but the keys already lead to a sheet, which frame-part_00.png
    // identifies.
    EXPECT_TRUE(reader.getSpriteBatchNodeForParameter("game_girl_plist", "game_girl_image", 10));
    EXPECT_TRUE(frames.find("frame-part_00.png"));

    ASSERT_TRUE(reader.loadXML("/data.xml", package.path()));
    EXPECT_TRUE(reader.getSpriteBatchNodeForParameter("game_girl_plist", "game_girl_image", 10));
    // The keys are the same as before, so a sheet kept from the first call would still show its
    // frame here.
    EXPECT_FALSE(frames.find("frame-part_00.png"));
    EXPECT_TRUE(frames.find("bottom_bar/bubble_0.png"));
}
