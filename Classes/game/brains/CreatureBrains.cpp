/*
 * Bubbles with a creature inside let it out at the end: the ladybug when its bubble dies, the
 * fireflies when theirs is destroyed. Both go through setFree, which moves the creature to a layer
 * of its own at the bubble's place on screen.
 */
#include "game/brains/CreatureBrains.h"

#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/creatures/Firefly.h"
#include "game/creatures/Ladybug.h"

using namespace engine;

namespace {

constexpr int kCreatureZ = 10;
constexpr int kParticleTag = 4563;
constexpr int kFirefliesPerBubble = 3;

void setFree(Node* creature, const Bubble& from, Node* layer) {
    // A node's position counts in its parent's space, so the world point is converted to that of
    // the layer it is about to join.
    creature->setPosition(layer->convertToNodeSpace(from.getWorldPoint()));
    layer->addChild(creature, kCreatureZ);
}

} // namespace

void BrainLadybug::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/ladybug.png");
}

void BrainLadybug::onStateDead() {
    if (running::grid().getPandoraBubbles().empty()) {
        BrainBase::onStateDead();
    } else {
        setFree(Ladybug::create(color), *bubble, bubble->getParent());
    }
}

void BrainLadybug::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    switch (info.type) {
    case BubbleType::BombRadius:
    case BubbleType::Lightning:
    case BubbleType::BombRow:
        explode(BubbleType::None);
        BrainBase::onEventDestroy(hitter, info);
        break;
    // Anything but the three blasts above only removes the ladybug: the bubble stays in place as a
    // plain one of the same colour.
    default: burst(color); bubble->switchType(BubbleType::Simple, color);
    }
}

void BrainFirefly::updateColor() {
    BrainBase::updateColor();
    // The colour can be updated more than once, and the tag keeps a sprite from gathering several
    // particle effects.
    if (Sprite* base = bubble->getBaseSprite(); !base->getChildByTag(kParticleTag)) {
        base->addChild(FireflyParticle::create(), kCreatureZ, kParticleTag);
    }
}

void BrainFirefly::onStateDestroy() {
    BrainBase::onStateDestroy();
    explode(BubbleType::Firefly);
}

void BrainFirefly::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    BrainBase::onEventDestroy(hitter, info);
    for (int i = 0; i < kFirefliesPerBubble; ++i) {
        setFree(Firefly::create(), *bubble, running::grid().getEffectLayer());
    }
}
