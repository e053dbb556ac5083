/*
 * Imitates a power cut with two kinds of record: for each watched folder the names in it with the
 * inode behind each, and for each inode its bytes. The constructor records the starting state, and
 * each flush renews the part that it makes lasting. The cut works from the records alone, so it
 * needs no live object, and repeating it gives the same result.
 */
#include "tests/support/PowerCut.h"

#include "tests/support/TempFolder.h"
#include "utils/FileHelper.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace test {
namespace {

namespace fs = std::filesystem;

constexpr char kFolders[] = "folders";

// Names an inode for as long as it exists, even if a later one gets its number.
std::string identity(const fs::path& file) {
    struct statx status {};
    // An empty result stands for a file that cannot be examined, and noteBytes then records
    // nothing.
    if (::statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &status) != 0) {
        return {};
    }
    return fmt::format("{}-{}.{}", status.stx_ino, status.stx_btime.tv_sec, status.stx_btime.tv_nsec);
}

fs::path namesOf(const fs::path& records, std::size_t folder) {
    return records / fmt::format("names-{}", folder);
}

fs::path bytesOf(const fs::path& records, const std::string& inode) {
    return records / "bytes" / inode;
}

// In one step, so that a kill leaves the old record or the new one.
void record(const fs::path& file, std::string_view bytes) {
    // The draft lies beside its target, because a rename cannot cross file systems.
    const fs::path draft = file.string() + ".draft";
    writeFile(draft, bytes);
    fs::rename(draft, file);
}

std::vector<std::string> linesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream{file};
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Normalizing keeps a final slash, and "/d/" has "/d" as its parent path, so flush would take the
// folder for a file inside itself. Here "/d/x/../" becomes "/d".
fs::path withoutSlash(const fs::path& folder) {
    const std::string text = folder.lexically_normal().string();
    return text.ends_with('/') ? text.substr(0, text.size() - 1) : text;
}

} // namespace

PowerCutDisk::PowerCutDisk(const std::vector<fs::path>& watched, fs::path records)
    : records(std::move(records)) {
    std::string list;
    for (const fs::path& folder : watched) {
        folders.push_back(withoutSlash(fs::absolute(folder)));
        list += folders.back().string() + "\n";
    }
    for (std::size_t folder = 0; folder < folders.size(); ++folder) {
        noteNames(folder);
        std::error_code error;
        for (fs::directory_iterator entry{folders[folder], error}, end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error) && !entry->is_symlink(error)) {
                noteBytes(entry->path());
            }
        }
    }
    // The parameter of this name has been moved from, so the member is meant. Until this list
    // exists in a new records folder, a cut finds no folders and changes nothing.
    record(this->records / kFolders, list);
}

bool PowerCutDisk::flush(const std::string& path) {
    {
        // The lock covers the records, whose drafts have fixed names, but not the slow flush
        // below, so flushes from several threads can overlap.
        const std::lock_guard lock{guard};
        const fs::path flushed = withoutSlash(path);
        for (std::size_t folder = 0; folder < folders.size(); ++folder) {
            // With "/d" watched, flushing "/d" notes names, "/d/a" notes bytes, and "/d/s/a" notes
            // nothing for it. The watched folders are absolute, so the path must be absolute as
            // well to match.
            if (flushed == folders[folder]) {
                noteNames(folder);
            } else if (flushed.parent_path() == folders[folder]) {
                noteBytes(flushed);
            }
        }
    }
    return FileHelper::flushToDisk(path);
}

void PowerCutDisk::noteNames(std::size_t folder) const {
    std::string names;
    std::error_code error;
    for (fs::directory_iterator entry{folders[folder], error}, end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error) && !entry->is_symlink(error)) {
            names += entry->path().filename().string() + "\t" + identity(entry->path()) + "\n";
        }
    }
    record(namesOf(records, folder), names);
}

// Bytes are filed under the inode and not the name, so they follow a rename: a draft that is
// flushed, renamed and then named by a folder flush comes back under its new name with its bytes.
void PowerCutDisk::noteBytes(const fs::path& file) const {
    if (const std::string inode = identity(file); !inode.empty()) {
        record(bytesOf(records, inode), readFile(file));
    }
}

void PowerCutDisk::cut(const fs::path& records) {
    const std::vector<std::string> folders = linesOf(records / kFolders);
    for (std::size_t index = 0; index < folders.size(); ++index) {
        const fs::path folder = folders[index];
        std::error_code error;
        for (fs::directory_iterator entry{folder, error}, end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_regular_file(error) && !entry->is_symlink(error)) {
                fs::remove(entry->path());
            }
        }
        for (const std::string& line : linesOf(namesOf(records, index))) {
            // The first tab ends the name, so a watched file's name must hold no tab or line
            // break. An inode without recorded bytes reads as empty and gives an empty file.
            const auto tab = line.find('\t');
            writeFile(folder / line.substr(0, tab), readFile(bytesOf(records, line.substr(tab + 1))));
        }
    }
}

} // namespace test
