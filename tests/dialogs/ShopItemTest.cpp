#include "dialogs/TZPrice.h"
#include "dialogs/TZSelectorBlink.h"
#include "dialogs/TZShopItem.h"
#include "state/shop/BusterManager.h"
#include "tests/support/Driver.h"

using namespace engine;

TEST(ShopItem, ShowsAPriceOnlyWhileItsBoosterIsAvailableAndLeavesNothingBehind) {
    test::Driver game{{.boot = test::Boot::BlankScene}};
    int taps = 0;
    auto* cell = game.show(TZShopItem::create(BusterType::Bomb, [&] { ++taps; }));
    cell->setPosition({400, 300});
    cell->setSelected(true);
    cell->update();
    game.tap(cell);
    game.step(3);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(game.find<TZPrice>());
    EXPECT_FALSE(game.find<TZSelectorBlink>());

    cell->onUnload();
    cell->update();
    EXPECT_TRUE(cell->getChildren().empty());
    EXPECT_FALSE(cell->isEnabled());

    BusterManager::getInstance()->unlock(BusterManager::getRequiredLevel(BusterType::Bomb) + 1);
    cell->onLoad();
    cell->onLoad();
    cell->update();
    EXPECT_EQ(game.findAll<TZPrice>().size(), 1u);
    EXPECT_EQ(game.findAll<TZSelectorBlink>().size(), 1u);
}
