/*
 * Carries out the rules of one level attempt. A shot lowers the count, moves the queued colour
 * into the launcher and queues another; a miss resets the combo and, unless a booster protects it,
 * the multiplier. Points go through addLevelScore, which also hands out the keys. At the end a
 * chain of timed steps turns spare shots and the multiplier into points and closes with
 * showMessage. The launcher and the multimeter are reached through the field, so it is built
 * before anything else. Both level and bottomPanel must be set before points or shots change.
 */
#include "game/GPCore.h"

#include "com/gcenter/Achivements.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "game/Dice.h"
#include "game/LevelEffects.h"
#include "game/Media.h"
#include "game/bubble/Bubble.h"
#include "game/field/GPField.h"
#include "game/hud/GPBottomPanel.h"
#include "game/hud/GPLeftPanel.h"
#include "game/hud/GPMultimeter.h"
#include "game/hud/GPProgressBar.h"
#include "game/hud/GPRightPanel.h"
#include "game/tutorial/GPTutorial.h"
#include "state/GState.h"
#include "state/shop/BusterManager.h"
#include "utils/LevelData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

GPCore* instance = nullptr;

// In the level's layer: the left panel, the field, then the right panel over both.
constexpr int kFieldZ = 1;
constexpr int kRightPanelZ = 100;

constexpr int kKeyCount = 3;
constexpr int kPointsPerBubble = 30;
constexpr int kComboStep = 15;
constexpr int kPointsPerSpareShot = 45;
constexpr int kPointsPerMultiplierStep = 1000;
// The last of a level's coin amounts is not a key's: it measures the coin rewards.
constexpr int kRewardCoinsIndex = 3;

constexpr int kNoteCount = 10;
constexpr int kNoteTag = 876577;
constexpr float kShortestNote = 0.05f;

// Reads one parameter off the front of the text: a number, or the code of any other character.
std::int16_t takeParameter(std::string_view& text) {
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    auto value = static_cast<std::int16_t>(digits == 0 ? static_cast<signed char>(text.front()) : 0);
    for (const char digit : text.substr(0, digits)) {
        value = static_cast<std::int16_t>(value * 10 + (digit - '0'));
    }
    text.remove_prefix(std::max<std::size_t>(digits, 1));
    return value;
}

} // namespace

// A cell is one character, or a bracketed group of a character and its parameters. "a(b:12:3)c"
// gives three cells: a, b with 12 and 3, and c.
std::vector<CellData> GPCore::parseBody(std::string_view text) {
    const auto skip = [&text](char expected) {
        const bool found = text.starts_with(expected);
        text.remove_prefix(found ? 1 : 0);
        return found;
    };

    std::vector<CellData> cells;
    while (!text.empty()) {
        bool open = skip('(');
        if (text.empty()) {
            break;
        }
        CellData cell{.code = static_cast<signed char>(text.front())};
        text.remove_prefix(1);
        while (open && !text.empty()) {
            if (skip(')')) {
                open = false;
            } else if (!skip(':') || (!text.empty() && !text.starts_with(')'))) {
                // The colon before a parameter is optional, and one right before the closing
                // bracket adds nothing. Only one colon is skipped at a time, so in "::3" the
                // second is read as a parameter of its own, 58, followed by 3.
                cell.parameters.push_back(takeParameter(text));
            }
        }
        if (!open) {
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

GPCore* GPCore::getInstance() {
    return instance;
}

GPCore::GPCore() {
    instance = this;
    BusterManager::sigActivate.connect(sigc::mem_fun(*this, &GPCore::onActivateBuster));
    BusterManager::sigApply.connect(sigc::mem_fun(*this, &GPCore::onApplyBuster));
}

GPCore::~GPCore() {
    // If a newer attempt was constructed before this one is destroyed, the pointer already belongs
    // to it and must stay.
    if (instance == this) {
        instance = nullptr;
    }
}

bool GPCore::init() {
    for (const char* sheet : {"game/field.plist", "game/items.plist", "game/effects.plist"}) {
        SpriteFrameCache::getInstance().addSheet(sheet);
    }
    // The order matters: the side panels are measured from the field's position and scale and from
    // this layer's scale, all set by addField.
    addField();
    addSidePanels();
    return true;
}

// The field is as high as the window. The whole layer then grows or shrinks to leave the panels their share
// of the width, and keeps its top edge in place.
void GPCore::addField() {
    const Size window = winSize();
    field = GPField::create();
    field->setScale(window.height / field->getContentSize().height);
    const float fieldWidth = GPConfig::FIELD_WIDTH * field->getScale();
    field->setPositionX((window.width - fieldWidth) / 2);
    addChild(field, kFieldZ);

    // The field may take 73% of the window's width. In a window 1000 wide, a field of 800 gives
    // 0.9125, while one of 600 would give 1.217 and is held at 1.15.
    setScale(std::min(1.15f, window.width * 0.73f / fieldWidth));
    setPositionY(window.height * (1 - getScale()) / 2);
}

void GPCore::addSidePanels() {
    const float top = winSize().height;
    const float panelScale = top / (1100 / contentScale()) * 0.68f;
    const float bottomBar = top / (GState::getInstance()->isIPad() ? 5 : 4.5f);
    // Both the panel's scale and the layer's will act on this height, so it is divided by both. On
    // screen the panel is then as high as the window less the bottom bar.
    const Size size{200 / contentScale(), (top - bottomBar) / (panelScale * getScale())};
    const Vec2 margin = Vec2{20, 10} * contentScale();

    leftPanel = GPLeftPanel::create(size);
    leftPanel->setAnchorPoint(anchor::kTopRight);
    leftPanel->setScale(panelScale);
    leftPanel->setPosition(Vec2{field->getPositionX() - 20, top} - margin);
    addChild(leftPanel);
    // A narrow screen would cut off the goal box, which is a little wider than its panel.
    const Rect column = leftPanel->getWorldRect();
    // The overhang is measured on screen, but the position is in the layer's units, hence the
    // division. A column 200 wide that starts at 4 lacks 14 - 4 = 10, which is 12.5 units at a
    // layer scale of 0.8.
    if (const float overhang = column.size.width * 0.07f - column.minX(); overhang > 0) {
        leftPanel->setPositionX(leftPanel->getPositionX() + overhang / getScale());
    }

    const float rightEdge = field->getPositionX() + (GPConfig::FIELD_WIDTH + 10) * field->getScale();
    rightPanel = GPRightPanel::create(size);
    rightPanel->setAnchorPoint(anchor::kTopLeft);
    rightPanel->setScale(panelScale);
    rightPanel->setPosition({rightEdge + margin.x, top - margin.y});
    addChild(rightPanel, kRightPanelZ);
}

std::uint16_t GPCore::getLevelId() const {
    return level ? level->getLevelId() : 0;
}

void GPCore::showTutorial(unsigned id) {
    state = GPState::Tutorial;
    GPTutorial* tutorial = GPTutorial::create();
    tutorial->runTutorial(id);
    // The tutorial hangs on the scene, not on this layer, so the layer's scale does not affect it.
    runningScene()->addChild(tutorial, GPTutorial::kSceneZ);
}

Rect GPCore::getNodeWorldRect(GPNodeId id) const {
    switch (id) {
    case GPNodeId::Pandora: {
        const Bubbles pandoras = field->getMatrix()->getBubbles(BubbleType::Pandora, true);
        return pandoras.empty() ? Rect{} : pandoras.front()->getWorldRect();
    }
    case GPNodeId::Launcher: return field->getCurrentBubble()->getWorldRect();
    case GPNodeId::NextBubble: return bottomPanel->getNextBubbleRect();
    case GPNodeId::Lives: return bottomPanel->getLifeRect();
    case GPNodeId::Goal: return leftPanel->getWorldRect();
    case GPNodeId::Multimeter: return field->getMultimeter()->getWorldRect();
    default: return {};
    }
}

Vec2 GPCore::getNodeWorldPosition(GPNodeId id) const {
    switch (id) {
    case GPNodeId::Score: return bottomPanel->getScoresWorldPosition();
    case GPNodeId::Coins: return bottomPanel->getCoinsWorldPosition();
    case GPNodeId::Shots: return bottomPanel->getShootsWorldPosition();
    default: return {0, 0};
    }
}

int GPCore::getMultiplier() const {
    return field->getMultimeter()->getMultiplier();
}

void GPCore::addLevelScore(int points) {
    score += points;
    for (const Feat feat : {Feat::Score100k, Feat::Score250k, Feat::Score500k}) {
        Achivements::getInstance()->activate(feat, static_cast<int>(score), false);
    }
    bottomPanel->setScore(static_cast<int>(score));
    bottomPanel->setScoreEffect(points);

    // The number of keys earned is also the index of the next key's threshold, so the full set
    // must be ruled out first. With thresholds of 1000 and 2000, a jump from 900 to 2500 earns the
    // first key, and the second comes with the next call.
    if (keys == kKeyCount || score < level->getScoreByKey(keys)) {
        media::play("Sounds/game_points.mp3");
        return;
    }
    bottomPanel->getProgressBar()->setKeyScoreVisible(keys, false);
    // Raising the count moves the index on, so the bar now shows the following key's score, or
    // none after the last.
    if (++keys < kKeyCount) {
        bottomPanel->getProgressBar()->setKeyScoreVisible(keys, true);
    }
    bottomPanel->addKey();
}

void GPCore::addLevelCoins(int amount) {
    coins += amount;
}

void GPCore::addLevelPresent(std::int16_t count) {
    presents = static_cast<std::int16_t>(presents + count);
}

int GPCore::getExtraPoints(int count, bool grow) {
    if (grow) {
        // The raise lasts until missMatch clears it. With the multiplier at 4 and the combo at its
        // initial 5, popping 3 bubbles lifts the combo by 2 * 15 to 35 and pays (3 + 1) * (35 +
        // 30) = 260.
        combo += static_cast<int>(std::lround(std::sqrt(getMultiplier()))) * kComboStep;
    }
    return (count + 1) * (combo + kPointsPerBubble);
}

int GPCore::getBonusPoints(int weight) const {
    // The roll is from 0 to 100, so 61 of 101 outcomes pay 300, 30 pay 1500 and 10 pay 3000. Each
    // call draws on the seeded generator, so an extra call, even just to show a value, would
    // change the rest of a repeatable game.
    const int roll = dice::below(101);
    const int worth = roll <= 60 ? 300 : roll <= 90 ? 1500 : 3000;
    return static_cast<int>(worth * weight * factorOf(BusterType::SuperFloor) * std::sqrt(getMultiplier()));
}

int GPCore::getBonusCoins() const {
    const double measure = level->getCoinsByKey(kRewardCoinsIndex);
    // Luck runs from 0.1 to 1 in tenths, so the reward is 0.6 to 1.5 times the measure: 12 to 30
    // coins for a measure of 20, before any doubling.
    const double luck = (dice::below(10) + 1) / 10.0;
    return static_cast<int>(std::lround((luck * measure + measure / 2) * factorOf(BusterType::SuperFloor)));
}

int GPCore::factorOf(BusterType doubler) const {
    return field->isBusterRunning(doubler) ? 2 : 1;
}

void GPCore::setLevelShoots(std::int16_t count) {
    shots = std::max<std::int16_t>(count, 0);
    bottomPanel->setShoots(shots);
}

void GPCore::addLevelShoots(std::int16_t delta, bool effect) {
    setLevelShoots(static_cast<std::int16_t>(shots + delta));
    if (effect) {
        bottomPanel->setShootsEffect(delta);
    }

    // Shots gained after the last one was fired find both the queue and the launcher empty, so a
    // colour is queued and then loaded from the queue.
    if (nextColor == BubbleColor::None && shots > 0) {
        setNextBubbleColor(field->getNextBubbleColor());
        if (field->getCurrentBubble()->isEmpty()) {
            swapBubbles(false);
        }
    } else if (nextColor != BubbleColor::None && shots == 0) {
        setNextBubbleColor(BubbleColor::None);
    }
}

void GPCore::setNextBubbleColor(BubbleColor color) {
    nextColor = color;
    bottomPanel->setNextBubbleColor(color);
    // This compares with what the launcher holds now, so a caller that changes both must load the
    // launcher first.
    const bool worthSwapping = color != BubbleColor::None && !field->getCurrentBubble()->hasColor(color);
    bottomPanel->setArrowEffect(worthSwapping && getLevelId() != 0);
}

void GPCore::setNextBubbleOpacity(std::uint8_t opacity) {
    bottomPanel->setNextBubbleOpacity(opacity);
}

void GPCore::swapBubbles(bool byPlayer) {
    Bubble* launcher = field->getCurrentBubble();
    // The player must shoot what a blot has turned to stone.
    const bool stuck = byPlayer && !launcher->hasType(BubbleType::Simple) && !launcher->isEmpty();
    // This holds for the automatic reload too. The jump started below counts as a running action,
    // so a second request within its 0.2 seconds is ignored.
    if (stuck || launcher->isBoosted() || launcher->getRunningActionCount() > 0) {
        return;
    }

    if (nextColor != BubbleColor::None) {
        const BubbleColor outgoing = launcher->getColor();
        field->setCurrentBubbleType(BubbleType::Simple, nextColor);
        // With red loaded and blue queued, the player's swap leaves blue loaded and red queued. An
        // automatic reload leaves the queue as it is, for shootBubble to refill.
        if (byPlayer && outgoing != nextColor) {
            setNextBubbleColor(outgoing);
        }
        launcher->setPosition(field->convertToNodeSpace(bottomPanel->getShootsWorldPosition()));
        launcher->runAction(act::jumpTo(0.2f, GPConfig::kLauncherPosition, 50, 1));
    }
    if (byPlayer && field->isFirstShoot() && shots > 0) {
        field->resetBubbleTimer();
    }
}

void GPCore::shootBubble() {
    for (const Feat feat : {Feat::Shots100, Feat::Shots1000, Feat::Shots10k, Feat::Shots100k}) {
        Achivements::getInstance()->activate(feat, 0, false);
    }
    // Brings back the bottles that applyBuster hides for the boosters without a colour.
    leftPanel->showBobbles(true);
    setNextBubbleOpacity(kOpaque);

    addLevelShoots(-1, true);
    // The queued colour has to be loaded before the next line replaces it.
    swapBubbles(false);
    // The count includes the bubble just loaded. Going from 3 shots to 2 leaves one loaded and one
    // queued; from 2 to 1 leaves nothing to queue; from 1 to 0 the launcher is emptied as well.
    setNextBubbleColor(shots >= 2 ? field->getNextBubbleColor() : BubbleColor::None);
    if (shots == 0) {
        field->setCurrentBubbleType(BubbleType::None, BubbleColor::None);
    }
    warnOfFewShots();
}

void GPCore::warnOfFewShots() {
    // The exact comparisons work because each shot lowers the count by one. If extra shots lift it
    // again, the same hints return on the way down.
    if (shots == 10 || shots == 5) {
        const Vec2 nextBubble = getNodeWorldRect(GPNodeId::NextBubble).origin;
        field->addInfo(
            LevelEffects::shotsLeftHint(shots, field->getInfoNode()->convertToNodeSpace(nextBubble)), true);
    } else if (shots == 9) {
        NotificationCenter::getInstance().post(kNotificationGame9ShootsLeft);
    }
}

void GPCore::missMatch() {
    Achivements::getInstance()->addCounter(Feat::WinWithoutMiss, 1, true);
    // The flag is read and set back to true in one step, so a request for silence covers a single
    // miss.
    if (std::exchange(missSound, true)) {
        media::play("Sounds/game_ball_park.mp3");
    }
    // Protection is used up one miss at a time and saves only the multiplier; the combo is lost
    // either way.
    if (field->getBusterPeriod(BusterType::MultipliersProtection) != 0) {
        field->addBusterPeriod(BusterType::MultipliersProtection, -1);
    } else {
        field->setMultiplier(1, true);
        field->getMatrix()->remMultiplier(2);
    }
    combo = 0;
}

void GPCore::collectRemainingBubbles() {
    bottomPanel->setArrowEffect(false);
    std::vector<ActionPtr> steps;
    // The number of steps is fixed here, before any of them runs. Three spare shots and a
    // multiplier of 4 give three steps of 0.1 seconds and three of 0.3, worth 3 * 45 + 3 * 1000 =
    // 3135 points without a booster.
    for (int i = 0; i < shots; ++i) {
        steps.push_back(act::call(this, &GPCore::countSpareShot));
        steps.push_back(act::delay(0.1f));
    }
    steps.push_back(act::call([this] { bottomPanel->setNextBubbleColor(BubbleColor::None); }));
    for (int i = 1; i < getMultiplier(); ++i) {
        steps.push_back(act::call(this, &GPCore::countMultiplierStep));
        steps.push_back(act::delay(0.3f));
    }
    steps.push_back(act::call(this, &GPCore::finishCount));
    runAction(act::tagged(kEndCountTag, act::sequence(std::move(steps))));
}

void GPCore::countSpareShot() {
    bottomPanel->setCollectBubbleEffect();
    addLevelScore(kPointsPerSpareShot * factorOf(BusterType::LastRecount));
    // Changes the number alone. addLevelShoots could queue a new colour and reload the launcher in
    // the middle of the count.
    setLevelShoots(static_cast<std::int16_t>(shots - 1));
}

void GPCore::countMultiplierStep() {
    field->getMultimeter()->setMultiplier(static_cast<std::int16_t>(getMultiplier() - 1), false);
    addLevelScore(kPointsPerMultiplierStep * factorOf(BusterType::LastRecount));
}

// A completed level always earns its first key.
void GPCore::finishCount() {
    if (const std::uint32_t needed = level->getScoreByKey(0); score < needed) {
        // Topping up through addLevelScore is what awards the key: at 700 points of a needed 1000,
        // it adds 300 and reaches the threshold.
        addLevelScore(static_cast<int>(needed - score));
    }
    showMessage(keys > 0 ? GPMessage::Won : GPMessage::NoKeys);
}

void GPCore::shakeField() {
    // Begun in the middle of another, a quake would come to rest in the wrong place.
    constexpr int kQuakeTag = 1;
    if (!field->getActionByTag(kQuakeTag)) {
        field->runAction(act::tagged(kQuakeTag, LevelEffects::quake(field->getPosition())));
    }
}

void GPCore::playSound(GPSoundId /*sound*/) {
    // The tagged delay serves as a timer. Calls made while it runs are dropped and do not advance
    // the scale, so a burst of rewards sounds one note.
    if (getActionByTag(kNoteTag)) {
        return;
    }
    runAction(act::tagged(kNoteTag, act::delay(kShortestNote)));
    media::play(fmt::format("Sounds/game_note_{}.mp3", noteIndex + 1));
    // The index runs from 0 to 9 and the sound files from 1 to 10; after the tenth note the scale
    // starts again at the first.
    noteIndex = (noteIndex + 1) % kNoteCount;
}
