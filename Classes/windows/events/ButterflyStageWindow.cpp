/*
 * Lays out what the windows around a butterfly stage share. A derived window calls initStage
 * first, which builds the frame, title and row, and then adds its own message and button on top.
 */
#include "windows/events/ButterflyStageWindow.h"

#include "state/events/ButterflyChallenge.h"
#include "utils/UIUtils.h"
#include "windows/events/EventKit.h"

#include <fmt/format.h>

using namespace engine;

namespace {

// One spot for each stage, in order from left to right, forming an arch with the ends lowest.
constexpr std::array<kit::Spot, ButterflyChallenge::kStageCount> kObelisks{
    {{-240, 145}, {-120, 235}, {0, 165}, {120, 235}, {240, 145}}};

} // namespace

void ButterflyStageWindow::initStage(std::uint16_t map, std::uint16_t number, const Texts& texts, Mark mark) {
    // Both are stored before the row is built, because addStageRow compares each number with the
    // stage.
    mapId = map;
    stage = number;
    initFrame(eventkit::kFrame);
    setTitle(fmt::format("{} {}", texts["title"], stage));
    addStageRow(texts["level"], mark);
}

void ButterflyStageWindow::addStageRow(const std::string& stageWord, Mark mark) {
    const char* const own = mark == Mark::Lost ? "_lose" : "_active";
    for (short number = 1; const kit::Spot& spot : kObelisks) {
        // In stage 3, obelisks 1 and 2 get the plain picture, 3 the active or lost one, and 4 and
        // 5 the inactive one.
        const char* const look = number < stage ? "" : number == stage ? own : "_inactive";
        add(kit::sprite(fmt::format("popup/butterfly/obelisk{}.png", look)), spot);
        Sprite* plate = add(kit::sprite(fmt::format("popup/butterfly/obelisk_info{}.png", look)),
                            spot.moved(0, -65), kit::kAbovePlate);
        // The count moves on here, so the look has to be chosen above this line.
        const std::string name = fmt::format("{} {}", stageWord, UIUtils::getRoman(number++));
        place(plate, kit::lightLabel(name, 24, {.fit = kit::designSize(plate) * 0.86f}), kit::kCenter);
    }
}

void ButterflyStageWindow::addMessage(const std::string& text) {
    Sprite* frame = add(kit::sprite("Dialogs/BeginEndLevel/target_frame.png"), {0, 35});
    place(frame, kit::lightLabel(text, 36, {.fit = kit::designSize(frame) * 0.88f}), kit::kCenter);
}

// The plaque stays in the middle; x shifts only the button.
void ButterflyStageWindow::addButton(kit::Skin skin, float x, Callback onClick) {
    add(kit::sprite(eventkit::kButtonPlaque), {0, -260});
    add(kit::sparkling(kit::button(skin, std::move(onClick))), {x, -260},
        {.z = kit::kFront, .scale = 1.1f, .anchor = anchor::kBottomLeft});
}
