/*
 * Shows one booster in the shop with its picture, price, ownership badge and selection border, and
 * reports clicks to its owner. init() stores the type and callback and calls onLoad(), which
 * builds the cell and ends with update(). After a purchase or a change of selection, update()
 * brings the badge, the price and the border up to date. onUnload() takes the nodes away, and
 * onLoad() can build them again.
 */
#include "dialogs/TZShopItem.h"

#include "dialogs/Kit.h"
#include "dialogs/TZPrice.h"
#include "dialogs/TZSelectorBlink.h"
#include "state/shop/BusterManager.h"
#include "state/shop/UserShop.h"
#include "utils/TouchManager.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr kit::Spot kPriceSpot{0, -80};
constexpr int kBadgeZ = 11;
constexpr float kSwellSeconds = 0.2f;

TZPrice* pricePlate(const BusterItem& booster) {
    const Price price = UserShop::getInstance()->getProduct(booster.getProductId()).getPrice({}, {});
    const bool crystals = price.getCurrency() == Currency::CRYSTALS;
    return TZPrice::create(crystals ? TZPriceType::Crystals : TZPriceType::Coins,
                           fmt::format("{}", price.getAmount()));
}

// Takes the node off the stage and empties the caller's reference, so it can be called again at no
// cost.
void discard(Ref<Node>& node) {
    if (node) {
        node->removeFromParent();
        node.reset();
    }
}

} // namespace

TZShopItem* TZShopItem::create(BusterType type, Callback onClick) {
    return engine::create<TZShopItem>(type, std::move(onClick));
}

bool TZShopItem::init(BusterType type, Callback callback) {
    busterType = type;
    onClick = std::move(callback);
    setContentSize({});
    setAnchorPoint(anchor::kBottomLeft);
    // Must come before onLoad(), which passes it to the button.
    touchPriority = TouchManager::getInstance()->getCurrentTouchPriority();
    onLoad();
    return true;
}

void TZShopItem::setEnabled(bool value) {
    if (nodes.button) {
        nodes.button->setEnabled(value);
    }
}

bool TZShopItem::isEnabled() const {
    // An item without a button, as after onUnload(), counts as disabled.
    return nodes.button && nodes.button->getEnabled();
}

void TZShopItem::update() {
    if (isLoaded()) {
        showOwnership();
        showSelection();
    }
}

bool TZShopItem::checkIntersect(const Rect& visibleRect) {
    // The area runs from half the reach below and left of the origin to the full reach above and
    // right: -45.5 to 91 across and -50 to 100 up. Both corners are converted to world space, so
    // the visible rectangle must be in it too.
    const Vec2 reach = kit::point(91, 100);
    return Rect::between(convertToWorldSpace(reach * -0.5f), convertToWorldSpace(reach))
        .intersects(visibleRect);
}

void TZShopItem::onLoad() {
    if (isLoaded()) {
        return;
    }
    Node* cell = place(this, kit::group());
    nodes.cellLayer = cell;
    nodes.frameSprite = kit::sprite("Dialogs/Shop/small_shop_frame.png");

    if (isAvailable()) {
        const BusterItem booster = BusterManager::getInstance()->getItem(busterType);
        // The press and click animations return to this scale, so it has to be set along with the
        // picture. At a content scale of 2 it is 0.8.
        pictureScale = 2 / contentScale() * 0.8f;
        place(cell, nodes.frameSprite.get());
        nodes.picture = place(cell, kit::orb(booster.getId()), kit::kOrigin,
                              {.z = kit::kAbovePlate, .scale = pictureScale});
        nodes.price = pricePlate(booster);
    } else {
        place(cell, nodes.frameSprite.get(), kit::kOrigin, {.opacity = 128, .color = Color{192, 192, 192}});
        nodes.price = TZPrice::create(TZPriceType::Coins, "--");
    }
    place(cell, nodes.price.get(), kPriceSpot, {.scale = 0.85f});

    nodes.button = kit::dragProof(kit::hitArea({120, 150}, {this, &TZShopItem::onClickCallback}));
    nodes.button->setPriority(touchPriority);
    // Lets the button report presses and releases to this item, which swells the picture.
    nodes.button->setDelegate(this);
    place(cell, nodes.button.get(), kit::kOrigin, {.z = kit::kFront, .anchor = anchor::kBottomLeft});
    update();
}

void TZShopItem::onUnload() {
    // The badge hangs on the item and not on the cell, so it would outlive the cell if it were not
    // removed here.
    discard(nodes.activeBackground);
    discard(nodes.cellLayer);
    // Drops the references to everything that went with the cell.
    nodes = {};
}

void TZShopItem::onButtonPress(Node*) {
    animatePicture(act::scaleTo(kSwellSeconds, pictureScale * 1.1f));
}

void TZShopItem::onButtonRelease(Node*) {
    animatePicture(act::scaleTo(kSwellSeconds, pictureScale));
}

void TZShopItem::onClickCallback() {
    // The picture swells by a fifth and bounces back, while the owner hears of the click at once.
    animatePicture(act::sequence(act::scaleTo(kSwellSeconds, pictureScale * 1.2f),
                                 act::ease(Ease::BounceOut, act::scaleTo(0.5f, pictureScale))));
    onClick(this);
}

bool TZShopItem::isAvailable() const {
    return BusterManager::getInstance()->isAvailable(busterType);
}

void TZShopItem::showOwnership() {
    discard(nodes.activeBackground);
    const BusterItem booster = BusterManager::getInstance()->getItem(busterType);
    // A booster counts as owned when it is active or its product has been purchased.
    const bool owned = booster.isActive() || UserShop::getInstance()->isPurchased(booster.getProductId());
    nodes.price->setVisible(isAvailable() && !owned);
    if (isAvailable() && owned) {
        // The badge takes the spot of the price, which was hidden just above.
        nodes.activeBackground =
            place(this, kit::sprite("Dialogs/Shop/shop_item_active_bg.png"), kPriceSpot, kBadgeZ);
        place(nodes.activeBackground, kit::sprite("Dialogs/active.png"), kit::kCenter);
    }
}

void TZShopItem::showSelection() {
    // The border is rebuilt on each update, so it can never be there twice, and its sparkle goes
    // with it.
    discard(nodes.selectionBorder);
    if (!selected) {
        return;
    }
    nodes.selectionBorder =
        place(nodes.frameSprite, kit::sprite("Dialogs/Shop/orb_select_border.png"), kit::kCenter, kBadgeZ);
    if (isAvailable()) {
        place(nodes.selectionBorder, TZSelectorBlink::create(), kit::kCenter,
              {.z = kit::kSparkle, .scale = 0.55f});
    }
}

void TZShopItem::animatePicture(ActionPtr action) const {
    // An unavailable booster has no picture, and the action is then dropped.
    if (nodes.picture) {
        nodes.picture->runAction(std::move(action));
    }
}
