#pragma once

#include "engine/scene/Node.h"
#include "state/MapIds.h"
#include "state/PlayData.h"
#include "state/events/AdventureManager.h"
#include "utils/Params.h"

#include <nlohmann/json_fwd.hpp>
#include <sigc++/signal.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MainMap;
class SSOProvider;

namespace vyr {
class Property;
struct Reward;
} // namespace vyr

enum class AuthMode : int { Guest = 0, Apple = 1, Facebook = 2 };

// The hub of the game's state. It takes the game from launch to readiness, keeps the social sign-in in step
// with the backend's current user, books every level attempt, and holds the flags that screens share.
class GState : public engine::Node {
public:
    // Emitted once a run, when the backend has started and the content is up to date.
    static inline sigc::signal<void()> nsReady;
    // True once the backend has switched to the user who signed in.
    static inline sigc::signal<void(bool ok)> nsSignIn;
    // Also follows the deletion of the account.
    static inline sigc::signal<void()> nsSignOut;

    static GState* getInstance();

    void start();
    bool isPlayReady() const { return playReady; }
    bool isOnline() const;

    // The account.
    bool isAuthMode(const AuthMode& mode) const;
    void signInApple();
    void signInFacebook();
    void signOut();
    void deleteUser();

    // What the screens share.
    bool isIPad() const { return iPad; }
    void setIPad(bool value) { iPad = value; }
    bool isRetina() const { return retina; }
    void setRetina(bool value) { retina = value; }
    bool isFirstLoad() const { return firstLoad; }
    // Whether the map has yet to run its opening sequence for the current user.
    bool isMapFirstStart() const { return mapFirstStart; }
    void setMapFirstStart(bool value) { mapFirstStart = value; }
    // The map registers itself here for as long as it exists.
    MainMap* getMapScene() const { return mapScene; }
    void setMapScene(MainMap* scene) { mapScene = scene; }
    std::uint16_t getSelectedLevel() const { return selectedLevel; }
    void setSelectedLevel(std::uint16_t level) { selectedLevel = level; }
    const AdventureManager::Adventure& getActiveAdventure() const { return activeAdventure; }
    void setActiveAdventure(const AdventureManager::Adventure& adventure) { activeAdventure = adventure; }
    // The active adventure's map, or else the main map.
    std::uint16_t getCurrentMapId() const;

    // A level attempt runs from startLevel to one of winLevel and loseLevel. The level screen fills the
    // play data before a win, and clears the in-game flag itself.
    static bool needToBuyLives();
    void startLevel(std::uint16_t mapId, std::uint16_t levelId);
    void winLevel(std::uint16_t mapId, std::uint16_t levelId);
    void loseLevel(std::uint16_t mapId, std::uint16_t levelId);
    bool isInGame() const { return inGame; }
    void setInGame(bool value) { inGame = value; }
    // The level of the running or the last attempt.
    std::uint16_t getCurrentLevel() const { return currentLevel; }
    PlayData* getPlayData() { return &playData; }

    // Reports to the backend. None waits for an answer.
    void sendGifts(const std::vector<std::string>& friendIds, const std::string& type, std::uint32_t value);
    void sendRequest(const std::vector<std::string>& friendIds, const std::string& type);
    void sendFeedback(const Params& fields);
    void sendAgeRange(const std::string& location, const std::string& ageRange);
    // The backend takes no such reports, so they go nowhere.
    void sendReport(const std::string& /*event*/, const std::string& /*userId*/, const Params& /*fields*/) {}
    static void acceptConsent();
    static void acceptConsentVPPA();

private:
    GState();

    void checkReady();
    void beginSession();
    static void unlockBoosters();
    void onVyrReady();
    void onVyrNoConnection(const std::function<void()>& retry);
    void onVyrSystemReward(const vyr::Reward& reward);
    void onVyrDefaulUserData(vyr::Property& fields);
    void onLocaleChanged();
    void onPackageManagerReady();
    void onPackageManagerUpdateReady();

    void connectProviders();
    void reconcileProviders();
    static void restoreSignIns();
    static void loadFriends();
    static void setPushTags();
    void onSignIn(SSOProvider* provider, bool ok);
    void onSignOut(SSOProvider* /*provider*/, bool /*ok*/) {}
    void onLoadFriends(SSOProvider* provider);
    void onPatchProfile(SSOProvider* provider);
    void onVyrSwitchUserComplete(bool ok);
    void onVyrDeleteUserComplete(bool ok);

    void bookGifts(std::uint16_t mapId, std::uint16_t levelId);
    void reportWin() const;
    void onAnalyticsData(const std::string& eventName, nlohmann::json& data);

    bool inGame = false;
    bool playReady = false;
    bool mapFirstStart = true;
    bool iPad = false;
    bool retina = false;
    bool firstLoad = false;
    // UTC seconds at which the current user's session began; 0 before readiness.
    std::int64_t readyTime = 0;
    PlayData playData;
    MainMap* mapScene = nullptr;
    AdventureManager::Adventure activeAdventure;
    std::uint16_t selectedLevel = 0;
    std::uint16_t currentLevel = 1;
};
