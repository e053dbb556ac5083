#include "state/content/PackageManager.h"
#include "tests/state/Fixtures.h"
#include "tests/support/TempFolder.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using State = PackageManager::State;

PackageManager& packages() {
    return *PackageManager::getInstance();
}

void awaitBatch(Driver& game) {
    game.waitUntil([] { return packages().getState() != State::Loading; });
}

std::vector<std::string> foldersOnDisk() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{dataFolder() / "packages"}) {
        names.push_back(entry.path().filename());
    }
    return names;
}

std::tuple<int, int, int> totalLoadedFailed() {
    const auto figures = packages().getDownloadInfo();
    return {figures.total, figures.loaded, figures.failed};
}

TEST(Packages, TheUpdateCheckMakesTheDeviceMatchTheList) {
    phase([] {
        Driver game{{.boot = Boot::Headless}};
        FileServer files;
        listPackages({files.offer("kept", "Levels", {{"a/", ""}, {"b\\c/d.txt", "deep"}}, "99.0.0"),
                      files.offer("dropped", "generic", {}), files.offer("too-new", "generic", {}, "99.0.0"),
                      files.offer("chapter", "maps_part", {}), files.offer("unasked", "bonuslocation", {}),
                      files.offer(".", "generic", {{"kept/b/c/d.txt", "overwritten"}})});
        packages().checkUpdate();
        awaitBatch(game);
        EXPECT_TRUE(packages().isUpdateReady());
        EXPECT_THAT(foldersOnDisk(), UnorderedElementsAre("kept", "dropped"));
        packages().download(packages().getRemotePackage("chapter"));
        awaitBatch(game);

        const fs::path folder = packages().getPackagePath(packages().getPackage("kept"));
        EXPECT_TRUE(is_directory(folder / "a"));
        EXPECT_EQ(readFile(folder / "b/c/d.txt"), "deep");
        EXPECT_EQ(readFile(folder / "pkg.info"),
                  R"({"id":"kept","key":"key","name":"kept","type":"levels","url":")" +
                      files.address("/kept") + R"(","ver":"99.00.0000"})");
    });
    writeFile(dataFolder() / "packages/damaged/pkg.info", R"({"id":"damaged"})");
    phase([] {
        Driver game{{.boot = Boot::Headless}};
        FileServer files;
        listPackages({files.offer("kept", "levels", {}), files.offer("chapter", "maps_part", {}),
                      files.offer("damaged", "bonuslocation", {})});
        packages().checkUpdate();
        EXPECT_TRUE(packages().isUpdateReady()) << "nothing is downloaded again";
        EXPECT_THAT(foldersOnDisk(), UnorderedElementsAre("kept", "chapter"));
        EXPECT_THAT(packages().getPackages("generic"), IsEmpty());
    });
}

TEST(Packages, ADamagedOrEscapingArchiveFailsAndLeavesNothing) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    const fs::path outside = dataFolder() / "escaped";
    const auto withEntry = [](const std::string& name) {
        return zipOf({{"fine", "fine"}, {name, "payload"}});
    };
    const std::string sound = withEntry("second");
    std::string flipped = sound;
    flipped[flipped.find("payload")] = 'P';

    const std::pair<const char*, std::string> archives[] = {
        {"truncated", sound.substr(0, sound.size() - 30)},
        {"wrong checksum", flipped},
        {"parent step", withEntry("../../escaped")},
        {"parent step within", withEntry("a/../../../escaped")},
        {"backslashes", withEntry("..\\..\\escaped")},
        {"absolute", withEntry(outside)},
    };
    for (const auto& [fault, bytes] : archives) {
        packages().download(
            {.id = "bad", .name = "bad", .type = "generic", .url = files.serve("/bad", bytes)});
        awaitBatch(game);
        EXPECT_EQ(packages().getState(), State::Failed) << fault;
        EXPECT_THAT(foldersOnDisk(), IsEmpty()) << fault;
        EXPECT_FALSE(exists(outside)) << fault;
    }
}

TEST(Packages, ARetryFetchesOnlyWhatFailed) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    listPackages(
        {files.offer("a", "promo", {}), files.offer("b", "promo", {}), files.offer("c", "promo", {})});
    files.serve("/b", "broken");
    const Counter updates{PackageManager::sigUpdateReady};
    packages().checkUpdate();
    awaitBatch(game);
    EXPECT_THAT(totalLoadedFailed(), FieldsAre(3, 2, 1));
    EXPECT_EQ(updates.count, 0);

    files.offer("b", "promo", {});
    packages().retryDownload();
    awaitBatch(game);
    EXPECT_THAT(totalLoadedFailed(), FieldsAre(1, 1, 0));
    EXPECT_EQ(packages().getState(), State::Ready);
    EXPECT_EQ(updates.count, 1);
}

TEST(Packages, ACancelledDownloadDoesNotCountTowardsTheNextBatch) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    listPackages({files.offer("late", "promo", {}), files.offer("lost", "promo", {}),
                  files.offer("wanted", "maps_part", {})});
    files.serve("/lost", "broken");
    packages().checkUpdate();
    packages().cancelDownload();
    EXPECT_TRUE(packages().isUpdateReady());

    packages().download(packages().getRemotePackage("wanted"));
    awaitBatch(game);
    EXPECT_EQ(packages().getState(), State::Ready);
    EXPECT_THAT(totalLoadedFailed(), FieldsAre(1, 1, 0));
    EXPECT_THAT(foldersOnDisk(), UnorderedElementsAre("late", "wanted"));
}

} // namespace
} // namespace test
