/*
 * Keeps the package folders on the disk in step with the backend's list. The constructor reads
 * back what is installed; `checkUpdate` then fetches the list, drops what is gone and downloads
 * what is missing as one batch. Each completed download is installed and counted, and the last one
 * of the batch settles the state and emits the signals. The lists and counters have no lock:
 * download callbacks change them on the game thread, so the other methods belong there too.
 */
#include "state/content/PackageManager.h"

#include "backend/BackendDelegate.h"
#include "engine/platform/Files.h"
#include "state/JsonFields.h"
#include "state/content/CacheFolder.h"
#include "state/content/DownloadManager.h"
#include "state/content/ZipArchive.h"
#include "utils/FileHelper.h"
#include "utils/FileWriter.h"
#include "utils/SystemUtils.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

using Package = PackageManager::Package;
using Packages = std::vector<Package>;
using PackageType = PackageManager::PackageType;

// Written last, so a folder that has it is a whole package.
constexpr char kRecordName[] = "pkg.info";
constexpr std::uint64_t kWholePercent = 100;

bool isOnDemand(const Package& package) {
    return package.type == PackageType::BONUS || package.type == PackageType::MAPS_PART;
}

// For these types `isSupported` ignores the version, even one above the app's.
bool suitsAnyVersion(const Package& package) {
    return isOnDemand(package) || package.type == PackageType::LEVELS ||
           package.type == PackageType::MAPS_INFO || package.type == PackageType::BONUS_INFO;
}

bool hasId(const Packages& packages, const std::string& id) {
    return std::ranges::find(packages, id, &Package::id) != packages.end();
}

void eraseId(Packages& packages, const std::string& id) {
    std::erase_if(packages, [&](const Package& package) { return package.id == id; });
}

// When several packages share the name, the earliest in the list wins.
Package firstNamed(const Packages& packages, const std::string& name) {
    const auto match = std::ranges::find(packages, name, &Package::name);
    return match == packages.end() ? Package{} : *match;
}

// Changes ASCII letters only, so the result does not depend on the locale: "BonusLocation" becomes
// "bonuslocation" and matches its PackageType constant.
std::string lowerCase(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z') {
            letter += 'a' - 'A';
        }
    }
    return text;
}

bool writeRecord(const Package& package, const std::string& folder) {
    const JsonFields::Value record{{"id", package.id},     {"key", package.key},
                                   {"name", package.name}, {"type", package.type},
                                   {"url", package.url},   {"ver", package.version.toString()}};
    return FileWriter::replaceFileUnflushed(folder + kRecordName, record.dump());
}

// What the files of a package folder take, counted as an extraction counts them.
std::uint64_t bytesIn(const std::string& folder) {
    std::uint64_t bytes = 0;
    std::error_code error;
    // Failing to open or advance ends the loop instead of throwing, and the sum so far is
    // returned; a missing folder counts as 0.
    for (std::filesystem::recursive_directory_iterator entry{folder, error}, end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            bytes += entry->file_size(error);
        }
    }
    return bytes;
}

// All six fields must be strings. If one is missing or of another type, there is no package, and
// the constructor deletes the folder.
std::optional<Package> readRecord(const std::string& folder) {
    const JsonFields::Value record = JsonFields::parse(FileHelper::getFileContent(folder + kRecordName));
    bool whole = true;
    const auto field = [&](const char* key) {
        whole &= JsonFields::member(record, key).is_string();
        return JsonFields::text(record, key);
    };
    const Package package{.id = field("id"),
                          .name = field("name"),
                          .key = field("key"),
                          .type = field("type"),
                          .url = field("url"),
                          .version = AppVersion{field("ver")}};
    return whole ? std::optional{package} : std::nullopt;
}

} // namespace

PackageManager* PackageManager::getInstance() {
    static PackageManager instance;
    return &instance;
}

PackageManager::PackageManager() : packagesDir(openCacheFolder("packages")) {
    std::vector<std::string> folders = FileHelper::getFolders(packagesDir);
    // The order decides which package's file wins, so it must not vary from run to run.
    std::ranges::sort(folders);
    for (const std::string& folder : folders) {
        if (const auto package = readRecord(folder); package && isSupported(*package)) {
            local.push_back(*package);
            unpackedBytes[package->id] = bytesIn(folder);
        } else {
            FileHelper::removeDirectory(folder);
        }
    }
}

bool PackageManager::isSupported(const Package& package) {
    // The id becomes part of a path that is later written and deleted, so it must be a plain file
    // name whatever the type.
    return FileHelper::isPlainFileName(package.id) &&
           (suitsAnyVersion(package) || package.version <= SystemUtils::getAppVersion());
}

void PackageManager::checkUpdate() {
    if (std::exchange(updateChecked, true)) {
        return;
    }
    ready = false;
    // The list has to be read first: the removal compares against `remote`, and while that is
    // empty every installed package would count as unlisted.
    readRemotePackages();
    removeUnlistedPackages();

    // A new edition of a package has a new id.
    Packages missing = remote;
    std::erase_if(missing,
                  [this](const Package& package) { return isOnDemand(package) || hasId(local, package.id); });
    if (missing.empty()) {
        becomeReady(State::Ready);
    } else {
        download(missing);
    }
}

void PackageManager::readRemotePackages() {
    std::vector<vyr::Package> records;
    vyr::BackendDelegate::getPackages.emit(records);
    for (const vyr::Package& record : records) {
        const Package package{.id = record.id,
                              .name = record.name,
                              .key = record.key,
                              .type = lowerCase(record.type),
                              .url = record.url,
                              .version = AppVersion{record.ver}};
        if (isSupported(package)) {
            remote.push_back(package);
        }
    }
}

void PackageManager::removeUnlistedPackages() {
    // `local` is emptied first and refilled with the survivors, which keep their order.
    for (const Package& package : std::exchange(local, {})) {
        if (hasId(remote, package.id)) {
            local.push_back(package);
        } else {
            FileHelper::removeDirectory(getPackagePath(package));
            unpackedBytes.erase(package.id);
        }
    }
    engine::Files::forgetFound();
}

void PackageManager::download(const Package& package) {
    download(Packages{package});
}

void PackageManager::download(const Packages& packages) {
    if (packages.empty()) {
        return;
    }
    // A call during loading joins the batch and only raises the total: with 3 packages under way
    // and 2 more requested, the batch ends once 5 have loaded or failed. From any other state the
    // figures start again at zero under a new batch number.
    const bool startsBatch = state != State::Loading;
    if (startsBatch) {
        ++batch;
        downloadInfo = {};
        state = State::Loading;
        ready = false;
    }
    downloadInfo.total += packages.size();
    // Emitted only after the total has been raised, so a listener that reads the figures never
    // sees a new batch of 0 packages.
    if (startsBatch) {
        sigStateChanged.emit();
    }
    sigLoading.emit();
    for (const Package& package : packages) {
        startDownload(package);
    }
}

void PackageManager::startDownload(const Package& package) {
    // `pending` holds an id once, even if the package is requested again while it is loading.
    if (!hasId(pending, package.id)) {
        pending.push_back(package);
    }
    const auto onComplete = [this, package, ownBatch = batch](const std::string& data, bool success) {
        // The captured number tells late downloads apart. If one from batch 1 ends while batch 2
        // is current, its package is still installed, but the figures, `pending` and the state of
        // batch 2 stay untouched.
        if (ownBatch == batch) {
            onDownloadComplete(package, data, success);
        } else if (success) {
            install(package, data);
        }
    };
    const auto onProgress = [this, ownBatch = batch](const DownloadProgress& figures) {
        if (ownBatch == batch) {
            onDownloadProgress(figures);
        }
    };
    DownloadManager::getInstance()->download(package.url, onComplete, onProgress, true);
}

void PackageManager::cancelDownload() {
    // The transfers themselves are not stopped; this ends the wait for them and gives up the
    // retry.
    pending.clear();
    becomeReady(State::Cancelled);
}

void PackageManager::retryDownload() {
    // After a failed batch `pending` holds just the packages that failed, since installed ones
    // have been erased from it. With nothing pending, no batch starts.
    download(std::exchange(pending, {}));
}

void PackageManager::onDownloadProgress(const DownloadProgress& figures) {
    // Multiplied before dividing, as integer division would otherwise give 0 until the end: 50 of
    // 200 bytes is 5000 / 200 = 25. The cap below matters when more arrives than was announced.
    const std::uint64_t percent = figures.total == 0 ? 0 : figures.loaded * kWholePercent / figures.total;
    downloadInfo.progress = static_cast<std::uint16_t>(std::min(percent, kWholePercent));
    sigLoading.emit();
}

void PackageManager::onDownloadComplete(const Package& package, const std::string& data, bool success) {
    // An archive that arrives but cannot be installed counts as failed, just like a broken
    // transfer, and stays in `pending`.
    if (success && install(package, data)) {
        eraseId(pending, package.id);
        ++downloadInfo.loaded;
    } else {
        ++downloadInfo.failed;
    }
    sigLoading.emit();

    if (downloadInfo.loaded + downloadInfo.failed != downloadInfo.total) {
        return;
    }
    if (downloadInfo.failed == 0) {
        becomeReady(State::Ready);
    } else if (std::exchange(state, State::Failed) != State::Failed) {
        // `ready` stays false and `sigReady` is not emitted: after a failure the game waits for a
        // retry or a cancel.
        sigStateChanged.emit();
    }
}

bool PackageManager::install(const Package& package, const std::string& data) {
    ZipArchive archive{data};
    // Refused before the disk is touched, so an earlier installation survives a bad download. A
    // failure further down leaves the package uninstalled.
    if (!FileHelper::isPlainFileName(package.id) || !archive.isOpen()) {
        return false;
    }
    const std::string folder = getPackagePath(package);
    eraseId(local, package.id);
    // The old copy leaves the books before `boundsLeft` is asked, so that its size makes room for
    // its successor.
    unpackedBytes.erase(package.id);
    FileHelper::removeDirectory(folder);
    // A stray file in the folder's place would otherwise keep the package out for good.
    FileHelper::remove(packagesDir + package.id);
    const bool whole = archive.extractTo(folder, boundsLeft()) && writeRecord(package, folder);
    if (!whole) {
        FileHelper::removeDirectory(folder);
    }
    // The folder may be a search path already, from an earlier download of the package.
    engine::Files::forgetFound();
    // Tested a second time because the lookups have to be forgotten on either outcome: the folder
    // has changed in both.
    if (!whole) {
        return false;
    }
    local.push_back(package);
    // Measured after the record is written, so pkg.info counts here just as it does at the next
    // start.
    unpackedBytes[package.id] = bytesIn(folder);
    return true;
}

ZipArchive::Bounds PackageManager::boundsLeft() const {
    std::uint64_t taken = 0;
    for (const auto& [id, bytes] : unpackedBytes) {
        taken += bytes;
    }
    // With 900 MiB installed, 1024 - 900 = 124 MiB remain, which is less than the 256 MiB for one
    // package, so 124 MiB is the bound. The inner minimum keeps the unsigned subtraction from
    // wrapping once more than 1 GiB is taken; the bound is then 0.
    return {.bytes = std::min(kUnpackBounds.bytes, kAllPackagesBytes - std::min(taken, kAllPackagesBytes)),
            .entries = kUnpackBounds.entries};
}

void PackageManager::becomeReady(State readyState) {
    // Reaching the same state again emits nothing.
    if (std::exchange(state, readyState) == readyState) {
        return;
    }
    // Set before the signals, so that listeners already find `isReady()` true.
    ready = true;
    sigReady.emit();
    // Passes once a run, for the first batch to end after the update check began, even if it was
    // cancelled.
    if (updateChecked && !std::exchange(updateReady, true)) {
        sigUpdateReady.emit();
    }
    sigStateChanged.emit();
}

Packages PackageManager::getPackages(const std::vector<std::string>& types) const {
    Packages packages;
    for (const std::string& type : types) {
        std::ranges::copy_if(local, std::back_inserter(packages),
                             [&](const Package& package) { return package.type == type; });
    }
    return packages;
}

Packages PackageManager::getPackages(const std::string& type) const {
    return getPackages(std::vector{type});
}

Package PackageManager::getPackage(const std::string& name) const {
    return firstNamed(local, name);
}

Package PackageManager::getRemotePackage(const std::string& name) const {
    return firstNamed(remote, name);
}

std::string PackageManager::getPackagePath(const Package& package) const {
    // Without this case an empty id would give the path of the folder that holds all the packages.
    return package.empty() ? "" : packagesDir + package.id + "/";
}
