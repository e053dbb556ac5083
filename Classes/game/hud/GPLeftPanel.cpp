/*
 * Lays out the column beside the field and turns a touch on a bottle into a new colour for the
 * launcher's bubble. loadBottles makes a picture and a separate hit area for each colour and keeps
 * them in pairs, which the fading and the press effects rely on. onTouchBottle remembers the
 * colour and opens an offer; onApplyBottle uses that colour once the window reports a purchase.
 */
#include "game/hud/GPLeftPanel.h"

#include "dialogs/Kit.h"
#include "dialogs/TZDialogWindow.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/hud/HudParts.h"
#include "windows/shop/TZWindowBuyColorBottle.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

constexpr kit::Spot kTop = kit::fraction(0.5f, 1);
constexpr int kButtonZ = 21;

} // namespace

GPLeftPanel* GPLeftPanel::create(Size size) {
    return engine::create<GPLeftPanel>(size);
}

bool GPLeftPanel::init(Size size) {
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    Sprite* box = place(this, media::spriteFromFile("game/menu/goal_box.png"), kTop.moved(0, -60));
    goalLabel = place(box, kit::lightLabel("0/0", 48), kit::fraction(0.7f, 0.45f));
    listenForTouches(hud::kLeftPanelPriority, /*swallows=*/true);
    return true;
}

void GPLeftPanel::updatePandora(std::int16_t freed, std::int16_t total) {
    goalLabel->setString(fmt::format("{}/{}", freed, total));
}

void GPLeftPanel::loadBottles(std::vector<BubbleColor> colors) {
    // Sorted, so that the bottles stand in the order of the colours' numbers whatever order the
    // caller gives.
    std::ranges::sort(colors);
    kit::Spot spot = kTop.moved(0, -220);
    for (const BubbleColor bottle : colors) {
        const int number = static_cast<int>(bottle);
        Sprite* frame = place(this, media::spriteFromFile("game/menu/bottle_frame.png"), spot);
        frame->setCascadeOpacityEnabled(true);
        place(frame, kit::sprite(fmt::format("game/menu/bottle_{}.png", number)), kit::kCenter.moved(-4, 0));

        // The hit area is a child of the panel, not of the frame, so the frame's scaling and
        // fading leave it alone. Its tag carries the colour to onTouchBottle.
        KXButton* button = kit::hitArea(kit::designSize(frame), {this, &GPLeftPanel::onTouchBottle});
        button->setDelegate(this);
        place(this, hud::swallowing(button, hud::kBottlePriority), spot, {.z = kButtonZ, .tag = number});

        bottles.push_back({frame, button});
        spot = spot.moved(0, -1.02f * kit::designSize(frame).height);
    }
}

void GPLeftPanel::showBobbles(bool on) {
    if (std::exchange(bottlesShown, on) == on) {
        return;
    }
    for (const Bottle& bottle : bottles) {
        // The hit area comes or goes at once, while the picture takes 0.3 seconds, so a bottle
        // that is fading out cannot be touched.
        bottle.button->setVisible(on);
        bottle.frame->stopAllActions();
        bottle.frame->runAction(act::fadeTo(0.3f, on ? kOpaque : 0));
    }
}

void GPLeftPanel::onTouchBottle(Node* button) {
    const GPCore& level = running::level();
    if (!bottlesShown || !isVisible() || !level.hasState(GPState::Playing) || !level.getField()->isActive() ||
        level.getLevelShoots() <= 0) {
        return;
    }
    // Kept in a field because the window answers later, through onApplyBottle, which is handed
    // nothing but the window.
    bottleColor = toBubbleColor(button->getTag());
    if (level.getField()->getCurrentBubble()->hasColor(bottleColor)) {
        TZDialogWindow::create(TZWindowType::Message, kit::windowTexts("bottles_message")["text_2"],
                               TZDialogButtons::Confirm, {})
            ->open();
    } else if (auto* offer =
                   TZWindowBuyColorBottle::create(bottleColor, {this, &GPLeftPanel::onApplyBottle})) {
        offer->open();
    }
}

void GPLeftPanel::onApplyBottle(Node* window) {
    if (window->getTag() != static_cast<int>(TZWindowBuyColorBottle::Result::Bought)) {
        return;
    }
    GPField& field = running::field();
    const Bubble& launcher = *field.getCurrentBubble();
    // Changing the bubble drops its booster.
    const BusterType booster = launcher.getBuster();
    // A coloured bubble keeps its type and takes the new colour; one without a colour becomes a
    // simple bubble.
    field.setCurrentBubbleType(launcher.isColored() ? launcher.getType() : BubbleType::Simple, bottleColor);
    field.setCurrentBubbleBuster(booster);
}

void GPLeftPanel::onButtonPress(Node* button) {
    Node* frame = frameOf(button);
    frame->stopAllActions();
    // That may have cut a fade short.
    frame->setOpacity(kOpaque);
    frame->runAction(act::scaleTo(0.1f, 1.2f));
}

void GPLeftPanel::onButtonRelease(Node* button) {
    frameOf(button)->runAction(act::scaleTo(0.5f, 1));
}

Node* GPLeftPanel::frameOf(const Node* button) const {
    // The button must be one of the bottles', since the result of the search is used directly.
    return std::ranges::find(bottles, button, &Bottle::button)->frame;
}

bool GPLeftPanel::onTouchBegan(const Touch& touch) {
    return isVisible() && getWorldRect().contains(touch.getLocation());
}
