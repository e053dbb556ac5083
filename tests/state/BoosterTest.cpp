/*
 * Plays levels through the game state and checks how boosters follow: which the shop offers at a
 * given progress, which become active when an attempt starts, and what is left of them afterwards.
 * Boosters are read through the manager, ownership through the shop, with the product id as the
 * link between the two. Each test launches its own game with a returning player, and must do so
 * before it asks either singleton.
 */
#include "state/GState.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "tests/state/Fixtures.h"

namespace test {
namespace {

using enum BusterType;

BusterManager& boosters() {
    return *BusterManager::getInstance();
}

bool owns(BusterType type) {
    return UserShop::getInstance()->isPurchased(BusterManager::getProductId(type));
}

TEST(Boosters, TheListAgreesWithTheCatalogueAndUnlocksWithProgress) {
    Driver game{returning({.lastLevel = 5})};
    ASSERT_EQ(boosters().getItems().size(), 21);
    for (const BusterItem& item : boosters().getItems()) {
        const Product product = UserShop::getInstance()->getProduct(item.getProductId());
        EXPECT_EQ(product.getRequiredLevel(), item.getRequiredLevel()) << item.getProductId();
        EXPECT_EQ(product.isPermanent(), item.isPermanent()) << item.getProductId();
        EXPECT_TRUE(item.isLocked()) << item.getProductId();
    }
    // Progress goes from 5 to 6, which is enough for the first booster below but not for the
    // second.
    winLevel(0, 6);
    EXPECT_TRUE(boosters().canPurchase(Additional4Lives));
    EXPECT_FALSE(boosters().canPurchase(Wealth));
    EXPECT_TRUE(boosters().getItem(23).empty());
    EXPECT_FALSE(boosters().useNow(None, true));
}

TEST(Boosters, AnAttemptSpendsTheSingleUseOnesAndRefillsThePermanentOnes) {
    Driver game{returning({.lastLevel = 30, .boosters = {Wealth, Bomb, Lightning}})};
    std::vector<BusterType> activated;
    BusterManager::sigActivate.connect([&](const BusterType& type) { activated.push_back(type); });

    // Calls the state directly, because the loseLevel helper would start and lose in one go and
    // leave no room to use a booster in between.
    GState::getInstance()->startLevel(0, 31);
    EXPECT_THAT(activated, ElementsAre(Wealth, Bomb, Lightning));
    EXPECT_FALSE(owns(Wealth) || owns(Lightning));
    EXPECT_TRUE(boosters().useNow(Bomb, true));
    EXPECT_TRUE(boosters().useNow(Bomb, true));
    // One attempt holds two uses of this booster, so the third is refused.
    EXPECT_FALSE(boosters().useNow(Bomb, true));
    GState::getInstance()->loseLevel(0, 31);
    EXPECT_FALSE(boosters().getItem(Bomb).isActive());
    EXPECT_TRUE(boosters().getItem(Precision).isActive());

    activated.clear();
    GState::getInstance()->startLevel(0, 31);
    EXPECT_THAT(activated, ElementsAre(Bomb));
    // Both uses were spent in the last attempt, and the new start brought the count back from 0 to
    // 2.
    EXPECT_EQ(boosters().getItem(Bomb).getCount(), 2);
}

TEST(Boosters, OneBoughtDuringAnAttemptIsActiveAtOnce) {
    Driver game{returning({.lastLevel = 30, .coins = 10000})};
    const auto buy = [&](const char* product) {
        UserShop::getInstance()->purchaseInGame(product, "", "", "");
        game.wait(0.5);
    };
    buy("wealth");
    EXPECT_TRUE(owns(Wealth));
    // Outside an attempt a purchase is merely owned, and it waits for the next start.
    EXPECT_FALSE(boosters().getItem(Wealth).isActive());

    GState::getInstance()->startLevel(0, 31);
    buy("lightning");
    EXPECT_TRUE(boosters().getItem(Lightning).isActive());
    // Within an attempt the purchase is spent on activation, so it is active without being owned.
    EXPECT_FALSE(owns(Lightning));
    EXPECT_FALSE(boosters().canPurchase(Lightning));
}

} // namespace
} // namespace test
