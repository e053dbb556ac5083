#pragma once

#include "state/content/ZipArchive.h"
#include "utils/AppVersion.h"

#include <sigc++/signal.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct DownloadProgress;

// The content that changes without an update of the app: zip archives that the backend lists, each
// unpacked into a folder of its own.
class PackageManager {
public:
    struct PackageType {
        static inline const std::string GENERIC = "generic";
        static inline const std::string LEVELS = "levels";
        static inline const std::string MAPS_INFO = "maps_info";
        static inline const std::string MAPS_PART = "maps_part";
        static inline const std::string BONUS = "bonuslocation";
        static inline const std::string BONUS_INFO = "bonusinfo";
        static inline const std::string PROMO = "promo";
        static inline const std::string SPECIAL_OFFER = "specialoffer";
        static inline const std::string BUTTERFLY = "butterfly";
    };

    struct Package {
        // Unique; also the name of the package's folder.
        std::string id;
        std::string name;
        // Names an offer.
        std::string key;
        std::string type;
        std::string url;
        // For most types, the oldest app that can use the package.
        AppVersion version;

        bool empty() const { return id.empty(); }
    };

    enum class State : std::int32_t {
        Initial = 0,
        Loading = 1,
        Ready = 2,
        // The batch ended with a failure, and waits to be retried or cancelled.
        Failed = 3,
        Cancelled = 4,
    };

    // The current batch, counted in packages.
    struct DownloadInfo {
        std::uint16_t total = 0;
        std::uint16_t loaded = 0;
        std::uint16_t failed = 0;
        // Percent of the package that is arriving now.
        std::uint16_t progress = 0;
    };

    // Our largest package unpacks to about 1 MiB in a few dozen entries. These bounds leave room for far
    // bigger ones, while a crafted archive can neither fill the disk nor flood a folder. A package past one
    // fails like any broken archive.
    static constexpr ZipArchive::Bounds kUnpackBounds{.bytes = std::uint64_t{256} << 20, .entries = 4096};
    // What the installed packages may take together, so that many of them cannot fill the disk either.
    static constexpr std::uint64_t kAllPackagesBytes = std::uint64_t{1} << 30;

    // A batch ended well or was cancelled: the installed packages may be used.
    static inline sigc::signal<void()> sigReady;
    // The same, for the one batch of the update check.
    static inline sigc::signal<void()> sigUpdateReady;
    // The download figures changed.
    static inline sigc::signal<void()> sigLoading;
    static inline sigc::signal<void()> sigStateChanged;

    static PackageManager* getInstance();
    static bool isSupported(const Package& package);

    // Once a run: removes what the backend no longer lists, and downloads what is missing. Adventures and
    // map chapters wait until they are asked for.
    void checkUpdate();
    bool isUpdateReady() const { return updateReady; }
    bool isReady() const { return ready; }
    State getState() const { return state; }
    DownloadInfo getDownloadInfo() const { return downloadInfo; }

    // Starts a batch, or joins the one that is loading.
    void download(const std::vector<Package>& packages);
    void download(const Package& package);
    void cancelDownload();
    void retryDownload();

    // Installed packages, grouped in the order of the types.
    std::vector<Package> getPackages(const std::vector<std::string>& types) const;
    std::vector<Package> getPackages(const std::string& type) const;
    // The installed and the listed package of that name; empty when there is none.
    Package getPackage(const std::string& name) const;
    Package getRemotePackage(const std::string& name) const;
    // Ends in "/". Empty for an empty package.
    std::string getPackagePath(const Package& package) const;

private:
    PackageManager();

    void readRemotePackages();
    void removeUnlistedPackages();
    bool install(const Package& package, const std::string& data);
    // The package bound, or less when the installed packages leave less room.
    ZipArchive::Bounds boundsLeft() const;
    void startDownload(const Package& package);
    void becomeReady(State readyState);
    void onDownloadComplete(const Package& package, const std::string& data, bool success);
    void onDownloadProgress(const DownloadProgress& figures);

    const std::string packagesDir;
    State state = State::Initial;
    DownloadInfo downloadInfo;
    // Counts the batches. The downloads of a cancelled one may end while the next is loading.
    unsigned batch = 0;
    bool ready = false;
    bool updateChecked = false;
    bool updateReady = false;
    // Not installed yet; a failed package stays here for the retry.
    std::vector<Package> pending;
    std::vector<Package> remote;
    std::vector<Package> local;
    // What each installed package takes on the disk, by id.
    std::map<std::string, std::uint64_t> unpackedBytes;
};
