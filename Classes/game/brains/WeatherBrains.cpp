/*
 * Dresses two coloured bubbles with an animated overlay and bursts them. In both, addOverlay()
 * must come before the animation, which runs on the second sprite.
 */
#include "game/brains/WeatherBrains.h"

#include "game/Media.h"
#include "game/bubble/Bubble.h"

using namespace engine;

void BrainElectric::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/electric_0.png");
    bubble->getSecondSprite()->runAction(media::flicker("bubble/electric_%d.png", 9));
}

void BrainElectric::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst(color);
    // The sparks go at once with the bubble.
    bubble->remSecondSprite();
}

void BrainFoggy::loadContent(BubbleColor newColor) {
    loadColored(newColor);
    addOverlay("bubble/fog.png");
    // One full turn in 2.5 seconds, without end.
    bubble->getSecondSprite()->runAction(act::forever(act::rotateBy(2.5f, 360)));
}

void BrainFoggy::onStateDestroy() {
    BrainBase::onStateDestroy();
    burst();
}
