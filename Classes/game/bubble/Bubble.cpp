/*
 * Holds one cell or shot together: a brain for its type, a state for its phase, and sprites in
 * slots. Questions about type, colour and booster go to the brain, which switchType() replaces,
 * while switchState() replaces the state. Sprites mostly live in a shared batch or layer and not
 * under the bubble, so moving, removing and destroying must handle them by hand. save() and
 * restore() carry a cell through a context record.
 */
#include "game/bubble/Bubble.h"

#include "engine/render/Animation.h"
#include "engine/render/SpriteBatch.h"
#include "game/Media.h"
#include "game/brains/BrainBase.h"
#include "game/brains/BrainUtils.h"
#include "game/bubble/BubbleContext.h"
#include "game/bubble/BubbleUtils.h"
#include "game/bubble/States.h"
#include "game/creatures/SpiderWeb.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

// Marks an undelayed animation, so that runAnimation() can tell when one is already running.
constexpr int kAnimationTag = 865764;
constexpr float kLongestEffectDelay = 3;
// An effect that another kind of effect replaces may still finish.
constexpr float kReplacedEffectLinger = 0.5f;

// The booster and the badge share a level, and the effect falls to the base level.
int zOrderOf(Bubble::Slot slot) {
    switch (slot) {
    case Bubble::Slot::Second: return Bubble::ZORDER_SPRITE_SECOND;
    case Bubble::Slot::Buster:
    case Bubble::Slot::Badge: return Bubble::ZORDER_BUSTER;
    default: return Bubble::ZORDER_SPRITE_BASE;
    }
}

} // namespace

Bubble* Bubble::create(BubbleType type, BubbleColor color, SpriteBatch* batch) {
    return engine::create<Bubble>(type, color, batch);
}

bool Bubble::init(BubbleType type, BubbleColor color, SpriteBatch* spriteBatch) {
    // Set before switchType(), whose content is attached to the batch.
    batch = spriteBatch;
    switchType(type, color);
    switchState(StateId::Idle);
    return true;
}

Bubble::~Bubble() {
    // Sprites in a batch or layer are not children of the bubble and would stay on screen after
    // it.
    for (const auto& sprite : sprites) {
        if (sprite) {
            sprite->removeFromParent();
        }
    }
    remSpiderWeb();
}

BubbleType Bubble::getType() const {
    return brain->getType();
}

BubbleColor Bubble::getColor() const {
    return brain->getColor();
}

bool Bubble::hasColor(BubbleColor color) const {
    return brain->hasColor(color);
}

BubbleBonus Bubble::getBonus() const {
    return brain->getBonus();
}

BusterType Bubble::getBuster() const {
    return brain->getBuster();
}

void Bubble::switchType(BubbleType type, BubbleColor color) {
    BrainBase* next = BrainUtils::create(this, type);
    // The new brain sees the old one before that ends. On the first call there is no old brain and
    // this passes null.
    next->begin(brain);
    if (brain) {
        brain->end(next);
    }
    // Most switches are asked for by the very brain that they replace.
    releaseAtEndOfFrame(brain);
    brain = next;
    // Content comes last, when the bubble already answers with the new brain.
    next->loadContent(color);
}

bool Bubble::hasState(StateId id) const {
    // Without a state this is false for every id, even None.
    return state && state->hasId(id);
}

bool Bubble::switchState(StateId id) {
    return switchState(StateUtils::create(this, id));
}

bool Bubble::switchState(StateBase* next) {
    // The new state is in place before its hook runs, so that the hook can replace it in turn.
    Ref<StateBase> previous = std::exchange(state, next);
    // Holds the new state through its own hook, which may put another in its place.
    const Ref<StateBase> keepAlive{next};
    // A state can refuse to begin. The previous one is then put back without having been ended.
    if (next && !next->begin(previous)) {
        state = previous;
        return false;
    }
    if (previous) {
        previous->end(next);
    }
    releaseAtEndOfFrame(previous);
    return true;
}

void Bubble::ensureState(StateId id) {
    // Switching to the present state would run its hooks again.
    if (!hasState(id)) {
        switchState(id);
    }
}

void Bubble::update(float dt) {
    if (dt > 0 && state) {
        state->update(dt);
    }
}

void Bubble::fireEvent(BubbleEvent event, Bubble* other, BubbleInfo info) {
    // Info given by the caller wins. It is taken from the other bubble only when its type is None,
    // and without another bubble it stays as it is.
    if (other && info.type == BubbleType::None) {
        info = other->getInfo();
    }
    brain->fireEvent(event, other, info);
}

bool Bubble::canBeHitBy(BubbleType striker) const {
    return brain->canHit({striker});
}

bool Bubble::isPassable() const {
    // Ghosts and shields let shots through only while active.
    return (hasType(BubbleType::Ghost) || hasType(BubbleType::Shield)) && hasState(StateId::Active);
}

void Bubble::setBuster(BusterType buster) {
    brain->setBuster(buster);
    remBusterSprite();
    if (buster == BusterType::Bomb) {
        // A bomb shows its own picture in place of the bubble's.
        remBaseSprite();
    } else if (buster == BusterType::StopTimer) {
        switchState(StateId::Idle);
    }
    if (const std::string frameName = BubbleUtils::getBubbleBuster(buster); !frameName.empty()) {
        setSprite(Slot::Buster, frameName);
    }
}

void Bubble::setMultiplier(Multiplier value) {
    // An unchanged value leaves the badge and its running animation alone.
    if (std::exchange(multiplier, value) == value) {
        return;
    }
    remMultiplierSprite();
    if (value == 0) {
        return;
    }
    Sprite* aura = setSprite(Slot::Badge, "empty.png");
    // The empty frame is given the bubble's width, so that the number can be centred in it.
    aura->setContentSize({WIDTH, WIDTH});
    runAnimation(BubbleUtils::getMultiplierEffect(value, 0.05f, true, Animation::kForever), Slot::Badge,
                 false);
    Sprite* number = media::addCentered(aura, BubbleUtils::getBubbleMultiplier(value));
    number->runAction(media::cycle(act::fadeIn(1), act::fadeOut(1)));
}

Multiplier Bubble::takeMultiplier() {
    const Multiplier taken = multiplier;
    // Cleared on reading, so that a multiplier counts once.
    setMultiplier(0);
    return taken;
}

void Bubble::setSpiderWeb(SpiderWeb* value) {
    remSpiderWeb();
    web = value;
    if (value) {
        value->setZOrder(ZORDER_WEB);
        attach(value, batch);
    }
}

void Bubble::remSpiderWeb() {
    if (web) {
        web->removeFromParent();
        web.reset();
    }
}

void Bubble::revMotion(bool flipX, bool flipY) {
    motion *= Vec2{flipX ? -1 : 1, flipY ? -1 : 1};
}

void Bubble::launch(Vec2 initialMotion) {
    motion = initialMotion;
    // The motion is the distance covered in one base step, and the first update scales it from
    // there.
    lastStep = kBaseStep;
    flightPath.clear();
}

void Bubble::updatePosition(float dt) {
    if (dt <= 0) {
        return;
    }
    // After a long pause the bubble moves less than real time asks, rather than leaping across
    // cells.
    dt = std::min(dt, kLongestStep);
    // The pull grows with the height, and adds up in the motion from step to step.
    motion = motion * (dt / lastStep) - Vec2{0, velocity * getPositionY() * dt};
    // Remembered to rescale the motion next time: without the pull, a motion of 10 over 0.01
    // seconds becomes 20 over 0.02, which is the same speed.
    lastStep = dt;
    setPosition(getPosition() + motion);
}

void Bubble::setPosition(Vec2 value) {
    Node::setPosition(value);
    const auto bringAlong = [&](Node* part) {
        // A part under the bubble moves with it anyway. One in a batch or layer needs the position
        // set, and sprites outside the slots, such as afterimages, stay behind.
        if (part && part->getParent() != this) {
            part->setPosition(value);
        }
    };
    for (const auto& sprite : sprites) {
        bringAlong(sprite);
    }
    bringAlong(web);
}

void Bubble::addFlightPath(CellTile tile) {
    // Drops a repeat only when it follows directly: A, A, B, A is kept as A, B, A.
    if (flightPath.empty() || flightPath.back() != tile) {
        flightPath.push_back(tile);
    }
}

Vec2 Bubble::getWorldPoint() const {
    return convertToWorldSpace({0, 0});
}

Rect Bubble::getWorldRect() const {
    return Rect::between(getWorldPoint(), convertToWorldSpace({WIDTH, WIDTH}));
}

Sprite* Bubble::getSprite(Slot slot) const {
    // A sprite that has removed itself has left its slot too.
    Sprite* sprite = sprites[static_cast<std::size_t>(slot)];
    return sprite && sprite->getParent() ? sprite : nullptr;
}

Sprite* Bubble::setSprite(Slot slot, const std::string& frameName) {
    remSprite(slot);
    Sprite* sprite = media::sprite(frameName);
    sprite->setTag(kBatchTag);
    sprite->setZOrder(zOrderOf(slot));
    attach(sprite, batch);
    spriteIn(slot) = sprite;
    return sprite;
}

void Bubble::remSprite(Slot slot) {
    // The slot is emptied first, while the local reference keeps the sprite alive until it is off
    // its parent.
    if (const Ref<Sprite> sprite = std::exchange(spriteIn(slot), nullptr)) {
        sprite->removeFromParent();
    }
}

void Bubble::remEffectSprite(float delay) {
    if (delay <= 0) {
        remSprite(Slot::Effect);
    } else if (Sprite* effect = getEffectSprite()) {
        // The sprite stays in its slot until it removes itself, and from then on getSprite() gives
        // null.
        effect->runAction(act::sequence(act::delay(delay), act::removeSelf()));
    }
}

Sprite* Bubble::createSprite(const std::string& frameName, int tag) {
    Sprite* sprite = media::sprite(frameName);
    sprite->setTag(tag);
    // The tag picks the parent: low tags go to the batch, the middle range onto the bubble, and
    // those from kFirstEffectTag on into the effect layer, or onto the bubble if there is no
    // layer.
    if (tag < kFirstOwnTag) {
        attach(sprite, batch);
    } else {
        attach(sprite, tag < kFirstEffectTag ? nullptr : effectLayer.get());
    }
    return sprite;
}

Sprite* Bubble::createSprite(const Sprite& original) {
    Sprite* sprite = media::copyOf(&original);
    sprite->setZOrder(original.getZOrder());
    attach(sprite, batch);
    return sprite;
}

// Into the layer, which shares its space with the bubble's parent; without one, onto the bubble.
void Bubble::attach(Node* node, Node* layer) {
    if (layer) {
        node->setPosition(getPosition());
        layer->addChild(node);
    } else {
        addChild(node);
    }
}

void Bubble::setBatchNode(SpriteBatch* value) {
    batch = value;
    for (const auto& sprite : sprites) {
        // Moves only sprites that hang on the bubble itself and share the batch's texture, since a
        // batch draws from one texture.
        if (sprite && sprite->getParent() == this && sprite->getTexture() == value->getTexture()) {
            sprite->removeFromParent(false);
            attach(sprite, value);
        }
    }
}

void Bubble::setBonusLabel(Node* label) {
    removeChild(bonusLabel);
    bonusLabel = label;
    addChild(label, ZORDER_TEXT);
}

void Bubble::lagBehind(const Bubble& origin) {
    const Vec2 offset = getPosition() - origin.getPosition();
    // The delay grows with the square of the distance: twice as far waits four times as long, up
    // to the cap in runAnimation().
    effectDelay = glm::dot(offset, offset) * EFFECT_DELAY_SQUARED;
}

void Bubble::runAnimEffect(const ActionPtr& animation, bool delayed) {
    if (!animation) {
        return;
    }
    const int tag = animation->getTag();
    // An effect of the same kind is not cut short but plays to its own end, even though the slot
    // passes to the new sprite.
    if (const Sprite* earlier = getEffectSprite(); earlier && earlier->getTag() != tag) {
        remEffectSprite(kReplacedEffectLinger);
    }
    spriteIn(Slot::Effect) = createSprite(tag > kFirstOwnTag ? "effects/empty.png" : "empty.png", tag);
    runAnimation(animation, Slot::Effect, delayed);
}

void Bubble::runAnimation(const ActionPtr& animation, Slot slot, bool delayed) {
    if (!animation) {
        return;
    }
    Sprite* sprite = getSprite(slot) ? getSprite(slot) : setSprite(slot, "empty.png");
    if (!delayed) {
        // An undelayed animation is not started again over a running one, and its sprite stays
        // afterwards.
        if (!sprite->getActionByTag(kAnimationTag)) {
            sprite->runAction(act::tagged(kAnimationTag, animation));
        }
        return;
    }
    effectDelay = std::min(effectDelay, kLongestEffectDelay);
    // The bubble may be emptied before its effect starts, so afterimages hold its place during the
    // wait.
    const bool waits = effectDelay > std::numeric_limits<float>::epsilon();
    if (waits) {
        leaveAfterimage(Slot::Base);
        leaveAfterimage(Slot::Second);
    }
    // A delayed sprite removes itself once the animation is over.
    sprite->runAction(act::sequence(waits ? act::delay(effectDelay) : nullptr, animation, act::removeSelf()));
}

void Bubble::leaveAfterimage(Slot slot) {
    if (const Sprite* original = getSprite(slot); original && original->isVisible()) {
        // The copy waits out the delay and then swells and fades for 0.2 seconds. With the 0.006
        // that Match sets, it is gone after 0.206.
        createSprite(*original)->runAction(
            act::sequence(act::delay(effectDelay), act::spawn(act::scaleBy(0.2f, 1.2f), act::fadeOut(0.2f)),
                          act::removeSelf()));
    }
}

void Bubble::setEffect(bool on) {
    Sprite* base = getBaseSprite();
    if (!base) {
        return;
    }
    if (on) {
        base->runAction(media::cycle(act::tintTo(0.5f, {200, 200, 200}), act::tintTo(0.5f, kWhite)));
    } else {
        // Stops everything that runs on the base sprite, not just the tint, and clears a
        // half-finished colour.
        base->stopAllActions();
        base->setColor(kWhite);
    }
}

Bubble* Bubble::clone(SpriteBatch* cloneBatch) const {
    Bubble* copy = create(getType(), getColor(), cloneBatch);
    copy->motion = motion;
    copy->lastStep = lastStep;
    copy->velocity = velocity;
    copy->setPosition(getPosition());
    // A double has more colours than create() can take, so they travel through the brain's own
    // saved values.
    if (hasType(BubbleType::Double)) {
        Params colors;
        brain->save(colors);
        copy->brain->load(colors);
    }
    // The copy is idle from init() and stays so if the original is changing colour. Booster,
    // multiplier and web are not copied.
    if (state && !hasState(StateId::ChangeColor)) {
        copy->ensureState(state->getStateId());
    }
    return copy;
}

void Bubble::save(BubbleContext& context) const {
    // Field by field, since a shot saves every cell into the records of the shot before.
    context.type = getType();
    context.color = getColor();
    context.buster = getBuster();
    context.multiplier = multiplier;
    // An empty cell saves no state, and is told first: each shot saves every cell, most of them empty after
    // a big burst, and this way fetches none of their states. Entering the last two again would repeat what
    // they did.
    const bool stateless = context.type == BubbleType::None || !state || hasState(StateId::ChangeColor) ||
                           hasState(StateId::Destroy);
    context.state = stateless ? StateId::None : state->getStateId();
    // The record is reused, so old values must go before the brain writes its own.
    context.brain.clear();
    brain->save(context.brain);
    if (web) {
        web->save(context.web);
    } else {
        context.web = {};
    }
}

void Bubble::restore(const BubbleContext& context) {
    // Web, multiplier, booster and state are cleared while the old brain is still in place.
    remSpiderWeb();
    setMultiplier(0);
    setBuster(BusterType::None);
    switchState(StateId::None);

    switchType(context.type, context.color);
    // The booster and the saved values belong to the brain, so they must follow switchType(),
    // which makes a new one.
    setBuster(context.buster);
    setMultiplier(context.multiplier);
    brain->load(context.brain);
    if (!context.web.noWeb) {
        setSpiderWeb(SpiderWeb::create(context.web));
    }
    // The state comes last, because setBuster() may itself switch to idle and would override it.
    switchState(context.state);
}

void Bubble::visit() {
    // A grid has up to a thousand cells, and hardly any has something of its own to draw.
    if (!getChildren().empty()) {
        Node::visit();
    }
}
