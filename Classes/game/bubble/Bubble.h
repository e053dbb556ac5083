#pragma once

#include "engine/scene/Node.h"
#include "game/bubble/BubbleTypes.h"
#include "state/shop/BusterType.h"

#include <array>
#include <string>

namespace engine {
class Sprite;
class SpriteBatch;
} // namespace engine

class BrainBase;
struct BubbleContext;
class SpiderWeb;
class StateBase;

// One bubble: a cell of the grid (empty ones too), the launcher, a shot, or something falling.
//
// Its kind lives in its brain and its phase in its state, and either is swapped while the node stays. The
// node draws nothing itself: its sprites stand in shared batches, and follow it.
class Bubble : public engine::Node {
public:
    static constexpr std::uint16_t WIDTH = 40;
    // The distance between two rows.
    static constexpr std::uint16_t HEIGTH = 34;
    static constexpr std::uint16_t RADIUS = 20;
    // A shot touches a bubble nearer than this: well inside its rim, so that shots slip through gaps.
    static constexpr float COLISION_SQUARED = 784;
    // Seconds by which an effect lags for each unit of distance, and for each squared unit.
    static constexpr float EFFECT_DELAY = 0.00155f;
    static constexpr float EFFECT_DELAY_SQUARED = 0.000004f;
    // How far a shot flies in kBaseStep.
    static constexpr float SPEED = 7.5f;
    static constexpr float kBaseStep = 0.01f;
    // A slow frame counts for no more than this, or shots would jump through bubbles.
    static constexpr float kLongestStep = 0.025f;

    static constexpr int ZORDER_SPRITE_BASE = 0;
    static constexpr int ZORDER_SPRITE_SECOND = 1;
    static constexpr int ZORDER_BUSTER = 2;
    static constexpr int ZORDER_EFFECT = 3;
    static constexpr int ZORDER_TEXT = 4;
    static constexpr int ZORDER_WEB = 5;
    static constexpr int ZORDER_SPIDER = 6;

    // A sprite's tag says where it goes: into the batch, onto the bubble, or into the effect layer.
    static constexpr int kBatchTag = 0;
    static constexpr int kFirstOwnTag = 50;
    static constexpr int kFirstEffectTag = 100;
    static constexpr int kExplosionTag = 101;

    // The sprites that a bubble can have, one of each.
    enum class Slot { Base, Second, Buster, Effect, Badge };

    // Without a batch, the sprites are the bubble's own children.
    static Bubble* create(BubbleType type, BubbleColor color, engine::SpriteBatch* batch);
    bool init(BubbleType type, BubbleColor color, engine::SpriteBatch* spriteBatch);
    ~Bubble() override;

    // Kind and colour.
    BrainBase* getBrain() const { return brain; }
    BubbleType getType() const;
    bool hasType(BubbleType type) const { return getType() == type; }
    bool isEmpty() const { return hasType(BubbleType::None); }
    // The colour that it matches by. It hides the node's tint, which keeps the same name.
    BubbleColor getColor() const;
    // A two-colour bubble has both of its colours.
    bool hasColor(BubbleColor color) const;
    bool isColored() const { return !hasColor(BubbleColor::None); }
    BubbleInfo getInfo() const { return {getType(), getColor()}; }
    BubbleBonus getBonus() const;
    // Replaces the brain and the pictures. The booster goes; the state and the multiplier stay.
    void switchType(BubbleType type, BubbleColor color);
    void makeEmpty() { switchType(BubbleType::None, BubbleColor::None); }

    // Phase. A switch that the new state's hook makes in turn is the one that lasts.
    StateBase* getState() const { return state; }
    bool hasState(StateId id) const;
    bool switchState(StateId id);
    bool switchState(StateBase* next);
    // Switches unless the bubble is in that state already, so that the state's hook does not run twice.
    void ensureState(StateId id);
    void update(float dt) override;

    // An info without a type is filled in from the other bubble.
    void fireEvent(BubbleEvent event, Bubble* other = nullptr, BubbleInfo info = {});
    // Whether the area effect of that kind of bubble may choose this one.
    bool canBeHitBy(BubbleType striker) const;
    // A ghost or a shield in its guarded form, which shots, matches and boosters pass by.
    bool isPassable() const;

    // What it carries.
    BusterType getBuster() const;
    bool hasBuster(BusterType buster) const { return getBuster() == buster; }
    bool isBoosted() const { return !hasBuster(BusterType::None); }
    void setBuster(BusterType buster);
    Multiplier getMultiplier() const { return multiplier; }
    bool hasMultiplier(Multiplier value) const { return multiplier == value; }
    void setMultiplier(Multiplier value);
    // Clears the multiplier, and gives what it was.
    Multiplier takeMultiplier();
    SpiderWeb* getSpiderWeb() const { return web; }
    bool hasSpiderWeb() const { return web != nullptr; }
    void setSpiderWeb(SpiderWeb* value);
    void remSpiderWeb();

    // Whether the grid's last check reached it from the top row.
    bool isConnected() const { return connected; }
    void setConnected(bool value) { connected = value; }

    // Motion: the way gone in one step, which is kBaseStep long until the bubble has moved.
    void setMotion(float x, float y) { motion = {x, y}; }
    void revMotion(bool flipX, bool flipY);
    // Starts a new flight from where the bubble stands.
    void launch(engine::Vec2 initialMotion);
    // The strength of the pull downward; 0 for a shot.
    float getVelocity() const { return velocity; }
    void setVelocity(float value) { velocity = value; }
    // Seconds left of a fall, or until a reward collects itself.
    float getFallingTime() const { return fallingTime; }
    void setFallingTime(float seconds) { fallingTime = seconds; }
    void updatePosition(float dt);
    void setPosition(engine::Vec2 value) override;
    // The cells that the flight has crossed, in order.
    const std::vector<CellTile>& getFlightPath() const { return flightPath; }
    void addFlightPath(CellTile tile);

    engine::Vec2 getWorldPoint() const;
    // Its origin is the bubble's centre.
    engine::Rect getWorldRect() const;

    // Sprites.
    engine::Sprite* getSprite(Slot slot) const;
    engine::Sprite* getBaseSprite() const { return getSprite(Slot::Base); }
    engine::Sprite* getSecondSprite() const { return getSprite(Slot::Second); }
    engine::Sprite* getBusterSprite() const { return getSprite(Slot::Buster); }
    engine::Sprite* getEffectSprite() const { return getSprite(Slot::Effect); }
    // Puts a new sprite of that frame in place of the slot's.
    engine::Sprite* setSprite(Slot slot, const std::string& frameName);
    void remBaseSprite() { remSprite(Slot::Base); }
    void remSecondSprite() { remSprite(Slot::Second); }
    void remBusterSprite() { remSprite(Slot::Buster); }
    void remMultiplierSprite() { remSprite(Slot::Badge); }
    void remEffectSprite(float delay = 0);
    // A sprite at the bubble's place that belongs to no slot.
    engine::Sprite* createSprite(const std::string& frameName, int tag);
    engine::Sprite* createSprite(const engine::Sprite& original);
    // Moves the sprites that were the bubble's children into the batch.
    void setBatchNode(engine::SpriteBatch* value);
    void setEffectLayer(engine::Node* layer) { effectLayer = layer; }
    // The points that float above a reward; null removes them.
    void setBonusLabel(engine::Node* label);

    // Effects. A delayed one waits for the effect delay and then removes itself; meanwhile a copy stands in
    // for the bubble, which may already be empty.
    float getEffectDelay() const { return effectDelay; }
    void setEffectDelay(float seconds) { effectDelay = seconds; }
    // Sets the delay by the distance from the origin, so that the effects of many bubbles spread as a wave.
    void lagBehind(const Bubble& origin);
    void runAnimEffect(const engine::ActionPtr& animation, bool delayed = true);
    void runAnimation(const engine::ActionPtr& animation, Slot slot, bool delayed);
    // Makes the bubble blink, to draw the eye to it.
    void setEffect(bool on);

    // A bubble of the same kind, place, motion and state, that carries nothing.
    Bubble* clone(engine::SpriteBatch* cloneBatch) const;
    void save(BubbleContext& context) const;
    void restore(const BubbleContext& context);

    void visit() override;

private:
    static constexpr std::size_t kSlotCount = 5;

    engine::Ref<engine::Sprite>& spriteIn(Slot slot) { return sprites[static_cast<std::size_t>(slot)]; }
    void remSprite(Slot slot);
    void attach(engine::Node* node, engine::Node* layer);
    void leaveAfterimage(Slot slot);

    // What a save of every cell reads, together.
    engine::Ref<BrainBase> brain;
    engine::Ref<StateBase> state;
    Multiplier multiplier = 0;
    bool connected = false;
    engine::Ref<SpiderWeb> web;

    engine::Vec2 motion{0, 0};
    float lastStep = kBaseStep;
    float velocity = 0;
    float fallingTime = 0;
    float effectDelay = 0;
    std::vector<CellTile> flightPath;

    std::array<engine::Ref<engine::Sprite>, kSlotCount> sprites;
    engine::Ref<engine::Node> bonusLabel;
    engine::Ref<engine::SpriteBatch> batch;
    engine::Ref<engine::Node> effectLayer;
};
