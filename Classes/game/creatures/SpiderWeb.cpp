/*
 * Draws one piece of web and, if there is one, a spider put together from jointed legs and a body.
 * Removing, recolouring and restoring a spider all go through setSpider(), which keeps type,
 * colour and node in step. Movement runs on two levels: the legs stretch by actions on their own
 * sprites, while turning, fidgeting and wobbling act on the node that holds them.
 */
#include "game/creatures/SpiderWeb.h"

#include "game/Dice.h"
#include "game/Media.h"
#include "game/bubble/Bubble.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr char kFemur[] = "spider/femur.png";
constexpr char kTarsus[] = "spider/tarsus.png";
constexpr char kPatella[] = "spider/patella.png";
constexpr char kMetatarsus[] = "spider/metatarsus.png";
constexpr char kTibia[] = "spider/tibia.png";

// Rotations are relative to the previous segment, since each segment is a child of the one before:
// 60, -40 and -30 in the first leg point its parts at 60, 20 and -10 degrees.
struct Segment {
    const char* frameName;
    float rotation;
    // Degrees that it bends by in a stretch.
    float swing;
    // How far up the previous segment it is jointed.
    float joint = 0;
};

struct Leg {
    // Seconds between stretches, on top of the spider's own.
    float rest;
    std::vector<Segment> segments;
};

// clang-format off
const std::array<Leg, 8> kLegs{{
    {0,  {{kFemur, 60, 30},     {kFemur, -40, -60, 0.85f},     {kTarsus, -30, 80, 0.9f}}},
    {5,  {{kTarsus, 70, 30},    {kTarsus, 20, -60, 0.9f},      {kPatella, 30, 50, 0.95f}}},
    {8,  {{kPatella, 110, 30},  {kPatella, -40, -60, 0.9f},    {kMetatarsus, 50, 50, 0.95f},
                                                               {kPatella, 50, 50, 0.95f}}},
    {3,  {{kTibia, 130, -30},   {kMetatarsus, 30, 40, 0.95f}}},
    {5,  {{kFemur, -60, -30},   {kFemur, 30, 60, 0.9f},        {kTarsus, 30, -80, 0.9f}}},
    {10, {{kTarsus, -70, -30},  {kTarsus, -20, 60, 0.9f},      {kPatella, -30, -50, 0.9f}}},
    {8,  {{kPatella, 250, -30}, {kPatella, 40, 60, 0.9f},      {kMetatarsus, -50, -50, 0.9f},
                                                               {kPatella, -50, -50, 0.9f}}},
    {13, {{kTibia, 230, 30},    {kMetatarsus, -30, -40, 0.9f}}},
}};
// clang-format on

constexpr Vec2 kHip{0, -2.6f};
constexpr std::array<Vec2, 6> kFidgetSkews{{{3, 0}, {0, 3}, {3, 0}, {3, 1}, {0, 3}, {3, 0}}};

void addLeg(Node* spider, const Leg& leg, float spiderRest) {
    Node* previous = nullptr;
    for (const Segment& segment : leg.segments) {
        Sprite* sprite = media::sprite(segment.frameName);
        sprite->setAnchorPoint(previous ? anchor::kBottomLeft : anchor::kBottom);
        sprite->setPosition(previous ? previous->getContentSize().at(0, segment.joint) : kHip);
        sprite->setRotation(segment.rotation);
        // Bending out and back by the same angle lets the cycle repeat without drift. All segments
        // of a leg wait equally long, and so stretch together.
        sprite->runAction(media::cycle(act::delay(spiderRest + leg.rest), act::rotateBy(0.7f, segment.swing),
                                       act::rotateBy(1, -segment.swing)));
        (previous ? previous : spider)->addChild(sprite);
        previous = sprite;
    }
}

ActionPtr fidgeting() {
    const auto smoothly = [](ActionPtr action) { return act::ease(Ease::SineInOut, std::move(action)); };
    std::vector<ActionPtr> steps;
    for (const Vec2& skew : kFidgetSkews) {
        // The random values are drawn once, while the sequence is built, so a spider repeats the
        // same six steps. The lean is undone after each step, but the turn is not.
        steps.push_back(act::delay(4 * whim::fraction() + 0.5f));
        const float angle = whim::around(10);
        const ActionPtr turn = smoothly(act::rotateBy(0.8f * whim::fraction(), angle));
        steps.push_back(act::spawn(turn, smoothly(act::skewTo(0.5f * whim::fraction(), skew.x, skew.y))));
        steps.push_back(smoothly(act::skewTo(0.5f * whim::fraction(), 0, 0)));
    }
    return act::forever(act::sequence(std::move(steps)));
}

} // namespace

SpiderWeb* SpiderWeb::create(std::int16_t webId) {
    return engine::create<SpiderWeb>(webId);
}

SpiderWeb* SpiderWeb::create(const SpiderWebContext& context) {
    SpiderWeb* web = create(context.webId);
    web->setSpider(context.spiderType, context.spiderColor);
    web->setCounter(context.counter);
    return web;
}

bool SpiderWeb::init(std::int16_t id) {
    setFrame("empty.png");
    webId = id;
    webSprite = createSprite("spider/web_0.png", Bubble::ZORDER_WEB);
    webSprite->setOpacity(240);
    return true;
}

void SpiderWeb::save(SpiderWebContext& context) const {
    // The false says that there is a web here, even when no spider sits on it.
    context = {webId, counter, spiderType, spiderColor, false};
}

void SpiderWeb::setSpider(SpiderType type, BubbleColor color) {
    // The new spider starts at the old one's angle and turns on from there, instead of jumping.
    const float earlierRotation = spiderNode ? spiderNode->getRotation() : 0;
    removeChild(std::exchange(spiderNode, nullptr));

    // Half a spider counts as none, and both fields are cleared: after
    // updateColor(BubbleColor::None) the type is gone too, so a later colour alone doesn't bring
    // the spider back.
    const bool present = type != SpiderType::None && color != BubbleColor::None;
    spiderType = present ? type : SpiderType::None;
    spiderColor = present ? color : BubbleColor::None;
    if (present) {
        spiderNode = createSpider(type, color);
        spiderNode->setRotation(earlierRotation);
        setSpiderRotation(whim::around(360));
    }
}

void SpiderWeb::setSpiderRotation(float angle) {
    if (!spiderNode) {
        return;
    }
    // This ends the earlier turn and fidget, and perhaps a wobble halfway through, so the skew has
    // to be reset by hand. The legs keep stretching, as their actions run on their own sprites.
    spiderNode->stopAllActions();
    spiderNode->setSkew({0, 0});
    // Half a turn takes 0.36 seconds. The fidget first pauses for at least 0.5 seconds, which
    // covers turns of up to 250 degrees.
    const float turnTime = std::abs(spiderNode->getRotation() - angle) * 0.002f;
    spiderNode->runAction(act::ease(Ease::ExponentialInOut, act::rotateTo(turnTime, angle)));
    spiderNode->runAction(fidgeting());
}

void SpiderWeb::showEffect(float delay) {
    if (!spiderNode) {
        return;
    }
    const float x = whim::around(7);
    const float y = whim::around(12);
    // The four skews add up to zero, so the wobble itself leaves no lasting lean.
    spiderNode->runAction(act::sequence(delay > 0 ? act::delay(delay) : nullptr, act::skewBy(0.2f, x, -y),
                                        act::skewBy(0.2f, -x, y), act::skewBy(0.1f, x / 2, -y / 2),
                                        act::skewBy(0.1f, -x / 2, y / 2)));
}

void SpiderWeb::shoot() {
    // Starting from 5, five shots show 5 down to 1 and leave 0; the sixth shows nothing and sets 5
    // again.
    if (counter == 0) {
        counter = kFullCounter;
        return;
    }
    Sprite* number = createSprite(fmt::format("number/{}.png", counter), Bubble::ZORDER_SPIDER);
    number->setScale(0.5f);
    number->runAction(act::sequence(act::scaleTo(0.4f, 1),
                                    act::spawn(act::fadeTo(0.4f, 0), act::scaleTo(0.4f, 1.5f)),
                                    act::removeSelf()));
    --counter;
}

Sprite* SpiderWeb::createSprite(const std::string& frameName, int z) {
    return media::addCentered(this, frameName, z);
}

Node* SpiderWeb::createSpider(SpiderType type, BubbleColor color) {
    Sprite* spider = createSprite("empty.png", Bubble::ZORDER_SPIDER);
    const float rest = 2 * whim::fraction();
    for (const Leg& leg : kLegs) {
        addLeg(spider, leg, rest);
    }
    // The body is added after the legs, and so is drawn over them. If toBubbleColor() gives None,
    // the spider has legs only.
    if (toBubbleColor(static_cast<int>(color)) != BubbleColor::None) {
        Sprite* body = media::sprite(fmt::format("spider/body_{}_{}.png", bubbleColorName(color),
                                                 type == SpiderType::Little ? "little" : "generator"));
        body->setPosition(body->getContentSize().at(0, 0.1f));
        body->setFlipY(true);
        spider->addChild(body);
    }
    return spider;
}
