#include "backend/storage/Storage.h"

#include "utils/Codec.h"
#include "utils/FileHelper.h"
#include "utils/HashUtils.h"

#include <fmt/format.h>

#include <filesystem>
#include <optional>

namespace vyr {
namespace {

using std::filesystem::perms;

constexpr std::string_view kDigestMark = "|h:";
constexpr const char* kCopySuffix = ".bak";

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
    if (!FileHelper::isFileExist(path) || !FileHelper::readData(path, envelope)) {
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

} // namespace

Storage* Storage::getInstance() {
    static Storage instance;
    return &instance;
}

Storage::Storage() : mRootPath(FileHelper::getWritablePath() + "tz-data/") {
    FileHelper::createDirectory(mRootPath);
    restrictTo(mRootPath, perms::owner_all);
}

bool Storage::readData(const std::string& name, std::string& text) const {
    if (!FileHelper::isPlainFileName(name)) {
        return false;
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
    if (!FileHelper::isPlainFileName(name)) {
        return false;
    }
    if (text.empty()) {
        remove(name);
        return true;
    }
    const std::string path = mRootPath + name;
    const std::string copy = path + kCopySuffix;

    // A copy that is still there means an interrupted save, whose torso must not replace that copy.
    if (FileHelper::isFileExist(copy)) {
        readOrDiscard(path);
    }
    if (FileHelper::isFileExist(path) && !FileHelper::rename(path, copy)) {
        return false;
    }
    if (!FileHelper::saveData(path, seal(text)) || !FileHelper::flushToDisk(path)) {
        FileHelper::remove(path);
        return false;
    }
    restrictTo(path, perms::owner_read | perms::owner_write);
    // The copy may go only once the new file is on the disk under its name, or a power cut could leave
    // neither. Where the folder cannot be flushed the copy stays, and the next save replaces it.
    if (FileHelper::flushToDisk(mRootPath)) {
        FileHelper::remove(copy);
    }
    return true;
}

bool Storage::remove(const std::string& name) const {
    if (!FileHelper::isPlainFileName(name)) {
        return false;
    }
    // The copy goes first, so that an interruption cannot bring an older version back.
    const bool hadCopy = FileHelper::remove(mRootPath + name + kCopySuffix);
    FileHelper::remove(mRootPath + name);
    return hadCopy;
}

} // namespace vyr
