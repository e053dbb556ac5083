/*
 * Keeps one entry per booster and moves it through a level attempt: inactive, active, used up. The
 * constructor fills the list from a fixed table, and no entry is added or removed after that.
 * activate and the shop's purchase signal both lead owned boosters to activateOwned, while useNow
 * counts down the uses. A booster for one attempt is spent on activation, a permanent one on its
 * first use. Active entries stay active until reset, so a new attempt needs reset first and
 * activate after it.
 */
#include "state/shop/BusterManager.h"

#include "state/shop/UserShop.h"
#include "utils/Localization.h"

#include <algorithm>

namespace {

enum class Ownership : bool { OneAttempt, Permanent };
enum class Use : bool { ByPlayer, Automatic };

// A row of the table below. The rows follow the numbers of BusterType, since getItems promises
// that order and the constructor keeps the order of the rows.
struct BusterKind {
    BusterType type;
    const char* productId;
    std::uint16_t requiredLevel;
    std::uint16_t usesPerAttempt;
    Ownership ownership;
    Use use;
};

using enum Ownership;
using enum Use;

// clang-format off
constexpr BusterKind kKinds[] = {
    {BusterType::Additional4Lives,      "additional_4_lives",       7, 1, Permanent,  Automatic},
    {BusterType::Wealth,                "wealth",                  10, 1, OneAttempt, Automatic},
    {BusterType::ExtraMultipliers,      "extra_multipliers",       12, 1, OneAttempt, Automatic},
    {BusterType::Detonator,             "detonator",               24, 1, Permanent,  ByPlayer},
    {BusterType::AlternativeColor,      "alternative_color",       18, 2, OneAttempt, ByPlayer},
    {BusterType::BubblesScroll,         "bubbles_scroll",          20, 2, Permanent,  ByPlayer},
    {BusterType::MultipliersProtection, "multipliers_protection",  22, 2, Permanent,  ByPlayer},
    {BusterType::Bomb,                  "bomb",                    14, 2, Permanent,  ByPlayer},
    {BusterType::Precision,             "precision",               16, 1, Permanent,  Automatic},
    {BusterType::Lightning,             "lightning",               26, 2, OneAttempt, ByPlayer},
    {BusterType::FireBall,              "fire_ball",               28, 2, Permanent,  ByPlayer},
    {BusterType::SpectrumBall,          "spectrum_ball",           30, 2, OneAttempt, ByPlayer},
    {BusterType::Rewind,                "rewind",                  31, 1, Permanent,  ByPlayer},
    {BusterType::StopTimer,             "stop_timer",              32, 1, Permanent,  ByPlayer},
    {BusterType::EthernalLife,          "ethernal_life",           34, 1, Permanent,  Automatic},
    {BusterType::PandoraProtection,     "pandora_protection",      36, 1, Permanent,  Automatic},
    {BusterType::GhostCrushers,         "ghost_crushers",          47, 1, Permanent,  ByPlayer},
    {BusterType::SuperFloor,            "super_floor",             49, 1, Permanent,  ByPlayer},
    {BusterType::LastRecount,           "last_recount",            38, 1, Permanent,  Automatic},
    {BusterType::Antielectricity,       "antielectricity",        132, 2, Permanent,  ByPlayer},
    {BusterType::Clearness,             "clearness",              151, 2, Permanent,  ByPlayer},
};
// clang-format on

BusterKind kindOf(int id) {
    // The numbers are compared as int because an id may be outside the enum's range: 258 cast to
    // BusterType would become 2 and find a booster, while here it matches nothing.
    const auto match = std::ranges::find(kKinds, id, [](const BusterKind& kind) { return int(kind.type); });
    // The fields left out become zero, so an unknown id requires level 0. The product id has to be
    // given, since getProductId cannot make a std::string from a null pointer.
    return match == std::end(kKinds) ? BusterKind{.type = BusterType::None, .productId = ""} : *match;
}

bool isOwned(const BusterItem& item) {
    return UserShop::getInstance()->isPurchased(item.getProductId());
}

void spendPurchase(const BusterItem& item) {
    UserShop::getInstance()->consumePurchase(item.getProductId(), 1);
}

} // namespace

BusterManager* BusterManager::getInstance() {
    static BusterManager instance;
    return &instance;
}

// Nothing is announced from here: a listener would ask for the instance while it is being made.
BusterManager::BusterManager() {
    for (const BusterKind& kind : kKinds) {
        BusterItem& item = items.emplace_back();
        item.type = kind.type;
        item.productId = kind.productId;
        item.requiredLevel = kind.requiredLevel;
        item.countMax = kind.usesPerAttempt;
        item.permanent = kind.ownership == Permanent;
        item.autoUsed = kind.use == Automatic;
        // Comes after type and countMax are set, because both decide the starting state.
        resetItem(item);
    }
    onLocaleChanged();
    Localization::nsUpdate.connect(sigc::mem_fun(*this, &BusterManager::onLocaleChanged));
    UserShop::nsUpdatePurchases.connect(sigc::mem_fun(*this, &BusterManager::onPurchasesUpdated));
}

BusterType BusterManager::getTypeById(int id) {
    return kindOf(id).type;
}

std::string BusterManager::getProductId(BusterType type) {
    return kindOf(static_cast<int>(type)).productId;
}

std::uint16_t BusterManager::getRequiredLevel(BusterType type) {
    return kindOf(static_cast<int>(type)).requiredLevel;
}

BusterItem BusterManager::getItem(BusterType type) const {
    const auto match = std::ranges::find(items, type, &BusterItem::type);
    return match == items.end() ? BusterItem{} : *match;
}

BusterItem BusterManager::getItem(int id) const {
    return getItem(getTypeById(id));
}

BusterItem* BusterManager::find(BusterType type) {
    const auto match = std::ranges::find(items, type, &BusterItem::type);
    return match == items.end() ? nullptr : &*match;
}

bool BusterManager::isAvailable(BusterType type) const {
    const BusterItem item = getItem(type);
    return !item.isLocked() && UserShop::getInstance()->isProductExist(item.getProductId());
}

// An active booster may have its purchase spent already and so be owned no longer; both tests are
// needed to refuse a second sale in the same attempt.
bool BusterManager::canPurchase(BusterType type) const {
    const BusterItem item = getItem(type);
    return isAvailable(type) && !item.isActive() && !isOwned(item);
}

void BusterManager::setShowInfo(BusterType type, bool shown) {
    if (BusterItem* item = find(type)) {
        item->showInfo = shown;
    }
}

void BusterManager::unlock(std::uint16_t level) {
    bool changed = false;
    for (BusterItem& item : items) {
        const bool locked = level < item.requiredLevel;
        // The |= does not short-circuit, so every entry gets its new lock even after a change was
        // found. At level 14 the bomb opens, while alternative_color, which needs 18, is locked.
        changed |= std::exchange(item.locked, locked) != locked;
    }
    if (changed) {
        sigRefresh.emit();
    }
}

void BusterManager::activate() {
    for (BusterItem& item : items) {
        if (item.isActive()) {
            // Still active from before, so it keeps the uses it has left; a second call without
            // reset refills nothing here.
            continue;
        }
        item.count = item.countMax;
        if (isOwned(item)) {
            activateOwned(item);
        }
    }
    sigRefresh.emit();
}

// The state changes first: both the signal and the spent purchase lead back into this class.
void BusterManager::activateOwned(BusterItem& item) {
    item.count = item.countMax;
    item.state = item.permanent ? BusterItem::State::Activated : BusterItem::State::Applied;
    sigActivate.emit(item.type);
    if (!item.permanent) {
        spendPurchase(item);
    }
}

// Takes the use before telling the listeners, so they see the lowered count. An activated bomb has
// 2 uses: the first call leaves 1 and spends the purchase, the second leaves 0 with nothing more
// to spend, and a third returns false.
bool BusterManager::useNow(BusterType type, bool flag) {
    BusterItem* item = find(type);
    if (!item || item->isUsed()) {
        return false;
    }
    --item->count;
    sigApply.emit(type, flag);
    sigRefresh.emit();
    if (item->state == BusterItem::State::Activated) {
        item->state = BusterItem::State::Applied;
        spendPurchase(*item);
    }
    return true;
}

void BusterManager::reset() {
    std::ranges::for_each(items, resetItem);
    sigRefresh.emit();
}

// Precision is on for everybody, always, and has nothing to use.
void BusterManager::resetItem(BusterItem& item) {
    const bool alwaysOn = item.type == BusterType::Precision;
    item.state = alwaysOn ? BusterItem::State::Applied : BusterItem::State::Off;
    // With no uses left useNow refuses it, and being Applied it is skipped by activate and cannot
    // be bought.
    item.count = alwaysOn ? 0 : item.countMax;
}

// Emits no signal, and copies from getItem keep the texts they were taken with.
void BusterManager::onLocaleChanged() {
    for (BusterItem& item : items) {
        const Texts texts = Localization::getInstance()->getExtrasDictionary(item.getId());
        item.title = texts["name"];
        item.description = texts["description"];
    }
}

void BusterManager::onPurchasesUpdated() {
    if (!autoActivate) {
        return;
    }
    bool changed = false;
    for (BusterItem& item : items) {
        // The shop is asked last, once lock and state have not ruled the booster out. The state
        // also keeps a nested call, set off by spending a purchase, from activating the same
        // booster twice.
        if (!item.isLocked() && !item.isActive() && isOwned(item)) {
            activateOwned(item);
            changed = true;
        }
    }
    if (changed) {
        sigRefresh.emit();
    }
}
