/*
 * Serves pictures from files named after the user id and starts a download when the file is
 * missing or outdated. The caller gets a sprite at once, the cached one or the default. A first
 * picture is announced through `nsUpdate` when it arrives; a renewal is stored beside the old
 * file, and the constructor moves it into place at the next start.
 */
#include "state/content/PictureManager.h"

#include "engine/render/Sprite.h"
#include "state/content/CacheFolder.h"
#include "state/content/DownloadManager.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/SystemUtils.h"
#include "utils/TimeUtils.h"

namespace {

constexpr std::int64_t kShelfLife = 2 * TimeUtils::SECONDS_WEEK;
constexpr std::int64_t kRetryPause = 5 * TimeUtils::SECONDS_MINUTE;
// Marks a renewed picture. It waits for the next start, since the old file may be on the screen.
constexpr char kRenewalPrefix = '_';
// Begins the files of an id that itself begins with the renewal mark. No ordinary id's picture begins with
// the mark, and no renewal of one with the mark twice.
constexpr std::string_view kMarkedIdPrefix = "__id";

// Id "7" gives "7.jpg" with the renewal "_7.jpg"; id "_7" gives "__id_7.jpg" with the renewal
// "___id_7.jpg". Only the two renewals pass `isRenewal`.
std::string fileNameOf(const std::string& userId) {
    const std::string_view prefix = userId.starts_with(kRenewalPrefix) ? kMarkedIdPrefix : "";
    return std::string{prefix} + userId + ".jpg";
}

bool isRenewal(std::string_view fileName) {
    return fileName.starts_with(kRenewalPrefix) && !fileName.starts_with(kMarkedIdPrefix);
}

} // namespace

PictureManager* PictureManager::getInstance() {
    static PictureManager instance;
    return &instance;
}

PictureManager::PictureManager()
    : picturesDir(openCacheFolder("pictures")), staleBefore(SystemUtils::getSystemTime() - kShelfLife) {
    for (const std::string& path : FileHelper::getFiles(picturesDir)) {
        if (const std::string name = FileHelper::getFileName(path); isRenewal(name)) {
            FileHelper::rename(path, picturesDir + name.substr(1));
        }
    }
}

engine::Sprite* PictureManager::getPicture(const std::string& userId, const std::string& url) {
    const std::string path = picturesDir + fileNameOf(userId);
    const bool isCached = FileHelper::isPlainFileName(userId) && FileHelper::isFileExist(path);
    engine::Sprite* cached = isCached ? engine::Sprite::create(path) : nullptr;
    // A file that yields no sprite counts as outdated too, so it is requested again.
    const bool isFresh = cached && FileHelper::getFileCreated(path) >= staleBefore;

    const std::int64_t now = SystemUtils::getSystemTime();
    // A new user's entry starts at 0, so the first request goes out at once. Later ones wait out
    // the pause, even when the download failed.
    if (!isFresh && !url.empty() && now - lastAttempt[userId] > kRetryPause) {
        lastAttempt[userId] = now;
        downloadPicture(userId, url);
    }
    return cached ? cached : engine::Sprite::create(defaultPicture);
}

void PictureManager::downloadPicture(const std::string& userId, const std::string& url) {
    if (FileHelper::isPlainFileName(userId)) {
        const auto onComplete = std::bind_front(&PictureManager::onDownloadComplete, this, userId);
        DownloadManager::getInstance()->download(url, onComplete, {}, false);
    }
}

void PictureManager::onDownloadComplete(const std::string& userId, const std::string& data, bool success) {
    if (!success) {
        return;
    }
    const std::string name = fileNameOf(userId);
    // An existing file is never overwritten here. `nsUpdate` is emitted only when a first picture
    // has really been written.
    if (FileHelper::isFileExist(picturesDir + name)) {
        FileWriter::replaceFileUnflushed(picturesDir + kRenewalPrefix + name, data);
    } else if (FileWriter::replaceFileUnflushed(picturesDir + name, data)) {
        nsUpdate.emit(userId);
    }
}
