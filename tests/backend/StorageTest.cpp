/*
 * Follows stored content from Storage, which takes it over at once, through the FileWriter, which
 * puts it on the disk later, and back through a read or a new start. During a save the old version
 * stands beside the file as .bak, and a read falls back to it when the file is damaged or missing.
 * Disks that stall, hang, refuse or fill up, and a child killed between flushes, put that rule to
 * the test. As saves end later, a test has to wait for the writer before it looks at the files.
 * The last tests cover the profile, the user list and the request queue.
 */
#include "backend/storage/Storage.h"

#include "backend/net/RestCache.h"
#include "backend/storage/UserManager.h"
#include "backend/storage/UserProfile.h"
#include "backend/stores/ScoreManager.h"
#include "engine/platform/Deployment.h"
#include "tests/backend/BackendTest.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/Process.h"
#include "tests/support/TempFolder.h"
#include "utils/Codec.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/GSettings.h"

#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>

namespace {

// The flushes to the disk of files in the stored-file folder while a test watches them: the name of each, and
// whether the copy of "a.bin" was still there.
std::atomic<bool> watchingFlushes = false;
// Needed because the writer may flush on another thread than the test's.
std::mutex flushesGuard;
std::vector<std::string> flushes;

} // namespace

// Stands in for the C library's, which it calls.
extern "C" int fsync(int descriptor) {
    // RTLD_NEXT skips this definition and finds the next one in the search order; a look-up that
    // came back here would recurse without end. Being static, it is done once, even with several
    // threads.
    static const auto original = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (watchingFlushes) {
        std::error_code error;
        // A descriptor carries no name, but Linux keeps a link to each open file under
        // /proc/self/fd. If the link cannot be read, the flush goes through unrecorded.
        const std::filesystem::path path = std::filesystem::read_symlink(
            std::filesystem::path{"/proc/self/fd"} / std::to_string(descriptor), error);
        // There is no slash at the end, so that a flush of the folder itself is recorded too.
        if (!error && path.string().find("/tz-data") != std::string::npos) {
            // Looked up before the real flush, so the entry tells what a kill at this moment would
            // leave.
            const bool withCopy = std::filesystem::exists(test::dataFolder() / "tz-data/a.bin.bak");
            const std::lock_guard lock{flushesGuard};
            flushes.push_back(path.filename().string() + (withCopy ? " beside the copy" : " alone"));
        }
    }
    return original(descriptor);
}

namespace vyr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class StorageTest : public BackendTest {
protected:
    // An empty name gives the folder itself, which the tests use to inspect it or clear it away.
    std::string path(const std::string& name) const { return folder / "tz-data" / name; }
    std::string bytesOf(const std::string& name) const { return FileHelper::getFileContent(path(name)); }
    // The text that a start after a kill finds: the file's, or else its copy's.
    std::string onDisk(const std::string& name) const {
        // Looks past Storage, which would also answer with a version that is still waiting. The
        // seal is not checked here, so a damaged file comes back as it is.
        std::string bytes = bytesOf(name).empty() ? bytesOf(name + ".bak") : bytesOf(name);
        Codec::transform(bytes);
        // The last mark begins the checksum, so content that holds the same mark is cut in the
        // right place. Without a mark, rfind gives npos and the whole text stays.
        return bytes.substr(0, bytes.rfind("|h:"));
    }

    // Makes every write stop after a few bytes, as on a full disk.
    static void setDiskFull(bool full) {
        // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit moves, so it can be raised again up to the hard one without
        // privileges. It holds for the whole process, hence the tests lift it as soon as the write
        // is over.
        limit.rlim_cur = full ? 4 : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_F(StorageTest, AReadSeesWhatWasHandedOverWhileTheDiskStalls) {
    store("a.bin", "old");
    const std::string old = bytesOf("a.bin");
    test::StalledDisk disk;
    Storage* storage = Storage::getInstance();
    storage->saveData("a.bin", "first");
    // The writer must already be busy with the first version. Otherwise the later ones could
    // replace it before it is written, and the flushes counted below would differ.
    waitUntil([&] { return !disk.flushes().empty(); });

    for (const char* text : {"second", "third"}) {
        storage->saveData("a.bin", text);
        EXPECT_EQ(stored("a.bin"), text);
    }
    // Saved and removed while the disk is held up, so it never reaches the disk and has no entry
    // among the flushes below.
    storage->saveData("b.bin", "gone");
    EXPECT_EQ(stored("b.bin"), "gone");
    storage->remove("b.bin");
    EXPECT_EQ(stored("b.bin"), "(none)");
    EXPECT_EQ(FileHelper::getFileContent(path("a.bin.bak")), old) << "the old version is still the disk's";

    disk.release();
    FileWriter::getInstance()->finish();
    // A write flushes the file and then its folder, so that the new name lasts as well. The two
    // pairs belong to the first and the third version; the second was replaced while it waited.
    EXPECT_THAT(disk.flushes(), ElementsAre("tz-data/a.bin", "tz-data/", "tz-data/a.bin", "tz-data/"))
        << "one write for the waiting versions";
    EXPECT_EQ(stored("a.bin"), "third");
    EXPECT_FALSE(fs::exists(path("b.bin")));
    EXPECT_FALSE(fs::exists(path("a.bin.bak")));
}

// The end of a run, the background and a user switch wait for the writer; a kill does not, and must leave
// each file as one of its versions.
TEST_F(StorageTest, AKillWhileTheWriterHoldsSavesLeavesEachFileOldOrNewAndWhole) {
    const Strings names{"a.bin", "b.bin"};
    const std::string settings = folder / "tz-config/gsetting.bin";
    const test::TempFolder signals;
    // Three files are saved, each with one flush for itself and one for its folder. Rounds 1 to 6
    // stop the child before the flush of that number; round 7 finds none to stop at and lets the
    // child end.
    constexpr int kFlushesOfTheSaves = 6;
    for (int kill = 1; kill <= kFlushesOfTheSaves + 1; ++kill) {
        test::phase([&] {
            for (const std::string& name : names) {
                store(name, "old " + name);
            }
            GSettings::setMusicVolume(0.25f);
        });
        const std::string before = FileHelper::getFileContent(settings);
        const fs::path stalled = signals / std::to_string(kill);
        test::Process saving{[&] {
            FileWriter::setFlush([&, count = 0](const std::string& path) mutable {
                // The marker file tells the parent that the child now stands before this flush,
                // and the long sleep holds it there until the signal. The count belongs to the
                // child, so it begins at 0 in each round.
                if (++count == kill) {
                    test::writeFile(stalled, "");
                    std::this_thread::sleep_for(std::chrono::hours{1});
                }
                return FileHelper::flushToDisk(path);
            });
            Storage::getInstance()->saveData(names[0], "new " + names[0]);
            GSettings::setMusicVolume(0.5f);
            Storage::getInstance()->saveData(names[1], "new " + names[1]);
            return FileWriter::getInstance()->finish() ? EXIT_SUCCESS : EXIT_FAILURE;
        }};
        // The second condition serves the round without a stall, and also ends the wait if the
        // child dies early.
        waitUntil([&] { return fs::exists(stalled) || saving.hasEnded(); });
        saving.signal(SIGKILL);
        saving.wait();

        test::phase([&] {
            const bool ended = kill > kFlushesOfTheSaves;
            for (const std::string& name : names) {
                // After a kill either version will do, but never a torn or an empty one. A child
                // that ended by itself must leave the new one.
                EXPECT_THAT(stored(name),
                            testing::AnyOf(ended ? "new " + name : "old " + name, "new " + name))
                    << "kill " << kill;
            }
            const std::string after = FileHelper::getFileContent(settings);
            EXPECT_THAT(after, testing::AnyOf(before, HasSubstr("music_volume:0.5"))) << "kill " << kill;
            EXPECT_THAT(after, StartsWith("first_load:0|music_volume:")) << "kill " << kill;
        });
        fs::remove_all(path(""));
        fs::remove_all(settings);
    }
}

// A disk that never answers holds up the end of a run by the writer's bound, then the run ends with a word
// in the log.
TEST_F(StorageTest, TheEndOfARunOnAHungDiskWaitsNoLongerThanTheBound) {
    const test::TempFolder output;
    const fs::path log = output / "log";
    test::Process saving{[&] {
                             const test::HungDisk disk;
                             Storage::getInstance()->saveData("a.bin", "new");
                             // The run ends only once the write hangs. The wait also puts the writer's
                             // sealing before the end of the run, which takes down what the sealing used.
                             return disk.waitUntilHung() ? EXIT_SUCCESS : EXIT_FAILURE;
                         },
                         log};
    const auto start = std::chrono::steady_clock::now();
    // Fatal, because the wait below would block on a child that does not end. The 20 seconds are
    // slack on top of the bound.
    ASSERT_TRUE(saving.endsWithin(FileWriter::kFinishBound + std::chrono::seconds{20}))
        << "the run waits for the disk for ever";
    EXPECT_EQ(saving.wait(), EXIT_SUCCESS);
    // The lower limit shows that the run did wait for the writer and did not drop the save at
    // once.
    EXPECT_GE(std::chrono::steady_clock::now() - start, FileWriter::kFinishBound);
    EXPECT_THAT(FileHelper::getFileContent(log), HasSubstr("1 files are still waiting for the disk"));
}

// The player sees the newest version while the disk refuses it, and it reaches the disk once the disk takes
// writes again, with no save to make it.
TEST_F(StorageTest, AVersionThatTheDiskRefusedReachesItOnceTheDiskHeals) {
    // The ways by which a refused version gets its next try: along with another file's write, at
    // the end of the run, or by the writer itself after some time.
    const struct {
        const char* heal;
        std::function<void()> afterwards;
    } ways[] = {
        {"as another file is written", [] { Storage::getInstance()->saveData("b.bin", "other"); }},
        {"and the run ends", [] {}},
        {"after a while", [] { waitUntil([] { return !Storage::getInstance()->hasFailed("a.bin"); }); }},
    };
    for (const auto& [heal, afterwards] : ways) {
        test::phase([&, afterwards = afterwards] {
            store("a.bin", "22");
            test::RefusingDisk disk{"a.bin"};
            Storage::getInstance()->saveData("a.bin", "622");
            // Healing the disk before the refusal is known could let the first try succeed, and
            // then nothing would be tried again.
            waitUntil([] { return Storage::getInstance()->hasFailed("a.bin"); });
            EXPECT_EQ(stored("a.bin"), "622");
            EXPECT_EQ(onDisk("a.bin"), "22");

            disk.heal();
            afterwards();
        });
        // Checked outside the phase, since for the second way it is the end of the run that brings
        // the write about.
        EXPECT_EQ(onDisk("a.bin"), "622") << "healed " << heal;
        fs::remove_all(path(""));
    }
}

TEST_F(StorageTest, ASaveOwnsUpToADiskThatRefusesTheFileOnceThatIsKnown) {
    ScoreManager scores{"u1"};
    UserManager* users = UserManager::getInstance();
    User* user = users->getCurrentUser();
    const struct {
        const char* name;
        std::function<bool()> save;
    } savers[] = {
        {"u1_scores.bin", [&] { return scores.save(); }},
        {"users.bin", [&] { return users->linkFacebookId(user, "42"); }},
    };
    scores.putScore(0, {1, 100, 1});
    for (const auto& [name, save] : savers) {
        // Leaves no earlier write waiting that the refusing disk could meet in place of the save
        // under test.
        FileWriter::getInstance()->finish();
        test::RefusingDisk disk{name};
        // The result is left unchecked: a save returns before the disk has answered, so this one
        // cannot know of the refusal yet. The next one, after hasFailed, must return false.
        save();
        waitUntil([name = name] { return Storage::getInstance()->hasFailed(name); });
        EXPECT_FALSE(save()) << name;

        disk.heal();
        waitUntil([name = name] { return !Storage::getInstance()->hasFailed(name); });
        EXPECT_TRUE(save()) << name;
    }

    // A deletion has nothing that the disk could refuse to keep.
    test::RefusingDisk disk{"a.bin"};
    Storage::getInstance()->saveData("a.bin", "622");
    waitUntil([] { return Storage::getInstance()->hasFailed("a.bin"); });
    // Saving an empty text is the deletion, so it succeeds although the file is still marked as
    // failed.
    EXPECT_TRUE(Storage::getInstance()->saveData("a.bin", ""));
}

TEST_F(StorageTest, AFileIsSealedScrambledAndPrivate) {
    // With equal key bytes the position in the key does not matter, and the file is the sealed
    // text with each byte XORed with 1. The letter a, 0x61, is stored as 0x60.
    engine::deployment().scramblerKey = std::string(10, '\x01');
    store("a.bin", "old");
    store("a.bin", "abc");

    std::string expected = "abc|h:900150983cd24fb0d6963f7d28e17f72";
    for (char& byte : expected) {
        byte ^= 1;
    }
    EXPECT_EQ(bytesOf("a.bin"), expected);
    EXPECT_FALSE(fs::exists(path("a.bin.bak")));
    EXPECT_EQ(fs::status(path("")).permissions(), fs::perms{0700});
    EXPECT_EQ(fs::status(path("a.bin")).permissions(), fs::perms{0600});

    // Holds a zero byte, the seal's own mark and a byte that is not valid UTF-8. The s suffix
    // matters: a plain literal would end at the zero byte.
    const std::string awkward = "x\0|h:y\xff"s;
    store("a.bin", awkward);
    EXPECT_EQ(stored("a.bin"), awkward);
    store("a.bin", "");
    EXPECT_TRUE(fs::is_empty(path("")));
}

TEST_F(StorageTest, ADamagedFileFallsBackToItsCopyOrToNothing) {
    store("a.bin", "good");
    const std::string good = bytesOf("a.bin");
    std::string altered = good;
    // Flips one bit of the content and leaves length and seal as they were, so only the checksum
    // can tell.
    altered[1] ^= 4;

    // In turn a changed byte, a lost one, one too many, no seal at all and an empty file. They are
    // written past Storage, which would seal them.
    for (const std::string& damaged : {altered, good.substr(0, good.size() - 1), good + "x", "x"s, ""s}) {
        FileHelper::saveData(path("a.bin"), damaged);
        FileHelper::saveData(path("a.bin.bak"), good);
        EXPECT_EQ(stored("a.bin"), "good");
        EXPECT_FALSE(fs::exists(path("a.bin")));

        // The damaged file was discarded by the read above, so the copy is now the only source.
        // Once it proves damaged too, nothing may be left in the folder.
        FileHelper::saveData(path("a.bin.bak"), damaged);
        EXPECT_EQ(stored("a.bin"), "(none)");
        EXPECT_TRUE(fs::is_empty(path("")));
    }
}

TEST_F(StorageTest, ASaveIsOnTheDiskBeforeTheOldCopyGoes) {
    store("a.bin", "old");
    watchingFlushes = true;
    store("a.bin", "new");
    watchingFlushes = false;
    // First the content, then the folder that holds its name, both while the copy still exists. If
    // the copy went earlier, a power cut could leave neither version whole.
    EXPECT_THAT(flushes, ElementsAre("a.bin beside the copy", "tz-data beside the copy"));
    EXPECT_FALSE(fs::exists(path("a.bin.bak")));
}

TEST_F(StorageTest, AFailedSaveAfterAnInterruptedOneStillLeavesTheOldContent) {
    store("a.bin", "old");
    const std::string old = bytesOf("a.bin");
    // Sets up what a kill in mid-save leaves: the good version as the copy and a torso in the
    // file's place. A save that moved the torso over the copy would lose the last good version.
    fs::rename(path("a.bin"), path("a.bin.bak"));
    FileHelper::saveData(path("a.bin"), "torso");

    setDiskFull(true);
    Storage::getInstance()->saveData("a.bin", "new");
    FileWriter::getInstance()->finish();
    EXPECT_TRUE(Storage::getInstance()->hasFailed("a.bin"));
    EXPECT_EQ(stored("a.bin"), "new") << "the writer keeps it";
    EXPECT_FALSE(fs::exists(path("a.bin")));
    EXPECT_EQ(bytesOf("a.bin.bak"), old) << "what a start after a kill reads";
    setDiskFull(false);
}

TEST_F(StorageTest, ASettingsWriteThatBreaksOffLeavesTheOldSettings) {
    const std::string settings = folder / "tz-config/gsetting.bin";
    GSettings::setMusicVolume(0.25f);
    FileWriter::getInstance()->finish();
    const std::string before = FileHelper::getFileContent(settings);

    setDiskFull(true);
    GSettings::setMusicVolume(0.5f);
    FileWriter::getInstance()->finish();
    setDiskFull(false);
    EXPECT_EQ(FileHelper::getFileContent(settings), before);

    // Writes the settings as a whole, so the volume of 0.5 that the full disk refused reaches the
    // file along with the movement.
    GSettings::setMovement(1);
    FileWriter::getInstance()->finish();
    EXPECT_EQ(FileHelper::getFileContent(settings), "first_load:0|movement:1|music_volume:0.5");
}

// What stands in a stored file's place, or its copy's, and is no file: a folder is kept aside with what is in
// it, and a link is replaced, never written through.
TEST_F(StorageTest, ASaveTakesTheFilesPlaceFromAFolderOrALink) {
    const fs::path outside = folder / "outside";
    const struct {
        const char* planted;
        std::function<void()> plant;
    } plantings[] = {
        {"a folder", [&] { test::writeFile(path("a.bin") + "/inner", "theirs"); }},
        {"a folder for the copy",
         [&] {
             store("a.bin", "old");
             test::writeFile(path("a.bin.bak") + "/inner", "theirs");
         }},
        {"a dangling link", [&] { fs::create_symlink(outside, path("a.bin")); }},
        {"a link to a file",
         [&] {
             test::writeFile(outside, "precious");
             fs::create_symlink(outside, path("a.bin"));
         }},
    };
    for (const auto& [planted, plant] : plantings) {
        fs::create_directories(path(""));
        plant();
        // Empty where no target exists. For the dangling link, the checks below then demand that
        // the save has not created one.
        const std::string before = test::readFile(outside);

        EXPECT_TRUE(Storage::getInstance()->saveData("a.bin", "new")) << planted;
        // Called again until it returns true, since one call can come back with files still
        // waiting.
        waitUntil([] { return FileWriter::getInstance()->finish(); });
        EXPECT_EQ(onDisk("a.bin"), "new") << planted;
        // symlink_status does not follow links, so a link to a regular file would not pass.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path("a.bin")))) << planted;
        EXPECT_EQ(test::readFile(outside), before) << planted;
        EXPECT_EQ(fs::exists(fs::symlink_status(outside)), !before.empty()) << planted;
        std::vector<std::string> kept;
        // The name under which a folder is kept aside is not known here, so every folder found is
        // looked into.
        for (const auto& entry : fs::directory_iterator{path("")}) {
            if (entry.is_directory()) {
                kept.push_back(test::readFile(entry.path() / "inner"));
            }
        }
        EXPECT_EQ(kept, std::string_view{planted}.starts_with("a folder") ? Strings{"theirs"} : Strings{})
            << planted;
        fs::remove_all(path(""));
        fs::remove_all(outside);
    }
}

// A file far larger than the game ever writes is damage, and reading it must not cost its size in memory.
TEST_F(StorageTest, AHugeFileIsDiscardedUnread) {
    test::phase([&] {
        store("a.bin", "good");
        fs::copy_file(path("a.bin"), path("a.bin.bak"));
        // Growing a file this way writes no data, so on common Linux file systems the gigabyte is
        // a hole that takes hardly any space.
        fs::resize_file(path("a.bin"), std::uintmax_t{1} << 30);
        const auto peak = [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            return usage.ru_maxrss; // In kilobytes.
        };
        const long before = peak();
        EXPECT_EQ(stored("a.bin"), "good");
        // The peak never falls, so the difference is what the read added. The allowance of 64 MiB
        // is a sixteenth of the file's 1 GiB.
        EXPECT_LT(peak() - before, 64 * 1024) << "kilobytes more at the peak";
        EXPECT_FALSE(fs::exists(path("a.bin")));
    });
}

TEST_F(StorageTest, AFileThatCannotBeReadIsKept) {
    // A regular file that gives an error when it is read, even to a privileged user.
    Storage::getInstance();
    fs::create_symlink("/sys/class/net/lo/speed", path("a.bin"));
    EXPECT_EQ(stored("a.bin"), "(none)");
    // A read error says nothing about the content, so unlike a damaged file this one must not be
    // deleted.
    EXPECT_TRUE(fs::is_symlink(path("a.bin")));
}

TEST_F(StorageTest, ANameCannotLeaveTheFolder) {
    FileHelper::saveData(folder / "outside", "precious");
    EXPECT_FALSE(Storage::getInstance()->saveData("../outside", "x"));
    EXPECT_EQ(stored("../outside"), "(none)");
    Storage::getInstance()->remove("../outside");
    EXPECT_EQ(FileHelper::getFileContent(folder / "outside"), "precious");
}

TEST_F(StorageTest, TheProfileIsWrittenOnlyBySavesAndOnlyOnceLoaded) {
    UserProfile* values = UserProfile::getInstance();
    // Put before a profile is loaded, so the save below must not write it, and the load drops it:
    // it is absent from the stored text further down.
    values->put_Internal("early", 1);
    UserProfile::save();
    UserProfile::load("u1");
    values->put_Internal("name", "A|B: c");
    values->put_Internal("volume", 0.8f);
    values->put_Internal("seen", true);
    EXPECT_TRUE(fs::is_empty(path("")));

    setDiskFull(true);
    UserProfile::save();
    FileWriter::getInstance()->finish();
    setDiskFull(false);
    UserProfile::save();
    // Separators and spaces inside a value are escaped, so that the text can be split again. The
    // float is written with enough digits to read back as exactly 0.8f.
    EXPECT_EQ(stored("u1_profile.bin"), "name:A%7CB%3A%20c|seen:1|volume:0.8000000119");

    UserProfile::load("u2");
    EXPECT_EQ(profile("name"), "(none)");
    UserProfile::load("u1");
    EXPECT_EQ(profile("name"), "A|B: c");
    EXPECT_EQ(values->get_Internal("volume", 0.f), 0.8f);
    EXPECT_EQ(values->get_Internal("name", 7), 7);
}

TEST_F(StorageTest, UsersAreReadLenientlyAndWrittenInFull) {
    // The record without a uid is dropped, as are fields that are odd or unknown, and p:q is cut
    // to p. The value 01 does not count as active, so b is the current user; c also claims to be
    // active but comes later.
    store(
        "users.bin",
        "{pid:lost|active:1}{uid:a|active:01|odd|x:y}{uid:b|pid:p:q|nid:n|aid:ap|active:1}{uid:c|active:1}");
    UserManager* users = UserManager::getInstance();
    EXPECT_EQ(users->getCurrentUser()->getUserId(), "b");
    EXPECT_FALSE(users->getCurrentUser()->isNew());
    EXPECT_EQ(users->switchUser("nobody"), nullptr);

    User* user = users->switchUser("a");
    EXPECT_TRUE(users->linkFacebookId(user, "42"));
    // Each of these would break the list's text form, with a field mark, a record mark or a line
    // end.
    for (const char* hostile : {"x|active:1", "x}{uid:y", "x\ny"}) {
        EXPECT_FALSE(users->linkAppleId(user, hostile));
        EXPECT_FALSE(users->linkCorvexId(user, hostile));
    }
    EXPECT_FALSE(users->linkCorvexId(user, "../x"));
    EXPECT_EQ(stored("users.bin"),
              "{uid:a|pid:|nid:|fid:42|aid:|active:1}{uid:b|pid:p|nid:n|fid:|aid:ap|active:0}"
              "{uid:c|pid:|nid:|fid:|aid:|active:0}");
}

TEST_F(StorageTest, AUserWhoseListIsLostComesBackOnlyWhenTheFilesLeaveNoDoubt) {
    const struct {
        const char* loss;
        std::function<void()> loseIt;
        bool rebuilt;
    } cases[] = {
        {"deleted list", [this] { fs::remove(path("users.bin")); }, true},
        {"one changed byte",
         [this] {
             std::string bytes = bytesOf("users.bin");
             bytes[bytes.size() / 2] ^= 1;
             FileHelper::saveData(path("users.bin"), bytes);
         },
         true},
        {"a second profile",
         [this] {
             store("u2_profile.bin", "uid:other");
             fs::remove(path("users.bin"));
         },
         false},
        {"another user's scores",
         [this] {
             store("u2_scores.bin", "\x01\0\0\0");
             fs::remove(path("users.bin"));
         },
         false},
        {"no token file",
         [this] {
             fs::remove(path("auth_v2.bin"));
             fs::remove(path("users.bin"));
         },
         false},
    };
    // The list is rebuilt from the other files: u1 is the name of the only profile, acc is the uid
    // inside it, and the token file names acc as well. The 42 stood in the list alone, so it stays
    // lost. A second user's file or a missing token file leaves doubt, and a new user is made
    // instead.
    for (const auto& [loss, loseIt, rebuilt] : cases) {
        test::phase([&, loss = loss, loseIt = loseIt, rebuilt = rebuilt] {
            store("users.bin", "{uid:u1|pid:acc|nid:|fid:42|aid:|active:1}");
            store("u1_profile.bin", "ingameCoins:700|uid:acc");
            store("auth_v2.bin", "{acc|access|refresh}");
            loseIt();

            const User* user = UserManager::getInstance()->getCurrentUser();
            if (rebuilt) {
                EXPECT_FALSE(user->isNew()) << loss;
                EXPECT_EQ(stored("users.bin"), "{uid:u1|pid:acc|nid:|fid:|aid:|active:1}") << loss;
            } else {
                EXPECT_TRUE(user->isNew()) << loss;
                EXPECT_NE(user->getUserId(), "u1") << loss;
                EXPECT_EQ(user->getCorvexId(), "") << loss;
            }
        });
        fs::remove_all(path(""));
    }
}

TEST_F(StorageTest, TheQueueFileSurvivesBadElementsAndBadText) {
    // The id is the largest 64-bit number, which would lose digits if it passed through a double.
    const std::string item =
        R"({"data":"a\"\n","headers":["H: 1"],"id":18446744073709551615,"method":4,"path":"/p","time":9,"timeout":5,"user":"u"})";
    store("u_request.bin", R"([{"id":1},7,)" + item + "]");
    RestCache queue{"u"};
    // The byte is not valid UTF-8, which JSON text cannot hold, so the replacement character is
    // stored in its place.
    queue.push({.id = 2, .user = "u", .data = "\xff"}, true);
    EXPECT_EQ(
        stored("u_request.bin"),
        "[" + item +
            R"(,{"data":"�","headers":[],"id":2,"method":0,"path":"","time":0,"timeout":0,"user":"u"}])");

    for (const char* garbage : {"{}", "[", "3"}) {
        store("u_request.bin", garbage);
        EXPECT_TRUE(RestCache{"u"}.empty());
    }
}

} // namespace
} // namespace vyr
