#include "state/shop/PurchaseHelper.h"

#include "dialogs/PopMessageBox.h"
#include "dialogs/TZFloatLabel.h"
#include "state/player/UserProfile.h"
#include "state/shop/UserShop.h"
#include "tests/state/Fixtures.h"
#include "utils/ScreenLocker.h"
#include "windows/shop/TZWindowBuy.h"

namespace test {
namespace {

class PurchaseHelperTest : public Test {
protected:
    PurchaseHelper::PurchaseCallback noting() {
        return [this](bool success) { results.push_back(success); };
    }

    void closeCurrencyShop() {
        game.waitUntilGone<TZFloatLabel>();
        game.waitFor<TZWindowBuy>()->close();
        game.waitUntilGone<TZWindowBuy>();
        game.wait(1);
    }

    Driver game{returning({.lastLevel = 30, .coins = 2000, .crystals = 0})};
    std::unique_ptr<PurchaseHelper> seller = std::make_unique<PurchaseHelper>();
    std::vector<bool> results;
};

TEST_F(PurchaseHelperTest, CoversTheScreenAndAnswersOnlyItsOwnPurchases) {
    PurchaseHelper other;
    other.makePurchase("unknown", "", "", [](bool) { ADD_FAILURE() << "not its purchase"; });
    // The completion replaces itself, and must still be whole afterwards.
    seller->makePurchase("wealth", "", "", [this, note = noting()](bool success) {
        seller->makePurchase("wealth", "", "", noting());
        note(success);
    });
    EXPECT_EQ(game.findAll<ScreenLocker>().size(), 1);
    game.waitUntil([&] { return results.size() == 2; });
    EXPECT_THAT(results, ElementsAre(true, true));
    EXPECT_FALSE(ScreenLocker::isActive());
    EXPECT_THAT(game.soundsPlayed(), Contains("Sounds/05_purchase.mp3").Times(2));
}

TEST_F(PurchaseHelperTest, AShortageOpensTheCurrencyShopAndIsRetriedOnce) {
    seller->makePurchase("bomb", "", "", noting());
    closeCurrencyShop();
    EXPECT_FALSE(game.find<TZWindowBuy>());
    EXPECT_THAT(results, IsEmpty());

    seller->makePurchase("bomb", "", "", noting());
    UserProfile::getInstance()->addMoney(75, true);
    closeCurrencyShop();
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(PurchaseHelperTest, AStorePurchaseAnswersWhenItsMessageHasClosed) {
    EXPECT_TRUE(seller->makeStorePurchase("crystals7", "", noting()));
    game.waitFor<PopMessageBox>();
    EXPECT_THAT(results, IsEmpty());
    game.waitUntilGone<PopMessageBox>();
    EXPECT_THAT(results, ElementsAre(true));

    game.setOnline(false);
    EXPECT_FALSE(seller->makeStorePurchase("crystals7", "", noting()));
    game.waitFor<PopMessageBox>();
    game.waitUntilGone<PopMessageBox>();
    EXPECT_EQ(results.size(), 1);
}

TEST_F(PurchaseHelperTest, NothingOutlivesIt) {
    seller->makePurchase("wealth", "", "", noting());
    seller = std::make_unique<PurchaseHelper>();
    EXPECT_FALSE(ScreenLocker::isActive());
    game.waitUntil([] { return UserShop::getInstance()->isPurchased("wealth"); });

    seller->makePurchase("bomb", "", "", noting());
    seller = std::make_unique<PurchaseHelper>();
    UserProfile::getInstance()->addMoney(75, true);
    closeCurrencyShop();
    EXPECT_FALSE(UserShop::getInstance()->isPurchased("bomb"));

    seller->makeStorePurchase("crystals7", "", noting());
    game.waitFor<PopMessageBox>();
    seller.reset();
    game.waitUntilGone<PopMessageBox>();
    EXPECT_THAT(results, IsEmpty());
}

} // namespace
} // namespace test
