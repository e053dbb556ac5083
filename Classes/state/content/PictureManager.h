#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Sprite;
}

// The players' pictures: a cache of files, which fills and renews itself in the background.
class PictureManager {
public:
    // A picture of that user has arrived for the first time. A renewed one shows from the next start on.
    static inline sigc::signal<void(const std::string& userId)> nsUpdate;

    static PictureManager* getInstance();

    // A new sprite of the cached picture, or else of the default avatar.
    engine::Sprite* getPicture(const std::string& userId, const std::string& url);
    void downloadPicture(const std::string& userId, const std::string& url);

private:
    PictureManager();

    void onDownloadComplete(const std::string& userId, const std::string& data, bool success);

    const std::string picturesDir;
    const std::string defaultPicture = "avatar_default.png";
    // A file from before this UTC second is outdated.
    const std::int64_t staleBefore;
    // When each user's picture was last asked for, in UTC seconds.
    std::map<std::string, std::int64_t> lastAttempt;
};
