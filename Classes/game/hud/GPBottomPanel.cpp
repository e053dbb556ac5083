/*
 * Builds the panel along the bottom of the game screen and keeps its numbers and pictures current.
 * The corners come first, because the score bar is fitted between them and their contents are
 * placed by fractions of their size. The pictures of corners and bar are drawn in one batch, while
 * labels, buttons and flying effects hang on plain holders that lie over it. Signals of the user's
 * profile refresh money and lives, and setters bring in the score, shots, keys and next bubble.
 * Short effects are nodes that remove themselves when their actions end.
 */
#include "game/hud/GPBottomPanel.h"

#include "com/gcenter/Achivements.h"
#include "dialogs/Kit.h"
#include "dialogs/LivesGlass.h"
#include "engine/render/TextureCache.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "game/Dice.h"
#include "game/Media.h"
#include "game/Running.h"
#include "game/hud/GPProgressBar.h"
#include "game/hud/HudParts.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "ui/KXSpriteBatchNode.h"
#include "utils/LevelData.h"
#include "utils/TZDataReader.h"
#include "utils/TouchManager.h"
#include "windows/shop/TZWindowBuy.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>

using namespace engine;
using kit::fraction;

namespace {

constexpr int kSceneZ = 3;
constexpr char kNumbersFont[] = "NumbersFont.fnt";
// As shares of the panel's height.
constexpr float kCornerHeight = 0.9f;
// Also the height of the strip across the panel in which onTouchBegan takes touches, so changing
// it moves both.
constexpr float kBarHeight = 0.1f;

// Here and below, places are fractions of a corner's size, and sizes are points of its picture.
constexpr std::array kKeyMarks{fraction(0.58f, 0.23f), fraction(0.74f, 0.23f), fraction(0.88f, 0.23f)};
// Shared by the flight and by the wait of the key at its mark, so that the one appears as the
// other arrives.
constexpr float kKeyFlightSeconds = 1.5f;
constexpr float kPressedBubbleScale = 1.08f;

// init loads this picture ahead, so that the first key to fly does not have to wait for it.
std::string largeKeyFile() {
    return TZDataReader::sharedDataReader()->getParameterFile("game_large_key_image");
}

std::string nextBubbleFrame(int color) {
    return fmt::format("bottom_bar/bubble_{}.png", color);
}

constexpr Size kCounterBox{100, 40};
constexpr float kCounterFontSize = 30;

// The box keeps its size whatever the number is, and the digits sit at its right edge, which
// endingAt relies on.
KXLabelTTF* counter(VAlign align) {
    return KXLabelTTF::create("0", kCounterBox, HAlign::Right, align, Fonts::DEFAULT, kCounterFontSize);
}

float widthOf(const std::string& text) {
    const Label* probe = Label::create(text, Fonts::DEFAULT, kCounterFontSize);
    // A label that could not be made counts as having no width, so writeCounter treats its text as
    // one that fits.
    return probe ? probe->getContentSize().width : 0;
}

// Setting a text costs more than a frame can spare at every change of the score, so a number that fits even
// when each of its characters is as wide as the widest of them, with a pixel to spare on either side, is
// known to fit without setting it.
float widestCharacter() {
    float widest = 0;
    // These are the characters that std::to_string can give for a whole number.
    for (const char c : std::string_view{"-0123456789"}) {
        widest = std::max(widest, widthOf(std::string(1, c)));
    }
    return widest;
}

bool surelyFits(const std::string& text) {
    constexpr float kSpare = 2;
    // Measured once, at the first call, since it takes a label for each character.
    static const float widest = widestCharacter();
    // If the widest character took 17 points, five would need 87 and surely fit, while six would
    // need 104 and have to be measured.
    return static_cast<float>(text.size()) * widest + kSpare <= kCounterBox.width;
}

// The box would wrap a number that is wider than it and cut off its last digits, so such a number is set
// smaller, to fill the box's width on one line.
void writeCounter(KXLabelTTF& label, std::int64_t amount) {
    const std::string text = std::to_string(amount);
    // Zero stands for a number that is known to fit and keeps the normal size.
    const float width = surelyFits(text) ? 0 : widthOf(text);
    // A number 125 points wide is set at 30 * 100 / 125 = 24. The size is written every time, so a
    // counter gets its full size back when its number becomes shorter.
    label.setFontSize(width > kCounterBox.width ? kCounterFontSize * kCounterBox.width / width
                                                : kCounterFontSize);
    label.setString(text);
}

// A counter's box ends at its place, and its digits with it.
kit::Spot endingAt(float x, float y) {
    // The box is placed by its centre, so moving it left by half its width, 50 points, puts its
    // right edge at x.
    return fraction(x, y).movedByPoints(-kCounterBox.width / 2, 0);
}

Node* signedNumber(int value) {
    // A negative number brings its own minus, and zero stands without a sign.
    return BitmapLabel::create(fmt::format("{}{}", value > 0 ? "+" : "", value), kNumbersFont);
}

// Whether the point lies in the part of the node that reaches these shares of its width and height.
bool isInLowerLeft(const Node& node, Vec2 worldPoint, float width, float height) {
    return Rect::between({0, 0}, node.getContentSize().at(width, height))
        .contains(node.convertToNodeSpace(worldPoint));
}

} // namespace

GPBottomPanel* GPBottomPanel::create(Node* scene) {
    return engine::create<GPBottomPanel>(scene);
}

GPBottomPanel::~GPBottomPanel() {
    // Gives back the priority that init registered for this panel.
    TouchManager::getInstance()->freeTouchPriority(this);
}

bool GPBottomPanel::init(Node* scene) {
    const Size screen = winSize();
    // Set before anything is built, since the corners and the score bar take their scale from the
    // panel's height. A screen 900 high gets a panel of 200, or of 180 on an iPad.
    setContentSize({screen.width, screen.height / (GState::getInstance()->isIPad() ? 5 : 4.5f)});
    const int touchPriority = TouchManager::getInstance()->registerTopTouchPriority(this);
    TextureCache::getInstance().load(largeKeyFile());
    numbersFont = BitmapFont::load(kNumbersFont);

    Node* batch = TZDataReader::sharedDataReader()->getSpriteBatchNodeForParameter(
        "game_bottombar_plist", "game_bottombar_image", 15);
    // The panel gives up here, before it has joined the scene.
    if (!batch) {
        return false;
    }
    addChild(batch);
    left = addCorner(batch, "bottom_bar/left_corner.png", anchor::kBottomLeft);
    right = addCorner(batch, "bottom_bar/right_corner.png", anchor::kBottomRight);
    addScoreBar(batch);
    fillLeftCorner();
    fillRightCorner(touchPriority);

    // The signals tell only of later changes, so the first values are fetched by hand.
    onUpdateCurrency();
    onUpdateLife();
    kit::listen(this, UserProfile::sigUpdateCurrency, &GPBottomPanel::onUpdateCurrency);
    kit::listen(this, UserProfile::sigUpdateLife, &GPBottomPanel::onUpdateLife);
    listenForTouches(hud::kBottomPanelPriority, /*swallows=*/true);
    setKeypadEnabled(true);
    setAccelerometerEnabled(true, 0.2f);
    scene->addChild(this, kSceneZ);
    return true;
}

// Gives a holder that lies over the picture, and over the score bar too.
Node* GPBottomPanel::addCorner(Node* batch, const char* frameName, Vec2 corner) {
    Sprite* picture = media::sprite(frameName);
    const Size size = picture->getContentSize();
    // Fits the picture to nine tenths of the panel's height: in a panel of 200, a picture 300 high
    // is scaled by 0.6.
    const kit::Look look{.scale = getContentSize().height * kCornerHeight / size.height, .anchor = corner};
    Node* holder = place(this, Node::create(), fraction(corner.x, corner.y), look);
    // The holder has the picture's own size and the same scale and anchor, so a fraction of the
    // holder falls on the same spot of the picture.
    holder->setContentSize(size);
    // The holder's position is copied outright, so the two coincide whatever the size of the
    // batch.
    place(batch, picture, kit::kOrigin, look)->setPosition(holder->getPosition());
    return holder;
}

void GPBottomPanel::addScoreBar(Node* batch) {
    // The bounding box includes the corner's scale, which the content size leaves out.
    const float leftWidth = left->getBoundingBox().size.width;
    const float gap = getContentSize().width - leftWidth - right->getBoundingBox().size.width;

    Sprite* bar = place(batch, media::sprite("bottom_bar/xp_bar.png"), kit::kOrigin,
                        {.z = kit::kAbovePlate, .anchor = anchor::kBottomLeft});
    const Size size = bar->getContentSize();
    // The bar starts inside the left corner and is a tenth wider than the gap. With corners of 200
    // in a panel of 700 the gap is 300, and the bar runs from 180 to 510, over the edges of both.
    bar->setPositionX(leftWidth * 0.9f);
    bar->setScaleX(gap * 1.1f / size.width);
    bar->setScaleY(getContentSize().height * kBarHeight / size.height);

    progressBar = place(bar, GPProgressBar::create(), kit::kOrigin, {.anchor = anchor::kBottomLeft});
    // The progress bar is a child of the stretched picture, so it takes the unscaled size and is
    // stretched along with it.
    progressBar->setContentSize(size);
    progressBar->setPercentage(0);
}

void GPBottomPanel::fillLeftCorner() {
    // Each amount ends a quarter of the way into the corner, and the icon stands after it.
    crystalsLabel = place(left, counter(VAlign::Center), endingAt(0.25f, 0.49f));
    coinsLabel = place(left, counter(VAlign::Center), endingAt(0.25f, 0.22f));
    lives = place(left, LivesGlass::create(left->getContentSize(), {{90, 31, 0}, kWhite}, 28));

    // The holder carries the content scale for the button, and the shift of two points is
    // multiplied by the same scale.
    Node* plusHolder = place(left, Node::create(), fraction(0.48f, 0.5f).moved(0, -2 * contentScale()),
                             {.z = kit::kOnTop, .scale = contentScale()});
    KXButton* plus = kit::button({"ui/bottom_bar/plus_normal.png", "ui/bottom_bar/plus_pressed.png"},
                                 {50, 50}, {this, &GPBottomPanel::onClickBuyCoins});
    place(plusHolder, hud::swallowing(plus, hud::kPlusButtonPriority));
}

void GPBottomPanel::fillRightCorner(int touchPriority) {
    // The empty circles stay where they are, and addKey lays the keys over them.
    for (const kit::Spot& mark : kKeyMarks) {
        place(right, media::sprite("bottom_bar/key_circle.png"), mark);
    }
    nextBubble = place(right, media::sprite(nextBubbleFrame(0)), fraction(0.308f, 0.37f));
    place(right, media::sprite("bottom_bar/bubble_decoration.png"), fraction(0.28f, 0.345f));
    arrow = place(right, media::sprite("bottom_bar/bubble_arrow.png"), fraction(0.48f, 0.09f),
                  {.anchor = anchor::kBottomRight});
    scoreLabel = place(right, counter(VAlign::Top), endingAt(0.78f, 0.48f));
    shotsLabel =
        place(right, KXLabelTTF::create("0", Fonts::DEFAULT, 46), fraction(0.308f, 0.35f), {.opacity = 220});

    swapButton = KXButton::create({150, 140}, {this, &GPBottomPanel::onClickSwitchBubbles});
    // This brings the button's press and release to onButtonPress and onButtonRelease, which make
    // the bubble swell and shrink.
    swapButton->setDelegate(this);
    place(right, hud::swallowing(swapButton, touchPriority), fraction(0.32f, 0.4f));
}

void GPBottomPanel::setScore(int score) {
    writeCounter(*scoreLabel, score);
    const LevelData* level = running::level().getLevel();
    // The bar is full at the score of the last key, whose index is 2 for three marks.
    const std::int64_t goal = level ? level->getScoreByKey(static_cast<int>(kKeyMarks.size()) - 1) : 0;
    // With a goal of 60000, a score of 15000 fills 25 percent. Without a level or a goal the bar
    // stays empty, which also avoids dividing by zero.
    progressBar->setPercentage(goal > 0 ? static_cast<float>(score) * 100 / static_cast<float>(goal) : 0);
}

void GPBottomPanel::setShoots(std::int16_t count) {
    shotsLabel->setString(std::to_string(count));
}

void GPBottomPanel::addKey() {
    // The count goes on beyond the last mark, but a key without a mark is neither shown nor flown
    // and makes no sound.
    const int index = keys++;
    if (index >= std::ssize(kKeyMarks)) {
        return;
    }
    // This key waits unseen at its mark until the large one has landed, and it also gives flyKey
    // the place to land.
    Sprite* key = place(right, media::sprite("bottom_bar/key.png"), kKeyMarks[index],
                        {.z = kit::kAbovePlate, .opacity = 0});
    key->runAction(act::sequence(act::delay(kKeyFlightSeconds), act::fadeIn(0.1f)));
    flyKey(index, key->getPosition());
    media::play("Sounds/game_key.mp3");
}

// From its place on the score bar, in a wide loop over the field, to its mark.
void GPBottomPanel::flyKey(int index, Vec2 mark) {
    // The flying key is a child of the right corner, so each point of its path is converted from
    // the world into that corner's space.
    const Vec2 start = right->convertToNodeSpace(progressBar->getKeyPosition(index));
    // The path leaves straight up toward the middle of the screen, is drawn to the top left of the
    // window, and bends back to the mark.
    const Bezier path{.control1 = {start.x, right->convertToNodeSpace(winSize().center()).y},
                      .control2 = right->convertToNodeSpace(winSize().at(0, 1)),
                      .end = mark};
    // The key grows from 0.1 to 1.2 in the first half of the flight and shrinks back to 0.1 in the
    // second.
    const auto swell = act::sequence(act::ease(Ease::SineOut, act::scaleTo(kKeyFlightSeconds / 2, 1.2f)),
                                     act::ease(Ease::SineIn, act::scaleTo(kKeyFlightSeconds / 2, 0.1f)));

    // Starting at -225 degrees and turning by -135 ends at -360, so the key lands upright.
    Sprite* key = place(right, media::spriteFromFile(largeKeyFile()), kit::kOrigin,
                        {.z = kit::kAbovePlate, .scale = 0.1f, .rotation = -225});
    key->setPosition(start);
    key->runAction(act::sequence(
        act::spawn(act::rotateBy(kKeyFlightSeconds, -135), swell, act::bezierTo(kKeyFlightSeconds, path)),
        act::removeSelf()));
}

void GPBottomPanel::setNextBubbleColor(BubbleColor value) {
    // The frame is set only when the colour differs from the one shown.
    if (std::exchange(nextColor, value) != value) {
        nextBubble->setFrame(nextBubbleFrame(static_cast<int>(value)));
    }
}

void GPBottomPanel::setNextBubbleOpacity(std::uint8_t value) {
    nextBubble->setOpacity(value);
    // The arrow wobbles only beside a fully visible bubble. Full opacity does not start it again
    // by itself; that takes a call of setArrowEffect.
    if (value != kOpaque) {
        setArrowEffect(false);
    }
}

void GPBottomPanel::setScoreEffect(int change) {
    Node* number = place(right, signedNumber(change), fraction(0.5f, 1), {.scale = contentScale()});
    if (number) {
        const auto jump = act::jumpTo(1, right->getContentSize().at(0.8f, 0.66f), 10, 1);
        // The number shrinks and fades out during its jump of one second, then leaves the corner,
        // so nothing has to keep track of it.
        number->runAction(act::sequence(
            act::spawn(jump, act::scaleTo(1, 0.3f * contentScale()), act::fadeOut(1)), act::removeSelf()));
    }
}

void GPBottomPanel::setShootsEffect(std::int16_t change) {
    Node* number = place(right, signedNumber(change), fraction(0.23f, 0.5f),
                         {.scale = 0.5f * contentScale(), .opacity = 50});
    if (number) {
        const auto jump = act::jumpTo(1, right->getContentSize().at(0.1f, 0.5f), 10, 1);
        // The reverse of the score's effect: the number grows and becomes solid as it nears the
        // shots, and disappears on arrival.
        number->runAction(act::sequence(act::spawn(jump, act::scaleTo(1, contentScale()), act::fadeIn(1)),
                                        act::removeSelf()));
    }
}

void GPBottomPanel::setArrowEffect(bool on) {
    arrow->stopAllActions();
    // An action stopped halfway would leave the arrow leaning, so the skew is reset by hand.
    // Stopping first also keeps repeated calls from piling up wobbles.
    arrow->setSkew({0, 0});
    if (on && nextBubble->getOpacity() == kOpaque) {
        const auto wobble = [] { return act::sequence(act::skewTo(0.3f, -7, -7), act::skewTo(0.2f, 0, 0)); };
        // One round takes 5 + 0.5 + 0.1 + 0.5 = 6.1 seconds: a long rest, then two wobbles close
        // together.
        arrow->runAction(media::cycle(act::delay(5), wobble(), act::delay(0.1f), wobble()));
    }
}

void GPBottomPanel::setCollectBubbleEffect() {
    const Size corner = right->getContentSize();
    // The points are offsets from the start, not places. From (0.22, 0.5) of the corner the bubble
    // swings out to the left and ends at (0.72, 0.8).
    const Bezier arc{corner.at(-0.3f, 0.8f), corner.at(-0.3f, 1), corner.at(0.5f, 0.3f)};
    // Adding one to the number drawn keeps out bubble_0, the frame with which the panel starts.
    place(right, media::sprite(nextBubbleFrame(whim::below(kBubbleColorCount) + 1)), fraction(0.22f, 0.5f),
          {.scale = 1.3f})
        ->runAction(act::sequence(act::bezierBy(0.5f, arc), act::removeSelf()));
}

void GPBottomPanel::setPaused(bool on) {
    const auto apply = on ? &Node::pauseSchedulerAndActions : &Node::resumeSchedulerAndActions;
    std::invoke(apply, this);
    // The arrow, the next bubble and the flying effects run their own actions as direct children
    // of this corner, so pausing the panel alone would leave them moving.
    for (const auto& part : right->getChildren()) {
        std::invoke(apply, part.get());
    }
}

Rect GPBottomPanel::getLifeRect() const {
    return hud::centredWorldRect(lives->getGlass());
}

Rect GPBottomPanel::getNextBubbleRect() const {
    return hud::centredWorldRect(*nextBubble);
}

Vec2 GPBottomPanel::getScoresWorldPosition() const {
    return hud::worldPosition(*scoreLabel);
}

Vec2 GPBottomPanel::getCoinsWorldPosition() const {
    return hud::worldPosition(*coinsLabel);
}

Vec2 GPBottomPanel::getShootsWorldPosition() const {
    return hud::worldPosition(*shotsLabel);
}

void GPBottomPanel::onUpdateCurrency() {
    // Both counters are written again at each signal, whichever of the two amounts has changed.
    writeCounter(*crystalsLabel, UserProfile::getInstance()->getMoney());
    writeCounter(*coinsLabel, UserProfile::getInstance()->getCoins());
}

void GPBottomPanel::onUpdateLife() {
    lives->refresh();
}

void GPBottomPanel::didAccelerate(Vec3 acceleration) {
    lives->tilt(acceleration);
}

void GPBottomPanel::onClickBuyCoins() {
    kit::playInterfaceClick();
    // The click is heard in any case, but the shop opens only during play and not in a level whose
    // id is 0.
    if (running::level().hasState(GPState::Playing) && running::level().getLevelId() != 0) {
        TZWindowBuy::create()->open();
    }
}

void GPBottomPanel::onClickSwitchBubbles() {
    // The use of the swap is counted and saved at once, before the bubbles change places.
    Achivements::getInstance()->addCounter(Feat::WinWithoutSwap, 1, /*saveNow=*/true);
    running::level().swapBubbles(/*byPlayer=*/true);
    media::play("Sounds/game_change_ball.mp3");
}

void GPBottomPanel::onButtonPress(Node*) {
    // The bubble swells only if there is one, it is not yet swollen, and no other action is
    // running on it, so quick presses do not pile up.
    if (nextColor != BubbleColor::None && nextBubble->getScale() != kPressedBubbleScale &&
        nextBubble->getRunningActionCount() == 0) {
        nextBubble->runAction(act::scaleTo(0.2f, kPressedBubbleScale));
    }
}

void GPBottomPanel::onButtonRelease(Node*) {
    // A quick release can come before the swelling has changed the scale, so a running action
    // counts too. It is stopped first, or it would pull against the shrinking.
    if (nextBubble->getScale() != 1 || nextBubble->getRunningActionCount() > 0) {
        nextBubble->stopAllActions();
        nextBubble->runAction(act::ease(Ease::BounceOut, act::scaleTo(0.5f, 1)));
    }
}

bool GPBottomPanel::onTouchBegan(const Touch& touch) {
    // Only touches on the panel's visible parts are taken: the strip of the score bar, a step
    // shape made of two boxes over the left corner, and the swap button. Any other touch is
    // declined, although it may lie within the panel's rectangle.
    const Vec2 point = touch.getLocation();
    // The button's own space has its origin in the middle, so its 150 by 140 area reaches from
    // (-75, -70) to (75, 70).
    const Size swapSize = swapButton->getContentSize();
    return isInLowerLeft(*this, point, 1, kBarHeight) || isInLowerLeft(*left, point, 0.5f, 0.8f) ||
           isInLowerLeft(*left, point, 1, 0.5f) ||
           Rect{-swapSize.center(), swapSize}.contains(swapButton->convertToNodeSpace(point));
}
