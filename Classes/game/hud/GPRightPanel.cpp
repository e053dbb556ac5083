/*
 * Fills a column with a settings button and a scrolling list of the boosters that are ready for
 * use. updateBusters rebuilds the list when the panel enters the scene and when a booster is used
 * up; otherwise touches and signals change single cells, found by their tags. Priorities are
 * counted from touchPriority, and the lower number hears a touch first: the arrows come before the
 * list, and the list before its cells.
 */
#include "game/hud/GPRightPanel.h"

#include "dialogs/Kit.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/hud/HudParts.h"
#include "game/hud/TZGameOrbsSelector.h"
#include "state/shop/BusterManager.h"
#include "ui/KXLayerScrollVertical.h"
#include "utils/TouchManager.h"

#include <cmath>

using namespace engine;

namespace {

constexpr float kCellSide = 182;
constexpr Size kCellSize{kCellSide, kCellSide};
// Must differ from every booster's id, because the badge and the button tagged with that id are
// children of the same cell.
constexpr int kBadgeTag = 45877;
// Content that is hidden by less than this is not worth the arrows.
constexpr float kOverflowTolerance = 10;

struct Arrow {
    int tag;
    float heightShare;
    float rotation;
};

// The picture hangs by its top edge. At the foot of the view it is turned half round that edge, so
// it still lies inside the view.
constexpr Arrow kArrows[] = {{10, 1, 0}, {11, 0, 180}};

ActionPtr pulse() {
    return act::sequence(act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 1));
}

ActionPtr wiggle() {
    // Ends at angle 0, as pulse ends at scale 1, so a cell that is touched repeatedly still comes
    // to rest straight and at its own size.
    return act::sequence(act::ease(Ease::SineOut, act::rotateTo(0.2f, 15)),
                         act::ease(Ease::SineInOut, act::rotateTo(0.2f, -15)),
                         act::ease(Ease::BounceOut, act::rotateTo(0.2f, 0)));
}

} // namespace

GPRightPanel* GPRightPanel::create(Size size) {
    return engine::create<GPRightPanel>(size);
}

GPRightPanel::~GPRightPanel() {
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool GPRightPanel::init(Size size) {
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    touchPriority = TouchManager::getInstance()->registerTopTouchPriority(this);

    KXButton* settings = kit::button("game/menu/settings_active.png", {this, &GPRightPanel::onTouchSettings});
    place(this, hud::swallowing(settings, touchPriority - 1),
          kit::fraction(0.5f, 1).moved(0, -kit::designSize(settings).height / 2));
    addList(size.height - settings->getContentSize().height);

    BusterManager::sigApply.connect(sigc::mem_fun(*this, &GPRightPanel::onBusterApply));
    BusterManager::sigActivate.connect(sigc::mem_fun(*this, &GPRightPanel::onBusterActivate));
    return true;
}

void GPRightPanel::addList(float height) {
    // A last row that all but fits is given its room.
    if (const float wholeRows = std::ceil(height / kCellSide) * kCellSide;
        wholeRows - height < kCellSide / 10) {
        // With cells of 182 the limit is 18.2: a height of 900 becomes 910, which is five rows,
        // but 800 stays, being 110 short.
        height = wholeRows;
    }
    const Size view = Size{getContentSize().width, height} * contentScale();
    list = KXLayerScrollVertical::create(view, view);
    // The list hears of a touch before its cells, and lets it through to them.
    list->setPriority(touchPriority - 1);
    list->setIgnoreAnchorPointForPosition(false);
    place(this, list, {0, -10}, {.anchor = anchor::kBottomLeft});
}

void GPRightPanel::onEnter() {
    Layer::onEnter();
    // init leaves the list empty. Filling it here also catches what changed while the panel was
    // out of the scene.
    updateBusters();
}

void GPRightPanel::updateBusters() {
    list->removeAllChildsFromContainer();
    list->resetContentLayerPosition();

    const float width = list->getContentSize().width;
    float height = 0;
    for (const BusterItem& item : BusterManager::getInstance()->getItems()) {
        if (!item.isLocked() && item.isActive() && !item.isUsed()) {
            Node* cell = makeCell(item);
            // The cells go down from 0, with their centres at -91, -273, -455 and so on.
            cell->setPosition(kit::point(width / 2, -height - kCellSide / 2));
            list->addChildToContainer(cell, /*update=*/true);
            height += kCellSide;
        }
    }
    list->setContentLayerSize({width, height});
    // Comes last, since it compares the view with the content size set just above.
    updateArrows();
}

Node* GPRightPanel::makeCell(const BusterItem& item) {
    Node* cell = Node::create();
    cell->setContentSize(kit::toPoints(kCellSize));
    cell->setAnchorPoint(anchor::kCenter);
    // findCell searches for the number of a BusterType, so the id and the type must be the same
    // number.
    cell->setTag(item.getId());

    place(cell, kit::orb(item.getId()), kit::kCenter, {.scale = kit::toPoints(2.4f)});
    place(cell, kit::sprite("game/menu/booster_frame.png"), kit::kCenter);
    if (item.getCount() > 1) {
        place(cell, media::spriteFromFile("game/menu/booster_badge_2.png"), kit::kCenter.moved(50, -50),
              {.tag = kBadgeTag, .opacity = 0})
            ->runAction(act::fadeIn(0.2f));
    }
    KXButton* button = kit::dragProof(kit::hitArea(kCellSize, {this, &GPRightPanel::onTouchBuster}));
    place(cell, hud::swallowing(button, touchPriority), kit::kCenter, {.tag = item.getId()});
    return cell;
}

Node* GPRightPanel::findCell(BusterType type) const {
    return list->getContentLayer()->getChildByTag(static_cast<int>(type));
}

void GPRightPanel::updateArrows() {
    const Size view = list->getContentSize();
    // Four cells are 728 high, and 718 after the tolerance: a view of 700 gets the arrows, one of
    // 720 does not.
    const bool overflows =
        view.height < list->getContentLayer()->getContentSize().height - kOverflowTolerance;
    for (const Arrow& arrow : kArrows) {
        // Removed on each call, so that arrows are neither doubled nor left behind when the list
        // grows shorter.
        list->removeChildByTag(arrow.tag);
        if (!overflows) {
            continue;
        }
        Sprite* picture =
            place(list, media::spriteFromFile("game/menu/scroll_arrow.png"), view.at(0.5f, arrow.heightShare),
                  {.tag = arrow.tag, .rotation = arrow.rotation, .anchor = anchor::kTop});
        // A touch on an arrow is meant neither for the cell behind it nor for the field.
        const Size size = kit::designSize(picture);
        KXButton* shield = kit::hitArea({size.width, size.height * 0.7f}, {});
        // One below the list's own priority, so the list does not hear this touch either and
        // cannot begin a drag with it.
        place(picture, hud::swallowing(shield, list->getPriority() - 1), kit::fraction(0.5f, 0.75f));
    }
}

void GPRightPanel::onTouchSettings() {
    if (running::level().getLevelId() != 0) {
        TZGameOrbsSelector::create()->open();
    }
}

void GPRightPanel::onTouchBuster(Node* button) {
    // A cell that has scrolled out of view still hears touches, but the list does not.
    if (!running::field().isActive() || !running::level().hasState(GPState::Playing) ||
        !list->isTouchBegan()) {
        return;
    }
    const BusterType type = BusterManager::getTypeById(button->getTag());
    const bool accepted = running::level().canUseBuster(type);
    if (accepted) {
        kit::playInterfaceClick();
        // A rebuild of the list removes the touched button and its cell. That is why the type is
        // read before this call and the cell is looked up after it.
        BusterManager::getInstance()->useNow(type, /*flag=*/true);
    }
    // The last use takes the cell away.
    if (Node* cell = findCell(type)) {
        cell->runAction(accepted ? pulse() : wiggle());
    }
}

void GPRightPanel::onBusterApply(const BusterType& type, bool /*announce*/) {
    if (BusterManager::getInstance()->getItem(type).isUsed()) {
        return updateBusters();
    }
    // With uses left the cell stays and only its badge shrinks away; a missing cell or badge needs
    // nothing.
    const Node* cell = findCell(type);
    if (Node* badge = cell ? cell->getChildByTag(kBadgeTag) : nullptr) {
        badge->runAction(act::sequence(act::scaleTo(0.2f, 0.1f), act::removeSelf()));
    }
}
