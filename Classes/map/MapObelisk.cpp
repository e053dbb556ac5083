/*
 * Composes an obelisk from frames of a sheet that has to be loaded beforehand. init sets the stone
 * and its number, then chooses: the current level gets a hovering pandora, and any other gets a
 * fire and the keys of its score. Pandora, fire and keys are placed in multiples of the stone's
 * width, so they follow the size of its frame.
 */
#include "map/MapObelisk.h"

#include "backend/records/Score.h"
#include "dialogs/Kit.h"
#include "engine/render/Animation.h"
#include "game/Dice.h"
#include "map/MapLook.h"
#include "state/GState.h"
#include "ui/KXAnimation.h"

#include <fmt/format.h>

using namespace engine;

namespace {

constexpr int kDigitZ = 5;
constexpr int kPandoraFrames = 20;
constexpr int kFireFrames = 5;

// Where none, one, two and three keys stand, in widths of the obelisk.
const std::vector<Vec2> kKeyPlaces[] = {
    {},
    {{0.5f, 1.3f}},
    {{0.7f, 1.3f}, {0.3f, 1.3f}},
    {{0.8f, 1.3f}, {0.5f, 1.5f}, {0.2f, 1.3f}},
};

ActionPtr looping(const char* framePattern, int count, float delay) {
    return act::forever(act::animate(KXAnimation::createWithFrames(framePattern, count, delay, /*loops=*/1)));
}

} // namespace

MapObelisk* MapObelisk::create(std::uint16_t level, const vyr::Score& score, bool current) {
    return engine::create<MapObelisk>(level, score, current);
}

bool MapObelisk::init(std::uint16_t number, const vyr::Score& score, bool current) {
    if (!setFrame("map_obelisk.png")) {
        return false;
    }
    level = number;
    addNumber();
    if (current) {
        addPandora();
    } else {
        addFire();
        addKeys(score.earned);
    }
    return true;
}

// Sets the digits from the last to the first around the centre. For 123 at scale 1.7 the pitch is
// 13.6, so 3 stands at 13.6, 2 at 0 and 1 at -13.6. A fifth digit narrows the pitch to 10.88,
// which keeps the row at much the same length.
void MapObelisk::addNumber() {
    const std::string digits = std::to_string(level);
    const float scale = GState::getInstance()->isIPad() ? 1.3f : 1.7f;
    const float pitch = scale * (digits.size() > 4 ? 6.4f : 8);

    float x = pitch * static_cast<float>(digits.size() - 1) / 2;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, x -= pitch) {
        place(this, kit::frame(fmt::format("map_obelisk_number_{}.png", *digit)), kit::kCenter.moved(x, 0),
              {.z = kDigitZ, .scale = scale});
    }
}

void MapObelisk::addPandora() {
    Sprite* pandora =
        place(this, kit::frame("map_pandora_00.png"), kit::kOrigin, {.tag = kPandoraTag, .scale = 0.7f});
    if (!pandora) {
        return;
    }
    const Vec2 rest = Vec2{0.5f, 1.3f} * getContentSize().width;
    const Vec2 bob = kit::point(0, 5);
    pandora->setPosition(rest);
    pandora->runAction(looping("map_pandora_%02d.png", kPandoraFrames, 0.04f));
    // Runs beside the frame loop. The first leg starts at rest, so it covers half the way of the
    // later ones in the same 2 s.
    pandora->runAction(swaying(act::moveTo(2, rest + bob), act::moveTo(2, rest - bob)));
}

void MapObelisk::addFire() {
    if (Sprite* fire = place(this, kit::frame("map_obelisk_fire_00.png"), kit::kOrigin, {.scale = 1.5f})) {
        fire->setPosition(Vec2{0.5f, 0.95f} * getContentSize().width);
        // Each at its own pace, so that a row of fires does not flicker in step.
        fire->runAction(looping("map_obelisk_fire_%02d.png", kFireFrames, 0.07f + 0.02f * whim::fraction()));
    }
}

void MapObelisk::addKeys(int count) {
    // A count above three shows three keys. Both coordinates are multiplied by the width: on a
    // stone 100 wide, {0.7, 1.3} is 70 across and 130 up.
    for (const Vec2& where : kKeyPlaces[std::min<std::size_t>(count, std::size(kKeyPlaces) - 1)]) {
        if (Sprite* key = place(this, kit::frame("map_small_key.png"), kit::kOrigin, {.scale = 0.5f})) {
            key->setPosition(where * getContentSize().width);
        }
    }
}
