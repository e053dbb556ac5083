/*
 * Builds the nodes and the action for lasting effects on the field: electric arcs, a floor band,
 * fog and the pulse of a timer's number. The nodes get their endless animations while they are
 * built, so nothing here updates them afterwards. Both floors share one helper for scale, place
 * and frame loop, while each cloud draws its own random timing.
 */
#include "game/field/FieldEffects.h"

#include "engine/scene/Director.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/field/GPConfig.h"
#include "ui/KXSpriteBatchNode.h"
#include "utils/TZDataReader.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr float kFloorHeight = 130;
constexpr float kArcHeight = 180;

Sprite* addFloorBand(Node* parent, const std::string& name, int frameCount, Vec2 position) {
    Sprite* band = media::sprite(name + "_00.png");
    band->setScale(2);
    band->setPosition(position);
    band->runAction(media::loop(name + "_%02d.png", frameCount, 0.07f));
    parent->addChild(band);
    return band;
}

Sprite* addArc(Node* parent, float from, float to) {
    constexpr float kMiddle = GPConfig::FIELD_WIDTH / 2;
    Sprite* arc = addFloorBand(parent, "bottom_electro", 7, {kMiddle, from});
    arc->runAction(media::cycle(act::moveTo(2, {kMiddle, to}), act::moveTo(2, {kMiddle, from})));
    return arc;
}

Sprite* cloud(int shape, float width) {
    Sprite* sprite = media::sprite(fmt::format("top_clouds_0{}.png", shape));
    // The lower bound keeps a picture without width from causing a division by zero.
    sprite->setScaleX(width / std::max(sprite->getContentSize().width, 1.0f));
    sprite->setScaleY(1.5f);
    sprite->setOpacity(0);
    sprite->runAction(act::fadeTo(whim::fraction(), 210));

    // One random number sets both pace and direction: 0.2 sways right first and takes 4.2 seconds
    // each way, 0.7 sways left first and takes 4.7.
    const float whim = whim::fraction();
    const float side = whim < 0.5f ? 1 : -1;
    const auto sway = [whim](float way) { return act::jumpBy(whim + 4, {10 * way, 0}, 4 * way, 1); };
    sprite->runAction(media::cycle(sway(side), sway(-side)));
    return sprite;
}

} // namespace

Node* FieldEffects::electricFloor() {
    Node* arcs = Node::create();
    // The arcs start at opposite ends and take 2 seconds each way, so they meet at a height of 155
    // after one second.
    addArc(arcs, kArcHeight, kFloorHeight);
    addArc(arcs, kFloorHeight, kArcHeight)->setFlipX(true);
    return arcs;
}

Node* FieldEffects::superFloor() {
    Node* halves = Node::create();
    addFloorBand(halves, "superfloor", 10, {GPConfig::FIELD_WIDTH, kFloorHeight})
        ->setAnchorPoint(anchor::kRight);
    addFloorBand(halves, "superfloor", 10, {0, kFloorHeight})->setAnchorPoint(anchor::kLeft);
    return halves;
}

Node* FieldEffects::fog(float height, float fieldWidth) {
    // With a field 660 wide each cloud is 297 wide, so a row reaches from -28.5 to 678.5 before it
    // sways.
    constexpr std::array<float, 3> kColumns{120, 320, 530};
    Node* clouds = TZDataReader::sharedDataReader()->getSpriteBatchNodeForParameter("game_girl_plist",
                                                                                    "game_girl_image", 10);
    for (const float rise : {35.0f, 0.0f, -35.0f}) {
        for (int shape = 0; shape < std::ssize(kColumns); ++shape) {
            Sprite* sprite = cloud(shape, fieldWidth * 0.45f);
            sprite->setPosition({kColumns[shape], height + rise});
            clouds->addChild(sprite);
        }
    }
    return clouds;
}

ActionPtr FieldEffects::timerBeat() {
    const float full = contentScale();
    // The near-instant first step sets the size, so a repeated beat doesn't depend on the size
    // that the last one ended with.
    return act::sequence(
        act::scaleTo(0.001f, 2.5f * full), act::spawn(act::fadeTo(0.2f, kOpaque), act::scaleTo(0.2f, full)),
        act::scaleTo(0.6f, 1.2f * full), act::spawn(act::fadeTo(0.2f, 0), act::scaleTo(0.2f, 2.5f * full)));
}
