/*
 * Shows a pointing hand whose presses are dispatched as touch events. One Touch object lives from
 * touchBegan to touchEnded, and each change of position in between sends a move. The open and
 * pressed pictures change places with the press.
 */
#include "game/tutorial/GPTutorialHand.h"

#include "dialogs/Placement.h"
#include "engine/input/TouchDispatcher.h"
#include "game/Media.h"

using namespace engine;

namespace {

constexpr Vec2 kFingertip{0.35f, 0.9f};

} // namespace

GPTutorialHand* GPTutorialHand::create() {
    return engine::create<GPTutorialHand>();
}

bool GPTutorialHand::init() {
    setScale(contentScale() * 0.754f * winSize().height / 1024);
    handSprite = place(this, media::spriteFromFile("Dialogs/FirstHelp/hand.png"), {}, {.anchor = kFingertip});
    pressSprite =
        place(this, media::spriteFromFile("Dialogs/FirstHelp/hand_press.png"), {}, {.anchor = kFingertip});
    showPressed(false);
    return true;
}

void GPTutorialHand::touchBegan() {
    if (!touch) {
        touch = makeRef<Touch>(0, getFingertip(), Touch::Source::Marked);
        showPressed(true);
        TouchDispatcher::getInstance().dispatch(TouchPhase::Began, *touch);
    }
}

void GPTutorialHand::touchMoved() {
    if (touch) {
        touch->moveTo(getFingertip());
        TouchDispatcher::getInstance().dispatch(TouchPhase::Moved, *touch);
    }
}

void GPTutorialHand::touchEnded() {
    // The member is emptied before the dispatch, so a handler that moves or removes the hand finds
    // no touch and cannot release it twice.
    if (const Ref<Touch> lifted = std::exchange(touch, {})) {
        lifted->moveTo(getFingertip());
        showPressed(false);
        TouchDispatcher::getInstance().dispatch(TouchPhase::Ended, *lifted);
    }
}

void GPTutorialHand::setPosition(Vec2 value) {
    Node::setPosition(value);
    touchMoved();
}

void GPTutorialHand::onExit() {
    // Lifts a held touch, so that no press stays open after the hand is gone.
    touchEnded();
    Node::onExit();
}

Vec2 GPTutorialHand::getFingertip() const {
    // Both pictures are anchored at kFingertip, so the node's own origin is the tip.
    return convertToWorldSpace({0, 0});
}

void GPTutorialHand::showPressed(bool pressed) {
    handSprite->setVisible(!pressed);
    pressSprite->setVisible(pressed);
}
