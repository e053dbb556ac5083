#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "utils/TZDataReader.h"

#include <cstdint>
#include <string>

// Posted when an offer's countdown starts for the current user.
inline constexpr char kNotificationActivateSpecialOffer[] = "TZNotificationActivateSpecialOffer";

// Chooses the special offer among the downloaded ones, and answers for it: whom it is for, how long it lasts
// and how it looks. An offer that has ended stays the chosen one until checkNextOffer().
class TZDynamicSpecialOffer {
public:
    // Makes its first choice when first asked for.
    static TZDynamicSpecialOffer* getInstance();

    // "1d 01h", "1h 02m 05s" or "1m 05s".
    static std::string formatCountdown(std::int64_t seconds);

    // Chooses the first installed offer that is active. Each one that it examines starts its countdown.
    bool load();
    bool checkNextOffer() { return load(); }
    // Empty when there is no offer.
    const std::string& getOfferKey() const { return offerKey; }

    // Given a purpose, such as "show_map_startup", the offer must also have that parameter.
    bool isActive(const std::string& purpose = {});
    // The seconds that remain. The first call starts the countdown, for good.
    std::int64_t getCountdownTimer();

    // An empty parameter counts as absent, and what is no number as 0.
    std::string getParameter(const std::string& name, const std::string& fallback) const;
    std::string getParameterString(const std::string& name) const { return getParameter(name, {}); }
    int getParameterInt(const std::string& name) const;
    // The parameters with "_x" and "_y" after the name, in design pixels.
    engine::Vec2 getParameterPoint(const std::string& name) const;
    // The full path of a file inside the offer's package.
    std::string getParameterFile(const std::string& name, const std::string& fallback = {}) const;
    // The offer's texts in the active language.
    Params getTranslation(const std::string& path = {}) const;

    // Flags that last for this run of the game.
    void setSessionVar(const std::string& name, const std::string& value);
    std::string getSessionVar(const std::string& name) const;

    // Opens the offer at the start of a level, if it asks for that and has not had its turn in this run.
    bool showBeginLevelOnce(engine::Callback onClosed);

private:
    TZDynamicSpecialOffer() { load(); }

    std::int64_t runCountdown(std::int64_t length, std::int64_t now);
    bool suitsLevel() const;
    bool isOnSale() const;

    std::string offerKey;
    Params sessionVariables;
    TZDataReader dataReader;
};
