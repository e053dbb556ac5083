#include "backend/storage/Storage.h"

#include "utils/Codec.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/HashUtils.h"
#include "utils/Logger.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

namespace vyr {
namespace {

using std::filesystem::perms;

constexpr std::string_view kDigestMark = "|h:";
constexpr const char* kCopySuffix = ".bak";
constexpr const char* kAsideSuffix = "-damaged";
// The versions of files that land together, while they do.
constexpr const char* kJournalName = "journal.bin";
// Far more than any file that the game writes: the largest, an account's queue of writes made offline, takes
// about a kilobyte a write, and the catalogue a few hundred. A larger file is damage, and is not read.
constexpr std::size_t kLargestFile = std::size_t{64} << 20;

std::string seal(const std::string& text) {
    std::string envelope = fmt::format("{}{}{}", text, kDigestMark, HashUtils::md5(text));
    Codec::transform(envelope);
    return envelope;
}

std::optional<std::string> unseal(std::string envelope) {
    Codec::transform(envelope);
    const size_t mark = envelope.rfind(kDigestMark);
    if (mark == std::string::npos) {
        return std::nullopt;
    }
    const std::string digest = envelope.substr(mark + kDigestMark.size());
    envelope.resize(mark);
    return digest == HashUtils::md5(envelope) ? std::optional(std::move(envelope)) : std::nullopt;
}

// A file that merely cannot be read right now is kept: only proven damage deletes it.
std::optional<std::string> readOrDiscard(const std::string& path) {
    std::string envelope;
    if (!FileHelper::isFileExist(path)) {
        return std::nullopt;
    }
    if (FileHelper::getFileSize(path) > kLargestFile) {
        FileHelper::remove(path);
        return std::nullopt;
    }
    if (!FileHelper::readData(path, envelope)) {
        return std::nullopt;
    }
    std::optional<std::string> text = unseal(std::move(envelope));
    if (!text) {
        FileHelper::remove(path);
    }
    return text;
}

void restrictTo(const std::string& path, perms allowed) {
    std::error_code ignored;
    std::filesystem::permissions(path, allowed, ignored);
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.rfind('/') + 1);
}

bool isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ignored));
}

// A folder where a file belongs is no version of it, and whatever is in it is kept beside the files.
void setAsideFolder(const std::string& path) {
    std::string aside = path + kAsideSuffix;
    for (int count = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++count) {
        aside = fmt::format("{}{}-{}", path, kAsideSuffix, count);
    }
    if (FileHelper::rename(path, aside)) {
        Logger::warn("Storage - a folder stood in place of %s, and is kept as %s", path.c_str(),
                     aside.c_str());
    }
}

bool writeSealed(const std::string& path, const std::string& text) {
    const std::string copy = path + kCopySuffix;
    for (const std::string& place : {path, copy}) {
        if (isFolder(place)) {
            setAsideFolder(place);
        }
    }
    // A copy that is still there means an interrupted save, whose torso must not replace that copy.
    if (FileHelper::isFileExist(copy)) {
        readOrDiscard(path);
    }
    if (FileHelper::isFileExist(path) && !FileHelper::rename(path, copy)) {
        return false;
    }
    if (!FileWriter::writeNewFile(path, seal(text)) || !FileWriter::flushToDisk(path)) {
        FileHelper::remove(path);
        return false;
    }
    // The copy may go only once the new file is on the disk under its name, or a power cut could leave
    // neither. Where the folder cannot be flushed the copy stays, and the next save replaces it.
    if (FileWriter::flushToDisk(folderOf(path))) {
        FileHelper::remove(copy);
    }
    return true;
}

// The copy goes first, so that an interruption cannot bring an older version back.
bool deleteSealed(const std::string& path) {
    FileHelper::remove(path + kCopySuffix);
    FileHelper::remove(path);
    return !FileHelper::isFileExist(path);
}

bool commit(const std::string& path, const std::optional<std::string>& text) {
    return text ? writeSealed(path, *text) : deleteSealed(path);
}

// Each version as its file's name, then 1 and the text or 0 for a deletion; every length as 8 bytes, least
// significant first.
void appendLength(std::string& out, std::size_t length) {
    for (int shift = 0; shift < 64; shift += 8) {
        out.push_back(static_cast<char>((static_cast<uint64_t>(length) >> shift) & 0xff));
    }
}

std::optional<std::string_view> takeBytes(std::string_view& in, std::size_t count) {
    if (in.size() < count) {
        return std::nullopt;
    }
    const std::string_view taken = in.substr(0, count);
    in.remove_prefix(count);
    return taken;
}

std::optional<std::string_view> takeText(std::string_view& in) {
    const std::optional<std::string_view> length = takeBytes(in, 8);
    if (!length) {
        return std::nullopt;
    }
    uint64_t count = 0;
    for (int index = 7; index >= 0; --index) {
        count = (count << 8) | static_cast<unsigned char>((*length)[index]);
    }
    return takeBytes(in, count);
}

std::string encodeJournal(const FileWriter::Versions& versions, const std::string& root) {
    std::string out;
    for (const auto& [path, text] : versions) {
        const std::string name = path.substr(root.size());
        appendLength(out, name.size());
        out += name;
        out.push_back(text ? '\1' : '\0');
        if (text) {
            appendLength(out, text->size());
            out += *text;
        }
    }
    return out;
}

// Nothing of a journal that does not read whole, and no file outside the folder.
std::optional<FileWriter::Versions> decodeJournal(std::string_view in, const std::string& root) {
    FileWriter::Versions versions;
    while (!in.empty()) {
        const std::optional<std::string_view> name = takeText(in);
        const std::optional<std::string_view> kind = name ? takeBytes(in, 1) : std::nullopt;
        if (!kind || !FileHelper::isPlainFileName(std::string(*name)) || *name == kJournalName) {
            return std::nullopt;
        }
        std::optional<std::string> text;
        if (kind->front() != '\0') {
            const std::optional<std::string_view> bytes = takeText(in);
            if (!bytes) {
                return std::nullopt;
            }
            text.emplace(*bytes);
        }
        versions.emplace_back(root + std::string(*name), std::move(text));
    }
    return versions;
}

bool keepJournal(const FileWriter::Versions& versions) {
    const std::string& root = Storage::getInstance()->getRootPath();
    const std::string path = root + kJournalName;
    if (versions.empty()) {
        return FileWriter::replaceFile(path, std::nullopt);
    }
    return FileWriter::replaceFile(path, seal(encodeJournal(versions, root)));
}

} // namespace

Storage* Storage::getInstance() {
    static Storage instance;
    return &instance;
}

Storage::Storage() : mRootPath(FileHelper::getWritablePath() + "tz-data/") {
    // Statics die in reverse order of birth, and the writer must outlive each thread that saves through here.
    FileWriter::getInstance();
    FileHelper::createDirectory(mRootPath);
    restrictTo(mRootPath, perms::owner_all);
    completeJournal();
}

// The files of a set that a run left unfinished are handed over as that set again, so that they are read as
// the set has them, and land whole.
void Storage::completeJournal() const {
    const std::string path = mRootPath + kJournalName;
    const std::optional<std::string> journal = readOrDiscard(path);
    if (!journal) {
        return;
    }
    const std::optional<FileWriter::Versions> versions = decodeJournal(*journal, mRootPath);
    if (!versions) {
        FileHelper::remove(path);
        return;
    }
    Logger::warn("Storage - %zu files of an unfinished set are written again", versions->size());
    FileWriter* writer = FileWriter::getInstance();
    const FileWriter::Together together;
    for (const auto& [file, text] : *versions) {
        if (text) {
            writer->write(file, *text, commit, keepJournal);
        } else {
            writer->remove(file, commit, keepJournal);
        }
    }
}

bool Storage::readData(const std::string& name, std::string& text) const {
    if (!FileHelper::isPlainFileName(name)) {
        return false;
    }
    if (auto held = FileWriter::getInstance()->held(mRootPath + name)) {
        if (*held) {
            text = std::move(**held);
        }
        return held->has_value();
    }
    for (const char* suffix : {"", kCopySuffix}) {
        if (std::optional<std::string> content = readOrDiscard(mRootPath + name + suffix)) {
            text = std::move(*content);
            return true;
        }
    }
    return false;
}

bool Storage::saveData(const std::string& name, const std::string& text) const {
    return saveData(name, text, {});
}

bool Storage::saveData(const std::string& name, const std::string& text,
                       std::function<void()> onStored) const {
    if (!FileHelper::isPlainFileName(name)) {
        return false;
    }
    const auto commitAndTell = [onStored = std::move(onStored)](const std::string& path,
                                                                const std::optional<std::string>& content) {
        const bool stored = commit(path, content);
        if (stored && onStored) {
            onStored();
        }
        return stored;
    };
    FileWriter* writer = FileWriter::getInstance();
    if (text.empty()) {
        writer->remove(mRootPath + name, commitAndTell, keepJournal);
        return true;
    }
    writer->write(mRootPath + name, text, commitAndTell, keepJournal);
    // The write itself comes later; what is known now is whether the disk refuses this file.
    return !hasFailed(name);
}

bool Storage::remove(const std::string& name) const {
    if (!FileHelper::isPlainFileName(name)) {
        return false;
    }
    const bool hadCopy = FileHelper::isFileExist(mRootPath + name + kCopySuffix);
    FileWriter::getInstance()->remove(mRootPath + name, commit, keepJournal);
    return hadCopy;
}

void Storage::whenSettled(const std::string& name, std::function<void()> then) const {
    FileWriter::getInstance()->whenSettled(mRootPath + name, std::move(then));
}

bool Storage::hasFailed(const std::string& name) const {
    return FileWriter::getInstance()->hasFailed(mRootPath + name);
}

} // namespace vyr
