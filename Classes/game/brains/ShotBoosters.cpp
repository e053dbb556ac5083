/*
 * Carries out the booster of a shot once it sits in its cell. setOffShotBooster() picks one of
 * four routines by the cell's buster. Bomb and fire ball share devastate() for the victims and
 * blowUp() for the cell itself, while the spectrum ball collects groups and hands them to the
 * cell's brain. Lightning strikes random bubbles of one colour. The order around the cell's own
 * match matters, since that match can empty cells.
 */
#include "game/brains/ShotBoosters.h"

#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/brains/BrainBase.h"
#include "game/bubble/Bubble.h"
#include "game/bubble/BubbleUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kLightningStrikes = 3;

void addToMultiplier(int sum) {
    if (sum > 0) {
        running::field().addMultiplier(static_cast<std::int16_t>(sum), false);
    }
}

void scoreVictims(int count) {
    if (count > 0) {
        running::level().addLevelScore(running::level().getExtraPoints(count, false));
    }
}

// Whether victims burst together or later the further they are from the shot.
enum class Spread { AtOnce, AsWave };

// Kills the area, and gives the number of victims. The last pandora in the area counts as hit.
int devastate(Bubble& cell, const Bubbles& area, Spread spread) {
    // Kept back until the loop is over, so that several pandoras in the area cause one Destroy
    // event and the other victims go first.
    Bubble* pandora = nullptr;
    int victims = 0;
    for (Bubble* bubble : area) {
        if (bubble->hasType(BubbleType::Pandora)) {
            pandora = bubble;
        } else if (bubble != &cell && !bubble->isEmpty() && !bubble->isPassable()) {
            if (spread == Spread::AsWave) {
                bubble->lagBehind(cell);
            } else {
                bubble->setEffectDelay(0);
            }
            // The shot is passed as the other bubble, so fireEvent() fills the info from it.
            bubble->fireEvent(BubbleEvent::Kill, &cell);
            ++victims;
        }
    }
    if (pandora) {
        pandora->fireEvent(BubbleEvent::Destroy);
    }
    // With no victims the multiplier stays on the cell. A pandora does not count as one.
    if (victims > 0) {
        addToMultiplier(cell.takeMultiplier());
    }
    return victims;
}

// The shot itself goes up in the animation.
Sprite* blowUp(Bubble& cell, const ActionPtr& animation, float scale) {
    cell.remEffectSprite();
    // Without a delay the explosion starts at once and leaves no afterimage.
    cell.setEffectDelay(0);
    cell.runAnimEffect(animation);
    cell.makeEmpty();
    media::play("Sounds/game_bomb.mp3");

    Sprite* effect = cell.getEffectSprite();
    effect->setScale(scale);
    return effect;
}

// Clears the cells that touch the shot.
void bomb(Bubble& cell) {
    // The neighbours go before blowUp() empties the cell, since their events carry the cell's
    // info. The number of victims is not scored here.
    devastate(cell, running::grid().getNeighbours(&cell), Spread::AtOnce);
    blowUp(cell, BubbleUtils::getBubbleExplosion(BubbleType::Bomb, BubbleColor::None, 0.05f), 1.5f);
}

// Matches as usual, and then burns through the whole height of the grid.
void fireBall(Bubble& cell) {
    cell.switchState(StateId::Parking);
    // Cells that the match has already emptied are passed over, so they are not scored again as
    // victims.
    scoreVictims(devastate(cell, running::grid().getNeighboursRow(&cell), Spread::AsWave));
    Sprite* flame = blowUp(cell, BubbleUtils::getBusterEffect(BusterType::FireBall, 0.07f, true, 1), 2);
    // Anchored at its foot, the flame reaches upward from the shot.
    flame->setAnchorPoint(anchor::kBottom);
}

// Matches with every colour that touches it.
void spectrumBall(Bubble& cell) {
    const GPMatrix& grid = running::grid();
    Bubbles popping;
    for (Bubble* neighbour : grid.getNeighbours(&cell)) {
        if (neighbour->isPassable()) {
            continue;
        }
        Bubbles group;
        grid.findMatch(neighbour, neighbour->getColor(), group);
        // The ball is left out of the count, so two bubbles of a colour are enough: with the ball
        // they make three.
        std::erase(group, &cell);
        if (group.size() >= 2) {
            // Two neighbours in the same group find it twice. The second time everything is erased
            // here, so no bubble pops twice.
            std::erase_if(group, [&](Bubble* member) { return std::ranges::count(popping, member) > 0; });
            popping.insert(popping.end(), group.begin(), group.end());
        }
    }

    if (popping.empty()) {
        // With nothing to pop, the ball loses its booster and settles as an ordinary bubble.
        cell.setBuster(BusterType::None);
        cell.switchState(StateId::Idle);
    } else {
        popping.push_back(&cell);
        cell.getBrain()->matchBubbles(popping);
    }
}

void flash(Bubble& from, const Bubble& to) {
    Sprite* bolt = from.createSprite("lightning-flash.png", Bubble::kBatchTag);
    media::stretch(bolt, to.getPosition() - from.getPosition());
    bolt->runAction(act::sequence(act::fadeOut(whim::fraction()), act::removeSelf()));
}

// Matches as usual, and then strikes other bubbles of its colour.
void lightning(Bubble& cell) {
    // Collected before the match below, which may empty the cell and take away its colour.
    Bubbles candidates = running::grid().getBubbles(cell.getColor(), true);
    std::erase_if(candidates, [&](const Bubble* bubble) {
        return bubble == &cell || bubble->hasSpiderWeb() || bubble->isPassable();
    });
    cell.switchState(StateId::Parking);
    // Drops those that the match has just popped.
    std::erase_if(candidates, [](const Bubble* bubble) { return bubble->isEmpty(); });

    int victims = 0;
    int multiplierSum = 0;
    // Three strikes at most. With two candidates the list runs out after two, and two victims are
    // scored.
    for (; victims < kLightningStrikes && !candidates.empty(); ++victims) {
        Bubble* victim = dice::take(candidates);
        multiplierSum += victim->takeMultiplier();
        victim->setEffectDelay(0);
        victim->fireEvent(BubbleEvent::Destroy, &cell);
        flash(cell, *victim);
    }
    addToMultiplier(multiplierSum);
    scoreVictims(victims);
    // If the match did not take the shot itself, it goes now.
    if (!cell.isEmpty()) {
        cell.fireEvent(BubbleEvent::Destroy);
    }
    media::play("Sounds/game_orb_lightning.mp3");
}

} // namespace

// A cell with any other booster, or with none, is left as it is.
void setOffShotBooster(Bubble& cell) {
    switch (cell.getBuster()) {
    case BusterType::Bomb: return bomb(cell);
    case BusterType::FireBall: return fireBall(cell);
    case BusterType::SpectrumBall: return spectrumBall(cell);
    case BusterType::Lightning: return lightning(cell);
    default: return;
    }
}
