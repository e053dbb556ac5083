/*
 * Runs the start screen: it waits until the game is ready, offers sign-in, and leaves for the
 * intro or the map when Play is tapped. Two states work side by side. busy guards Play and sign-in
 * against a second start, while splashMode guards settings, achievements and the leaderboard.
 * Readiness and sign-in results arrive as signals, and windows report back through their tags.
 * Whatever opens a window by itself first waits until this screen's scene is the running one.
 */
#include "splash/SplashScreen.h"

#include "com/analytics/Analytics.h"
#include "com/gcenter/GCenter.h"
#include "dialogs/Kit.h"
#include "splash/TZWindowUpdateInProgress.h"
#include "state/GState.h"
#include "state/content/PackageManager.h"
#include "state/content/PictureManager.h"
#include "state/player/UserProfile.h"
#include "utils/Localization.h"
#include "utils/Preloader.h"
#include "utils/ScreenLocker.h"
#include "utils/TZSound.h"
#include "windows/account/PopSignIn.h"
#include "windows/level/TZWindowExitApplication.h"
#include "windows/settings/TZWindowSettingsTabs.h"

namespace {

constexpr float kReadyCheckInterval = 0.1f;
constexpr float kUpdateCheckInterval = 1;

// The tag with which the sign-in popup closes.
enum class Provider { Facebook = 1, Apple = 2 };

} // namespace

// The screen is a layer; callers get the scene that wraps it, or null if its init fails.
engine::Scene* SplashScreen::create(InitMode mode) {
    auto* screen = engine::create<SplashScreen>(mode);
    if (!screen) {
        return nullptr;
    }
    auto* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}

bool SplashScreen::init(InitMode mode) {
    initMode = mode;
    winSize = engine::winSize();
    texts = kit::windowTexts("splash_screen");

    addBackground();
    makeThunder();
    addLogo();
    addCornerButtons();
    addPlayControls();

    kit::listen(this, GState::nsSignIn, &SplashScreen::onSignIn);
    kit::listen(this, Localization::nsUpdate, &SplashScreen::onUpdateLocale);
    kit::listen(this, PictureManager::nsUpdate, &SplashScreen::onUpdatePicture);
    kit::listen(this, UserProfile::sigUpdateName, &SplashScreen::onUserNameChanged);
    kit::listen(this, StoreUtils::nsFetchAgeRange, &SplashScreen::onAgeRangeFeatch);
    listenForTouches(0, false);
    setKeypadEnabled(true);

    changeSplashMode(SPLASH_MODE::Busy);
    // Comes after the Busy mode is set, because it may call onPlayReady at once and that must have
    // the last word.
    checkReady();
    return true;
}

void SplashScreen::onEnter() {
    Layer::onEnter();
    TZSound::getInstance()->playMusic("Sounds/balls_splash_screen.mp3", true);
    TZSound::getInstance()->backgroundEffectsPreload(this);
    checkUpdateDownloading();
}

void SplashScreen::onExit() {
    TZSound::getInstance()->stopMusic();
    Layer::onExit();
}

// A window opened during the fade to this screen would go with the fade.
bool SplashScreen::isOnScreen() const {
    // The first test keeps a screen without a parent from matching when no scene is running.
    return getParent() && getParent() == engine::runningScene();
}

// Repeats every 0.1 seconds until the screen is shown, then takes one of the other branches and
// stops. A ready signal sent during the wait isn't lost in the normal mode, since isPlayReady is
// asked before listening.
void SplashScreen::checkReady() {
    if (!isOnScreen()) {
        runAfter(kReadyCheckInterval, {this, &SplashScreen::checkReady});
    } else if (initMode == InitMode::SignIn) {
        kit::listen(this, GState::nsReady, &SplashScreen::onPlayReady);
        openSignIn();
    } else if (GState::getInstance()->isPlayReady()) {
        onPlayReady();
    } else {
        kit::listen(this, GState::nsReady, &SplashScreen::onPlayReady);
    }
}

// Looks again each second while the package state is still Initial or the screen isn't shown. Any
// other state ends the polling, and only Loading and Failed open the window.
void SplashScreen::checkUpdateDownloading() {
    using State = PackageManager::State;
    const State state = PackageManager::getInstance()->getState();
    if (state == State::Initial || !isOnScreen()) {
        runAfter(kUpdateCheckInterval, {this, &SplashScreen::checkUpdateDownloading});
    } else if (state == State::Loading || state == State::Failed) {
        TZWindowUpdateInProgress::create()->open();
    }
}

// Both states have to change together, or Play and sign-in would stay blocked after the wait is
// over.
void SplashScreen::becomeIdle(SPLASH_MODE mode) {
    busy = Busy::Idle;
    changeSplashMode(mode);
}

void SplashScreen::openSignIn() {
    busy = Busy::SigningIn;
    changeSplashMode(SPLASH_MODE::Busy);

    auto* popup = PopSignIn::create();
    popup->setOnSignInFB([](PopSignIn* sender) { sender->closeWith(Provider::Facebook); });
    popup->setOnSignInApple([](PopSignIn* sender) { sender->closeWith(Provider::Apple); });
    // The popup's closing tag carries the choice: 1 starts Facebook, 2 starts Apple, and any other
    // value counts as cancelled and frees the screen. With a provider chosen, busy stays SigningIn
    // until onSignIn brings the result.
    popup->tagCallback = [this](int tag) {
        switch (static_cast<Provider>(tag)) {
        case Provider::Facebook: return GState::getInstance()->signInFacebook();
        case Provider::Apple: return GState::getInstance()->signInApple();
        default: return becomeIdle(SPLASH_MODE::SignedOut);
        }
    };
    popup->open();
}

void SplashScreen::onSignIn(bool ok) {
    if (!ok) {
        becomeIdle(SPLASH_MODE::SignedOut);
        kit::showMessage(texts["error_fb"]);
    } else if (GState::getInstance()->isPlayReady()) {
        onPlayReady();
    } else {
        // Signed in, but the game isn't ready to play yet; the nsReady listener added in
        // checkReady takes it from here.
        becomeIdle(SPLASH_MODE::SignedIn);
    }
}

void SplashScreen::onClickPlay() {
    if (busy != Busy::Idle) {
        return;
    }
    kit::playInterfaceClick();
    // Set before loading starts, so a second tap can't count the session twice or start another
    // load.
    busy = Busy::Leaving;

    GState* state = GState::getInstance();
    UserProfile* profile = UserProfile::getInstance();
    // With 41 as the last level, 42 is selected, and the map is then loaded at that level.
    state->setSelectedLevel(profile->getLastLevel() + 1);
    profile->setSessionCounter(profile->getSessionCounter() + 1);
    report("appPlay", "useract");

    if (profile->isIntro()) {
        Preloader::create()->loadIntro();
    } else {
        Preloader::create()->loadMap(kMainMapId, state->getSelectedLevel());
    }
}

void SplashScreen::onClickSingIn() {
    kit::playInterfaceClick();
    if (busy != Busy::Idle) {
        return;
    }
    if (GState::getInstance()->isOnline()) {
        openSignIn();
    } else {
        kit::showNoNetwork();
    }
}

void SplashScreen::onClickSettings() {
    if (splashMode != SPLASH_MODE::Busy) {
        kit::playInterfaceClick();
        TZWindowSettingsTabs::create({this, &SplashScreen::onSettingsCallback})->open();
    }
}

void SplashScreen::onSettingsCallback(engine::Node* window) {
    using Result = TZWindowSettingsTabs::Result;
    const auto result = static_cast<Result>(window->getTag());
    // The settings window leaves its result in its tag. Signing out loads the splash anew, while a
    // wish to sign in takes the same path as the button, with its busy and network checks.
    if (result == Result::SignedOut) {
        Preloader::create()->loadSplash(false);
    } else if (result == Result::SignIn) {
        onClickSingIn();
    }
}

void SplashScreen::onClickAchievements() {
    if (splashMode != SPLASH_MODE::Busy) {
        GCenter::getInstance()->showAchievements();
    }
}

void SplashScreen::onClickLeaderboard() {
    if (splashMode != SPLASH_MODE::Busy) {
        GCenter::getInstance()->showLeaderboard();
    }
}

void SplashScreen::keyBackClicked() {
    // While the screen is locked or the player is banned the key does nothing, so it can't close a
    // window either.
    if (ScreenLocker::isActive() || UserProfile::getInstance()->isBanned()) {
        return;
    }
    kit::playInterfaceClick();
    if (KXDialog::getCountOfOpenedWindows() > 0) {
        KXDialog::closeTopDialog();
    } else {
        TZWindowExitApplication::create()->open();
    }
}

void SplashScreen::keyMenuClicked() {
    // Requiring that no window is open keeps settings from being stacked on another one;
    // onClickSettings adds its own check for Busy.
    if (!ScreenLocker::isActive() && KXDialog::getCountOfOpenedWindows() == 0) {
        onClickSettings();
    }
}

void SplashScreen::report(const std::string& event, const std::string& kind) {
    // Each event says whether it came from a guest: "v" is 0 for a guest and 1 for any other
    // sign-in mode.
    const bool guest = GState::getInstance()->isAuthMode(AuthMode::Guest);
    Analytics::getInstance()->event(event, {{"v", guest ? "0" : "1"}, {"st1", kind}});
}
