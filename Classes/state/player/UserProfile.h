#pragma once

#include "backend/records/Score.h"
#include "engine/core/Object.h"

#include <sigc++/signal.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The typed view of the current user's stored profile: currencies, lives, progress, consent and identity.
//
// Every setter saves at once. Times are UTC seconds. `tellServer` is false only where the same change
// already travels in another report, such as a won level or an order.
class UserProfile : public engine::Object {
public:
    static constexpr std::int64_t kLifePeriod = 1800;
    static constexpr std::int16_t kMaxGifts = 20;

    static inline sigc::signal<void()> sigUpdateCurrency;
    // Follows every change, and every frame's look at the regeneration clock.
    static inline sigc::signal<void()> sigUpdateLife;
    static inline sigc::signal<void()> sigUpdateGifts;
    static inline sigc::signal<void()> sigUpdateName;
    static inline sigc::signal<void()> sigUpdateUnlock;
    static inline sigc::signal<void()> sigUpdateScores;

    static UserProfile* getInstance();
    ~UserProfile() override;

    // Identity.
    std::string getUserId() const;
    std::string getCorvexId() const;
    bool hasAppleId() const;
    bool hasFacebookId() const;
    std::string getName() const;
    void setName(const std::string& name);
    std::string getEmail() const;
    void setEmail(const std::string& email);
    std::string getPicture() const;
    void setPicture(const std::string& picture);
    std::string getLocale() const;
    void setLocale(const std::string& locale);
    std::string getCountryCode() const;
    bool isBanned() const;
    std::string getBanReason() const;
    bool isPayer() const;
    void setPayer();

    // Coins, and crystals ("money"). Neither goes below 0.
    int getCoins() const;
    void setCoins(int amount);
    bool hasCoins(int amount) const;
    void addCoins(int amount, bool tellServer);
    void remCoins(int amount, bool tellServer);
    int getMoney() const;
    void setMoney(int amount);
    bool hasMoney(int amount) const;
    void addMoney(int amount, bool tellServer);
    void remMoney(int amount, bool tellServer);
    void addCurrency(int coins, int crystals, bool tellServer);
    void remCurrency(int coins, int crystals, bool tellServer);

    // Lives. The one that a running attempt holds still counts.
    std::int16_t getMaxLives() const;
    void setMaxLives(std::int16_t maximum);
    std::int16_t getLives() const;
    void setLives(std::int64_t lives);
    void addLives(std::int64_t lives);
    void setFullLives();
    void startLevel();
    void finishLevel(bool lost);
    // Seconds; 0 when the lives are full.
    std::int64_t getNextLifeTime() const { return nextLifeTime; }
    // When the unlimited lives that were bought or won end.
    std::int64_t getUnlimitedLivesTime() const;
    void addUnlimitedLivesTime(std::int64_t seconds);
    // The seconds of unlimited lives that remain, from any source.
    std::int64_t getImmortalityTime() const;
    // A friend can be sent one life a day.
    bool canSendLife(const std::string& friendId) const;
    void updateSendLife(const std::string& friendId);
    void updateTime(float dt);
    void updateLife(float dt);

    // Progress.
    std::uint16_t getLastLevel() const;
    vyr::Score getScore(std::uint16_t mapId, std::uint16_t level) const;
    std::vector<vyr::Score> getScores(std::uint16_t mapId) const;
    void fetchScores(std::uint16_t mapId, const std::function<void(bool ok)>& done);
    std::uint16_t getKeysPresent(std::uint16_t mapId) const;
    std::uint16_t getKeysMaximum(std::uint16_t mapId) const;
    // The keys that open the next location.
    std::uint16_t getKeysRequired(std::uint16_t mapId) const;
    // How many locations of the main map are open.
    std::uint16_t getUnlocks() const;
    void setUnlocks(std::uint16_t count);
    std::int64_t getUnlockTime() const;
    void setUnlockTime(std::int64_t time);

    // Adventures, and the unopened gifts found in them.
    bool isAdventureEnabled();
    bool isAdventureReward(std::uint16_t mapId) const;
    void setAdventureReward(std::uint16_t mapId, bool due);
    std::uint16_t getLastOpenAdventure() const;
    void setLastOpenAdventure(std::uint16_t mapId);
    std::int16_t getGifts() const;
    void setGifts(std::int16_t count);
    void addGifts(int count, bool tellServer);
    void remGifts(int count, bool tellServer);

    // What the player has been shown.
    bool isIntro() const;
    void setIntro(bool due);
    std::int64_t getShowVote() const;
    void setShowVote(std::int64_t time);
    bool isShowConnect() const;
    void setShowConnect();
    std::uint16_t getSessionCounter() const;
    void setSessionCounter(std::uint16_t count);

    // Consent, age and privacy.
    std::int64_t getConsent() const;
    void setConsent(std::int64_t time);
    std::int64_t getUpdateConsent() const;
    void setUpdateConsent(std::int64_t time);
    std::int64_t getConsentVPPA() const;
    void setConsentVPPA(std::int64_t time);
    std::int64_t getUpdateConsentVPPA() const;
    void setUpdateConsentVPPA(std::int64_t time);
    bool getShareInfo() const;
    void setShareInfo(bool share);
    std::int64_t getScheduledRemoval() const;
    void setScheduledRemoval(std::int64_t time);
    std::string getAgeRange() const;
    void setAgeRange(const std::string& range);
    std::int64_t getAgeRangeVerification() const;
    void setAgeRangeVerification(std::int64_t time);

private:
    UserProfile();

    // Every value is read from the current user's store when asked for, so nothing has to be reloaded.
    void onUserChanged() {}
    void changeCurrency(std::int64_t coins, std::int64_t crystals, bool tellServer);
    void changeGifts(int change, bool tellServer);
    void regenerateLives();

    const std::int64_t lifePeriod = kLifePeriod;
    bool inPlay = false;
    std::int64_t nextLifeTime = 0;
};
