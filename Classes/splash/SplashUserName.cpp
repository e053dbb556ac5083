/*
 * Builds the name plate and fades it in and out as one piece. show and hide both go through
 * fadeTo, whose action drives setOpacity, and that passes the value on to the direct children. The
 * avatar hangs one level deeper, inside the frame, and can be replaced at any time after create.
 */
#include "splash/SplashUserName.h"

#include "dialogs/Kit.h"

using namespace engine;

SplashUserName* SplashUserName::create() {
    auto* plate = make<SplashUserName>();
    return plate->initSplashUserName() ? plate : nullptr;
}

bool SplashUserName::initSplashUserName() {
    setContentSize({0, 0});
    background = place(this, kit::sprite("Splash/name_background_blue.png"), {0, 0}, {.hidden = true});
    label = place(this, kit::lightLabel("", 52, {.fit = {370, 60}}), {35, -5},
                  {.z = kit::kAbovePlate, .hidden = true});
    avatarFrame = place(this, kit::sprite("Splash/avatar_frame.png"), {-185, 1}, {.scale = 1.1f});
    if (!background || !avatarFrame) {
        return false;
    }
    avatarFrame->setSkew({0, -3.5f});
    // setOpacity reaches direct children only, so the avatar inside the frame fades through this
    // cascade.
    avatarFrame->setCascadeOpacityEnabled(true);
    setOpacity(0);
    return true;
}

void SplashUserName::show(const std::string& text, int mode, bool defer) {
    if (defer) {
        deferred = true;
        deferredText = text;
    } else {
        setText(text);
        label->setVisible(true);
    }
    displayMode = mode;
    label->setColor(kWhite, {0, 0, 128});
    background->setVisible(true);
    // Each show starts from transparent, even if the plate is already visible.
    setOpacity(0);
    fadeTo(kOpaque);
}

void SplashUserName::hide() {
    fadeTo(0);
}

void SplashUserName::fadeTo(uint8_t value) {
    // Ends a fade still under way, so a hide soon after a show is not undone by it.
    stopAllActions();
    runAction(act::fadeTo(0.5f, value));
}

void SplashUserName::setText(const std::string& text) {
    label->setString(text);
}

void SplashUserName::setUserAvatar(Node* picture) {
    avatarFrame->removeChild(avatar);
    avatar = place(avatarFrame, picture, kit::kCenter, kit::kBehind);
    if (avatar) {
        const Size opening = avatarFrame->getContentSize() * 0.98f;
        // Width and height are scaled apart, so a picture that isn't shaped like the frame is
        // stretched to fit. A frame 200 wide and a picture 98 wide give 196 / 98 = 2.
        avatar->setScaleX(opening.width / avatar->getContentSize().width);
        avatar->setScaleY(opening.height / avatar->getContentSize().height);
    }
}

void SplashUserName::setOpacity(uint8_t value) {
    Layer::setOpacity(value);
    for (const auto& part : getChildren()) {
        part->setOpacity(value);
    }
}
