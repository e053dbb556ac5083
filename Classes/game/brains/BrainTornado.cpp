/*
 * On a timer tick an idle tornado marks the bubbles in its reach, while an active one shuffles
 * them and falls back to idle. Both paths take their bubbles from getNeighbours, which depends on
 * the shape and the radius. The show runs on puppets hung on the effect sprite, while the real
 * cells trade places in delayed callbacks on the bubble. The delays are therefore tied together:
 * swap, end of gust, end of stage, then the change of shape.
 */
#include "game/brains/BrainTornado.h"

#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/brains/Puppets.h"
#include "game/bubble/Bubble.h"
#include "utils/Params.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr char kShapeKey[] = "br_tornado_type";
constexpr char kRadiusKey[] = "br_tornado_radius";
constexpr char kChangesShapeKey[] = "br_tornado_random";

constexpr int kShapeChangeTag = 56324;
// Seconds after a tick.
constexpr float kSwapTime = 1.3f;
// Must equal the 0.4 + 0.6 + 0.4 seconds that gustSprite spends fading in, waiting and fading out.
constexpr float kGustTime = 1.4f;
constexpr float kStageTime = 1.55f;
// Later than the stage's 1.55 seconds, because the change of shape reloads the pictures and would
// otherwise cut into the show.
constexpr float kShapeChangeTime = 1.6f;

constexpr std::int16_t kWidestWind = 4;
constexpr std::uint8_t kLeftBehindOpacity = 50;

const char* emblemOf(TornadoType shape) {
    switch (shape) {
    case TornadoType::Circle: return "tornado_2.png";
    case TornadoType::Cross: return "tornado_1.png";
    default: return "tornado_3.png";
    }
}

// A sprite that comes and goes within one gust.
Sprite* gustSprite(const char* frameName) {
    Sprite* sprite = media::sprite(frameName);
    sprite->setOpacity(0);
    sprite->runAction(act::sequence(act::fadeTo(0.4f, kOpaque), act::delay(0.6f), act::fadeTo(0.4f, 0)));
    return sprite;
}

} // namespace

void BrainTornado::setTornadType(TornadoType value) {
    // Pictures are reloaded only on a real change, so setting the current shape again costs
    // nothing.
    if (std::exchange(shape, value) != value) {
        loadContent(BubbleColor::None);
    }
}

void BrainTornado::nextTornadoType() {
    switch (shape) {
    case TornadoType::Circle: return setTornadType(TornadoType::Line);
    case TornadoType::Cross: return setTornadType(TornadoType::Circle);
    default: return setTornadType(TornadoType::Cross);
    }
}

Bubbles BrainTornado::getNeighbours() const {
    const GPMatrix& grid = running::grid();
    Bubbles caught;
    switch (shape) {
    case TornadoType::Circle: caught = grid.getNeighboursCircle(bubble, radius); break;
    case TornadoType::Cross: caught = grid.getNeighboursCross(bubble, radius); break;
    case TornadoType::Line: caught = grid.getNeighboursLine(bubble, radius); break;
    }
    // Empty cells go too, so an empty result means that there is nothing to mark or to blow.
    std::erase_if(caught, [](const Bubble* cell) { return cell->isEmpty() || cell->hasSpiderWeb(); });
    return caught;
}

void BrainTornado::loadContent(BubbleColor /*newColor*/) {
    loadPicture("tornado_back.png");
    // An unknown shape becomes a circle, yet shows the line's picture.
    addOverlay(emblemOf(shape));
    if (shape < TornadoType::Circle || shape > TornadoType::Line) {
        shape = TornadoType::Circle;
    }
    bubble->ensureState(StateId::Idle);
}

void BrainTornado::end(BrainBase* /*next*/) {
    // The pending change of shape runs on the bubble but calls into this brain, so it must not
    // outlast the brain's time there.
    bubble->stopActionByTag(kShapeChangeTag);
}

void BrainTornado::save(Params& params) const {
    params.put(kShapeKey, static_cast<std::int16_t>(shape));
    params.put(kRadiusKey, radius);
    params.put(kChangesShapeKey, changesShape);
}

void BrainTornado::load(const Params& params) {
    // Absent keys give a circle of radius 1 that does change its shape, although a newly built
    // brain starts with changesShape off.
    setTornadType(TornadoType{params.get(kShapeKey, static_cast<std::int16_t>(TornadoType::Circle))});
    radius = params.get<std::int16_t>(kRadiusKey, 1);
    changesShape = params.get(kChangesShapeKey, true);
}

void BrainTornado::onEventTimerTick(Bubble* /*other*/, const BubbleInfo& /*info*/) {
    const bool awake = bubble->hasState(StateId::Active);
    if (!awake && !bubble->hasState(StateId::Idle)) {
        return;
    }
    bubble->getBaseSprite()->runAction(act::ease(Ease::SineOut, act::rotateBy(1.5f, 360)));
    const Bubbles caught = getNeighbours();
    if (caught.empty()) {
        // An awake tornado with nothing to move leaves here still active, so its blow waits for a
        // later tick.
        return;
    }
    puppets::raiseStage(*bubble, Bubble::ZORDER_EFFECT, kStageTime);
    if (awake) {
        blow(caught);
    } else {
        mark(caught);
    }
}

void BrainTornado::mark(const Bubbles& caught) {
    for (const Bubble* cell : caught) {
        Sprite* sign = gustSprite("tornado_mark.png");
        sign->setPosition(puppets::placeOf(*cell, *bubble));
        sign->runAction(act::rotateBy(kGustTime, 180));
        bubble->getEffectSprite()->addChild(sign, Bubble::ZORDER_EFFECT);
    }
}

void BrainTornado::blow(Bubbles caught) {
    // Going idle first makes the next tick mark again instead of blowing twice.
    bubble->switchState(StateId::Idle);
    if (changesShape) {
        bubble->runAfter(kShapeChangeTime, {this, &BrainTornado::nextTornadoType})->setTag(kShapeChangeTag);
    }
    media::play("Sounds/Tornado_Ball_Spinning.mp3");
    showWind();

    // The first half pairs off with the second. Of an odd number, the last stays where it is.
    std::ranges::shuffle(caught, dice::generator());
    const int count = static_cast<int>(caught.size());
    const int half = count / 2;
    for (int i = 0; i < count; ++i) {
        // With five bubbles half is 2: places 0 and 2 aim at each other, as do 1 and 3, while 4
        // fails the test and aims at itself. The loop below swaps the same pairs, so puppets and
        // real bubbles end up alike.
        const int partner = i >= 2 * half ? i : (i + half) % (2 * half);
        showSwirl(*caught[i], *caught[partner], i);
    }
    for (int i = 0; i < half; ++i) {
        bubble->runAfter(kSwapTime, [a = caught[i], b = caught[i + half]] {
            // Either bubble may have gone in the 1.3 seconds since the pairs were drawn, and then
            // the pair is left alone.
            if (!a->isEmpty() && !b->isEmpty()) {
                running::grid().swapBubbles(a, b);
            }
        });
    }
}

void BrainTornado::showWind() {
    Sprite* wind = gustSprite("tornado_wind.png");
    // The picture stops growing at radius 4, though the reach does not: radius 6 still draws a
    // wind 8 bubbles wide.
    const auto diameter = static_cast<float>(2 * std::min(radius, kWidestWind) * Bubble::WIDTH);
    wind->setScale(diameter / std::max(wind->getContentSize().width, 1.0f));
    wind->setFlipX(true);
    wind->setPosition(puppets::placeOf(*bubble, *bubble));
    wind->runAction(act::ease(Ease::SineIn, act::rotateBy(kGustTime, 360)));
    bubble->getEffectSprite()->addChild(wind);
}

// The puppet is drawn in and thrown out along straight lines, on an arm that spins: together, a spiral.
void BrainTornado::showSwirl(const Bubble& caught, const Bubble& partner, int place) {
    // The lag shortens each move and is paid back as a delay, so near and far puppets all take 0.7
    // seconds in and 0.7 out.
    const float lag = glm::distance(caught.getPosition(), bubble->getPosition()) * 0.000005f;
    const float way = 0.7f - lag;

    Sprite* puppet = puppets::standIn(caught, kLeftBehindOpacity, kGustTime);
    puppet->setPosition(puppets::placeOf(caught, *bubble));
    const auto drawIn = act::ease(Ease::SineOut, act::moveTo(way, {0, 0}));
    const auto throwOut =
        act::ease(Ease::SineIn, act::moveTo(way - 0.05f, puppets::placeOf(partner, *bubble)));
    puppet->runAction(act::sequence(act::spawn(drawIn, act::scaleTo(way, 0.8f - lag)), act::delay(lag),
                                    act::spawn(throwOut, act::scaleTo(way, 1)), act::delay(lag)));

    Sprite* arm = media::addCentered(bubble->getEffectSprite(), "empty.png");
    arm->addChild(puppet);
    // Later places wind up 5 degrees less each, which spreads the spirals: with no lag, place 0
    // turns 430 degrees and place 4 turns 410.
    const float windUp = way * 100 + 360 - 5 * static_cast<float>(place);
    // The angle is reset at 0.7 seconds, when the puppet sits at the arm's centre and the jump
    // does not move it. The outward spin is one whole turn, so the arm ends upright and the puppet
    // lands on its partner's place.
    arm->runAction(act::sequence(act::ease(Ease::SineIn, act::rotateBy(0.7f, windUp)), act::rotateTo(0, 0),
                                 act::ease(Ease::SineOut, act::rotateBy(way, 360)), act::delay(lag)));
}
