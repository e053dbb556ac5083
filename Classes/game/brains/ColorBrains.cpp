/*
 * These brains change the colour or kind of bubbles, their own or others', when they are hit or
 * when a neighbour pops. The hit handlers first offer the event to yieldToStrike and stop if it
 * takes it; only then does the special effect run, ending in speakUp if something was done. The
 * destroy handlers run the base step first and then add their own burst or explosion.
 */
#include "game/brains/ColorBrains.h"

#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"

using namespace engine;

namespace {

constexpr std::uint16_t kBarePlain = BubbleFilter::kPlain | BubbleFilter::kColored | BubbleFilter::kNoWeb;

constexpr std::initializer_list<BubbleType> kColorfast{
    BubbleType::Ghost, BubbleType::Shield,   BubbleType::Blot,    BubbleType::Ice,
    BubbleType::Foggy, BubbleType::Electric, BubbleType::Ladybug, BubbleType::Firefly};

// The bubble's own sound takes the place of the miss that follows.
void speakUp(const char* soundFile) {
    running::level().setMissMatchSound(false);
    media::play(soundFile);
}

} // namespace

void BrainBlot::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/crsc_stone.png");
}

void BrainBlot::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst(color);
    // The second sprite is the stone overlay, which would otherwise stay on show over the burst.
    bubble->remSecondSprite();
}

void BrainBlot::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    // Stones are left out because a hit turns the launcher's bubble into one. That stone, shot at
    // a blot, would otherwise become a colourless blot and put yet another stone in the launcher.
    if (yieldToStrike(hitter, info) || !hitter || hitter->isBoosted() || hitter->hasType(BubbleType::Stone)) {
        return;
    }
    if (Bubble* launcher = running::field().getCurrentBubble(); !launcher->isEmpty()) {
        launcher->switchType(BubbleType::Stone, BubbleColor::None);
    }
    hitter->switchType(BubbleType::Blot, hitter->getColor());
    speakUp("Sounds/Blot_Bubble_Hit.mp3");
}

void BrainGerm::onStateDestroy() {
    BrainBase::onStateDestroy();
    explode(BubbleType::Bomb);
}

void BrainGerm::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    if (yieldToStrike(hitter, info)) {
        return;
    }
    // A germ in the top row could never be made to fall.
    if (Bubble* host = running::grid().getRandomBubble(kBarePlain | BubbleFilter::kBelowTopRow, false)) {
        host->switchType(BubbleType::Germ, BubbleColor::None);
        speakUp("Sounds/Germ_Ball_Hit.mp3");
    }
}

void BrainAbsorbing::loadContent(BubbleColor /*newColor*/) {
    loadPicture("bubble/absorbing.png");
    Sprite* left = media::addCentered(bubble->getBaseSprite(), "bubble/absorbing_left.png");
    // The left half starts hidden and fades in while the right one fades out, so the two take
    // turns over a cycle of four seconds.
    left->setOpacity(0);
    left->runAction(media::cycle(act::fadeTo(2, kOpaque), act::fadeTo(2, 0)));
    Sprite* right = media::addCentered(bubble->getBaseSprite(), "bubble/absorbing_right.png");
    right->runAction(media::cycle(act::fadeTo(2, 0), act::fadeTo(2, kOpaque)));
}

void BrainAbsorbing::onStateDestroy() {
    BrainBase::onStateDestroy();
    explode(BubbleType::None);
    raiseEffect();
}

void BrainAbsorbing::onEventNeighbourDestroyed(Bubble* neighbour, const BubbleInfo& info) {
    // Another absorbing bubble does not count, so neighbours of this kind cannot set each other
    // off.
    if (!neighbour || info.type == BubbleType::None || info.type == BubbleType::Absorbing) {
        return;
    }
    BubbleColor absorbed = info.color;
    // A colourless neighbour, such as a stone, has nothing to give. The colour then comes from a
    // random plain bubble without a web, or from the grid's own choice if there is none.
    if (absorbed == BubbleColor::None) {
        const Bubble* model = running::grid().getRandomBubble(kBarePlain, true);
        absorbed = model ? model->getColor() : running::grid().getRandomColor();
    }
    bubble->switchType(BubbleType::Simple, absorbed);
    burst(absorbed);
}

void BrainChaotic::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst();
}

void BrainChaotic::onEventHit(Bubble* hitter, const BubbleInfo& info) {
    // Without colours to deal, the hit changes nothing and makes no special sound.
    if (yieldToStrike(hitter, info) || running::grid().getRandomColors().empty()) {
        return;
    }
    for (Bubble* victim : running::grid().getBubbles(BubbleFilter::kColored | BubbleFilter::kNoWeb, false)) {
        // The shot that caused this keeps its own colour.
        if (victim != hitter && victim->getBrain()->validate(kColorfast)) {
            victim->lagBehind(*bubble);
            victim->switchState(StateId::ChangeColor);
        }
    }
    speakUp("Sounds/Cahotic_Ball_Hit.mp3");
}
