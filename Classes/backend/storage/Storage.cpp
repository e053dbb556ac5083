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
        writer->remove(mRootPath + name, commitAndTell);
        return true;
    }
    writer->write(mRootPath + name, text, commitAndTell);
    // The write itself comes later; what is known now is whether the disk refuses this file.
    return !hasFailed(name);
}

bool Storage::remove(const std::string& name) const {
    if (!FileHelper::isPlainFileName(name)) {
        return false;
    }
    const bool hadCopy = FileHelper::isFileExist(mRootPath + name + kCopySuffix);
    FileWriter::getInstance()->remove(mRootPath + name, commit);
    return hadCopy;
}

bool Storage::hasFailed(const std::string& name) const {
    return FileWriter::getInstance()->hasFailed(mRootPath + name);
}

} // namespace vyr
