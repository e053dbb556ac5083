/*
 * Plays a run of steps, one after another, over the level. runTutorial sets a step up and
 * showDescriptionPopup lets a tap end it; the tap or the skip button then goes through endStep
 * and, after a pause, runNextTutorial, which starts the next step or ends the run. What belongs to
 * one step hangs on content and is removed with it, while the shade, the hole, the girl and the
 * skip button last for the whole run. stepState and betweenSteps keep a step from ending too early
 * or twice.
 */
#include "game/tutorial/GPTutorial.h"

#include "dialogs/Kit.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/NineSlice.h"
#include "game/Media.h"
#include "game/TZGame.h"
#include "game/field/GPConfig.h"
#include "game/field/GPGirl.h"
#include "game/hud/HudParts.h"
#include "game/tutorial/Steps.h"
#include "state/GState.h"
#include "ui/KXSpriteBatchNode.h"
#include "utils/Localization.h"
#include "utils/TZDataReader.h"

#include <limits>
#include <optional>

using namespace engine;

namespace {

// Lower numbers are asked first. The overlay swallows the touches it claims, so the skip button
// has to come before it, by one.
constexpr int kSkipPriority = std::numeric_limits<int>::min();
constexpr int kOverlayPriority = kSkipPriority + 1;
constexpr uint8_t kShadeOpacity = 170;
constexpr float kOpeningSeconds = 0.28f;
constexpr float kPauseBetweenSteps = 0.3f;
constexpr float kSecondsUntilHint = 5;

// The size of the tutorial's texts, in points.
float textSize() {
    return winSize().height / GPConfig::FIELD_HEIGTH * 35;
}

ActionPtr sway(ActionPtr there, ActionPtr back) {
    return media::cycle(act::ease(Ease::SineInOut, std::move(there)),
                        act::ease(Ease::SineInOut, std::move(back)));
}

// What the level does after a run that ended with this step; nothing if it is to stay as it is.
std::optional<GPState> stateAfter(std::uint32_t id, bool runOpensLevel) {
    switch (id) {
    case lesson::kMultiplierBubble:
    case lesson::kPandoraHit:
    case lesson::kMultiplierRaised:
    case lesson::kMultiplierDropped: return GPState::Playing;
    case lesson::kFirstLevelDone: return GPState::FinishingFlights;
    case lesson::kLifeLost: return std::nullopt;
    // Nothing else would ever start a level whose list ends with this one.
    case lesson::kAboveTarget: return runOpensLevel ? std::optional{GPState::Start} : std::nullopt;
    default: return GPState::Start;
    }
}

} // namespace

GPTutorial* GPTutorial::create(Rect rect) {
    return engine::create<GPTutorial>(rect);
}

bool GPTutorial::init(Rect rect) {
    holeRect = rect;
    addShade();
    content = place(this, Node::create(), kit::kOrigin, kit::kAbovePlate);
    addGirl();
    addSkipButton();
    listenForTouches(kOverlayPriority, /*swallows=*/true);
    return true;
}

void GPTutorial::addShade() {
    Node* stencil = Node::create();
    hole = place(stencil, media::spriteFromFile("Dialogs/FirstHelp/white_hole.png"));
    ClippingNode* clipper = place(this, ClippingNode::create(stencil));
    // Draws the shade wherever the hole's picture is not, so that moving or scaling the hole moves
    // the opening.
    clipper->setInverted(true);
    clipper->setAlphaThreshold(0.05f);
    shade = place(clipper, ColorLayer::create(kBlack, 0));
}

// She stands just where her twin on the field does, and so seems to step out of the shade.
void GPTutorial::addGirl() {
    const Size screen = winSize();
    const GPCore* level = GPCore::getInstance();
    const float usualZoom = GState::getInstance()->isIPad() ? 1 : 1.15f;
    const float zoom = level ? level->getScale() : usualZoom;
    Layer* stage = place(this, Layer::create(), kit::kOrigin, {.scale = zoom});
    stage->setPositionY(-screen.height * (zoom - 1) / 2);

    Node* field = TZDataReader::sharedDataReader()->getSpriteBatchNodeForParameter("game_girl_plist",
                                                                                   "game_girl_image", 10);
    if (!field) {
        field = Node::create();
    }
    const float scale = screen.height / GPConfig::FIELD_HEIGTH;
    place(stage, field, kit::kOrigin, {.scale = scale});
    field->setPositionX((screen.width - GPConfig::FIELD_WIDTH * scale) / 2);
    // Taken after the stage and the field have their scale and position, which the conversion goes
    // by.
    girlPoint = field->convertToWorldSpace({GPConfig::FIELD_WIDTH * 0.4f, GPConfig::FIELD_HEIGTH * 0.45f});

    girlBody = place(field, GPGirl::create(GPGirl::Look::Plain), kit::kOrigin, {.anchor = anchor::kBottom});
    girlBody->setPosition({220, -32});
}

void GPTutorial::addSkipButton() {
    const float height = winSize().height;
    const kit::Caption caption{kit::windowTexts("tutorial_button")["text"], 40, {kWhite, {90, 31, 0}}};
    KXButton* skip =
        kit::button("Dialogs/button_skip.png", kit::kOwnSize, caption, {this, &GPTutorial::onClickSkip});
    skip->setIgnoreAnchorPointForPosition(false);
    skip->setPosition({0.21f * height, 0.08f * height});
    // Brings the button to 7% of the screen's height whatever its picture: at a height of 1000, a
    // picture 140 high is scaled by 0.5.
    skip->setScale(0.07f * height / skip->getContentSize().height);
    skip->setOpacity(0);
    skip->runAction(act::fadeIn(3));
    addChild(hud::swallowing(skip, kSkipPriority));
}

void GPTutorial::runTutorials(const std::vector<std::uint32_t>& ids) {
    if (!ids.empty()) {
        tutorialIds = ids;
        tutorialIndex = 0;
        runTutorial(ids.front());
    }
}

void GPTutorial::runTutorial(std::uint32_t id) {
    media::play("Sounds/Tutorial_Appear.mp3");
    tutorialId = id;
    betweenSteps = false;

    popup = createDescriptionPopup(id);
    popup->setVisible(false);
    // Until then stepState is not WAITING, and taps are swallowed without effect.
    popup->runAfter(1, {this, &GPTutorial::showDescriptionPopup});
    content->addChild(popup);
    shade->runAction(act::fadeTo(0.5f, kShadeOpacity));

    hole->setVisible(true);
    hole->setRotation(0);
    runScript();

    // The shade closes in on the target from all sides. An action starts from the scale that it finds, so
    // the hole is opened to the screen's height first.
    const Vec2 target{hole->getScaleX(), hole->getScaleY()};
    // With a screen 1000 high and a picture 200 high this starts at 5. It overwrites both axes,
    // which is why the script's scale is read before.
    hole->setScale(winSize().height / hole->getContentSize().height);
    hole->runAction(act::ease(Ease::SineOut, act::scaleTo(0.8f, target.x, target.y)));
}

Node* GPTutorial::createDescriptionPopup(std::uint32_t id) {
    const bool tablet = GState::getInstance()->isIPad();
    const Texts texts = Localization::getInstance()->getTutorialsDictionary(static_cast<int>(id));
    KXLabelTTF* label =
        kit::label(texts["description"], textSize() * (tablet ? 0.9f : 1.13f), {{40, 40, 40}, kWhite},
                   {.box = {winSize().height * (tablet ? 0.7f : 0.791f), 0},
                    .align = HAlign::Left,
                    .verticalAlign = VAlign::Top});
    const Size text = label->getContentSize();
    // Text of 500 by 200 gives a popup of 540 by 225.
    popupSize = {text.width * 1.08f, text.height + text.width * 0.05f};

    const float scale = contentScale();
    Node* balloon = kit::group();
    balloon->setScale(scale);
    balloon->setPosition(girlPoint + popupSize.center() * scale);
    balloon->runAction(sway(act::scaleTo(1, scale * 1.01f), act::scaleTo(1, scale * 0.99f)));

    // Divided by the scale and then scaled by it, the slice still fills popupSize, while its
    // corners grow with the scale: at 2, a width of 540 is drawn as 270 twice as large.
    place(balloon, NineSlice::create("Dialogs/background_yelow.png", popupSize / scale), {},
          {.scale = scale});
    popupTail = kit::flippedX(media::spriteFromFile("Dialogs/Teil.png"));
    place(balloon, popupTail, {},
          {.scale = popupSize.width * 0.1f / popupTail->getContentSize().width, .anchor = anchor::kTop});
    popupTail->setPosition(popupSize.at(-0.4f, -0.5f) + Vec2{0, 4});
    balloon->addChild(label);
    return balloon;
}

void GPTutorial::showDescriptionPopup() {
    popup->setVisible(true);
    popup->runAfter(kSecondsUntilHint, {this, &GPTutorial::showTapText});
    stepState = TutorialStepState::WAITING;
}

void GPTutorial::showTapText() {
    auto* hint = KXLabelTTF::create(kit::windowTexts("tutorial_control")["text"], Fonts::DEFAULT, textSize(),
                                    /*manualUpdate=*/true);
    const Size size = hint->getContentSize();
    // With 0.51 instead of a half, a hint 300 wide keeps 3 points from the screen's edge.
    hint->setPosition(winSize().at(1, 0) + size.at(-0.51f, 0.51f));
    hint->setOpacity(0);
    hint->runAction(sway(act::fadeTo(1, kOpaque), act::fadeTo(1, 128)));
    content->addChild(hint);
}

bool GPTutorial::onTouchBegan(const Touch& touch) {
    // The hand's touches are meant for the level.
    if (touch.isMarked()) {
        return false;
    }
    // Only the first tap on a shown description ends the step. Later taps find CLOSING, and are
    // still claimed, so nothing beneath gets them.
    if (stepState == TutorialStepState::WAITING) {
        stepState = TutorialStepState::CLOSING;
        endStep();
    }
    return true;
}

void GPTutorial::onClickSkip(Node* button) {
    // A second click finds SKIPPED and does nothing. A click between two steps works too: endStep
    // returns at once, but the pending runNextTutorial sees the state and ends the run.
    if (std::exchange(stepState, TutorialStepState::SKIPPED) == TutorialStepState::SKIPPED) {
        return;
    }
    endStep();
    if (button) {
        button->stopAllActions();
        button->runAction(act::fadeTo(0.1f, 0));
    }
}

void GPTutorial::endStep() {
    if (std::exchange(betweenSteps, true)) {
        return;
    }
    undoScript();
    highlightedBubbles.clear();
    content->removeAllChildren();
    popup = nullptr;
    popupTail = nullptr;

    hole->stopAllActions();
    hole->runAction(act::ease(Ease::SineOut, act::scaleBy(kOpeningSeconds, 4)));
    shade->stopAllActions();
    shade->runAction(act::fadeTo(kOpeningSeconds, 0));
    // The pause of 0.3 outlasts the 0.28 seconds of the opening, so the hole and the shade are
    // done before the next step starts theirs.
    runAfter(kPauseBetweenSteps, {this, &GPTutorial::runNextTutorial});
    kit::playClick();
}

void GPTutorial::runNextTutorial() {
    // With three ids the index goes 1, 2, 3, and 3 ends the run. After a bare runTutorial the list
    // is empty, so the run ends with its single step.
    if (stepState != TutorialStepState::SKIPPED && ++tutorialIndex < tutorialIds.size()) {
        return runTutorial(tutorialIds[tutorialIndex]);
    }
    GPCore* level = GPCore::getInstance();
    // A run begun by runTutorial alone has no list and does not count as one that opens the level.
    const std::optional<GPState> next = stateAfter(tutorialId, !tutorialIds.empty());
    if (level && next && GState::getInstance()->isInGame()) {
        level->setState(*next);
    }
    // The level's state is set and the overlay is out of the scene by the time the continuation
    // runs.
    removeFromParent();
    continuation(this);
}

void GPTutorial::showEndLevelWindow() {
    GetGameApp()->showLevelFinish();
}
