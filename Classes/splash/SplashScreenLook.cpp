/*
 * Builds the start screen's pictures and buttons and animates them. The add methods create the
 * nodes, many of them transparent, and changeSplashMode then fades the play button, loading ball,
 * name plate and sign-in button to suit the mode. It uses the pointers set by addPlayControls
 * without a null check, and that method in turn needs the centerLayer made by addBackground, so
 * the order is background, play controls, mode. The locale, picture and name handlers refresh the
 * texts and avatar in place.
 */
#include "com/gcenter/GCenter.h"
#include "dialogs/Kit.h"
#include "dialogs/TZSelectorBlink.h"
#include "engine/text/Label.h"
#include "splash/SplashLoadingBall.h"
#include "splash/SplashScreen.h"
#include "splash/SplashUserName.h"
#include "state/content/PictureManager.h"
#include "state/player/UserProfile.h"
#include "ui/KXBlik.h"
#include "utils/SystemUtils.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace engine;

namespace {

constexpr float kDesignHeight = 800;
constexpr int kControlsZ = 5;
// In the middle: over the title and the play and sign-in buttons.
constexpr int kUserNameZ = 11;
constexpr float kFadeSeconds = 0.3f;

// Each control has at most one change of look under way.
enum LookTag { kPlayTag = 77266, kSignInTag = 77267, kBallTag = 77268, kBlinkTag = 77269 };

// Stops the running change with this tag before starting the next, as two fades on one node would
// pull its opacity both ways. Actions with other tags, or none, go on.
void changeLook(Node* node, LookTag tag, const ActionPtr& change) {
    node->stopActionByTag(tag);
    node->runAction(act::tagged(tag, change));
}

// The node is shown before the fade, which would otherwise run unseen; vanish hides it last for
// the same reason.
ActionPtr appear() {
    return act::sequence(act::show(), act::fadeTo(kFadeSeconds, kOpaque));
}

ActionPtr vanish(float seconds = kFadeSeconds) {
    return act::sequence(act::fadeTo(seconds, 0), act::hide());
}

// Makes the node this share of the screen's height high.
template <typename T>
T* ofHeight(float share, T* node) {
    // A null node is passed on, so a picture that failed to load reaches the caller as null. With
    // a share of 0.12 on a screen 1000 high, a picture 240 high gets the scale 120 / 240 = 0.5.
    if (node) {
        node->setScale(share * winSize().height / node->getContentSize().height);
    }
    return node;
}

// Brings a corner button in from the left of the screen.
void slideIn(Node* parent, KXButton* button, Vec2 home, float delay) {
    button->setIgnoreAnchorPointForPosition(false);
    // The start mirrors the target across the left edge: a button bound for x = 160 sets out from
    // -160.
    button->setPosition({-home.x, home.y});
    button->runAction(act::sequence(act::delay(delay), act::ease(Ease::SineOut, act::moveTo(2, home))));
    parent->addChild(button, kControlsZ);
}

float chance() {
    // Adding 1.0 makes the sum a double, since RAND_MAX + 1 can overflow an int. The result runs
    // from 0 to 1, where 1 can come only from rounding to float.
    return static_cast<float>(std::rand() / (RAND_MAX + 1.0));
}

ActionPtr flash(float seconds) {
    // The opacity lies between 64 and 192, 128 for a chance of 0.5, and is drawn once, when the
    // action is built.
    return act::fadeTo(seconds, static_cast<uint8_t>(64 + 128 * chance()));
}

} // namespace

void SplashScreen::addBackground() {
    auto* picture =
        place(this, ofHeight(1, kit::sprite("Splash/splash_background.jpg")), kit::kCenter, kit::kBehind);
    // The picture is fitted to the height, so a wider screen leaves bare strips at the sides. The
    // two side pictures are its children and take on its scale, which keeps the seams closed.
    if (picture && winSize.width > picture->getBoundingBox().size.width) {
        place(picture, kit::sprite("Splash/splash_background_left.jpg"), kit::fraction(0, 0),
              {.anchor = anchor::kBottomRight});
        place(picture, kit::sprite("Splash/splash_background_right.jpg"), kit::fraction(1, 0),
              {.anchor = anchor::kBottomLeft});
    }
    place(this, ofHeight(0.12f, kit::sprite("Splash/corvex_text.png")), kit::fraction(0.98f, 0.03f),
          {.anchor = anchor::kBottomRight});

    auto* version = Label::create(fmt::format("ver: {}", SystemUtils::kVersion), Fonts::DEFAULT, 30);
    place(this, ofHeight(0.04f, version), kit::fraction(0.99f, 0.95f),
          {.opacity = 64, .anchor = anchor::kBottomRight});

    // On a screen 1200 high with a content scale of 1 this gives 1.5, so an offset of 200 in this
    // layer covers 300 on the screen.
    centerLayer = place(this, kit::group(), kit::kCenter,
                        {.z = kControlsZ, .scale = winSize.height / kDesignHeight * contentScale()});
}

void SplashScreen::addLogo() {
    auto* logo =
        place(centerLayer, kit::sprite("Splash/tezmo_text.png"), {0, 200}, {.scale = 0.7f, .opacity = 0});
    if (!logo) {
        return;
    }
    const auto drift = [](float dy) { return act::ease(Ease::SineInOut, act::moveBy(5.5f, {0, dy})); };
    logo->runAction(act::sequence(
        act::delay(1), act::spawn(act::ease(Ease::SineOut, act::scaleTo(3, 1.1f)), act::fadeIn(3))));
    // The drift moves by relative steps that cancel out, down 4 and up 4 in 11 seconds, so the
    // logo does not wander off. It can run beside the growth above because one changes the
    // position and the other the scale and opacity.
    logo->runAction(act::forever(act::sequence(drift(-4), drift(4))));
    logo->runAction(act::forever(act::sequence(act::delay(4), KXBlik::create(2, 0.07f))));
}

void SplashScreen::addCornerButtons() {
    const float height = winSize.height;
    auto* settings =
        ofHeight(0.14f, kit::button({"Splash/buttonSetting_on.png", "Splash/buttonSetting_off.png"},
                                    {this, &SplashScreen::onClickSettings}));
    slideIn(this, settings, Vec2{0.16f, 0.16f} * height, 1);
    if (!GCenter::getInstance()->isAuthenticated()) {
        return;
    }
    const auto addServiceButton = [&](kit::Skin skin, Callback onClick, float x, float delay) {
        auto* button = kit::button(skin, std::move(onClick));
        button->setScale(0.8f * settings->getScale());
        // The service buttons have 0.8 of the settings button's scale. Lowering them by half of
        // the missing fifth levels the bottom edges of centred pictures of equal height: 100
        // against 80 gives a drop of 10.
        const float drop = 0.1f * button->getContentSize().height * settings->getScale();
        slideIn(this, button, {x * height, 0.16f * height - drop}, delay);
    };
    addServiceButton({"Splash/buttonAchievements_on.png", "Splash/buttonAchievements_off.png"},
                     {this, &SplashScreen::onClickAchievements}, 0.28f, 0.7f);
    addServiceButton({"Splash/buttonLeaderbord_on.png", "Splash/buttonLeaderbord_off.png"},
                     {this, &SplashScreen::onClickLeaderboard}, 0.4f, 0.45f);
}

void SplashScreen::addPlayControls() {
    constexpr kit::Skin kPlay{"Splash/buttonPlay_on.png", "Splash/buttonPlay_off.png"};

    userName = place(centerLayer, SplashUserName::create(), {0, 0}, kUserNameZ);
    // Sets the greeting mode from the start, so that onUserNameChanged already applies. The blank
    // gives way to the welcome text in the SignedIn mode.
    userName->show(" ", SplashUserName::kGreeting, false);

    playLayer = place(centerLayer, kit::group(), {0, -170}, {.scale = 0.6f});
    playButton =
        place(playLayer, kit::button(kPlay, {this, &SplashScreen::onClickPlay}), {0, 0}, {.opacity = 0});
    playBlink = place(playButton, TZSelectorBlink::create(0.7f), {0, 0},
                      {.z = kit::kSparkle, .scale = 2.1f, .opacity = 0});
    // The ball sits at the same spot as the play button; changeSplashMode shows one while it fades
    // out the other.
    loadingBall =
        place(playLayer, engine::create<SplashLoadingBall>(), {0, 0}, {.scale = 1.9f, .opacity = 0});

    signInButton = kit::button(kit::kSignIn, kit::kOwnSize, {texts["button_fblogin"], 46, kit::kOnBlue},
                               {this, &SplashScreen::onClickSingIn});
    place(centerLayer, signInButton, {0, -335}, {.opacity = 0});
}

// Plays one strike and then calls itself from the end of the sequence, after a pause of 2 to 4
// seconds. The sprite is made once and reused, while the random values are drawn anew on each
// pass. If the sprite can't be loaded, no sequence runs and the chain ends.
void SplashScreen::makeThunder() {
    const float scale = winSize.height / 1500 * contentScale() * 0.5f;
    if (!thunder) {
        thunder = place(this, kit::sprite("Splash/thunder.png"), kit::kOrigin,
                        {.z = kit::kAbovePlate, .scale = scale, .opacity = 0});
    }
    if (thunder) {
        // Scale, angle and place are set while the sprite is transparent, so the jump to the new
        // spot is not seen.
        thunder->runAction(act::sequence({
            act::scaleTo(0.01f, scale * (1 + chance())),
            act::rotateTo(0.01f, -20 * chance()),
            act::place(winSize.at(0.9f + 0.1f * chance(), 0.5f + 0.5f * chance())),
            flash(0.1f),
            act::fadeTo(0.05f, 0),
            flash(0.05f),
            act::fadeTo(0.2f, 0),
            act::delay(2 + 2 * chance()),
            act::call(this, &SplashScreen::makeThunder),
        }));
    }
}

void SplashScreen::changeSplashMode(SPLASH_MODE mode) {
    const bool waiting = mode == SPLASH_MODE::Busy;
    changeLook(playButton, kPlayTag, waiting ? vanish() : appear());
    // The blink only changes its opacity. As a child of the play button it goes out of sight when
    // the button is hidden.
    changeLook(playBlink, kBlinkTag, act::fadeTo(kFadeSeconds, waiting ? 0 : kOpaque));
    changeLook(loadingBall, kBallTag, waiting ? appear() : vanish());

    switch (mode) {
    case SPLASH_MODE::SignedOut:
        userName->hide();
        // The delay lets the loading ball finish its fade first, so the sign-in button is fully
        // there after 0.6 seconds.
        changeLook(signInButton, kSignInTag, act::sequence(act::delay(kFadeSeconds), appear()));
        signInButton->setEnabled(true);
        break;
    case SPLASH_MODE::SignedIn:
        userName->show(getWelcomeText(), SplashUserName::kGreeting, false);
        showAvatar();
        changeLook(signInButton, kSignInTag, vanish(0.5f));
        break;
    case SPLASH_MODE::Busy:
        userName->hide();
        changeLook(signInButton, kSignInTag, vanish());
        break;
    }
    splashMode = mode;
}

void SplashScreen::showAvatar() {
    const UserProfile* profile = UserProfile::getInstance();
    userName->setUserAvatar(
        PictureManager::getInstance()->getPicture(profile->getCorvexId(), profile->getPicture()));
}

std::string SplashScreen::getWelcomeText() const {
    const std::string name = UserProfile::getInstance()->getName();
    // With "Hi" as the welcome text, the name Ann gives "Hi, Ann!" and an empty name "Hi!".
    return name.empty() ? fmt::format("{}!", texts["welcome_2"])
                        : fmt::format("{}, {}!", texts["welcome_2"], name);
}

void SplashScreen::onUpdateLocale() {
    // The texts must be replaced first, because getWelcomeText reads them too.
    texts = kit::windowTexts("splash_screen");
    signInButton->setText(texts["button_fblogin"]);
    userName->setText(getWelcomeText());
}

void SplashScreen::onUpdatePicture(const std::string& userId) {
    if (userId == UserProfile::getInstance()->getCorvexId()) {
        showAvatar();
    }
}

void SplashScreen::onUserNameChanged() {
    // A plate in another display mode keeps its text when the name changes.
    if (userName->getDisplayMode() == SplashUserName::kGreeting) {
        userName->setText(getWelcomeText());
    }
}
