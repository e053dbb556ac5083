/*
 * Builds short-lived copies of bubbles that can be animated while the real ones are dimmed.
 * raiseStage() comes first, since placeOf() measures from the effect sprite that it puts on the
 * mover. standIn() then makes the puppet, which the caller places and moves.
 */
#include "game/brains/Puppets.h"

#include "game/Media.h"
#include "game/bubble/Bubble.h"

using namespace engine;

namespace {

// The former opacity is not remembered: the sprite ends fully opaque. A missing sprite is skipped.
void dim(Sprite* sprite, std::uint8_t opacity, float seconds) {
    if (sprite) {
        sprite->setCascadeOpacityEnabled(true);
        sprite->setOpacity(opacity);
        sprite->runAfter(seconds, [sprite] { sprite->setOpacity(kOpaque); });
    }
}

// The children come along, since they are all that shows the colours of a two-colour bubble.
Sprite* likenessOf(const Sprite* original) {
    // A missing or hidden original is passed on as null, and the texture test then keeps the loop
    // away from its children.
    Sprite* copy = media::copyOf(original && original->isVisible() ? original : nullptr);
    if (copy->getTexture()) {
        for (const auto& child : original->getChildren()) {
            if (const auto* part = dynamic_cast<const Sprite*>(child.get()); part && part->getZOrder() < 0) {
                Sprite* partCopy = media::copyOf(part);
                partCopy->setPosition(part->getPosition());
                copy->addChild(partCopy, part->getZOrder());
            }
        }
    }
    return copy;
}

} // namespace

Sprite* puppets::raiseStage(Bubble& mover, int z, float seconds) {
    Sprite* stage = mover.setSprite(Bubble::Slot::Effect, "empty.png");
    stage->setZOrder(z);
    // The time must be above zero, or remEffectSprite() takes the new stage away at once.
    mover.remEffectSprite(seconds);
    return stage;
}

Vec2 puppets::placeOf(const Bubble& bubble, const Bubble& mover) {
    // With the mover at (100, 200) and the bubble at (150, 200), this is the stage's centre plus
    // (50, 0).
    return mover.getEffectSprite()->getContentSize().center() + bubble.getPosition() - mover.getPosition();
}

Sprite* puppets::standIn(const Bubble& bubble, std::uint8_t opacity, float seconds) {
    Sprite* puppet = likenessOf(bubble.getBaseSprite());
    for (const Sprite* layer : {bubble.getSecondSprite(), bubble.getBusterSprite()}) {
        if (layer) {
            Sprite* copy = likenessOf(layer);
            copy->setPosition(puppet->getContentSize().center());
            puppet->addChild(copy);
        }
    }
    // Dimming waits until the copies are made, so that the puppet keeps the full look. The
    // booster's sprite is hidden outright.
    dim(bubble.getBaseSprite(), opacity, seconds);
    dim(bubble.getSecondSprite(), opacity, seconds);
    dim(bubble.getBusterSprite(), 0, seconds);
    return puppet;
}
