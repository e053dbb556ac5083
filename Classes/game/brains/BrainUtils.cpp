/*
 * One switch maps a bubble's type to a function that builds the matching brain. Both public calls
 * go through it: create runs the function it gets, and isKnown only asks whether there is one. The
 * two therefore cannot disagree about which types exist, and a new kind needs just its header and
 * one case here.
 */
#include "game/brains/BrainUtils.h"

#include "game/brains/BombBrains.h"
#include "game/brains/BrainDouble.h"
#include "game/brains/BrainTornado.h"
#include "game/brains/BrainWheel.h"
#include "game/brains/ColorBrains.h"
#include "game/brains/CountdownBrains.h"
#include "game/brains/CreatureBrains.h"
#include "game/brains/GuardedBrains.h"
#include "game/brains/PlainBrains.h"
#include "game/brains/StoneBrains.h"
#include "game/brains/TimerBrains.h"
#include "game/brains/WeatherBrains.h"

namespace {

using Maker = BrainBase* (*)(Bubble*);

// Gives every brain class the same signature, so that makers fit in one pointer type. Brain must
// be a complete class derived from BrainBase, which is why the headers of all the brains are
// included above.
template <typename Brain>
BrainBase* makeBrain(Bubble* bubble) {
    return engine::create<Brain>(bubble);
}

// Picks a maker without running it, so a type can be checked with no bubble at hand and nothing
// built.
Maker makerOf(BubbleType type) {
    // There is no default case, which lets a compiler that checks switches over enums point out a
    // kind without a brain.
    switch (type) {
    case BubbleType::None: return makeBrain<BrainNone>;
    case BubbleType::Minus: return makeBrain<BrainMinus>;
    case BubbleType::Simple: return makeBrain<BrainSimple>;
    case BubbleType::Stone: return makeBrain<BrainStone>;
    case BubbleType::Pandora: return makeBrain<BrainPandora>;
    case BubbleType::StoneDouble: return makeBrain<BrainStoneDouble>;
    case BubbleType::Absorbing: return makeBrain<BrainAbsorbing>;
    case BubbleType::BombRadius: return makeBrain<BrainBombRadius>;
    case BubbleType::IceDouble: return makeBrain<BrainIceDouble>;
    case BubbleType::Lightning: return makeBrain<BrainLightning>;
    case BubbleType::StoneBombDouble: return makeBrain<BrainStoneBombDouble>;
    case BubbleType::Shield: return makeBrain<BrainShield>;
    case BubbleType::IceBombDouble: return makeBrain<BrainIceBombDouble>;
    case BubbleType::Germ: return makeBrain<BrainGerm>;
    case BubbleType::Bomb: return makeBrain<BrainBomb>;
    case BubbleType::Timer: return makeBrain<BrainTimer>;
    case BubbleType::Tornado: return makeBrain<BrainTornado>;
    case BubbleType::Electric: return makeBrain<BrainElectric>;
    case BubbleType::Foggy: return makeBrain<BrainFoggy>;
    case BubbleType::Chaotic: return makeBrain<BrainChaotic>;
    case BubbleType::Ice: return makeBrain<BrainIce>;
    case BubbleType::Ladybug: return makeBrain<BrainLadybug>;
    case BubbleType::Firefly: return makeBrain<BrainFirefly>;
    case BubbleType::TimerInver: return makeBrain<BrainTimerInver>;
    case BubbleType::StoneBomb: return makeBrain<BrainStoneBomb>;
    case BubbleType::BombRow: return makeBrain<BrainBombRow>;
    case BubbleType::StoneRow: return makeBrain<BrainStoneRow>;
    case BubbleType::Blot: return makeBrain<BrainBlot>;
    case BubbleType::Ghost: return makeBrain<BrainGhost>;
    case BubbleType::IceBomb: return makeBrain<BrainIceBomb>;
    case BubbleType::Double: return makeBrain<BrainDouble>;
    case BubbleType::Rubber: return makeBrain<BrainRubber>;
    case BubbleType::Wheel: return makeBrain<BrainWheel>;
    }
    // Reached by a value cast from a number that matches no case, such as a bad code in stored
    // data.
    return nullptr;
}

} // namespace

// Callers must be ready for null when the type may be unknown; isKnown tells beforehand.
BrainBase* BrainUtils::create(Bubble* bubble, BubbleType type) {
    const Maker maker = makerOf(type);
    return maker ? maker(bubble) : nullptr;
}

bool BrainUtils::isKnown(BubbleType type) {
    return makerOf(type) != nullptr;
}
