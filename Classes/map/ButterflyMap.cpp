#include "map/ButterflyMap.h"

#include "map/ButterflyObelisk.h"
#include "state/GState.h"
#include "state/events/ButterflyChallenge.h"
#include "utils/LevelManager.h"
#include "utils/Preloader.h"
#include "windows/events/PopButterflyBegin.h"
#include "windows/shop/TZWindowBuyLives.h"

using namespace engine;

namespace {

constexpr char kPicture[] = "maps/butterfly/map.jpg";

// The picture's path runs through these.
constexpr std::array<kit::Spot, ButterflyChallenge::kStageCount> kMarkers{
    {{-178, -192}, {-30, -197}, {77, -128}, {60, -30}, {175, 10}}};

} // namespace

bool ButterflyMap::init() {
    const ButterflyChallenge* event = ButterflyChallenge::getInstance();
    if (!LevelManager::getInstance()->tryLoadLevels(event->getMapId(), event->getPath() + "/levels.xml",
                                                    ButterflyChallenge::kStageCount)) {
        return false;
    }
    initScreen({});
    container = place(this, kit::group(), kit::kOrigin, kit::kAbovePlate);
    extendSideways(place(container, kit::sprite(kPicture)), kPicture);
    addTitleBar();
    addMarkers();
    return true;
}

void ButterflyMap::addTitleBar() {
    const Vec2 corner = screen().at(-0.5f, 0.5f);
    Sprite* plate = place(container, kit::sprite(kTitlePlate), {0, corner.y - 50}, {.scale = kTitleScale});
    place(plate, makeTitle(ButterflyChallenge::getInstance()->getName()), kit::kCenter);

    const kit::Caption caption{kit::windowTexts("shop")["button_back"], 36, kit::kDark};
    place(container, claim(kit::button(kit::kBack, kit::kOwnSize, caption, {this, &ButterflyMap::close})),
          kit::Spot{corner}.moved(75, -58), {.scale = kTitleScale, .anchor = anchor::kLeft});
}

// The next stage is lit like the stages won and told apart by its glow alone. Once the time is up, the
// stages won stay lit, and every other one shows as not reached; none glows or answers.
void ButterflyMap::addMarkers() {
    const ButterflyChallenge* event = ButterflyChallenge::getInstance();
    const std::uint16_t won = event->getLevelId();
    const bool open = event->isPlayable() && won < kMarkers.size();
    const std::uint16_t lit = open ? won + 1 : won;
    markers = place(container, kit::group(), kit::kOrigin);
    for (std::uint16_t i = 0; i < ButterflyChallenge::kStageCount; ++i) {
        place(markers, ButterflyObelisk::create(i < lit ? i + 1 : 0, open && i == won), kMarkers[i]);
    }
    if (open) {
        KXButton* next = kit::hitArea({80, 80}, {this, &ButterflyMap::onTouchObelisk});
        next->dragGuard = true;
        place(markers, next, kMarkers[won], {.z = kit::kFront, .tag = won + 1});
    }
}

void ButterflyMap::redrawMarkers() {
    markers->removeFromParent();
    addMarkers();
}

// Unlike the menus' buttons, the back button and the marker make no click.
void ButterflyMap::onTouchObelisk() {
    if (!ButterflyChallenge::getInstance()->isPlayable()) {
        // The time ran out while the map was shown. The marker is rebuilt once its tap is over.
        runAfter(0, {this, &ButterflyMap::redrawMarkers});
        return;
    }
    if (GState::needToBuyLives()) {
        TZWindowBuyLives::create()->open();
        return;
    }
    const std::uint16_t mapId = ButterflyChallenge::getInstance()->getMapId();
    const std::uint16_t stage = ButterflyChallenge::getInstance()->getLevelId() + 1;
    PopButterflyBegin* window = PopButterflyBegin::create(mapId, stage);
    window->tagCallback = [mapId, stage](int result) {
        if (result == static_cast<int>(PopButterflyBegin::Result::Play)) {
            Preloader::create()->loadGame(mapId, stage);
        }
    };
    window->open();
}
