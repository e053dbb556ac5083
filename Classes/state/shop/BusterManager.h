#pragma once

#include "state/shop/BusterItem.h"

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <string>
#include <vector>

// The list of boosters: which are unlocked, which are active in the level attempt, and how many uses are
// left. A booster is owned for as long as the shop lists its product as purchased.
class BusterManager : public sigc::trackable {
public:
    // A use was taken; the flag is the one given to useNow.
    static inline sigc::signal<void(const BusterType&, bool)> sigApply;
    static inline sigc::signal<void(const BusterType&)> sigActivate;
    static inline sigc::signal<void()> sigRefresh;

    static BusterManager* getInstance();

    // For what is no booster these give None, an empty text and 0.
    static BusterType getTypeById(int id);
    static std::string getProductId(BusterType type);
    static std::uint16_t getRequiredLevel(BusterType type);

    // In the order of their types.
    const std::vector<BusterItem>& getItems() const { return items; }
    // Empty for what is no booster.
    BusterItem getItem(BusterType type) const;
    BusterItem getItem(int id) const;

    // Unlocked, and in the catalogue.
    bool isAvailable(BusterType type) const;
    // Available, and neither active nor owned.
    bool canPurchase(BusterType type) const;
    void setShowInfo(BusterType type, bool shown);

    // Leaves unlocked exactly the boosters of a player who may play that level.
    void unlock(std::uint16_t level);
    // While this is set, a booster that is bought becomes active at once.
    bool isAutoActivate() const { return autoActivate; }
    void setAutoActivate(bool value) { autoActivate = value; }
    // Activates the owned boosters for a new attempt.
    void activate();
    // Takes one use, if one is left. It is for the caller to offer only active boosters.
    bool useNow(BusterType type, bool flag);
    void reset();

private:
    BusterManager();

    BusterItem* find(BusterType type);
    static void activateOwned(BusterItem& item);
    static void resetItem(BusterItem& item);
    void onLocaleChanged();
    void onPurchasesUpdated();

    bool autoActivate = false;
    std::vector<BusterItem> items;
};
