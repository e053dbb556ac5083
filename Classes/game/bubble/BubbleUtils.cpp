/*
 * Maps a bubble's kind, colour, booster and multiplier to frame names and to ready-made
 * animations. The functions keep no state: each call picks a picture or a pattern and leaves the
 * building of the animation to the media helpers. An input without a picture gives an empty string
 * or null, so a caller has to test the answer before it uses it.
 */
#include "game/bubble/BubbleUtils.h"

#include "game/Media.h"
#include "game/bubble/Bubble.h"

using namespace engine;

namespace {

bool isRealColor(BubbleColor color) {
    // Zero and numbers outside 1 to 5 both come back as None, so one comparison rejects them all.
    return toBubbleColor(static_cast<int>(color)) != BubbleColor::None;
}

} // namespace

BubbleType BubbleUtils::getTypeByColor(BubbleColor color, BubbleType fallback) {
    // Blue is 1 and becomes the character '1', a value that BubbleType can hold although it has no
    // name for it.
    return isRealColor(color) ? static_cast<BubbleType>('0' + static_cast<int>(color)) : fallback;
}

BubbleColor BubbleUtils::getColorByType(BubbleType type, BubbleColor fallback) {
    // The digit's distance from '0' is the colour's number: '3' gives 3, Violet. Other kinds fall
    // outside the range, as Simple ('/') gives -1 and Stone ('6') gives 6, and get the fallback.
    const BubbleColor color = toBubbleColor(static_cast<int>(type) - '0');
    return color == BubbleColor::None ? fallback : color;
}

std::string BubbleUtils::getBubbleBuster(BusterType buster) {
    switch (buster) {
    case BusterType::Bomb: return "buster/explosion.png";
    case BusterType::Lightning: return "buster/lightning.png";
    case BusterType::FireBall: return "buster/fire_ball.png";
    case BusterType::SpectrumBall: return "buster/spectrum.png";
    case BusterType::StopTimer: return "buster/stop_timer.png";
    case BusterType::PandoraProtection: return "buster/super_protection.png";
    default: return {};
    }
}

std::string BubbleUtils::getBubbleMultiplier(Multiplier multiplier) {
    switch (multiplier) {
    case 2: return "multiplyer_2.png";
    case 3: return "multiplyer_3.png";
    case 4: return "multiplyer_4.png";
    default: return {};
    }
}

ActionPtr BubbleUtils::getBubbleExplosion(BubbleType type, BubbleColor color, float frameDelay,
                                          bool restoreOriginalFrame, int loops) {
    const auto explosion = [&](const std::string& pattern, int count) {
        return act::tagged(Bubble::kExplosionTag,
                           media::frames(pattern, count, frameDelay, restoreOriginalFrame, loops));
    };
    switch (type) {
    case BubbleType::BombRow: return explosion("effects/exp_line_%02d.png", 6);
    case BubbleType::Bomb: return explosion("effects/exp_bomb_%02d.png", 9);
    case BubbleType::Simple:
        // The colour's word is joined in first and "%02d" stays for the frame number. Without this
        // test, None would ask for frames named "exp_none_".
        return isRealColor(color) ? explosion("effects/exp_" + bubbleColorName(color) + "_%02d.png", 10)
                                  : nullptr;
    default: return explosion("effects/exp_default_%02d.png", 10);
    }
}

ActionPtr BubbleUtils::getBusterEffect(BusterType buster, float frameDelay, bool restoreOriginalFrame,
                                       int loops) {
    if (buster != BusterType::FireBall) {
        return nullptr;
    }
    return media::frames("fire_%02d.png", 6, frameDelay, restoreOriginalFrame, loops);
}

ActionPtr BubbleUtils::getMultiplierEffect(Multiplier multiplier, float frameDelay, bool restoreOriginalFrame,
                                           int loops) {
    const auto aura = [&](const char* pattern) {
        return media::frames(pattern, 5, frameDelay, restoreOriginalFrame, loops);
    };
    switch (multiplier) {
    case 2: return aura("blue_%02d.png");
    case 3: return aura("red_%02d.png");
    case 4: return aura("green_%02d.png");
    default: return nullptr;
    }
}

Sprite* BubbleUtils::getChostBlick() {
    Sprite* glint = media::sprite("bubble/ghost_blick.png");
    glint->setBlendFunc(blend::kOneOne);
    glint->setFlipY(true);
    // Starts invisible, so that nothing shows during the first delay of the fade below.
    glint->setOpacity(0);
    glint->runAction(act::forever(act::rotateBy(2, -180)));
    // One pass takes 0.6 + 1.2 + 1.2 + 1 = 4 seconds, in which the separate rotation makes two
    // half turns.
    glint->runAction(media::cycle(act::delay(0.6f), act::ease(Ease::SineIn, act::fadeTo(1.2f, kOpaque)),
                                  act::ease(Ease::SineIn, act::fadeTo(1.2f, 0)), act::delay(1)));
    return glint;
}
