#pragma once

#include "engine/scene/Layer.h"
#include "game/GPTypes.h"
#include "game/bubble/BubbleTypes.h"

#include <cstdint>
#include <vector>

namespace engine {
class Sprite;
}

class GPTutorialHand;

enum class TutorialStepState : int {
    INTRO = 0,   // The first step is being set up.
    WAITING = 1, // The description shows, and a tap ends the step.
    SKIPPED = 2,
    CLOSING = 3, // From the tap that ended a step until the next description shows.
};

// The overlay that teaches. It shades the screen except for a hole over the thing in question, lets the
// sorceress explain it, and waits for a tap. Meanwhile no touch of the player reaches what lies beneath.
//
// One overlay serves one run of steps. At its end it hands the level back and leaves the scene.
class GPTutorial : public engine::Layer {
public:
    static constexpr int kSceneZ = 100;

    // Steps with no target of their own put their hole on the rectangle, whose origin is its centre.
    static GPTutorial* create(engine::Rect rect = {});
    bool init(engine::Rect rect);

    void runTutorials(const std::vector<std::uint32_t>& ids);
    void runTutorial(std::uint32_t id);
    // Called with the overlay once the run has ended.
    void setTarget(engine::Callback onEnd) { continuation = std::move(onEnd); }

    std::uint32_t getTutorialId() const { return tutorialId; }
    TutorialStepState getStepState() const { return stepState; }
    engine::Sprite* getHole() const { return hole; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onClickSkip(engine::Node* button);

private:
    // The frame around every step.
    void addShade();
    void addGirl();
    void addSkipButton();
    engine::Node* createDescriptionPopup(std::uint32_t id);
    void showDescriptionPopup();
    void showTapText();
    void endStep();
    void runNextTutorial();
    static void showEndLevelWindow();

    // What a step shows, and how it is put back.
    void runScript();
    void undoScript();

    // The scripts that point.
    bool pointAtCell();
    bool pointAtPanel();
    void pointAtHitBubble();
    void pointAtGoal();
    void fitHoleToRect();
    void stepAside();

    // The scripts that demonstrate.
    void showBounce();
    void showRewards();
    void showSwap();
    void showDrag();
    void showAimAbove();
    void showAimBelow();
    void showTapToShoot();

    // The scripts' tools. Sizes and points are the world's.
    void placeHole(engine::Vec2 point, engine::Size size, engine::Vec2 anchor = engine::anchor::kCenter);
    void liftPopup(float share);
    void showLauncher(float holeSize, engine::Vec2 holeAnchor, float popupHeight);
    void setFadeEffectToBubbles(bool on);
    void setBubbleState(StateId state);
    GPTutorialHand* addHand(engine::Vec2 point);
    void swayAndShoot(engine::Vec2 middle, float reach, float secondsLeft, float secondsRight);
    engine::ActionPtr holdAndShoot(GPTutorialHand* hand, float seconds);
    void borrowAim();
    void returnAim();
    // A picture of a shot, along the present aim.
    void shootBubble();
    static engine::Sprite* createBonusSprite(BubbleBonus bonus, float width);

    std::vector<std::uint32_t> tutorialIds;
    std::size_t tutorialIndex = 0;
    std::uint32_t tutorialId = 0;
    TutorialStepState stepState = TutorialStepState::INTRO;
    // From the end of a step until the next begins.
    bool betweenSteps = false;
    engine::Callback continuation;

    engine::Rect holeRect;
    GPMovement savedMovement = GPMovement::Touch;
    Bubbles highlightedBubbles;

    engine::Node* shade = nullptr;
    engine::Sprite* hole = nullptr;
    engine::Node* girlBody = nullptr;
    // Where the popup hangs.
    engine::Vec2 girlPoint{0, 0};

    // Holds whatever belongs to one step, the popup included.
    engine::Node* content = nullptr;
    engine::Node* popup = nullptr;
    engine::Sprite* popupTail = nullptr;
    engine::Size popupSize;
};
