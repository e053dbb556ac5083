#include "engine/platform/Files.h"
#include "state/content/PackageManager.h"
#include "tests/state/Fixtures.h"
#include "tests/support/TempFolder.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <minizip/zip.h>
#include <sys/stat.h>

#include <fstream>

namespace {

// The calling thread's look-ups of files and folders, and folders made, counted by the stand-ins below.
thread_local std::size_t diskCalls = 0;

template <class Function>
Function* original(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

// Stand in for the C library's, which they call.
extern "C" int stat(const char* __restrict path, struct stat* __restrict info) noexcept {
    static auto* const next = original<int(const char*, struct stat*)>("stat");
    ++diskCalls;
    return next(path, info);
}

extern "C" int lstat(const char* __restrict path, struct stat* __restrict info) noexcept {
    static auto* const next = original<int(const char*, struct stat*)>("lstat");
    ++diskCalls;
    return next(path, info);
}

extern "C" int mkdir(const char* path, mode_t mode) noexcept {
    static auto* const next = original<int(const char*, mode_t)>("mkdir");
    ++diskCalls;
    return next(path, mode);
}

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

// One entry of zeros, which deflate to a thousandth of their size.
std::string zipOfZeros(const std::string& name, std::uint64_t size) {
    const TempFolder folder;
    const auto file = folder / "zeros.zip";
    const zipFile archive = zipOpen64(file.c_str(), APPEND_STATUS_CREATE);
    zipOpenNewFileInZip64(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                          Z_BEST_SPEED, size > 0xffffffff);
    const std::string block(std::size_t{1} << 20, '\0');
    for (std::uint64_t left = size; left > 0;) {
        const auto count = static_cast<unsigned>(std::min<std::uint64_t>(left, block.size()));
        zipWriteInFileInZip(archive, block.data(), count);
        left -= count;
    }
    zipCloseFileInZip(archive);
    zipClose(archive, nullptr);
    return readFile(file);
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

TEST(Packages, ADamagedArchiveOrOneOverABoundFailsAndLeavesNothing) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    const std::string sound = zipOf({{"fine", "fine"}, {"second", "payload"}});
    std::string flipped = sound;
    flipped[flipped.find("payload")] = 'P';
    const Entries crowd(PackageManager::kUnpackBounds.entries + 1, {"a/", ""});

    const std::pair<const char*, std::string> archives[] = {
        {"truncated", sound.substr(0, sound.size() - 30)},
        {"wrong checksum", flipped},
        {"too many entries", zipOf(crowd)},
        {"too many bytes", zipOfZeros("zeros", PackageManager::kUnpackBounds.bytes + 1)},
    };
    for (const auto& [fault, bytes] : archives) {
        packages().download(
            {.id = "bad", .name = "bad", .type = "generic", .url = files.serve("/bad", bytes)});
        awaitBatch(game);
        EXPECT_EQ(packages().getState(), State::Failed) << fault;
        EXPECT_THAT(foldersOnDisk(), IsEmpty()) << fault;
    }
}

TEST(Packages, AFileWhereTheFolderBelongsMakesWayForTheInstall) {
    writeFile(dataFolder() / "packages/stray", "not a folder");
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    packages().download({.id = "stray",
                         .name = "stray",
                         .type = "generic",
                         .url = files.serve("/stray", zipOf({{"fine", "fine"}}))});
    awaitBatch(game);

    EXPECT_EQ(packages().getState(), State::Ready);
    EXPECT_EQ(readFile(dataFolder() / "packages/stray/fine"), "fine");
}

TEST(Packages, TheFilesOfAPackageDownloadedAgainAreFoundAsTheyAreNow) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    const auto install = [&](const std::string& url) {
        packages().download({.id = "overlay", .name = "overlay", .type = "generic", .url = url});
        awaitBatch(game);
    };
    install(files.serve("/first", zipOf({{"overlay_old.txt", "old"}})));
    const std::string folder = packages().getPackagePath(packages().getPackage("overlay"));
    engine::Files::setSearchPaths({folder});
    ASSERT_EQ(engine::Files::read("overlay_old.txt"), "old");

    install(files.serve("/second", zipOf({{"overlay_new.txt", "new"}})));
    EXPECT_FALSE(engine::Files::exists("overlay_old.txt"));
    EXPECT_EQ(engine::Files::read("overlay_new.txt"), "new");
}

TEST(Packages, EntriesThatWouldLeadOutOfTheFolderAreSkipped) {
    Driver game{{.boot = Boot::Headless}};
    FileServer files;
    const fs::path outside = dataFolder() / "escaped";
    const Entries entries = {{"fine", "fine"},
                             {"../../escaped", "payload"},
                             {"a/../../../escaped", "payload"},
                             {"..\\..\\escaped", "payload"},
                             {outside, "payload"},
                             {"C:\\escaped", "payload"},
                             {"c:escaped", "payload"},
                             {"a/../b", "payload"},
                             {"last/one", "last"}};
    packages().download(
        {.id = "mixed", .name = "mixed", .type = "generic", .url = files.serve("/mixed", zipOf(entries))});
    awaitBatch(game);

    EXPECT_EQ(packages().getState(), State::Ready);
    const fs::path folder = packages().getPackagePath(packages().getPackage("mixed"));
    std::vector<std::string> written;
    for (const auto& entry : fs::recursive_directory_iterator{dataFolder() / "packages"}) {
        written.push_back(relative(entry.path(), folder));
    }
    EXPECT_THAT(written, UnorderedElementsAre(".", "fine", "last", "last/one", "pkg.info"));
    EXPECT_EQ(readFile(folder / "last/one"), "last");
    EXPECT_FALSE(exists(outside));
}

TEST(ZipArchive, StopsBeforeABound) {
    const Entries entries = {{"a/", ""}, {"a/b", "123456"}, {"c", "7890"}};
    const struct {
        ZipArchive::Bounds bounds;
        bool whole;
        const char* written;
    } cases[] = {
        {{.bytes = 10, .entries = 3}, true, "a/b c "},
        {{.bytes = 9, .entries = 3}, false, "a/b "},
        {{.bytes = 10, .entries = 2}, false, "a/b "},
        {{.bytes = 5, .entries = 3}, false, ""},
    };
    const std::string bytes = zipOf(entries);
    for (const auto& [bounds, whole, written] : cases) {
        const TempFolder folder;
        EXPECT_EQ(ZipArchive{bytes}.extractTo(folder.path().string() + "/", bounds), whole);
        std::string files;
        for (const auto& [name, content] : entries) {
            if (is_regular_file(folder / name)) {
                files += name + " ";
                EXPECT_EQ(readFile(folder / name), content);
            }
        }
        EXPECT_EQ(files, written) << bounds.bytes << " bytes, " << bounds.entries << " entries";
    }

    // Each folder that a name makes counts as an entry, so that deep names cannot flood the disk either.
    const std::string deep = zipOf({{"a/b/c/d", "x"}});
    const TempFolder folder;
    EXPECT_FALSE(ZipArchive{deep}.extractTo(folder.path().string() + "/", {.bytes = 10, .entries = 3}));
    EXPECT_FALSE(exists(folder / "a"));
    EXPECT_TRUE(ZipArchive{deep}.extractTo(folder.path().string() + "/", {.bytes = 10, .entries = 4}));
}

TEST(ZipArchive, TouchesTheDiskOnceForEachFolderHoweverLongTheNames) {
    // Every name winds through a chain of "./", and through one of a few folders.
    constexpr int kEntries = 200;
    constexpr int kFolders = 4;
    const auto diskCallsWithChainsOf = [](std::size_t links) {
        std::string chain;
        for (std::size_t link = 0; link < links; ++link) {
            chain += "./";
        }
        Entries entries;
        for (int i = 0; i < kEntries; ++i) {
            entries.emplace_back(fmt::format("{}d{}/{}f{}", chain, i % kFolders, chain, i), "x");
        }
        const std::string bytes = zipOf(entries);
        const TempFolder folder;
        const std::size_t before = diskCalls;
        EXPECT_TRUE(ZipArchive{bytes}.extractTo(folder.path().string() + "/", PackageManager::kUnpackBounds));
        EXPECT_EQ(readFile(folder / fmt::format("d{}/f{}", (kEntries - 1) % kFolders, kEntries - 1)), "x");
        return diskCalls - before;
    };
    const std::size_t shortChains = diskCallsWithChainsOf(1);
    EXPECT_LT(shortChains, kEntries);
    EXPECT_EQ(diskCallsWithChainsOf(900), shortChains);
}

TEST(Packages, AllPackagesTogetherAreHeldToABound) {
    // An installed package that leaves little room, though it takes hardly any of the disk.
    const fs::path full = dataFolder() / "packages/full";
    writeFile(full / "pkg.info",
              R"({"id":"full","key":"","name":"full","type":"promo","url":"","ver":"1.0.0"})");
    std::ofstream{full / "sparse"}.close();
    resize_file(full / "sparse", PackageManager::kAllPackagesBytes - (std::uint64_t{64} << 10));
    const auto offered = [](FileServer& files, const char* id, std::size_t bytes) {
        return files.offer(id, "promo", {{"content", std::string(bytes, 'x')}});
    };
    phase([&] {
        Driver game{{.boot = Boot::Headless}};
        FileServer files;
        // The one that replaces an installed package has that package's room as well.
        for (const auto& [id, bytes, fits] :
             {std::tuple{"large", 128 << 10, false}, {"small", 16 << 10, true}, {"small", 56 << 10, true}}) {
            const vyr::Package record = offered(files, id, bytes);
            packages().download({.id = id, .name = id, .type = "promo", .url = record.url});
            awaitBatch(game);
            EXPECT_EQ(packages().getState(), fits ? State::Ready : State::Failed) << id;
        }
        EXPECT_THAT(foldersOnDisk(), UnorderedElementsAre("full", "small"));
        EXPECT_EQ(file_size(dataFolder() / "packages/small/content"), 56 << 10);
    });
    // The room of the packages that the list no longer has is free again.
    phase([&] {
        Driver game{{.boot = Boot::Headless}};
        FileServer files;
        listPackages({offered(files, "large", 128 << 10)});
        packages().checkUpdate();
        awaitBatch(game);
        EXPECT_EQ(packages().getState(), State::Ready);
        EXPECT_THAT(foldersOnDisk(), UnorderedElementsAre("large"));
    });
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
