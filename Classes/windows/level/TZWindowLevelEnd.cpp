/*
 * Shows how an attempt ended. On a win the score, the coins and, off the main map, the gifts count
 * up; on a loss a subtitle gives the reason above the picture of a lost life. init copies the play
 * data before building anything, since the keys and the totals come from it. The counters run one
 * after another on a short timer that reschedules itself until all are done. The buttons are
 * enabled when the entrance ends and disabled when the exit starts, and the friends' ranking
 * slides out without holding them back.
 */
#include "windows/level/TZWindowLevelEnd.h"

#include "dialogs/Kit.h"
#include "engine/actions/Actions.h"
#include "state/GState.h"
#include "state/MapIds.h"
#include "state/player/ScoreManager.h"
#include "utils/Logger.h"
#include "windows/level/KeysRow.h"
#include "windows/level/TZWindowLevelFriends.h"
#include "windows/shop/TZWindowBuyLives.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr kit::Ink kWinningsInk{kWhite, {128, 64, 0}};
constexpr kit::Spot kButtonsSpot{0, -260};

constexpr float kCountUpDelay = 0.5f;
constexpr float kTickSeconds = 0.05f;
// About how many ticks each number takes.
constexpr std::uint32_t kScoreTicks = 21;
constexpr std::uint32_t kCoinsTicks = 11;
constexpr std::uint32_t kGiftsTicks = 13;

std::string subtitleOf(ENDWINDOW_MODE mode, const Texts& texts) {
    switch (mode) {
    case ENDWINDOW_MODE::PressExit: return texts["press_exit"];
    case ENDWINDOW_MODE::HitSpirit: return texts["hit_spirit"];
    case ENDWINDOW_MODE::NoBubble: return texts["no_bubble"];
    case ENDWINDOW_MODE::NoKeys: return texts["no_keys"];
    case ENDWINDOW_MODE::Good: return texts["good"];
    case ENDWINDOW_MODE::Final: return texts["final"];
    }
    // Reached only by a value outside the enum, as every listed mode returns above.
    return {};
}

KXLabelTTF* addAmount(Node* plate, float x) {
    const Size fit{0.7f * kit::designSize(plate).width, 47};
    return place(plate, kit::label("0", 42, kWinningsInk, {.fit = fit}), kit::fraction(x, 0.15f),
                 kit::kAbovePlate);
}

} // namespace

TZWindowLevelEnd* TZWindowLevelEnd::create(std::uint16_t level, ENDWINDOW_MODE mode, Callback onClosed) {
    return engine::create<TZWindowLevelEnd>(level, mode, std::move(onClosed));
}

bool TZWindowLevelEnd::init(std::uint16_t levelId, ENDWINDOW_MODE mode, Callback onClosed) {
    mapId = GState::getInstance()->getCurrentMapId();
    level = levelId;
    attempt = *GState::getInstance()->getPlayData();
    const bool won = mode == ENDWINDOW_MODE::Good || mode == ENDWINDOW_MODE::Final;
    const bool passedBefore =
        ScoreManager::getInstance()->getScore(attempt.mapId, attempt.levelId).earned > 0;
    if (won) {
        Logger::info("win level %d, keys: %d", level, attempt.keys);
    }

    const Texts texts = kit::popupTexts("popup_end_level");
    setTag(static_cast<int>(Result::Dismissed));
    initFrame({680, 720}, std::move(onClosed));
    setTitle(fmt::format("{} {}", texts["level"], level));
    add(KeysRow::create(attempt.keys, KeyPictures::ofCurrentMap()), kit::kOrigin, kit::kFront);
    add(won ? makeGoodResultLayer() : makeBadResultLayer(subtitleOf(mode, texts)), {0, -10});
    // Good always offers the next level. Final, like a loss, offers it only if the score manager
    // holds an earned key for this level, so failing a level passed before still lets the player
    // move on.
    addButtons(mode == ENDWINDOW_MODE::Good || passedBefore);
    loadFriends();
    return true;
}

Node* TZWindowLevelEnd::makeGoodResultLayer() {
    Node* layer = kit::group();
    Node* plate =
        place(layer, kit::sprite("Dialogs/BeginEndLevel/end_score_bg.png"), {0, 40}, {.scale = 0.9f});
    KXLabelTTF* score = kit::label("0", 65, kWinningsInk,
                                   {.fit = {0.9f * kit::designSize(plate).width, 60}, .shadowSize = 1.5f});
    addCounter(place(plate, score, kit::fraction(0.5f, 0.385f), kit::kAbovePlate), attempt.score,
               kScoreTicks);
    if (attempt.keys >= KeysRow::kKeyCount) {
        place(plate, kit::sprite("Dialogs/BeginEndLevel/end_score_bg_ribbon.png"), kit::kCenter, kit::kFront);
    }

    if (mapId == kMainMapId) {
        Node* purse = place(layer, kit::sprite("Dialogs/BeginEndLevel/coins_bg.png"), {0, -100});
        addCounter(addAmount(purse, 0.5f), attempt.coins, kCoinsTicks);
    } else {
        Node* purse = place(layer, kit::sprite("Dialogs/BeginEndLevel/coins_gifts_bg.png"), {0, -100});
        addCounter(addAmount(purse, 0.255f), attempt.coins, kCoinsTicks);
        addCounter(addAmount(purse, 0.747f), attempt.gifts, kGiftsTicks);
    }
    runAfter(kCountUpDelay, {this, &TZWindowLevelEnd::updateScoresAndCoins});
    return layer;
}

Node* TZWindowLevelEnd::makeBadResultLayer(const std::string& subtitle) {
    constexpr Size kFrame{580, 65};
    Node* layer = kit::group();
    Node* frame = place(layer, kit::plate("Dialogs/BeginEndLevel/subtitle_frame.png", kFrame), {0, 30});
    place(frame, kit::darkLabel(subtitle, 40, {.fit = {0.9f * kFrame.width, 50}}), kit::kCenter);
    place(layer, kit::sprite("Dialogs/BeginEndLevel/end_lose_life.png"), {0, -80},
          {.z = kit::kFront, .scale = 1.4f});
    return layer;
}

void TZWindowLevelEnd::addCounter(KXLabelTTF* label, std::uint32_t total, std::uint32_t ticks) {
    // Integer division rounds the step down, and the floor of 1 keeps small totals moving. A total
    // of 1000 over 21 ticks gives a step of 47: 21 ticks reach 987 and the 22nd adds the last 13.
    // A total of 5 over 11 ticks would give 0, so it counts by 1 and takes 5 ticks.
    counters.push_back({.label = label, .total = total, .step = std::max(total / ticks, 1u)});
}

void TZWindowLevelEnd::updateScoresAndCoins() {
    // The first unfinished counter gets the whole tick, so the next number waits for it. A total
    // of 0 is never picked: its label keeps the "0" it was made with and does not pop.
    const auto counter =
        std::ranges::find_if(counters, [](const Counter& each) { return each.shown < each.total; });
    if (counter == counters.end()) {
        return;
    }
    // The last step is cut to what remains, so shown lands exactly on total and the equality test
    // below is met once.
    counter->shown += std::min(counter->step, counter->total - counter->shown);
    counter->label->setString(std::to_string(counter->shown));
    if (counter->shown == counter->total) {
        counter->label->runAction(kit::pop());
    }
    runAfter(kTickSeconds, {this, &TZWindowLevelEnd::updateScoresAndCoins});
}

void TZWindowLevelEnd::addButtons(bool offersNext) {
    Node* buttons = add(kit::group(), kButtonsSpot, {.z = kit::kFront, .scale = 1.1f});
    replayButton = kit::button(kit::kReplay, {this, &TZWindowLevelEnd::onClickReplay});
    if (offersNext) {
        nextButton = kit::button(kit::kNextLevel, {this, &TZWindowLevelEnd::onClickNextLevel});
        add(kit::sprite("Dialogs/BeginEndLevel/bottom_frame_2_buttons.png"), kButtonsSpot);
        place(buttons, replayButton, {-90, 0}, kit::kSparkle);
        place(buttons, kit::sparkling(nextButton), {90, 0}, kit::kSparkle);
    } else {
        add(kit::sprite("Dialogs/BeginEndLevel/bottom_frame_1_button.png"), kButtonsSpot);
        place(buttons, kit::sparkling(replayButton), kit::kOrigin, kit::kSparkle);
    }
    setButtonsEnabled(false);
}

void TZWindowLevelEnd::setButtonsEnabled(bool enabled) {
    replayButton->setEnabled(enabled);
    // Null when the next level is not offered.
    if (nextButton) {
        nextButton->setEnabled(enabled);
    }
}

void TZWindowLevelEnd::playOn(Result result) {
    // When lives must be bought first, the window that sells them opens and this one stays without
    // a result, so the player can press again afterwards.
    if (GState::needToBuyLives()) {
        TZWindowBuyLives::create({})->open();
    } else {
        closeWith(result);
    }
}

void TZWindowLevelEnd::loadFriends() {
    // Uses only scores already at hand. None are requested, so without them the window has no
    // ranking.
    if (TZWindowLevelFriends::isOffered(mapId) &&
        !ScoreManager::getInstance()->getHighScore(mapId, level, /*fetchWhenMissing=*/false).empty()) {
        friends = TZWindowLevelFriends::create(mapId, level, "end");
        friends->hideBehind(*this);
    }
}

void TZWindowLevelEnd::showFriends() {
    if (friends->isEmpty()) {
        return onShowFriends();
    }
    // Truncated toward zero to whole units: a ranking 301 wide at scale 1 moves the window by
    // -150, not by -150.5.
    const Vec2 aside{std::trunc(-friends->getContentSize().width / 2 * getScaleX()), 0};
    runAction(act::sequence(act::ease(Ease::SineOut, act::moveBy(0.6f, aside)),
                            act::call(this, &TZWindowLevelEnd::onShowFriends)));
    friends->slideOut(0, 1.5f);
}

void TZWindowLevelEnd::onShowFriends() {
    friends->setEnabled(true);
}

void TZWindowLevelEnd::open() {
    if (getIsOpen()) {
        return;
    }
    // Set before the base class opens the window, which is to appear at once.
    fadeEnabled = false;
    TZDialogWindow::open();
    if (friends) {
        showFriends();
    }
}

void TZWindowLevelEnd::afterTransitionIn(Node* sender) {
    setButtonsEnabled(true);
    TZDialogWindow::afterTransitionIn(sender);
}

// It appeared at once, and leaves by sliding off to the left.
void TZWindowLevelEnd::transitionOut(Node*) {
    // A tap during the half second of the slide must not reach playOn again.
    setButtonsEnabled(false);
    // The slide ends with the window's centre half a screen beyond the left edge, at x = -568 for
    // a width of 1136. The base transition runs only after that, or it would cut the slide short.
    runAction(act::sequence(act::moveTo(0.5f, {-winSize().width / 2, getPositionY()}),
                            act::call(this, &TZWindowLevelEnd::superTransitionOut)));
}
