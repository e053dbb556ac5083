#pragma once

#include "game/field/GPConfig.h"
#include "game/field/GPMatrix.h"
#include "game/field/GPTouchController.h"
#include "state/shop/BusterType.h"

#include <map>
#include <memory>

namespace engine {
class Sprite;
}

class GPCursor;
class GPGirl;
class GPMultimeter;
class KXLabelTTF;

// The playing field: the grid, the launcher and its aim, everything in the air, and the effects that last for
// some shots. Angles are degrees: 0 aims left, 90 straight up, 180 right.
class GPField : public engine::Node, public GPMatrix::Delegate, public GPTouchController::Delegate {
public:
    static GPField* create();

    GPField();
    ~GPField() override;
    bool init();
    // False when the grid refuses the cells.
    bool loadLevel(const std::vector<CellData>& cells);

    // Moves the flights and settles the grid. The level calls it; it is not scheduled.
    void update(float dt) override;
    // An inactive field stands still and takes no shot.
    bool isActive() const { return active; }
    void setActive(bool value) { active = value; }

    GPMatrix* getMatrix() const { return matrix; }
    GPCursor* getCursor() const { return cursor; }
    GPTouchController* getTouchController() const { return touchController; }
    GPMultimeter* getMultimeter() const { return multimeter; }
    engine::Sprite* getLeftSide() const { return leftSide; }
    engine::Sprite* getRightSide() const { return rightSide; }
    // The middle of the field, where hints and shouts appear.
    engine::Node* getInfoNode() const { return infoLayer; }
    void addInfo(engine::Node* node, bool clear);

    // The launcher.
    void shootBubble(float angle);
    // Whether the first shot has been made.
    bool isFirstShoot() const { return firstShoot; }
    Bubble* getCurrentBubble() const { return launcher; }
    BubbleColor getCurrBubbleColor() const;
    void setCurrentBubbleType(BubbleType type, BubbleColor color);
    void setCurrentBubbleBuster(BusterType buster);
    // Draws a colour for a coming shot from those still on the field.
    BubbleColor getNextBubbleColor() const;
    const std::vector<BubbleColor>& getBubbleColors() const { return matrix->getRandomColors(); }

    // Shots, falling bubbles and rewards.
    const Bubbles& getFlightBubbles() const { return flights; }
    Bubbles getFlightBubbles(StateId state) const;
    void addFlightBubble(Bubble* bubble, int z);
    // Bounces the bubble off the walls and the top and, unless it is a probe, the floor. Whether it did.
    bool checkBoundaries(Bubble* bubble, bool probe);

    // The aim.
    // The angle that the player asks for: the line's, mirrored back while the aim is reversed.
    float getCursorDegree() const;
    bool isAimReversed() const { return reverseAim; }
    static engine::Vec2 getCursorMotion(float angle);
    // The start of a shot at that angle, its bounces, and the point where it ends.
    std::vector<engine::Vec2> getCursorPath(float angle);
    void updateCursor();
    void setCursorEnabled(bool enabled);
    void setCursorColor(BubbleColor color);
    bool isBonusTouched() const { return bonusTouched; }

    // Effects. A period is a number of shots.
    std::int16_t getElectricPeriod() const { return electricPeriod; }
    void setElectricPeriod(std::int16_t shots);
    void showElectric(bool show);
    std::int16_t getFogPeriod() const { return fogPeriod; }
    void setFogPeriod(std::int16_t shots);
    // Without a centre, the fog comes back where it last was.
    void showFog(bool show, engine::Vec2 worldCenter = {0, 0});
    void showSuperFloor(bool show);
    // Gives the new period.
    std::int16_t addBusterPeriod(BusterType buster, std::int16_t delta);
    std::int16_t getBusterPeriod(BusterType buster) const;
    bool isBusterRunning(BusterType buster) const { return getBusterPeriod(buster) > 0; }

    // A timer bubble counts down and then shoots for the player. These start the count afresh: the first
    // always, the second when the grid has such a bubble.
    void checkBubbleTimer();
    void resetBubbleTimer();
    void updateTimerTick();
    // Every shot wakes the tornadoes, which then blow one after another.
    void activeTornado();
    void updateTornado();

    // The score multiplier.
    void setMultiplier(std::int16_t multiplier, bool effect);
    void addMultiplier(std::int16_t delta, bool effect);

    // The rewind booster goes back to what the last shot saved. Boosters and shots that the player has gained
    // since are written into that snapshot, so that they are not lost.
    void save();
    void saveBuster();
    void saveExtraBubble(std::int16_t shots);
    void restore();

    void onFallBubble(Bubble* bubble, engine::Vec2 worldPoint) override;
    void onMissMatch() override;
    void onHitPandora() override;

    void onTouchControllerMoved(float angle) override;
    void onTouchControllerShoot(float angle) override { shootBubble(angle); }
    void onTouchControllerCanceled() override;
    bool onTouchControllerBeginPosition(engine::Vec2 point) override;
    void onTouchControllerMovedPosition(engine::Vec2 point) override;
    bool onTouchControllerEndedPosition(engine::Vec2 /*point*/) override { return bonusTouched; }

private:
    struct Snapshot;

    void addScenery();
    void addShootingParts();
    void stepFlight(Bubble* bubble, float dt);
    float mirrorIfReversed(float angle) const { return reverseAim ? 180 - angle : angle; }
    void countDownPeriods();
    bool collectBonusesAt(engine::Vec2 worldPoint, bool inTurn);
    void startTimer();
    void stopTimer();
    void startTornadoTicks();
    bool isLadybugAbout() const;

    // All of these are descendants of the field.
    GPMatrix* matrix = nullptr;
    GPCursor* cursor = nullptr;
    GPTouchController* touchController = nullptr;
    GPMultimeter* multimeter = nullptr;
    GPGirl* girl = nullptr;
    Bubble* launcher = nullptr;
    // Flies unseen to trace the aim.
    Bubble* probeBubble = nullptr;
    Bubbles flights;
    engine::Node* figureBatch = nullptr;
    engine::SpriteBatch* itemsBatch = nullptr;
    engine::Sprite* leftSide = nullptr;
    engine::Sprite* rightSide = nullptr;
    engine::Node* infoLayer = nullptr;
    KXLabelTTF* timerLabel = nullptr;
    // Each is null while it is not shown.
    engine::Node* electric = nullptr;
    engine::Node* superFloor = nullptr;
    engine::Node* fog = nullptr;

    bool active = true;
    bool reverseAim = false;
    bool firstShoot = false;
    bool bonusTouched = false;
    bool timerActive = false;
    std::int16_t timerTicks = 0;
    bool tornadoActive = false;
    std::size_t tornadoIndex = 0;
    std::int16_t electricPeriod = 0;
    std::int16_t fogPeriod = 0;
    engine::Vec2 fogCenter{0, 0};
    std::map<BusterType, std::int16_t> busterPeriods;
    std::unique_ptr<Snapshot> snapshot;
};
