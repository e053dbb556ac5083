/*
 * Builds the small parts that dialogs are made of: pictures, labels, buttons, tabs, sounds and
 * messages. The builders for labels, plates and buttons turn the caller's sizes into points
 * through toPoints, and font sizes go through Fonts::getSize. Most helpers return the node they
 * made or were given, so that calls can be nested. Countdown is the one part with a state of its
 * own: it rewrites its label at each TimeUtils update.
 */
#include "dialogs/Kit.h"

#include "dialogs/PopMessageBox.h"
#include "dialogs/TZSelectorBlink.h"
#include "engine/render/NineSlice.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/KXTabButtons.h"
#include "utils/Localization.h"
#include "utils/TZSound.h"
#include "utils/TimeUtils.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

namespace kit {

namespace {

// Drives the label that it is a child of.
class Countdown : public StageConnection {
public:
    Countdown(KXLabelTTF* label, std::function<std::int64_t()> secondsLeft, Callback onExpired)
        : StageConnection([this] { return TimeUtils::nsUpdate.connect([this] { tick(); }); }), label(label),
          secondsLeft(std::move(secondsLeft)), onExpired(std::move(onExpired)) {}

    void onEnter() override {
        // The tick shows the right time at once, without waiting for the next update.
        StageConnection::onEnter();
        tick();
    }

private:
    void tick() {
        if (expired) {
            return;
        }
        // A time already past, such as -3, is shown as 0.
        const std::int64_t left = std::max<std::int64_t>(secondsLeft(), 0);
        label->setString(TimeUtils::formatTime(left));
        // Becomes true only if there is a callback. Without one the label goes on ticking, and
        // shows a new time if secondsLeft rises above 0 again.
        expired = left == 0 && onExpired;
        if (expired) {
            // The flag is already set here, so a tick caused by the callback returns at once and
            // the callback runs only once. The label's text is no longer updated after that.
            onExpired(label);
        }
    }

    KXLabelTTF* label;
    std::function<std::int64_t()> secondsLeft;
    Callback onExpired;
    bool expired = false;
};

} // namespace

Texts popupTexts(const std::string& section) {
    return Localization::getInstance()->getPopupDictionary(section);
}

Texts windowTexts(const std::string& section) {
    return Localization::getInstance()->getMobileWindowDictionary(section);
}

Layer* group() {
    auto* layer = Layer::create();
    layer->setContentSize({});
    return layer;
}

Sprite* sprite(const std::string& file) {
    return Sprite::create(file);
}

Sprite* frame(const std::string& name) {
    return Sprite::createWithFrame(name);
}

Node* plate(const std::string& file, Size size) {
    return NineSlice::create(file, toPoints(size));
}

// Null passes through, so the result of sprite() or frame() can be wrapped without a check.
Sprite* flippedX(Sprite* picture) {
    if (picture) {
        picture->setFlipX(true);
    }
    return picture;
}

Sprite* flippedY(Sprite* picture) {
    if (picture) {
        picture->setFlipY(true);
    }
    return picture;
}

Sprite* orb(int booster) {
    // The sheet comes first, because frame() looks the picture up by its name alone. Booster 3
    // takes shop_sphere_3.png.
    loadOrbs();
    return frame(fmt::format("shop_sphere_{}.png", booster));
}

void loadOrbs() {
    SpriteFrameCache::getInstance().addSheet("game/FastOrbs/sprites_orbs_revolver.plist");
}

Sprite* shine() {
    Sprite* rays = sprite("Dialogs/GetExtraLife/shine.png");
    if (rays) {
        // The turn is relative, so each round goes on from the angle where the last one ended.
        rays->runAction(act::forever(act::rotateBy(5, 50)));
    }
    return rays;
}

KXLabelTTF* label(const std::string& text, float fontSize, Ink ink, const TextLayout& layout) {
    auto* label = KXLabelTTF::create(text, toPoints(layout.box), layout.align, layout.verticalAlign,
                                     layout.font, Fonts::getSize(fontSize), ink.text, ink.outline);
    // The box goes into the label's creation, while fit is a separate limit applied afterwards.
    label->fitTo(toPoints(layout.fit));
    label->shadowSize = layout.shadowSize;
    label->shadowOpacity = layout.shadowOpacity;
    return label;
}

KXLabelTTF* darkLabel(const std::string& text, float fontSize, const TextLayout& layout) {
    return label(text, fontSize, kDark, layout);
}

KXLabelTTF* lightLabel(const std::string& text, float fontSize, const TextLayout& layout) {
    return label(text, fontSize, kLight, layout);
}

// Box and fit are the same here, so the text is both laid out in the box and fitted to it,
// starting at the top.
KXLabelTTF* paragraph(const std::string& text, float fontSize, engine::Size box) {
    return darkLabel(
        text, fontSize,
        {.box = box, .fit = box, .verticalAlign = engine::VAlign::Top, .font = Fonts::NOTO_REGULAR});
}

Spot cornerOf(KXLabelTTF& label, const Spot& corner) {
    // Half the shown size, scaled by contentScale(): 100 by 40 at a scale of 2 moves the corner by
    // 100 and 40. The spot is a plain value, so set the text first; a later change does not move
    // it.
    const Size half = label.getShownSize() * contentScale() / 2.0f;
    return corner.moved(half.width, half.height);
}

KXLabelTTF* countdown(KXLabelTTF* label, std::function<std::int64_t()> secondsLeft, Callback onExpired) {
    // As a child of the label, the countdown enters the stage with it and needs no other owner.
    // secondsLeft is asked anew at each tick, so it must give the time still left, not the time of
    // the end.
    label->addChild(make<Countdown>(label, std::move(secondsLeft), std::move(onExpired)));
    return label;
}

KXButton* button(Skin skin, Callback onClick) {
    return button(skin, kOwnSize, std::move(onClick));
}

KXButton* button(Skin skin, Size size, Callback onClick) {
    return KXButton::create(skin.normal, skin.pressed, toPoints(size), std::move(onClick));
}

KXButton* button(Skin skin, Size size, const Caption& caption, Callback onClick) {
    return KXButton::create(skin.normal, skin.pressed, toPoints(size), caption.text, caption.font,
                            Fonts::getSize(caption.fontSize), caption.ink.text, caption.ink.outline,
                            std::move(onClick));
}

KXButton* hitArea(Size size, Callback onClick) {
    return KXButton::create(toPoints(size), std::move(onClick));
}

KXButton* dragProof(KXButton* button) {
    button->dragGuard = true;
    button->strictDragGuard = true;
    return button;
}

KXButton* sparkling(KXButton* button) {
    // Starts fully transparent, so nothing shows until the blink raises its opacity.
    place(button, TZSelectorBlink::create(0.7f), kOrigin, {.z = kSparkle, .opacity = 0});
    return button;
}

Sprite* currencyIcon(std::string_view currency) {
    if (currency == "coins") {
        return sprite("Dialogs/Shop/priceIconCoin.png");
    }
    // A currency other than coins and crystals has no icon and gives null.
    return currency == "crystals" ? sprite("Dialogs/Shop/priceIconCrystal.png") : nullptr;
}

KXButton* priced(KXButton* button, double amount, std::string_view currency, Spot icon) {
    // Cut before it is formatted, since {:.0f} alone would round: 2.7 is shown as 2, not 3.
    place(button, label(fmt::format("{:.0f}", std::trunc(amount)), 56, kPriceInk), {25, -5}, kFront);
    place(button, currencyIcon(currency), icon, kOnTop);
    return button;
}

KXTabButtons* tabStrip(float fontSize, Callback onChange) {
    constexpr Color kCream{255, 237, 204};
    auto* tabs = KXTabButtons::create(Fonts::DEFAULT, Fonts::getSize(fontSize), std::move(onChange));
    tabs->setColor(kBlack, kCream);
    tabs->setColorSelected(kCream, kBlack);
    return tabs;
}

KXTabButtons* addTabs(Node* parent, const std::array<std::string, 3>& titles, Callback onChange) {
    constexpr Spot kStrip{0, 250};
    constexpr float kPitch = 238;

    // One step lower than the tabs, which are placed at the same spot, so that the strip's
    // background stays behind them.
    place(parent, sprite("Dialogs/Buy/tabs_bg.png"), kStrip, kBehind - 1);
    auto* tabs = tabStrip(42, std::move(onChange));
    for (int index = 0; index < std::ssize(titles); ++index) {
        // The three tabs get the numbers 1, 2 and 3, and stand at -238, 0 and 238 around the
        // strip's centre.
        tabs->addButton("Dialogs/Buy/tabButtonInactive.png", "Dialogs/Buy/tabButtonActive.png", titles[index],
                        index + 1, point(kPitch * static_cast<float>(index - 1), 0));
    }
    return place(parent, tabs, kStrip, kBehind);
}

ActionPtr pop() {
    // Grows past full size to 1.3 and bounces back to 1. It ends at 1 whatever the scale was
    // before, so a node that rests at another scale would lose it.
    return act::sequence(act::scaleTo(0.3f, 1.3f), act::ease(Ease::BounceOut, act::scaleTo(0.5f, 1)));
}

void playClick() {
    TZSound::getInstance()->playEffect("Sounds/02_click(2).mp3");
}

void playInterfaceClick() {
    TZSound::getInstance()->playEffect("Sounds/interface_click.mp3");
}

void showMessage(const std::string& text, float seconds, Callback onClosed) {
    PopMessageBox::create(text, seconds, std::move(onClosed))->open();
}

std::string noNetworkText() {
    // The text is kept in the splash screen's section, so a key renamed there must be renamed here
    // too.
    return windowTexts("splash_screen")["error_internet"];
}

void showNoNetwork() {
    showMessage(noNetworkText());
}

} // namespace kit
