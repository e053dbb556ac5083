#pragma once

#include "engine/core/Object.h"
#include "game/bubble/BubbleTypes.h"
#include "state/shop/BusterType.h"

#include <string>

class Params;

// The area effects that may choose a kind of bubble.
struct Weakness {
    bool blast = false;
    bool lightning = false;
    bool firefly = false;
    // The rings of the two double countdown bombs.
    bool stoneRing = false;
    bool iceRing = false;

    bool includes(BubbleType striker) const;
};

inline constexpr Weakness kBlastOnly{.blast = true};
inline constexpr Weakness kBlastAndFirefly{.blast = true, .firefly = true};
inline constexpr Weakness kFragile{.blast = true, .lightning = true, .firefly = true};

// How a bubble behaves. As it stands, this is a coloured bubble that takes a shot in, pops in threes, falls
// when it is cut loose, and turns into a reward on the floor. Each kind overrides what it does differently.
//
// A handler may switch its bubble's type and so replace its own brain. It can then finish, but whatever it
// asks of the bubble reaches the new brain.
class BrainBase : public engine::Object {
public:
    explicit BrainBase(BubbleType type, Weakness weakness = {}) : type(type), weakness(weakness) {}
    virtual bool init(Bubble* owner);

    // A new brain begins, the old one ends, and then the new one loads its pictures.
    virtual void begin(BrainBase* /*previous*/) {}
    virtual void end(BrainBase* /*next*/) {}
    // Takes the colour, and removes the pictures of whatever the bubble was before.
    virtual void loadContent(BubbleColor newColor);
    virtual void update() {}

    BubbleType getType() const { return type; }
    bool hasType(BubbleType value) const { return type == value; }
    // Whether the brain is of none of these types.
    bool validate(std::initializer_list<BubbleType> types) const;
    virtual BubbleColor getColor() const { return color; }
    virtual bool hasColor(BubbleColor value) const { return color == value; }
    // Shows the colour on the bubble, and on its spider.
    virtual void updateColor();

    // Bubble::setBuster also changes the picture.
    BusterType getBuster() const { return buster; }
    void setBuster(BusterType value) { buster = value; }
    BubbleBonus getBonus() const { return bonus; }
    void setBonus(BubbleBonus value) { bonus = value; }
    int getPoints() const { return points; }

    // Whether the area effect named by the info's type may choose this bubble. A shot never asks.
    virtual bool canHit(const BubbleInfo& info) const { return weakness.includes(info.type); }
    virtual bool isEffectFinish() const;
    // What a rewind must know beyond type, colour, booster and state.
    virtual void save(Params& /*params*/) const {}
    virtual void load(const Params& /*params*/) {}

    // The bubble has entered a state.
    virtual void onStateActive() {}
    virtual void onStateIdle() {}
    virtual void onStateDead();
    virtual void onStateDestroy();
    virtual void onStateParking();
    virtual void onStateFalling();
    virtual void onStateBonus();
    virtual void onStateCollectBonus();
    virtual void onStateLastRow() {}
    virtual void onStateChangeColor();

    // Calls the handler of the event. `other` may be null.
    void fireEvent(BubbleEvent event, Bubble* other, const BubbleInfo& info);
    // Pops a group as a match made by this bubble.
    void matchBubbles(const Bubbles& group);

protected:
    virtual void onEventShoot(Bubble* /*other*/, const BubbleInfo& /*info*/) {}
    // By default, an effect among the kind's weaknesses destroys it, and a shot does nothing.
    virtual void onEventHit(Bubble* hitter, const BubbleInfo& info);
    virtual void onEventPark(Bubble* shot, const BubbleInfo& info);
    virtual void onEventDestroy(Bubble* hitter, const BubbleInfo& info);
    virtual void onEventNeighbourDestroyed(Bubble* /*neighbour*/, const BubbleInfo& /*info*/) {}
    virtual void onEventKill(Bubble* other, const BubbleInfo& info);
    virtual void onEventFall(Bubble* other, const BubbleInfo& info);
    virtual void onEventBoundary(Bubble* other, const BubbleInfo& info);
    virtual void onEventLastRow(Bubble* other, const BubbleInfo& info);
    virtual void onEventTimerTick(Bubble* /*other*/, const BubbleInfo& /*info*/) {}

    // The two usual forms of loadContent: a kind with a picture of its own, and one that shows its colour.
    void loadPicture(const std::string& frameName, BubbleColor newColor = BubbleColor::None);
    void loadColored(BubbleColor newColor);
    void addOverlay(const std::string& frameName);

    // Destroys the bubble if the hit is one of its weaknesses. False for any other hit, such as a shot.
    bool yieldToStrike(Bubble* hitter, const BubbleInfo& info);
    void becomePlainOfAnyColor();

    static constexpr float kBurstFrameTime = 0.04f;
    // The splash of a plain bubble, and the explosions of the other kinds.
    void burst(BubbleColor burstColor = BubbleColor::Blue);
    void explode(BubbleType explosionType);
    // Lifts the running explosion above those of the neighbours.
    void raiseEffect();

    Bubble* bubble = nullptr;
    BubbleColor color = BubbleColor::None;

private:
    void handOverMultiplier();

    BubbleType type;
    Weakness weakness;
    BusterType buster = BusterType::None;
    BubbleBonus bonus = BubbleBonus::None;
    int points = 0;
};
