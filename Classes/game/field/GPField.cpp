/*
 * Turns aim and touches into shots and keeps the flights, the grid and the shot-counted effects in
 * step. shootBubble puts a copy of the launcher's bubble into flights; update then moves the
 * flights, bounces them off the borders and hands launched ones to the grid, whose fallen bubbles
 * join flights through onFallBubble. The touch controller and the bubble timer both shoot through
 * shootBubble, which mirrors the angle while reverseAim is set. An accepted shot calls save before
 * it is charged, and only then restarts the timer, wakes the tornadoes and spends the running
 * periods. restore uses that snapshot once to go back.
 */
#include "game/field/GPField.h"

#include "com/gcenter/Achivements.h"
#include "engine/scene/Director.h"
#include "game/Lessons.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/bubble/Bubble.h"
#include "game/creatures/Ladybug.h"
#include "game/field/FieldEffects.h"
#include "game/field/GPCursor.h"
#include "game/field/GPGirl.h"
#include "game/field/GPMatrixContext.h"
#include "game/hud/GPMultimeter.h"
#include "ui/KXLabelTTF.h"
#include "ui/KXSpriteBatchNode.h"
#include "utils/Fonts.h"
#include "utils/TZDataReader.h"

#include <algorithm>
#include <cmath>

using namespace engine;

// Defined here because the header only declares it. The unique_ptr that holds it needs the full
// type to delete it, which is why the constructor and destructor are defaulted in this file too.
struct GPField::Snapshot {
    GPMatrixContext grid;
    BubbleContext launcher;
    BubbleColor nextColor = BubbleColor::None;
    Params values;
};

namespace {

// Orders the field's own children, except kFloorEffectZ: that one is used inside figureBatch,
// where it puts the floor effects behind the girl.
enum Z { kFloorEffectZ = -2, kSideZ = 0, kFigureZ, kMeterZ, kGridZ, kItemsZ, kFlightZ, kInfoZ };

// Bounds the trace in getCursorPath, so that it ends even for an aim that hits nothing, such as a
// level one that bounces between the walls.
constexpr int kLongestAimSteps = 180;
constexpr int kFirstLevelWithMeterLessons = 5;

// In seconds. Keep it above the one second between ticks: a tick left over from a stopped count
// must fire while timerActive is still false, or it would go on beside the new count.
constexpr float kTimerLeadIn = 2;
// updateTimerTick lowers the count before it shows it, so 4 shows 3, 2, 1 and then shoots, and 5
// starts from 4.
constexpr std::int16_t kTimerTicks = 4;
constexpr std::int16_t kReverseTimerTicks = 5;
constexpr float kTornadoInterval = 1.6f;

// Soon enough to count as at once.
constexpr float kCollectDelay = 0.001f;

struct Tints {
    Color aim;
    Color timer;
};

Tints tintsOf(BubbleColor color) {
    switch (color) {
    case BubbleColor::Blue: return {{0, 191, 255}, {30, 144, 250}};
    case BubbleColor::Green: return {{50, 225, 50}, {0, 150, 0}};
    case BubbleColor::Violet: return {{123, 104, 238}, {148, 0, 211}};
    case BubbleColor::Red: return {{255, 20, 20}, {200, 0, 0}};
    case BubbleColor::Orange: return {{255, 165, 0}, {255, 140, 0}};
    default: return {kWhite, kBlack};
    }
}

// The next bubble is dimmed while it cannot be swapped in.
constexpr std::uint8_t kDimmed = 160;

// Clears the field's pointer along with the node, which keeps the rule that an effect's pointer is
// null while it is not shown. A null effect is left alone.
void dismiss(Node*& effect) {
    if (effect) {
        std::exchange(effect, nullptr)->removeFromParent();
    }
}

// True when this was the period's last shot.
bool spendShot(std::int16_t& period) {
    // A period of 0 stops at the first test, so it is not counted below zero and its effect is not
    // ended again. A period of 2 becomes 1 and gives false; 1 becomes 0 and gives true.
    return period > 0 && --period == 0;
}

} // namespace

GPField* GPField::create() {
    return engine::create<GPField>();
}

GPField::GPField() = default;
GPField::~GPField() = default;

bool GPField::init() {
    // Set first, because addScenery centres infoLayer by this size.
    setContentSize({GPConfig::FIELD_WIDTH, GPConfig::FIELD_HEIGTH});
    addScenery();
    addShootingParts();
    return true;
}

void GPField::addScenery() {
    figureBatch = TZDataReader::sharedDataReader()->getSpriteBatchNodeForParameter("game_girl_plist",
                                                                                   "game_girl_image", 50);
    addChild(figureBatch, kFigureZ);

    const auto addSide = [this](float x) {
        Sprite* side = media::spriteFromFile("game/ui/rope.png");
        side->setScale(0.5f * contentScale());
        side->setPosition({x, 315});
        addChild(side, kSideZ);
        return side;
    };
    // The sides stand 10 outside the field on either hand. showFog takes the fog's width from the
    // distance between them, so moving them changes the fog as well.
    leftSide = addSide(-10);
    rightSide = addSide(GPConfig::FIELD_WIDTH + 10);

    girl = GPGirl::create();
    girl->setAnchorPoint(anchor::kBottom);
    girl->setPosition({220, -32});
    figureBatch->addChild(girl);

    timerLabel = KXLabelTTF::create("0", Fonts::DEFAULT, Fonts::getSize(50));
    timerLabel->setPosition({GPConfig::kLauncherPosition.x, 280});
    timerLabel->setVisible(false);
    timerLabel->contourMode = KXLabelTTF::ContourMode::AddAlpha;
    addChild(timerLabel, kFlightZ);

    infoLayer = Node::create();
    infoLayer->setPosition(getContentSize().center());
    addChild(infoLayer, kInfoZ);

    multimeter = GPMultimeter::create();
    multimeter->setContentSize({50, GPConfig::FIELD_HEIGTH});
    multimeter->setAnchorPoint(anchor::kBottomLeft);
    // infoLayer must exist by now, as the meter is given it for its effects.
    multimeter->setEffectNode(infoLayer);
    addChild(multimeter, kMeterZ);
}

void GPField::addShootingParts() {
    itemsBatch = media::batch("game/items.png");
    addChild(itemsBatch, kItemsZ);

    // Needs no batch, since it is not seen. As a child of the field it shares the coordinates that
    // checkBoundaries clamps to. It stays out of flights, so update does not move it.
    probeBubble = Bubble::create(BubbleType::None, BubbleColor::None, nullptr);
    probeBubble->setVisible(false);
    addChild(probeBubble);

    // Stays in its place for good: shootBubble sends a copy into the air. It is not in flights
    // either.
    launcher = Bubble::create(BubbleType::None, BubbleColor::None, itemsBatch);
    launcher->setPosition(GPConfig::kLauncherPosition);
    addChild(launcher, kFlightZ);

    matrix = GPMatrix::create(this);
    addChild(matrix, kGridZ);

    cursor = GPCursor::create();
    cursor->setPosition(GPConfig::kLauncherPosition);
    cursor->setEndPoint({0, 500});
    addChild(cursor, kMeterZ);

    touchController = GPTouchController::create(this);
    touchController->setField(this);
    touchController->setPosition(GPConfig::kLauncherPosition);
    addChild(touchController);
}

bool GPField::loadLevel(const std::vector<CellData>& cells) {
    // A refused load returns before the launcher, the multiplier and the tornado cycle are
    // touched.
    if (!matrix->load(cells)) {
        return false;
    }
    // A grid taller than the field gets a negative y: heights of 600 and 900, say, would give
    // -300.
    matrix->setPositionY(GPConfig::FIELD_HEIGTH - matrix->getContentSize().height);

    // The very first level is scripted around a blue shot.
    const Bubble* model = matrix->getRandomBubble(BubbleFilter::kColored, false);
    const bool scripted = running::level().getLevelId() == 0;
    // Blue also serves when the grid offers no coloured bubble to copy.
    setCurrentBubbleType(BubbleType::Simple, model && !scripted ? model->getColor() : BubbleColor::Blue);
    launcher->getBaseSprite()->setOpacity(0);

    setMultiplier(1, false);
    startTornadoTicks();
    return true;
}

void GPField::addInfo(Node* node, bool clear) {
    if (clear) {
        infoLayer->removeAllChildren();
    }
    infoLayer->addChild(node);
}

void GPField::update(float dt) {
    if (!active) {
        return;
    }
    // Walks a copy, because the loop erases from flights and onFallBubble may add to it meanwhile.
    // A bubble added during the pass takes its first step in the next update.
    for (Bubble* bubble : Bubbles{flights}) {
        if (bubble->isEmpty()) {
            // The pointer leaves the list before the node leaves its parent, so flights does not
            // keep a bubble that the parent has let go.
            std::erase(flights, bubble);
            bubble->removeFromParent();
        } else {
            stepFlight(bubble, dt);
        }
    }

    GPCore& level = running::level();
    // Flights go on moving outside of play, while the grid and the check for the last shot wait
    // for it.
    if (!level.hasState(GPState::Playing)) {
        return;
    }
    matrix->update(dt);
    // As long as anything is in the air, it may yet bring another shot.
    if (flights.empty() && level.getLevelShoots() == 0 && matrix->checkPandoraBubbles()) {
        level.setState(GPState::OutOfShots);
    }
}

void GPField::stepFlight(Bubble* bubble, float dt) {
    bubble->update(dt);
    // The step itself may have emptied the bubble, so this is asked again after it.
    if (!bubble->isEmpty()) {
        checkBoundaries(bubble, false);
    }
    // Asked last, so that the grid sees the bubble where checkBoundaries has put it, and only if
    // it is still a launched one.
    if (bubble->hasState(StateId::Launched)) {
        matrix->checkCollision(bubble, bubble->getWorldPoint(), false);
    }
}

// Gives a copy, so a caller may add flights while walking it. Empty bubbles are left out, since
// they stay in the list until the next update.
Bubbles GPField::getFlightBubbles(StateId state) const {
    Bubbles chosen = flights;
    std::erase_if(chosen,
                  [state](const Bubble* bubble) { return bubble->isEmpty() || !bubble->hasState(state); });
    return chosen;
}

// Scene and list go together: update steps only what is in flights, and takes an emptied bubble
// out of both.
void GPField::addFlightBubble(Bubble* bubble, int z) {
    addChild(bubble, z);
    flights.push_back(bubble);
}

bool GPField::checkBoundaries(Bubble* bubble, bool probe) {
    constexpr float kRadius = Bubble::RADIUS;
    const Vec2 place = bubble->getPosition();
    const float ceiling = getContentSize().height - kRadius;

    // The clamp returns an x within the walls unchanged, so any difference means a wall was
    // crossed. One border is handled per call, walls first; in a corner the ceiling waits for the
    // next step.
    if (const float x = std::clamp(place.x, kRadius, GPConfig::FIELD_WIDTH - kRadius); x != place.x) {
        bubble->setPositionX(x);
        bubble->revMotion(true, false);
    } else if (place.y > ceiling) {
        bubble->setPositionY(ceiling);
        bubble->revMotion(false, true);
    } else if (place.y < GPConfig::FIELD_BOTTOM_BOUNDARY && !probe) {
        bubble->setPositionY(GPConfig::FIELD_BOTTOM_BOUNDARY);
        bubble->revMotion(false, true);
        bubble->fireEvent(BubbleEvent::Boundary);
    } else {
        return false;
    }
    return true;
}

void GPField::onFallBubble(Bubble* bubble, Vec2 worldPoint) {
    // The point comes in world space because the bubble leaves the grid's coordinates for the
    // field's.
    bubble->setPosition(convertToNodeSpace(worldPoint));
    bubble->setBatchNode(itemsBatch);
    addFlightBubble(bubble, kFlightZ);
}

void GPField::onMissMatch() {
    running::level().missMatch();
}

void GPField::onHitPandora() {
    running::level().setState(GPState::PandoraHit);
}

void GPField::shootBubble(float angle) {
    GPCore& level = running::level();
    if (!level.hasState(GPState::Playing) || !active) {
        return;
    }
    // The caller passes the angle that the player asked for. While the aim is reversed, 30 becomes
    // 150, and both the line and the shot use the mirrored value.
    angle = mirrorIfReversed(angle);
    cursor->setRotation(angle);
    if (touchController->getMovement() == GPMovement::Touch) {
        setCursorEnabled(false);
    }
    // The launcher's only action is the jump of a new bubble into it.
    if (level.getLevelShoots() < 1 || launcher->getRunningActionCount() > 0) {
        return;
    }

    Bubble* shot = Bubble::create(launcher->getType(), launcher->getColor(), itemsBatch);
    shot->setBuster(launcher->getBuster());
    shot->setPosition(GPConfig::kLauncherPosition);
    shot->launch(getCursorMotion(angle));
    shot->switchState(StateId::Launched);
    addFlightBubble(shot, kFlightZ);

    // Must stand before the lines below: the snapshot then holds the launcher's buster, the
    // uncharged shot count and the unspent periods. With 8 shots left it stores 8, and the level
    // goes on with one less. The shot itself is in flights, which the snapshot does not record.
    save();
    firstShoot = true;
    launcher->setBuster(BusterType::None);
    level.shootBubble();
    matrix->fireEventToAll(BubbleEvent::Shoot);
    media::play("Sounds/game_shoot_effect.mp3");
    girl->swing();
    // Any shot, whether by the player or by the timer, starts the count afresh while the grid has
    // a timer bubble.
    resetBubbleTimer();
    activeTornado();
    countDownPeriods();
}

BubbleColor GPField::getCurrBubbleColor() const {
    return launcher->getColor();
}

void GPField::setCurrentBubbleType(BubbleType type, BubbleColor color) {
    // Comes first, as both lines below ask the launcher about its new content.
    launcher->switchType(type, color);
    running::level().setNextBubbleOpacity(launcher->isColored() ? kOpaque : kDimmed);
    setCursorColor(launcher->getColor());
}

void GPField::setCurrentBubbleBuster(BusterType buster) {
    launcher->setBuster(buster);
    // These two get the white aim line, the tint of no colour. Lightning and FireBall keep the
    // bubble's tint and only dim the next bubble; other busters change neither.
    const bool colorless = buster == BusterType::Bomb || buster == BusterType::SpectrumBall;
    if (colorless) {
        setCursorColor(BubbleColor::None);
    }
    if (colorless || buster == BusterType::Lightning || buster == BusterType::FireBall) {
        running::level().setNextBubbleOpacity(kDimmed);
    }
}

BubbleColor GPField::getNextBubbleColor() const {
    // Copying a bubble of the grid, a visible one by preference, favours colours that the player
    // can match. Only without such a bubble is a colour drawn from the grid's own choice.
    const Bubble* model = matrix->getRandomBubblePreferVisible(BubbleFilter::kColored);
    return model ? model->getColor() : matrix->getRandomColor();
}

float GPField::getCursorDegree() const {
    // The line already holds the mirrored angle, and mirroring twice gives back the first: 30 is
    // shown as 150, and 180 - 150 is 30 again.
    return mirrorIfReversed(cursor->getRotation());
}

Vec2 GPField::getCursorMotion(float angle) {
    const float radians = glm::radians(angle);
    // The minus makes 0 point left: 0 gives (-SPEED, 0), 90 gives (0, SPEED) and 180 gives (SPEED,
    // 0).
    return Vec2{-std::cos(radians), std::sin(radians)} * Bubble::SPEED;
}

// The probe takes the very steps that a shot would take, so the path is exact.
std::vector<Vec2> GPField::getCursorPath(float angle) {
    probeBubble->setPosition(GPConfig::kLauncherPosition);
    probeBubble->launch(getCursorMotion(angle));

    // The start is added here and the end after the loop, so the path has at least two points and
    // updateCursor can take back() without a check.
    std::vector<Vec2> path{probeBubble->getPosition()};
    for (int step = 0; step < kLongestAimSteps; ++step) {
        probeBubble->updatePosition(Director::kFrameInterval);
        if (checkBoundaries(probeBubble, true)) {
            path.push_back(probeBubble->getPosition());
            // checkBoundaries sets a bubble that passed the ceiling to exactly this height, hence
            // the equality. The trace ends there, and the point is listed twice, as a bounce and
            // as the end.
            if (path.back().y >= getContentSize().height - Bubble::RADIUS) {
                break;
            }
        }
        if (matrix->checkCollision(probeBubble, probeBubble->getWorldPoint(), true)) {
            break;
        }
    }
    path.push_back(probeBubble->getPosition());
    return path;
}

void GPField::updateCursor() {
    // Traces from the line's present rotation, so call it after setRotation and whenever the grid
    // has changed beneath a standing aim.
    cursor->setEndPoint(getCursorPath(cursor->getRotation()).back());
}

void GPField::setCursorEnabled(bool enabled) {
    cursor->setEnabled(enabled);
}

void GPField::setCursorColor(BubbleColor color) {
    cursor->setCursorColor(tintsOf(color).aim);
}

void GPField::onTouchControllerMoved(float angle) {
    // A touch that began on a bonus collects for as long as it lasts and does not turn the line.
    if (!bonusTouched) {
        cursor->setRotation(mirrorIfReversed(angle));
        cursor->show();
        updateCursor();
    }
}

void GPField::onTouchControllerCanceled() {
    // While the timer counts, the line stays: it shows where the coming shot will go.
    if (!timerActive) {
        setCursorEnabled(false);
    }
}

bool GPField::onTouchControllerBeginPosition(Vec2 point) {
    // Kept for the whole touch: onTouchControllerMoved and onTouchControllerEndedPosition go by it
    // later.
    bonusTouched = collectBonusesAt(point, false);
    setCursorEnabled(!bonusTouched);
    return bonusTouched;
}

void GPField::onTouchControllerMovedPosition(Vec2 point) {
    collectBonusesAt(point, true);
}

bool GPField::collectBonusesAt(Vec2 worldPoint, bool inTurn) {
    const Vec2 finger = convertToNodeSpace(worldPoint);
    bool any = false;
    for (std::size_t i = 0; i < flights.size(); ++i) {
        const Vec2 offset = flights[i]->getPosition() - finger;
        if (flights[i]->hasState(StateId::Bonus) &&
            glm::dot(offset, offset) < GPConfig::FIELD_TOUCH_BONUS_DISTANCESQ) {
            // Collects by cutting the falling time short; the bubble leaves flights later, through
            // update. In turn, the delay grows with the place in flights: index 0 gives 0 and
            // index 5 gives 0.005.
            flights[i]->setFallingTime(inTurn ? kCollectDelay * static_cast<float>(i) : kCollectDelay);
            any = true;
        }
    }
    // One sound, however many bonuses the finger reached.
    if (any) {
        media::play("Sounds/game_bonuses.mp3");
    }
    return any;
}

void GPField::countDownPeriods() {
    // Of the buster periods, only the super floor's is spent by shots here. The lookup creates a
    // missing entry as 0, which spendShot leaves alone.
    if (spendShot(busterPeriods[BusterType::SuperFloor])) {
        showSuperFloor(false);
    }
    if (spendShot(electricPeriod)) {
        showElectric(false);
    }
    if (spendShot(fogPeriod)) {
        showFog(false);
    }
}

void GPField::setElectricPeriod(std::int16_t shots) {
    // A negative number is stored as 0. Only a positive one brings up the effect; hiding it is
    // left to showElectric.
    electricPeriod = std::max<std::int16_t>(shots, 0);
    if (electricPeriod > 0) {
        showElectric(true);
    }
}

void GPField::showElectric(bool show) {
    if (!show) {
        dismiss(electric);
    } else if (!electric) {
        // Reached only while nothing is shown, so renewing the period keeps the running effect
        // instead of stacking a second one whose predecessor could no longer be dismissed.
        electric = FieldEffects::electricFloor();
        figureBatch->addChild(electric, kFloorEffectZ);
    }
}

void GPField::setFogPeriod(std::int16_t shots) {
    // Unlike the electric period, this shows nothing: the fog needs a centre, which showFog takes.
    fogPeriod = std::max<std::int16_t>(shots, 0);
}

void GPField::showFog(bool show, Vec2 worldCenter) {
    // Old fog goes in either case, so that a new centre takes effect at once.
    dismiss(fog);
    if (!show) {
        return;
    }
    // A zero point stands for no centre given; fogCenter then keeps its last value. restore relies
    // on this.
    if (worldCenter != Vec2{0, 0}) {
        fogCenter = convertToNodeSpace(worldCenter);
    }
    fog = FieldEffects::fog(fogCenter.y, rightSide->getPositionX() - leftSide->getPositionX());
    addChild(fog, kFlightZ);
}

void GPField::showSuperFloor(bool show) {
    if (!show) {
        dismiss(superFloor);
    } else if (!superFloor) {
        superFloor = FieldEffects::superFloor();
        figureBatch->addChild(superFloor, kFloorEffectZ);
    }
}

std::int16_t GPField::addBusterPeriod(BusterType buster, std::int16_t delta) {
    std::int16_t& period = busterPeriods[buster];
    // A buster without an entry starts from 0, so adding 3 twice gives 3 and then 6. The sum is
    // not held at zero; isBusterRunning counts anything below 1 as not running.
    period = static_cast<std::int16_t>(period + delta);
    return period;
}

std::int16_t GPField::getBusterPeriod(BusterType buster) const {
    // Looks up without the index operator, which would insert an entry and is not allowed in a
    // const method.
    const auto entry = busterPeriods.find(buster);
    return entry == busterPeriods.end() ? std::int16_t{0} : entry->second;
}

void GPField::checkBubbleTimer() {
    // Only the lead-in carries the tag, so the next line cancels a waiting start. A waiting tick
    // is not cancelled; it finds timerActive false and ends there.
    stopTimer();
    stopActionByTag(GPConfig::FIELD_ACTION_TIMER);
    runAfter(kTimerLeadIn, {this, &GPField::startTimer})->setTag(GPConfig::FIELD_ACTION_TIMER);
}

void GPField::resetBubbleTimer() {
    if (matrix->getTimerBubble()) {
        checkBubbleTimer();
    }
}

void GPField::startTimer() {
    if (matrix->checkTimerBubbles()) {
        // An inverting timer bubble mirrors the aim and gets the longer count. The mirroring lasts
        // until a later start finds another kind of timer bubble or none.
        reverseAim = matrix->getTimerBubble()->hasType(BubbleType::TimerInver);
        timerTicks = reverseAim ? kReverseTimerTicks : kTimerTicks;
        timerActive = true;
        updateTimerTick();
    } else {
        stopTimer();
        reverseAim = false;
    }
    // In this mode the controller holds a standing angle. reverseAim may just have changed, so the
    // line is set from it again: 40 moves to 140 without a touch.
    if (touchController->getMovement() == GPMovement::Rotate) {
        cursor->setRotation(mirrorIfReversed(touchController->getRotationAngle()));
        updateCursor();
    }
}

void GPField::stopTimer() {
    timerActive = false;
    timerLabel->setVisible(false);
}

void GPField::updateTimerTick() {
    // Leaving here schedules no further tick, so the count rests until updateTimerTick or
    // checkBubbleTimer is called again.
    if (!timerActive || !active || running::level().getLevelShoots() < 1) {
        return;
    }
    if (--timerTicks < 1) {
        stopTimer();
        // getCursorDegree takes the mirroring off and shootBubble puts it on again, so the shot
        // follows the line as shown.
        shootBubble(getCursorDegree());
        touchController->setAutoShoot(1);
        return;
    }

    timerLabel->setString(std::to_string(timerTicks));
    timerLabel->setColor(tintsOf(launcher->getColor()).timer, kBlack);
    timerLabel->setVisible(true);
    timerLabel->setOpacity(0);
    timerLabel->setScale(0.3f * contentScale());
    // Ends the previous number's beat, which would otherwise work on the same opacity and scale as
    // the new one.
    timerLabel->stopAllActions();
    timerLabel->runAction(FieldEffects::timerBeat());

    for (Bubble* timer : matrix->getTimerBubbles()) {
        timer->fireEvent(BubbleEvent::TimerTick);
    }
    setCursorEnabled(true);
    media::play("Sounds/game_timer_tick.mp3");
    runAfter(1, {this, &GPField::updateTimerTick});
}

void GPField::activeTornado() {
    // A shot during a round does not restart it; otherwise quick shooting would keep bringing back
    // the first tornado and the later ones would wait.
    if (tornadoActive || !matrix->checkTornadoBubbles()) {
        return;
    }
    for (Bubble* tornado : matrix->getTornadoBubbles()) {
        tornado->switchState(StateId::Active);
    }
    tornadoActive = true;
    startTornadoTicks();
}

void GPField::startTornadoTicks() {
    tornadoIndex = 0;
    // Replaces a running cycle, so there is one at a time. The delay leads the cycle, so the first
    // tornado blows 1.6 seconds from now.
    stopActionByTag(GPConfig::FIELD_ACTION_TORNADO);
    runAction(media::cycle(act::delay(kTornadoInterval), act::call(this, &GPField::updateTornado)))
        ->setTag(GPConfig::FIELD_ACTION_TORNADO);
}

void GPField::updateTornado() {
    // Skips this turn only; the cycle keeps running and resumes when the field is active again.
    if (!active) {
        return;
    }
    if (!matrix->checkTornadoBubbles()) {
        stopActionByTag(GPConfig::FIELD_ACTION_TORNADO);
        tornadoActive = false;
        return;
    }
    const Bubbles& tornadoes = matrix->getTornadoBubbles();
    // One visible tornado blows per turn, and hidden ones are passed over without costing a turn.
    // If only 0 and 2 of three are visible, the first turn fires 0, the second skips 1 and fires
    // 2.
    while (tornadoIndex < tornadoes.size()) {
        if (Bubble* tornado = tornadoes[tornadoIndex++]; matrix->isVisible(tornado)) {
            tornado->fireEvent(BubbleEvent::TimerTick);
            break;
        }
    }
    // The round is over, which lets the next shot wake the tornadoes again. The test also covers a
    // list that has shrunk since the last turn.
    if (tornadoIndex >= tornadoes.size()) {
        tornadoIndex = 0;
        tornadoActive = false;
    }
}

void GPField::setMultiplier(std::int16_t multiplier, bool effect) {
    multimeter->setMultiplier(multiplier, effect);

    GPCore& level = running::level();
    // The meter is set in any case; lessons belong only to play, from level id 5 on.
    if (!level.hasState(GPState::Playing) || level.getLevelId() < kFirstLevelWithMeterLessons) {
        return;
    }
    if (multiplier == 1 && lesson::takeOnce("tut_collect_multipliers")) {
        level.showTutorial(lesson::kMultiplierDropped);
    } else if (lesson::takeOnce("tut_lose_multipliers")) {
        level.showTutorial(lesson::kMultiplierRaised);
    }
}

void GPField::addMultiplier(std::int16_t delta, bool effect) {
    const auto total = static_cast<std::int16_t>(multimeter->getMultiplier() + delta);
    // A rise is shown with its effect even if the caller did not ask for one.
    setMultiplier(total, delta > 0 || effect);
    if (total >= 10) {
        // Only the highest step reached is reported: a total of 25 activates Multiplier20 alone.
        const Feat feat = total >= 30   ? Feat::Multiplier30
                          : total >= 20 ? Feat::Multiplier20
                                        : Feat::Multiplier10;
        Achivements::getInstance()->activate(feat, 0, true);
    }
}

// Looks for both forms: a child of the field with the ladybug's tag, and a bubble of that type
// among the flights.
bool GPField::isLadybugAbout() const {
    return getChildByTag(Ladybug::kTag) || std::ranges::any_of(flights, [](const Bubble* bubble) {
               return bubble->hasType(BubbleType::Ladybug);
           });
}

void GPField::save() {
    // A bubble that is on its way back up is in no cell, so a snapshot would lose it.
    if (isLadybugAbout()) {
        return;
    }
    // A full save writes every record, so the last shot's snapshot serves as the room for this one.
    if (!snapshot) {
        snapshot = std::make_unique<Snapshot>();
    }
    matrix->save(snapshot->grid, false);
    launcher->save(snapshot->launcher);
    snapshot->nextColor = running::level().getNextBubbleColor();

    Params& values = snapshot->values;
    // restore reads these by the same keys and takes 0 or false for a missing one, so a renamed
    // key must change in both places.
    values.put("first_shoot", firstShoot);
    values.put("reverse_cursor", reverseAim);
    values.put("timer_active", timerActive);
    values.put("timer_ticks", timerTicks);
    values.put("floor_period", getBusterPeriod(BusterType::SuperFloor));
    values.put("electric_period", electricPeriod);
    values.put("fog_period", fogPeriod);
    values.put("multiplier", multimeter->getMultiplier());
    values.put("level_shoot", running::level().getLevelShoots());
}

void GPField::saveBuster() {
    if (snapshot) {
        // Only the grid's record is brought up to date; the launcher, the next colour and the
        // values stay as of the last shot.
        matrix->save(snapshot->grid, true);
    } else {
        save();
    }
}

void GPField::saveExtraBubble(std::int16_t shots) {
    // Without a snapshot there is nothing to go back to, so nothing to correct. A stored 7 with 5
    // shots gained becomes 12.
    if (snapshot) {
        snapshot->values.put("level_shoot", snapshot->values.get("level_shoot", 0) + shots);
    }
}

void GPField::restore() {
    // Moved out, so each snapshot serves once: a second call does nothing until save has run
    // again.
    const std::unique_ptr<Snapshot> saved = std::move(snapshot);
    if (!saved) {
        return;
    }
    const auto number = [&](const char* key) { return saved->values.get<std::int16_t>(key, 0); };
    // Goes first, since resetBubbleTimer and getNextBubbleColor below ask the grid for its
    // bubbles.
    matrix->restore(saved->grid);

    firstShoot = saved->values.get("first_shoot", false);
    reverseAim = saved->values.get("reverse_cursor", false);
    timerActive = saved->values.get("timer_active", false);
    timerTicks = number("timer_ticks");
    resetBubbleTimer();
    tornadoActive = false;
    tornadoIndex = 0;
    // Set on the meter directly, because the field's setMultiplier could bring up a lesson.
    multimeter->setMultiplier(number("multiplier"), false);

    electricPeriod = number("electric_period");
    fogPeriod = number("fog_period");
    busterPeriods[BusterType::SuperFloor] = number("floor_period");
    showElectric(electricPeriod > 0);
    showFog(fogPeriod > 0);
    showSuperFloor(isBusterRunning(BusterType::SuperFloor));

    launcher->restore(saved->launcher);
    setCursorColor(launcher->getColor());

    GPCore& level = running::level();
    level.setLevelShoots(number("level_shoot"));
    // Shots bought since the snapshot need a next bubble that it did not have.
    const bool lacksNext = level.getLevelShoots() > 1 && saved->nextColor == BubbleColor::None;
    level.setNextBubbleColor(lacksNext ? getNextBubbleColor() : saved->nextColor);
}
