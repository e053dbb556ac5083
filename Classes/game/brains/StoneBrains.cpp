/*
 * Wears stone and ice down by replacing the bubble's type, one step for each Destroy event. Stones
 * answer a neighbour's pop by firing Destroy on themselves, so both causes meet in
 * onEventDestroy(). Double stone becomes stone and then a plain bubble; double ice becomes ice and
 * then a plain bubble of the same colour.
 */
#include "game/brains/StoneBrains.h"

#include "game/Running.h"
#include "game/bubble/Bubble.h"

void BrainStone::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    // A bomb of this type builds a stone up to a double one again.
    if (info.type == BubbleType::StoneBombDouble) {
        bubble->switchType(BubbleType::StoneDouble, BubbleColor::None);
    } else {
        BrainBase::onEventHit(hitter, info);
    }
}

void BrainStone::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    if (info.type == BubbleType::BombRadius) {
        BrainBase::onEventDestroy(hitter, info);
    } else {
        becomePlainOfAnyColor();
    }
}

void BrainStone::onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) {
    // Match sends one such event to a neighbour, however many members popped beside it, so a burst
    // costs a stone one step.
    bubble->fireEvent(BubbleEvent::Destroy, neighbour, info);
}

void BrainStoneDouble::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    if (info.type == BubbleType::BombRadius) {
        BrainBase::onEventDestroy(hitter, info);
    } else {
        bubble->switchType(BubbleType::Stone, BubbleColor::None);
    }
}

void BrainStoneDouble::onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) {
    bubble->fireEvent(BubbleEvent::Destroy, neighbour, info);
}

void BrainStoneRow::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    if (yieldToStrike(hitter, info)) {
        return;
    }
    // The row includes this bubble.
    for (Bubble* cell : running::grid().getNeighboursColomn(bubble)) {
        if (cell->hasType(BubbleType::StoneRow)) {
            cell->switchType(BubbleType::StoneDouble, BubbleColor::None);
        } else if (cell->hasType(BubbleType::Pandora)) {
            // A pandora is not walled up but takes the hit, with the same shot as hitter.
            cell->fireEvent(BubbleEvent::Hit, hitter);
        } else if (!cell->hasType(BubbleType::StoneDouble) && !cell->hasSpiderWeb()) {
            cell->switchType(BubbleType::Stone, BubbleColor::None);
        }
    }
}

void BrainIce::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/ice.png");
}

void BrainIce::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    explode(BubbleType::Ice);
    // Lightning may show in the info or as the hitter's booster. Either way the whole bubble goes,
    // not just the ice.
    const bool byLightning =
        info.type == BubbleType::Lightning || (hitter && hitter->hasBuster(BusterType::Lightning));
    if (byLightning || info.type == BubbleType::BombRadius) {
        BrainBase::onEventDestroy(hitter, info);
    } else {
        bubble->switchType(BubbleType::Simple, color);
    }
}

void BrainIceDouble::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("ice_double_0.png");
}

void BrainIceDouble::onEventDestroy(Bubble* hitter, const BubbleInfo& info) {
    if (info.type == BubbleType::BombRadius) {
        BrainBase::onEventDestroy(hitter, info);
    } else {
        // Lightning has no special case here and takes off one layer. The colour is kept for the
        // next step.
        bubble->switchType(BubbleType::Ice, color);
    }
}
