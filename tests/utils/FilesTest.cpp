/*
 * Checks the file helpers on a real folder, and the background writer that replaces files, retries
 * refused writes and journals sets of files. The helper tests look at what remains on the disk
 * after each call, links and permissions included. The writer's tests hand it a commit function
 * that refuses on demand and then poll until its thread has reached the awaited state, so whatever
 * both sides touch is guarded by a mutex.
 */
#include "engine/platform/Files.h"

#include "tests/utils/Sandbox.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/XmlUtils.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

using FilesTest = Sandbox;

TEST_F(FilesTest, MakesFoldersOnlyWhereItCan) {
    // Creates every missing level and tolerates doubled and closing slashes; a folder that already
    // exists counts as success.
    EXPECT_TRUE(FileHelper::createDirectory(data + "a//b/c/"));
    EXPECT_TRUE(FileHelper::isDirectoryExist(data + "a/b/c"));
    EXPECT_TRUE(FileHelper::createDirectory(data + "a/b/c"));

    write(data + "file", "");
    // Refused are a path taken by a file, one that leads through a file, a relative path and an
    // empty one.
    for (const std::string& path : {data + "file", data + "file/below", "relative/folder"s, ""s}) {
        EXPECT_FALSE(FileHelper::createDirectory(path)) << path;
    }
}

TEST_F(FilesTest, ListsFilesAndFoldersApart) {
    write(data + "folder/inner", "");
    write(data + "file", "");
    // A link whose target is missing is neither a file nor a folder, so it must appear in neither
    // list.
    std::filesystem::create_symlink(data + "nowhere", data + "dangling");

    EXPECT_THAT(FileHelper::getFiles(data), ElementsAre(data + "file"));
    EXPECT_THAT(FileHelper::getFolders(data), ElementsAre(data + "folder/"));
    EXPECT_THAT(FileHelper::getFiles(data + "absent/"), IsEmpty());
    EXPECT_THAT(FileHelper::getFolders(""), IsEmpty());
}

TEST_F(FilesTest, RemovesATreeWithoutFollowingLinks) {
    write(data + "tree/a/b/file", "");
    write(data + "precious/file", "");
    write(data + "plain", "kept");
    std::filesystem::create_directory_symlink(data + "precious", data + "tree/a/link");
    std::filesystem::create_directory_symlink(data + "precious", data + "link");

    // The closing slash in "link/" would normally lead through the link to its target; only the
    // link itself may go. A missing folder and a plain file both report success, and the file is
    // left alone.
    for (const char* name : {"tree/", "link/", "absent", "plain"}) {
        EXPECT_TRUE(FileHelper::removeDirectory(data + name));
    }
    EXPECT_THAT(FileHelper::getFolders(data), ElementsAre(data + "precious/"));
    EXPECT_TRUE(FileHelper::isFileExist(data + "precious/file"));
    EXPECT_THAT(FileHelper::getFiles(data), ElementsAre(data + "plain"));

    EXPECT_FALSE(FileHelper::removeDirectory(""));
}

TEST_F(FilesTest, NamesItsFoldersWithTheClosingSlashAndKeepsTheWritableOne) {
    EXPECT_EQ(FileHelper::getCurrentPath(), std::filesystem::current_path().string() + "/");
    EXPECT_EQ(FileHelper::getWritablePath(), data);
    engine::Files::setWritablePath((root / "elsewhere/").string());
    // The helper keeps the path it gave out first, even when the engine's own path changes later.
    EXPECT_EQ(FileHelper::getWritablePath(), data);
}

TEST_F(FilesTest, KeepsEveryByteAndOwnsUpToFailures) {
    std::string text;
    // The zero byte, line ends and 0xff would be lost or altered by anything that treats the data
    // as C strings or text. The empty content comes second, so it must both shorten the file and
    // clear what the buffer still holds.
    for (const std::string& bytes : {"a\0\r\n\xff"s, ""s}) {
        ASSERT_TRUE(FileHelper::saveData(data + "file", bytes));
        EXPECT_TRUE(FileHelper::readData(data + "file", text));
        EXPECT_EQ(text, bytes);
    }
    EXPECT_FALSE(FileHelper::readData(data + "absent", text));
    EXPECT_FALSE(FileHelper::readData(data, text));
    EXPECT_FALSE(FileHelper::saveData(data + "absent/file", "x"));
    // This device opens normally but refuses every write as if the disk were full, so a save that
    // checks only the opening would report success.
    EXPECT_FALSE(FileHelper::saveData("/dev/full", "x"));
}

// A draft that an earlier run left behind, or that someone planted, is never written through.
TEST_F(FilesTest, AReplacedFileIsPrivateAndItsDraftTakesNothingWithIt) {
    namespace fs = std::filesystem;
    using Replace = std::function<bool(const std::string&, const std::string&)>;
    const Replace flushed = [](const std::string& path, const std::string& bytes) {
        return FileWriter::replaceFile(path, bytes);
    };
    const Replace unflushed = &FileWriter::replaceFileUnflushed;
    const std::string outside = root / "outside";
    const std::string file = data + "file";
    const std::string draft = file + ".new";
    // Three drafts that may lie in the way: a link to an existing file, a link to nowhere, and an
    // ordinary file that others may read.
    const std::function<void()> plantings[] = {
        [&] { fs::create_symlink(outside, draft); },
        [&] { fs::create_symlink(root / "nowhere", draft); },
        [&] {
            write(draft, "stale");
            fs::permissions(draft, fs::perms{0644});
        },
    };
    for (const Replace& replace : {flushed, unflushed}) {
        for (const auto& plant : plantings) {
            // The previous round left the file with permissions 0600. Removing it makes sure that
            // the permissions checked below come from this replacement.
            for (const fs::path& left : {fs::path{file}, root / "nowhere"}) {
                fs::remove(left);
            }
            write(outside, "precious");
            fs::permissions(outside, fs::perms{0644});
            write(file, "old");
            plant();

            EXPECT_TRUE(replace(file, "new"));
            EXPECT_EQ(FileHelper::getFileContent(file), "new");
            EXPECT_FALSE(fs::is_symlink(file));
            EXPECT_EQ(fs::status(file).permissions(), fs::perms{0600});
            // The status of the link itself is asked for, because a plain existence check follows
            // links and would miss a draft that points nowhere.
            EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
            EXPECT_EQ(FileHelper::getFileContent(outside), "precious");
            EXPECT_EQ(fs::status(outside).permissions(), fs::perms{0644});
            // Writing through the dangling link would have created its target.
            EXPECT_FALSE(fs::exists(root / "nowhere"));
        }
    }
}

// A disk that refused a write may take it a moment later, and a run may end soon after; yet a disk that
// refuses for good must not keep the writer busy. Time here is the writer's own, stepped by the test from one
// planned try to the next.
TEST_F(FilesTest, ARefusedWriteIsTriedAboutTwiceASecondAndHoldsSoonAfterTheDiskHeals) {
    using namespace std::chrono_literals;
    // What the writer may plan between two tries, so that a write of a few milliseconds holds within half a
    // second of a heal; and what it must leave between them once a disk has refused for a while.
    constexpr auto kLongestPlanned = 450ms;
    constexpr auto kShortestSettled = 400ms;
    constexpr int kTriesInVain = 12;
    std::mutex guard;
    FileWriter::TimePoint clock{};
    std::vector<FileWriter::TimePoint> tries;
    bool healed = false;
    const auto read = [&](const auto& value) {
        const std::lock_guard lock{guard};
        return value;
    };
    FileWriter::setClock([&] { return read(clock); });
    FileWriter* writer = FileWriter::getInstance();
    // Runs on the writer's thread. It notes the time of each try and touches the disk only once
    // the disk counts as healed.
    writer->write(data + "file", "new", [&](const std::string& path, const auto& bytes) {
        const std::lock_guard lock{guard};
        tries.push_back(clock);
        return healed && FileWriter::replaceFile(path, bytes);
    });
    // A limit in real time, since the writer's thread runs on it even though the planned tries
    // follow the stepped clock.
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    const auto waitFor = [&](const std::function<bool()>& condition) {
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    };
    for (int tried = 1; tried <= kTriesInVain; ++tried) {
        ASSERT_TRUE(waitFor([&] {
            const auto next = writer->nextTry();
            // Counting the tries is not enough: a try is noted before the writer has planned the
            // next one, so the plan must also lie ahead of the clock.
            return read(tries).size() == static_cast<std::size_t>(tried) && next && *next > read(clock);
        }));
        const FileWriter::TimePoint next = *writer->nextTry();
        const auto planned = std::chrono::duration_cast<std::chrono::milliseconds>(next - read(clock));
        EXPECT_LE(planned, kLongestPlanned) << "after try " << tried;
        // The first pauses may be shorter; from the fourth try on they must have settled at no
        // less than 400 milliseconds.
        if (tried > 3) {
            EXPECT_GE(planned, kShortestSettled) << "after try " << tried;
        }
        {
            // Time and healing change under one lock, so the try that is due at the new time sees
            // both. The lock ends with the block, before the writer is woken, because the clock
            // callback takes the same mutex.
            const std::lock_guard lock{guard};
            clock = next;
            healed = tried == kTriesInVain;
        }
        writer->clockMoved();
    }
    ASSERT_TRUE(waitFor([&] { return !writer->held(data + "file"); }));
    EXPECT_EQ(FileHelper::getFileContent(data + "file"), "new");
    // Twelve tries in vain and the one that succeeded, with none wasted in between.
    EXPECT_EQ(read(tries).size(), static_cast<std::size_t>(kTriesInVain + 1));
    // The clock callback refers to local variables and must be gone before they are.
    FileWriter::setClock({});
}

namespace {

// The states of a journal that is kept in memory only, each as the names of the files that it holds.
std::mutex journalGuard;
std::vector<std::vector<std::string>> journalStates;

// Stands in for writing the journal to disk and reports success. The names are sorted so that a
// state does not depend on the order in which the versions arrive.
bool keepJournalInMemory(const FileWriter::Versions& versions) {
    std::vector<std::string> names;
    for (const auto& [path, bytes] : versions) {
        names.push_back(FileHelper::getFileName(path));
    }
    std::ranges::sort(names);
    const std::lock_guard lock{journalGuard};
    journalStates.push_back(std::move(names));
    return true;
}

} // namespace

// A set that the disk took only in part must be found whole in the journal by any start until it has landed,
// also while a later set lands beside it.
TEST_F(FilesTest, ASetThatHasNotLandedStaysInTheJournalWhileALaterSetLands) {
    using namespace std::chrono_literals;
    std::mutex guard;
    bool refusing = true;
    // Refuses only the file "b", so the first set lands in part: "a" gets through while "b" keeps
    // failing.
    const FileWriter::Commit commit = [&](const std::string& path, const auto& bytes) {
        const std::lock_guard lock{guard};
        return !(refusing && path == data + "b") && FileWriter::replaceFile(path, bytes);
    };
    const auto giveUp = std::chrono::steady_clock::now() + 1min;
    const auto waitFor = [&](const std::function<bool()>& condition) {
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::sleep_for(1ms);
        }
        return condition();
    };
    FileWriter* writer = FileWriter::getInstance();
    {
        // Writes made while this object lives form one set; the block ends it before the waiting
        // begins.
        const FileWriter::Together together;
        writer->write(data + "a", "1", commit, keepJournalInMemory);
        writer->write(data + "b", "1", commit, keepJournalInMemory);
    }
    // The later set may start only after "b" has been refused, or the two sets might not overlap
    // at all.
    ASSERT_TRUE(waitFor([&] { return writer->hasFailed(data + "b"); }));
    {
        const FileWriter::Together together;
        writer->write(data + "c", "2", commit, keepJournalInMemory);
    }
    ASSERT_TRUE(waitFor([&] { return !writer->held(data + "c"); }));
    {
        const std::lock_guard lock{guard};
        refusing = false;
    }
    ASSERT_TRUE(waitFor([&] { return !writer->held(data + "b"); }));

    const std::lock_guard lock{journalGuard};
    ASSERT_THAT(journalStates, testing::Not(IsEmpty()));
    EXPECT_THAT(journalStates.back(), IsEmpty());
    // The last state is empty because everything has landed. It is taken off so that the next
    // check covers only the states before that.
    journalStates.pop_back();
    // Even after "a" has landed it must stay listed for as long as "b" is missing, since the set
    // is only of use as a whole. "c" may stand beside them.
    EXPECT_THAT(journalStates, testing::Each(testing::IsSupersetOf({"a"s, "b"s})));
    for (const auto& [name, text] : {std::pair{"a", "1"}, {"b", "1"}, {"c", "2"}}) {
        EXPECT_EQ(FileHelper::getFileContent(data + name), text) << name;
    }
}

TEST_F(FilesTest, XmlSurvivesBeingSavedAndRead) {
    pugi::xml_document written;
    const auto node = written.append_child("note");
    XmlUtils::setAttribute(node, "to", "first");
    // A second value replaces the first instead of adding another attribute; the angle brackets
    // and the ampersand must survive the escaping in the file.
    XmlUtils::setAttribute(node, "to", "<second>");
    XmlUtils::setTextContent(node, "a & b");
    ASSERT_TRUE(XmlUtils::xmlSaveFile(data + "note.xml", written));

    pugi::xml_document read;
    ASSERT_TRUE(XmlUtils::xmlReadFile(data + "note.xml", read));
    EXPECT_EQ(XmlUtils::getAttribute(read.child("note"), "to"), "<second>");
    EXPECT_EQ(XmlUtils::getTextContent(read.child("note")), "a & b");
}
