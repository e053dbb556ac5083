#include "engine/platform/Files.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using engine::Files;
using test::writeFile;

class FilesTest : public testing::Test {
protected:
    FilesTest() {
        Files::setAssetRoot((folder / "assets").string());
        Files::setSearchPaths({});
    }

    test::TempFolder folder;
};

TEST_F(FilesTest, PackagesLieOverTheAssetsAndTheRootIsTheLastResort) {
    for (const char* name : {"a", "b", "c"}) {
        writeFile(folder / "assets" / name, "root");
    }
    writeFile(folder / "assets/NonRetina/a", "small");
    writeFile(folder / "assets/NonRetina/b", "small");
    writeFile(folder / "package/a", "package");
    std::filesystem::create_directory(folder / "package/c");

    Files::setSearchPaths({(folder / "package").string(), "NonRetina"});

    EXPECT_EQ(Files::read("a"), "package");
    EXPECT_EQ(Files::read("b"), "small");
    EXPECT_EQ(Files::read("c"), "root") << "a folder must not hide a file";
    EXPECT_EQ(Files::fullPath("b"), folder / "assets/NonRetina/b");

    // Packages are added by reading the list, extending it and setting it again.
    Files::setSearchPaths(Files::searchPaths());
    EXPECT_THAT(Files::searchPaths(), testing::ElementsAre(folder / "package/", "NonRetina/"));
}

TEST_F(FilesTest, WhatWasFoundIsLookedForAgainOnceTheFilesMayHaveChanged) {
    writeFile(folder / "assets/a", "root");
    EXPECT_EQ(Files::read("a"), "root");

    // A package that has just been unpacked brings its own copy, and its folder becomes a search path.
    writeFile(folder / "package/a", "package");
    Files::setSearchPaths({(folder / "package").string()});
    EXPECT_EQ(Files::read("a"), "package");

    // Its next edition replaces the folder, which stays a search path.
    std::filesystem::remove(folder / "package/a");
    writeFile(folder / "package/b", "new");
    Files::forgetFound();
    EXPECT_EQ(Files::read("a"), "root");
    EXPECT_EQ(Files::read("b"), "new");

    std::filesystem::remove(folder / "assets/a");
    Files::setAssetRoot((folder / "assets").string());
    EXPECT_FALSE(Files::exists("a"));
    EXPECT_EQ(Files::fullPath("a"), "a");

    // A file in no search path, such as one in the writable folder, is never taken on trust.
    const std::string outside = (folder / "outside").string();
    writeFile(outside, "here");
    EXPECT_TRUE(Files::exists(outside));
    std::filesystem::remove(outside);
    EXPECT_FALSE(Files::exists(outside));
}

TEST_F(FilesTest, ReadsEveryByteAndTellsAnEmptyFileFromNone) {
    const std::string bytes{"a\0\r\n\xff", 5};
    writeFile(folder / "outside", bytes);
    writeFile(folder / "assets/empty", "");

    EXPECT_EQ(Files::read((folder / "outside").string()), bytes);
    EXPECT_EQ(Files::read("empty"), "");
    for (const char* absent : {"absent", "", "/empty"}) {
        EXPECT_EQ(Files::read(absent), std::nullopt) << absent;
        EXPECT_FALSE(Files::exists(absent));
        EXPECT_EQ(Files::fullPath(absent), absent);
    }
}

} // namespace
