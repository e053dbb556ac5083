/*
 * Damages one file of a stopped server's data folder and checks what the next start makes of it.
 * The first test goes through a table of cases: it builds a fresh folder, stops the server, spoils
 * the file, starts again and compares the files set aside, the log and what a returning player
 * finds. The second leaves drafts in the way of a new key and certificate and checks the files
 * that result. Both rely on the fixture's restart(), which builds a new server on whatever the
 * folder then holds.
 */
#include "server/Text.h"
#include "tests/server/ServerTest.h"

#include <fstream>
#include <regex>

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

using Damage = ServerTest;

void overwrite(const fs::path& file, const std::string& bytes) {
    std::ofstream{file, std::ios::binary | std::ios::trunc} << bytes;
}

// The names of the files that were set aside, in order.
std::vector<std::string> setAside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder}) {
        if (const std::string name = entry.path().filename().string();
            name.find("-damaged-") != std::string::npos) {
            names.push_back(name);
        }
    }
    // A directory is read in no set order, while the cases list their patterns sorted, certificate
    // before key.
    std::ranges::sort(names);
    return names;
}

// A folder that holds something of its own, which must come through whole.
void replaceByFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
    // A folder with something in it cannot be removed or replaced like a plain file, so it has to
    // be moved as a whole.
    overwrite(file / "inside", "kept");
}

TEST_F(Damage, AFileThatCannotBeUsedIsKeptAsideAndReplaced) {
    struct Case {
        const char* file;
        // Damages the file, which holds the books of one player and is closed.
        std::function<void(const fs::path&)> damage;
        // What is set aside, with the date in its name; a new file replaces the first.
        std::vector<std::string> kept;
        // False means new books beside the old certificate, true the old books beside a new
        // certificate.
        bool booksKept;
    };
    const std::string date = "-damaged-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{6}[.]";
    const std::vector<Case> cases{
        {"books.sqlite",
         [](const fs::path& file) { resize_file(file, file_size(file) / 2); },
         {"books" + date + "sqlite"},
         false},
        {"books.sqlite",
         [](const fs::path& file) { resize_file(file, 60); },
         {"books" + date + "sqlite"},
         false},
        {"books.sqlite",
         [](const fs::path& file) { overwrite(file, "These are no books.\n"); },
         {"books" + date + "sqlite"},
         false},
        {"certificate.pem",
         [](const fs::path& file) { overwrite(file, "-----BEGIN CERTIFICATE-----\nx\n"); },
         {"certificate" + date + "pem", "key" + date + "pem"},
         true},
        {"key.pem",
         [](const fs::path& file) { overwrite(file, std::string(300, '\0')); },
         {"certificate" + date + "pem", "key" + date + "pem"},
         true},
        {"books.sqlite", replaceByFolder, {"books" + date + "sqlite"}, false},
        {"certificate.pem", replaceByFolder, {"certificate" + date + "pem", "key" + date + "pem"}, true},
        // These two have always meant new books.
        {"books.sqlite", [](const fs::path& file) { overwrite(file, ""); }, {}, false},
        {"books.sqlite", [](const fs::path& file) { fs::remove(file); }, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kept.empty() ? test.file : test.kept.front());
        // Without this, files set aside in an earlier round would be counted in this one.
        remove_all(options.dataFolder);
        restart();
        const Player player = newPlayer();
        const std::string oldCertificate = readFile(backend->caFile()).value();
        // Destroying the server closes its files, so the damage meets books that nothing is
        // writing to.
        backend.reset();
        const fs::path file = options.dataFolder / test.file;
        // The comma makes the damage come before the read, and value_or() covers a path that can
        // no longer be read.
        const std::string damaged = (test.damage(file), readFile(file).value_or(""));

        testing::internal::CaptureStderr();
        restart();
        const std::string log = testing::internal::GetCapturedStderr();
        const std::vector<std::string> kept = setAside(options.dataFolder);
        ASSERT_EQ(kept.size(), test.kept.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            EXPECT_THAT(kept[i], MatchesRegex(test.kept[i]));
        }
        if (test.kept.empty()) {
            EXPECT_THAT(log, IsEmpty());
        } else {
            // The whole log is one line that names the damaged file, even when its partner is set
            // aside with it.
            EXPECT_THAT(log, MatchesRegex("server: [^\n]*" + std::string{test.file} + "[^\n]*\n"));
            // For key.pem the stem is key, which picks the second of the two sorted names.
            const std::string stem = fs::path{test.file}.stem().string();
            const auto keptFile =
                std::ranges::find_if(kept, [&](const auto& name) { return name.starts_with(stem); });
            const fs::path keptPath = options.dataFolder / *keptFile;
            EXPECT_EQ(is_directory(keptPath) ? readFile(keptPath / "inside") : readFile(keptPath),
                      is_directory(keptPath) ? "kept" : damaged);
        }

        // Only the damaged one of the two is new.
        EXPECT_EQ(books().hasUser(player.id), test.booksKept);
        EXPECT_EQ(readFile(backend->caFile()) == oldCertificate, !test.booksKept);
        EXPECT_EQ(get(newPlayer("device2"), "").status, 200);
        // The old id is given back even by new books, but the user record went with the old ones,
        // hence the 404.
        const Player returning = signIn(player.id, "corvex");
        EXPECT_EQ(returning.id, player.id);
        EXPECT_EQ(get(returning, "").status, test.booksKept ? 200 : 404);
    }
}

TEST_F(Damage, TheNewKeyAndCertificateAreFilesOfTheirOwnForTheOwnerAlone) {
    // Drafts that an earlier run left behind, or that someone planted: a link to a file that others may read,
    // and a file of their own that others may read.
    backend.reset();
    const fs::path data = options.dataFolder;
    const fs::path elsewhere = folder / "elsewhere";
    overwrite(elsewhere, "untouched");
    permissions(elsewhere, fs::perms::all);
    // An unusable key makes the start write both files anew, which is when the drafts are in the
    // way.
    overwrite(data / "key.pem", std::string(300, '\0'));
    // Writing through this link would change the file elsewhere, which is checked after the start.
    fs::create_symlink(elsewhere, data / "key.pem.new");
    overwrite(data / "certificate.pem.new", "stale");
    permissions(data / "certificate.pem.new", fs::perms::all);

    restart();
    EXPECT_EQ(readFile(elsewhere), "untouched");
    for (const std::string name : {"key.pem", "certificate.pem"}) {
        SCOPED_TRACE(name);
        // symlink_status() looks at the link itself, so a link moved into place would fail here.
        EXPECT_TRUE(is_regular_file(symlink_status(data / name)));
        EXPECT_EQ(status(data / name).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(exists(symlink_status(data / (name + ".new"))));
    }
    EXPECT_EQ(get(newPlayer(), "").status, 200);
}

} // namespace
} // namespace server
