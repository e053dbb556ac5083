/*
 * Builds a framed window and runs it from opening to closing. The create and init functions choose
 * a frame, record its size in points and put a close button on its corner, while content goes into
 * a holder of its own above the frame. open() dims the screen and computes the scale,
 * transitionIn() places the window and fades it in, and close() and transitionOut() undo both. A
 * fade sets one opacity for the whole window, and each descendant takes its share by the value
 * recorded for it. The frame comes first, because titles, messages and the holder's position are
 * worked out from it.
 */
#include "dialogs/TZDialogWindow.h"

#include "dialogs/KXDialogWindowMask.h"
#include "dialogs/Kit.h"
#include "dialogs/WindowLook.h"
#include "engine/render/NineSlice.h"
#include "engine/scene/FadeTransition.h"
#include "state/GState.h"
#include "ui/Pictures.h"
#include "utils/TZSound.h"

using namespace engine;
using namespace window_look;

namespace {

constexpr char kStandardBackground[] = "Dialogs/background_big.png";

// The height of the screen in a window's design pixels, before the window's own scale factor.
constexpr float kDesignHeight = 680;
// The 9-slice init sets this factor; a Bare or Notice window keeps 1.
constexpr float kSlicedScale = 0.9f;
constexpr float kTabletScale = 0.85f;
// Where a 9-slice frame's corner appears to be, as a fraction of its size from the centre.
constexpr float kSlicedCorner = 0.492f;

constexpr float kFadeInSeconds = 0.35f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kDimSeconds = 0.5f;
constexpr uint8_t kDimOpacity = 192;

constexpr int kContentZ = 2;

} // namespace

// The opacity that a descendant has when the window is fully shown.
class TZDialogWindow::UserObject : public Object {
public:
    explicit UserObject(uint8_t opacity) : opacity(opacity) {}

    const uint8_t opacity;
};

TZDialogWindow* TZDialogWindow::create(Callback onClosed) {
    auto* window = make<TZDialogWindow>();
    window->initWithCallback(std::move(onClosed));
    return window;
}

TZDialogWindow* TZDialogWindow::create(TZWindowType type, Callback onClosed) {
    auto* window = make<TZDialogWindow>();
    window->initWithWintypeCallback(type, std::move(onClosed));
    return window;
}

TZDialogWindow* TZDialogWindow::create(TZWindowType type, Layer* content, Callback onClosed) {
    TZDialogWindow* window = create(type, std::move(onClosed));
    window->setContentLayer(content);
    return window;
}

TZDialogWindow* TZDialogWindow::create(TZWindowType type, const std::string& text, Callback onClosed) {
    TZDialogWindow* window = create(type, std::move(onClosed));
    window->addMessage(text);
    return window;
}

TZDialogWindow* TZDialogWindow::create(TZWindowType type, const std::string& text, TZDialogButtons buttons,
                                       Callback onClosed) {
    TZDialogWindow* window = create(type, text, std::move(onClosed));
    // Lifts the text by a tenth of the window's height, 32 design pixels in the 320 high Message
    // frame, to make room for the button at -90.
    window->contentLayer->setPosition(window->windowSize.at(0, 0.1f));
    if (buttons == TZDialogButtons::Confirm) {
        window->addConfirmButton();
    }
    return window;
}

bool TZDialogWindow::initFrame(Size designSize, Callback onClosed) {
    return initCustomFrame(kStandardBackground, designSize, std::move(onClosed));
}

bool TZDialogWindow::initCustomFrame(const std::string& image, Size designSize, Callback onClosed) {
    setDialogPosition(anchor::kCenter);
    return initWithWintypeCallback(image, kit::toPoints(designSize), std::move(onClosed));
}

bool TZDialogWindow::initWithWintypeCallback(const std::string& image, Size size, Callback onClosed) {
    initEmpty(std::move(onClosed));
    background = place(this, NineSlice::create(image, size));
    scaleFactor = kSlicedScale;
    windowSize = size;
    addCloseButton(size.at(kSlicedCorner, kSlicedCorner));
    return true;
}

// The 9-slice types hand over to the overload above, which calls initEmpty() itself. Notice takes
// its size from its sprite, and Bare ends without a background, a window size or a close button.
bool TZDialogWindow::initWithWintypeCallback(TZWindowType type, Callback onClosed) {
    switch (type) {
    case TZWindowType::Message:
        return initWithWintypeCallback(kStandardBackground, kit::size(600, 320), onClosed);
    case TZWindowType::Large:
        return initWithWintypeCallback(kStandardBackground, kit::size(840, 720), onClosed);
    case TZWindowType::Square:
        return initWithWintypeCallback(kStandardBackground, kit::size(620, 620), onClosed);
    default: break;
    }
    initEmpty(std::move(onClosed));
    if (type == TZWindowType::Notice) {
        background = place(this, kit::sprite(kNoticeBackground));
    }
    if (background) {
        windowSize = background->getContentSize();
        addCloseButton(windowSize.center());
    }
    return true;
}

void TZDialogWindow::initEmpty(Callback onClosed) {
    initWithCallback(std::move(onClosed));
    // Without a size, the window scales about its position, which is its centre.
    setContentSize({});
    getContentLayer();
}

Layer* TZDialogWindow::getContentLayer() {
    if (!contentLayer) {
        setContentLayer(kit::group());
    }
    return contentLayer;
}

// The holder takes the background's position and the layer hangs inside it, so a layer can be
// moved relative to the window's centre, as create() does for a confirm button. Replacing the
// layer drops the old holder with everything in it.
void TZDialogWindow::setContentLayer(Layer* layer) {
    removeChild(contentHolder);
    contentLayer = layer;
    contentHolder = place(this, kit::group(), kit::kOrigin, kContentZ);
    if (background) {
        contentHolder->setPosition(background->getPosition());
    }
    contentHolder->addChild(layer, kit::kAbovePlate);
}

void TZDialogWindow::setTitle(const std::string& text, float scaleX, float scaleY) {
    if (titleLabel) {
        return titleLabel->setString(text);
    }
    // The window size is in points, and the content scale turns it into the design pixels that the
    // plate and its spot use. An 840 by 720 window gets a plate 790 wide, centred at (720 - 73) /
    // 2 = 323.5, so that its top edge meets the window's.
    const Size window = windowSize * contentScale();
    // The limit matters for a window without a frame, whose width of 0 would give -50.
    const Size plate{std::max(window.width - 50, 0.0f), 73};
    titlePlate = place(this, kit::plate("Dialogs/window_title.png", plate),
                       {0, (window.height - plate.height * scaleY) / 2});
    if (!titlePlate) {
        return;
    }
    titlePlate->setScaleX(scaleX);
    titlePlate->setScaleY(scaleY);
    // The label hangs on the plate, so the plate's scales stretch the text as well.
    titleLabel = kit::lightLabel(text, 52, {.fit = {plate.width * 0.85f, plate.height * 0.65f}});
    place(titlePlate, titleLabel.get(), kit::kCenter.moved(0, -4), kit::kOnTop);
}

void TZDialogWindow::addMessage(const std::string& text) {
    // The text wraps in 80% of the window: 480 by 256 design pixels in the 600 by 320 Message
    // frame.
    const Size box = windowSize * contentScale() * 0.8f;
    add(kit::darkLabel(text, 38, {.box = box}), kit::kOrigin, {.z = kit::kAbovePlate, .tag = kMessageTag});
}

// The button hangs on the window itself, so a change of content layer leaves it in place. Its tag
// becomes the window's result through menuButtonsCallback().
void TZDialogWindow::addConfirmButton() {
    const kit::Caption caption{kit::windowTexts("bottles_message")["button"], 38, kit::kOnGreen};
    place(this, kit::button(kit::kGreen, {250, 75}, caption, {this, &TZDialogWindow::menuButtonsCallback}),
          {0, -90}, {.z = kit::kAbovePlate, .tag = kConfirmTag});
}

void TZDialogWindow::addCloseButton(Vec2 corner) {
    removeCloseButton();
    closeButton = kit::button(kit::kClose, {this, &TZDialogWindow::menuCloseCallback});
    // Pulls the button in from the corner by an eighth of its own size.
    closeButton->setPosition(corner - closeButton->getContentSize().at(0.125f, 0.125f));
    addChild(closeButton, kCloseButtonZ, kCloseButtonTag);
}

void TZDialogWindow::setCloseButtonPosition(Vec2 position) {
    if (closeButton) {
        closeButton->setPosition(position);
    }
}

void TZDialogWindow::removeCloseButton() {
    if (closeButton) {
        closeButton->removeFromParent();
        closeButton.reset();
    }
}

void TZDialogWindow::menuButtonsCallback(Node* sender) {
    closeWith(sender->getTag());
}

void TZDialogWindow::menuCloseCallback(Node*) {
    close();
}

void TZDialogWindow::open() {
    // A second call while open would lay another mask over the screen and lose track of the first.
    if (getIsOpen()) {
        return;
    }
    dimScreen();
    const float device = GState::getInstance()->isIPad() ? kTabletScale : 1;
    // The scale is worked out this late so that a factor set during init still counts. A 9-slice
    // frame on an iPad gets 0.9 * 0.85 = 0.765 of what the screen's height alone would give.
    setScale(winSize().height / kDesignHeight * scaleFactor * device * contentScale());
    KXDialog::open();
    TZSound::getInstance()->playEffect(kOpenSound);
}

void TZDialogWindow::dimScreen() {
    backMask = stretchedPicture(kBackMask, winSize());
    if (backMask) {
        // The mask hangs on the scene, not on the window, so neither the window's scale nor its
        // fade touches it, and its half second of fading can outlast the window's 0.3 seconds.
        place(lastingScene(), backMask.get(), kit::kCenter, {.z = kSceneZ, .opacity = 0});
        backMask->runAction(act::fadeTo(kDimSeconds, kDimOpacity));
    }
}

void TZDialogWindow::close() {
    if (!getIsOpen()) {
        return;
    }
    // Above the window's own buttons too, so that nothing is tapped while it fades.
    addChild(KXDialogWindowMask::create());
    if (titlePlate) {
        titlePlate->stopAllActions();
    }
    if (backMask) {
        // The window may close while the screen is still dimming, and two fades would then pull at
        // the same mask. Nothing else removes the mask, so its last action does.
        backMask->stopAllActions();
        backMask->runAction(act::sequence(act::fadeTo(kDimSeconds, 0), act::removeSelf()));
    }
    KXDialog::close();
    TZSound::getInstance()->playEffect(kCloseSound);
}

void TZDialogWindow::transitionIn(Node* sender) {
    // Placed first, so that a list that loads its rows on entering the stage already stands where it will.
    setPosition(winSize().at(dialogPosition.x, dialogPosition.y));
    KXDialog::transitionIn(sender);
    if (fadeEnabled) {
        // The opacities must be recorded before the next line sets them to 0.
        prepareOpacityDataForAllChildrens(this);
        setOpacity(0);
        runAction(act::ease(Ease::SineOut, act::fadeTo(kFadeInSeconds, kOpaque)));
    }
}

void TZDialogWindow::transitionOut(Node*) {
    if (!fadeEnabled) {
        return superTransitionOut();
    }
    runAction(act::sequence(act::ease(Ease::SineIn, act::fadeTo(kFadeOutSeconds, 0)),
                            act::call(this, &TZDialogWindow::superTransitionOut)));
}

// Calls the base class's version by name. The end of the fade calls this and not transitionOut(),
// which would start another fade.
void TZDialogWindow::superTransitionOut() {
    KXDialog::transitionOut(this);
}

void TZDialogWindow::prepareOpacityDataForAllChildrens(Node* node) {
    for (const auto& child : node->getChildren()) {
        prepareOpacityDataForAllChildrens(child);
        // A descendant that has a record keeps it, so opening again or fading half way cannot
        // replace the true value with a faded one. One that carries some other user object gets no
        // record.
        if (child->hasOpacity() && !child->getUserObject()) {
            child->setUserObject(makeRef<UserObject>(child->getOpacity()));
        }
    }
}

void TZDialogWindow::setOpacityForAllChildrens(Node* node, float value) {
    for (const auto& child : node->getChildren()) {
        setOpacityForAllChildrens(child, value);
        if (child->hasOpacity()) {
            const auto* record = dynamic_cast<UserObject*>(child->getUserObject());
            // A node recorded at 128 gets 25 when the window is at 51, since 51 / 255 * 128 = 25.6
            // is cut to a whole number. A node without a record, such as one added after the
            // recording, takes the window's value as it is.
            child->setOpacity(static_cast<uint8_t>(record ? value / 255.0 * record->opacity : value));
        }
    }
}

uint8_t TZDialogWindow::getOpacity() const {
    return background ? background->getOpacity() : 0;
}

// Tints the frame alone and leaves the content as it is.
void TZDialogWindow::setColor(Color value) {
    if (background) {
        background->setColor(value);
    }
}

Color TZDialogWindow::currentColor() const {
    return background ? background->getColor() : kWhite;
}
