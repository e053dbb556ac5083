#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "utils/StoreUtils.h"
#include "utils/Texts.h"

#include <cstdint>
#include <string>

class KXButton;
class SplashLoadingBall;
class SplashUserName;
class TZSelectorBlink;

enum class SPLASH_MODE : int { SignedOut = 0, SignedIn = 1, Busy = 2 };

// The start screen, to which every change of account also returns. It waits until the game is ready, settles
// the player's age and consents, and then offers Play and the sign-in.
class SplashScreen : public engine::Layer {
public:
    // With SignIn, the choice of provider opens by itself.
    enum class InitMode : std::int16_t { Normal = 0, SignIn = 1 };

    // A scene that holds the screen.
    static engine::Scene* create(InitMode mode);
    bool init(InitMode mode);

    SPLASH_MODE getSplashMode() const { return splashMode; }
    KXButton* getPlayButton() const { return playButton; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }
    void keyBackClicked() override;
    void keyMenuClicked() override;

private:
    enum class Busy { Idle = 0, SigningIn = 1, Leaving = 2 };

    // The look (SplashScreenLook.cpp).
    void addBackground();
    void addLogo();
    void addCornerButtons();
    void addPlayControls();
    void makeThunder();
    void changeSplashMode(SPLASH_MODE mode);
    void showAvatar();
    std::string getWelcomeText() const;
    void onUpdateLocale();
    void onUpdatePicture(const std::string& userId);
    void onUserNameChanged();

    // Waiting, and what the player can do.
    bool isOnScreen() const;
    void checkReady();
    void checkUpdateDownloading();
    void openSignIn();
    void becomeIdle(SPLASH_MODE mode);
    void onSignIn(bool ok);
    void onClickPlay();
    void onClickSingIn();
    void onClickSettings();
    void onSettingsCallback(engine::Node* window);
    void onClickAchievements();
    void onClickLeaderboard();

    // The age gate and the consents (SplashScreenGate.cpp).
    void onPlayReady();
    void onAgeRangeFeatch(const AgeRangeStatus& status, short lower, short upper);
    void blockMinor();
    void askAge(const std::string& country);
    void onAgeRangeComplete();
    static void report(const std::string& event, const std::string& kind);

    InitMode initMode = InitMode::Normal;
    SPLASH_MODE splashMode = SPLASH_MODE::Busy;
    Busy busy = Busy::Idle;
    bool ageBlocked = false;
    engine::Size winSize;
    Texts texts;

    // Scaled so that 800 design pixels fill the screen's height.
    engine::Layer* centerLayer = nullptr;
    engine::Layer* playLayer = nullptr;
    engine::Node* thunder = nullptr;
    SplashUserName* userName = nullptr;
    KXButton* playButton = nullptr;
    KXButton* signInButton = nullptr;
    TZSelectorBlink* playBlink = nullptr;
    SplashLoadingBall* loadingBall = nullptr;
};
