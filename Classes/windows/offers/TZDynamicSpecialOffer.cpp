/*
 * Picks one special offer from the installed packages and decides whether the current user may see
 * it. load() reads the packages in turn into the one shared dataReader, and the first that passes
 * isActive() stays chosen; the parameter getters then read from that same reader. isActive()
 * combines time, level and shop conditions, and asking for the time may start a countdown that is
 * stored per offer and user. Session variables live apart from the chosen offer, so load() does
 * not reset them.
 */
#include "windows/offers/TZDynamicSpecialOffer.h"

#include "engine/core/NotificationCenter.h"
#include "state/content/PackageManager.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "utils/KXSettings.h"
#include "utils/Logger.h"
#include "utils/TimeUtils.h"
#include "windows/offers/TZWindowDynamicSpecialOffer.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr char kBeginLevelOnce[] = "show_begin_level_once";
constexpr char kForPayers[] = "paidUser";

// Bounded far beyond any real date, so that sums of downloaded numbers cannot overflow.
std::int64_t toSeconds(const std::string& text) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 60;
    // The limit is 2^60, so a start plus a length reaches 2^61 at most, well within 64 bits. Text
    // that is no number becomes 0.
    return std::clamp(TextValue::parse<std::int64_t>(text).value_or(0), -kLimit, kLimit);
}

} // namespace

TZDynamicSpecialOffer* TZDynamicSpecialOffer::getInstance() {
    static TZDynamicSpecialOffer instance;
    return &instance;
}

std::string TZDynamicSpecialOffer::formatCountdown(std::int64_t seconds) {
    const std::int64_t days = seconds / TimeUtils::SECONDS_DAY;
    // The operators run from left to right: 3725 % 86400 / 3600 gives 1 hour, 3725 % 3600 / 60
    // gives 2 minutes, and 3725 % 60 leaves 5 seconds.
    const std::int64_t hours = seconds % TimeUtils::SECONDS_DAY / TimeUtils::SECONDS_HOUR;
    const std::int64_t minutes = seconds % TimeUtils::SECONDS_HOUR / TimeUtils::SECONDS_MINUTE;
    seconds %= TimeUtils::SECONDS_MINUTE;
    if (days > 0) {
        return fmt::format("{}d {:02}h", days, hours);
    }
    return hours > 0 ? fmt::format("{}h {:02}m {:02}s", hours, minutes, seconds)
                     : fmt::format("{}m {:02}s", minutes, seconds);
}

bool TZDynamicSpecialOffer::load() {
    const PackageManager* packages = PackageManager::getInstance();
    for (const auto& package : packages->getPackages(PackageManager::PackageType::SPECIAL_OFFER)) {
        // Set before isActive(), which rejects an empty key and whose countdown record is named
        // after it.
        offerKey = package.key;
        dataReader.init();
        if (!dataReader.loadXML("/data.xml", packages->getPackagePath(package))) {
            Logger::error("TZDynamicSpecialOffer::load", "SpecialOffer: Error - xml not loaded: %s",
                          offerKey.c_str());
        } else if (isActive()) {
            return true;
        }
    }
    dataReader.clear();
    offerKey.clear();
    return false;
}

bool TZDynamicSpecialOffer::isActive(const std::string& purpose) {
    if (offerKey.empty() || (!purpose.empty() && getParameterString(purpose).empty())) {
        return false;
    }
    // The time comes first, so a countdown starts even when the level or the shop then rules the
    // offer out. A missing purpose has returned earlier and starts nothing.
    return getCountdownTimer() > 0 && suitsLevel() && isOnSale();
}

bool TZDynamicSpecialOffer::suitsLevel() const {
    const int last = UserProfile::getInstance()->getLastLevel();
    const int highest = getParameterInt("limit_max_level");
    // A maximum below 1, or none at all, means no upper limit. With 10 and 20 the levels 10 to 20
    // suit; with 10 and 0, every level from 10 up.
    return last >= getParameterInt("limit_min_level") && (highest < 1 || last <= highest);
}

bool TZDynamicSpecialOffer::isOnSale() const {
    const Product product = UserShop::getInstance()->getProduct(getParameterString("product_id"));
    const std::string discountId = getParameterString("discount_id");
    if (product.empty() || (!discountId.empty() && product.getDiscount(discountId).empty())) {
        return false;
    }
    // Without the property both groups may buy. If it is true only payers may, and if it is false
    // only those who have not paid.
    return !product.hasProperty(kForPayers, discountId) ||
           product.getProperty(kForPayers, discountId, false) == UserProfile::getInstance()->isPayer();
}

std::int64_t TZDynamicSpecialOffer::getCountdownTimer() {
    const std::int64_t now = TimeUtils::getUTCTime();
    if (const std::string length = getParameterString("countdown_timer"); !length.empty()) {
        // A countdown that has run out falls through to the expiration date, so an offer with both
        // ends at the later of the two.
        if (const std::int64_t left = runCountdown(toSeconds(length), now); left > 0) {
            return left;
        }
    }
    return std::max<std::int64_t>(toSeconds(getParameterString("expiration_date")) - now, 0);
}

std::int64_t TZDynamicSpecialOffer::runCountdown(std::int64_t length, std::int64_t now) {
    const std::string record =
        fmt::format("SpecialOffer_{}_user_{}", offerKey, UserProfile::getInstance()->getUserId());
    if (const std::string start = KXSettings::getString(record, {}); !start.empty()) {
        // Started at 1000 with a length of 3600, the countdown has 2600 left at 2000. After its
        // end the result is negative, which the caller treats as run out.
        return toSeconds(start) + length - now;
    }
    // Stored before the notification goes out, so an observer that asks for the time finds the
    // countdown running instead of starting it again.
    KXSettings::setString(record, std::to_string(now), true);
    Logger::info("SpecialOffer: activate '%s'", offerKey.c_str());
    engine::NotificationCenter::getInstance().post(kNotificationActivateSpecialOffer);
    return length;
}

std::string TZDynamicSpecialOffer::getParameter(const std::string& name, const std::string& fallback) const {
    return dataReader.getParameter(name, fallback);
}

int TZDynamicSpecialOffer::getParameterInt(const std::string& name) const {
    return TextValue::parse<int>(getParameterString(name)).value_or(0);
}

engine::Vec2 TZDynamicSpecialOffer::getParameterPoint(const std::string& name) const {
    return {getParameterInt(name + "_x"), getParameterInt(name + "_y")};
}

std::string TZDynamicSpecialOffer::getParameterFile(const std::string& name,
                                                    const std::string& fallback) const {
    return dataReader.getParameterFile(name, fallback);
}

Params TZDynamicSpecialOffer::getTranslation(const std::string& path) const {
    return dataReader.getTranslation(path);
}

void TZDynamicSpecialOffer::setSessionVar(const std::string& name, const std::string& value) {
    sessionVariables.put(name, value);
}

std::string TZDynamicSpecialOffer::getSessionVar(const std::string& name) const {
    return sessionVariables.get(name, "");
}

bool TZDynamicSpecialOffer::showBeginLevelOnce(engine::Callback onClosed) {
    if (!isActive()) {
        Logger::info("SpecialOffer: isActive() = false");
        return false;
    }
    if (getParameterInt(kBeginLevelOnce) == 0) {
        Logger::info("SpecialOffer: show_begin_level_once = 0 ");
        return false;
    }
    if (!getSessionVar(kBeginLevelOnce).empty()) {
        return false;
    }
    // Marked before the window is made, so a failed creation uses up the turn too. The flag does
    // not name the offer, so another offer chosen later in this run gets no turn of its own.
    setSessionVar(kBeginLevelOnce, "1");
    auto* window = TZWindowDynamicSpecialOffer::create(std::move(onClosed));
    if (!window) {
        Logger::info("SpecialOffer: TZWindowDynamicSpecialOffer not created ");
        return false;
    }
    window->open();
    return true;
}
