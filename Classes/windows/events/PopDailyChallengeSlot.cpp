/*
 * Shows the id of the next level on four reels and hands it back as the result when the play
 * button is pressed. For a fresh draw, init locks the button and schedules update, which turns the
 * reels until the last has halted, then stops itself and unlocks the button. An id drawn earlier
 * is shown at rest, with the button ready. The newest cup is celebrated only on a fresh draw, so
 * reopening the window for the same level doesn't repeat it.
 */
#include "windows/events/PopDailyChallengeSlot.h"

#include "engine/render/ClippingNode.h"
#include "state/events/DailyChallenge.h"
#include "windows/events/EventKit.h"
#include "windows/events/SlotReel.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;

namespace {

// Each reel shows between its backing and its frame, through the glass that holds the digits.
constexpr int kReelFrameZ = 4;

} // namespace

PopDailyChallengeSlot* PopDailyChallengeSlot::create(Callback onClosed) {
    return engine::create<PopDailyChallengeSlot>(std::move(onClosed));
}

bool PopDailyChallengeSlot::init(Callback onClosed) {
    DailyChallenge* event = DailyChallenge::getInstance();
    // An id of 0 means that no level is drawn yet. The flag is taken before newLevelId, because
    // the event may report the new id from then on.
    const bool freshDraw = event->getLevelId() == 0;
    levelId = freshDraw ? event->newLevelId() : event->getLevelId();

    const Texts texts = kit::popupTexts("pop_daily_event");
    initFrame({700, 600}, std::move(onClosed));
    add(kit::label(texts["title"], 42, eventkit::kBrownInk, {.fit = {580, 0}}), {0, 210});
    add(kit::label(texts["number"], 42, eventkit::kBrownInk, {.fit = {620, 0}}), {0, -120});
    addReels();
    addCups(freshDraw);
    add(kit::sprite(eventkit::kButtonPlaque), {0, -200});
    playButton = add(kit::button(kit::kGreen, {200, 85}, {texts["button"], 44}, closing(levelId)), {0, -200},
                     eventkit::kButtonZ);

    if (freshDraw) {
        setPlayable(false);
        scheduleUpdate();
    } else {
        std::ranges::for_each(reels, &SlotReel::showTarget);
    }
    return true;
}

void PopDailyChallengeSlot::addReels() {
    Node* masks = kit::group();
    ClippingNode* glass = add(ClippingNode::create(masks), kit::kOrigin, kit::kFront);
    glass->setAlphaThreshold(0.05f);

    // Each reel to the right starts a little faster.
    constexpr float kFirstReelSpeed = 1000;
    // The speeds run from 1000 to 1300. A faster reel takes longer to brake to the speed at which
    // it may halt, which helps to spread out the stops.
    constexpr float kReelSpeedStep = 100;
    // Leading zeros give each reel a digit: id 57 becomes 0057. Four reels can show ids up to
    // 9999.
    const std::string digits = fmt::format("{:04}", levelId);
    for (int column = 0; SlotReel * &reel : reels) {
        const kit::Spot spot{122 * column - 185, 0};
        add(kit::sprite("DailyEvent/bg.png"), spot, {.z = kit::kAbovePlate, .scale = 0.5f});
        add(kit::sprite("DailyEvent/frame.png"), spot, {.z = kReelFrameZ, .scale = 0.5f});
        place(masks, kit::sprite("DailyEvent/mask-2.png"), spot, {.scale = 0.5f});
        reel = place(glass,
                     SlotReel::create(digits[column] - '0',
                                      kFirstReelSpeed + kReelSpeedStep * static_cast<float>(column)),
                     spot);
        ++column;
    }
}

void PopDailyChallengeSlot::addCups(bool freshDraw) {
    constexpr float kScale = 0.35f;
    const std::size_t won = DailyChallenge::getInstance()->getLevelsPassedCount();
    for (std::size_t i = 0; i < DailyChallenge::kLevelsPerDay; ++i) {
        const kit::Spot spot{125 * static_cast<int>(i) - 190, 120};
        add(kit::sprite("DailyEvent/empty_kubok.png"), spot, {.scale = kScale});
        if (i < won) {
            Sprite* cup = add(kit::sprite("DailyEvent/kubok.png"), spot.moved(0, -2),
                              {.z = kit::kAbovePlate, .scale = kScale});
            // With two wins, both cups at index 0 and 1 are filled, but only the one at index 1 is
            // celebrated.
            if (cup && freshDraw && i + 1 == won) {
                celebrate(cup, spot);
            }
        }
    }
}

void PopDailyChallengeSlot::celebrate(Node* cup, const kit::Spot& spot) {
    cup->runAction(act::sequence(act::delay(0.5f), eventkit::swell(*cup, 1.6f)));
    if (Sprite* sparkle = add(eventkit::sparkle(), spot)) {
        // The fades and the pause take 1.8 seconds in all, so the sparkle is gone before its turn
        // of 2 seconds ends.
        sparkle->runAction(act::rotateBy(2, 180));
        sparkle->runAction(
            act::sequence(act::fadeTo(0.4f, 150), act::delay(1), act::fadeTo(0.4f, 0), act::removeSelf()));
    }
}

void PopDailyChallengeSlot::update(float dt) {
    // The reels settle from left to right.
    bool allStopped = true;
    for (SlotReel* reel : reels) {
        reel->spin(dt, allStopped);
        // A plain assignment is enough: a reel can halt only once the one to its left has, so the
        // last flag speaks for all four.
        allStopped = reel->isStopped();
    }
    if (allStopped) {
        unscheduleUpdate();
        setPlayable(true);
    }
}

void PopDailyChallengeSlot::setPlayable(bool playable) {
    playButton->setEnabled(playable);
    playButton->setOpacity(playable ? kOpaque : 100);
}
