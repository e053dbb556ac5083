#pragma once

#include "game/GPCore.h"

namespace engine {
class Scene;
}

// The layer of the level scene. It runs an attempt from its first frame to its result, pauses it around
// dialogs, books the result, and leads on to the next level or the map.
class TZGame : public GPCore {
public:
    // What follows a finished level. The windows that ask report it as this layer's tag.
    static constexpr int kTagReplay = 74553;
    static constexpr int kTagExit = 74554;
    static constexpr int kTagNext = 74555;
    static constexpr int kTagDailyComplete = 74556;

    // The scene of a new attempt. Null, and nothing is booked, for a level that is missing or broken.
    static engine::Scene* scene(std::uint16_t mapId, std::uint16_t levelId);

    ~TZGame() override;
    bool init();

    // False when the record's body does not load.
    bool loadLevel(const LevelData* record);
    void loadBackground();
    void playLevel();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // An attempt has one result: the first message is the one that counts.
    void showMessage(GPMessage message) override;
    GPMessage getMessage() const { return endMessage; }
    // Goes on to the level's end window, by way of any offer that is due. Offers call it again as they close.
    void showLevelFinish(engine::Node* sender = nullptr);
    void showLevelBegin();

    // The application leaves the screen and comes back; a dialog opens and closes.
    void onNotificationPause();
    void onNotificationResume();
    void onGamePause();
    void onGameResume();

    // Called as windows close. A window's tag is its result.
    void onNewOrbAvailable();
    void onExtraBubblesCallback(engine::Node* window);
    void onHitPandoraCallback(engine::Node* window);
    void onLevelResultCallback();
    void onLevelFinishCallback(engine::Node* window);
    void onDailyChallengeCallback(engine::Node* window);
    void onPostLevelFinish();

private:
    enum class Mode { Main, Adventure, Butterfly };

    // The player gets a moment to see what happened before a window covers it.
    static constexpr float kWindowDelay = 0.5f;

    bool isOnScreen() const;
    bool isWon() const { return endMessage == GPMessage::Won; }
    void showAimIfRotating();
    void startTutorials();

    void start();
    void stepPlay();
    void showPandoraCount();
    void completeLevel();
    void stepLastFlights(float dt);
    void stop();
    void lose(GPMessage reason);
    void offerExtraShots();
    void offerToContinue();

    void fillPlayData() const;
    void bookFirstLevel();
    void bookResult();
    void followUpOnMainMap();
    void followUpDailyChallenge();
    bool offerLives();
    bool teachLostLife();
    void showButterflyResult();
    void goToNextLevel();
    void proposeLevel(std::uint16_t levelId);

    Mode mode = Mode::Main;
    GPMessage endMessage = GPMessage::None;
    bool finishBegun = false;
    // The number of open dialogs, and one more while the application is away.
    int pauseDepth = 0;
    bool pausedBySystem = false;
    int initialPandoras = 0;
    int shownPandoras = 0;
    std::uint16_t pandoraHits = 0;
    bool continueRefused = false;
    std::int16_t extraShotPurchases = 0;
    bool extraShotsRefused = false;
};

// The running level; null outside one.
TZGame* GetGameApp();
