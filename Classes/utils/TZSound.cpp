/*
 * Passes music and effects to the audio engine and decides whether they may be heard. The current
 * track's name is kept here, so that music stopped by a hardware pause can be started again on
 * resume. Effects are checked against a switch and a volume at each play, and the common ones are
 * preloaded in batches whose position outlives the screen that asked.
 */
#include "utils/TZSound.h"

#include "app/AppNotifications.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>

namespace {

constexpr float kAudibleVolume = 0.05f;
constexpr std::size_t kPreloadBatch = 3;
constexpr float kPreloadPause = 5;

// In the order in which they are preloaded.
constexpr std::array kCommonEffects{
    "Sounds/Tutorial_Appear.mp3",
    "Sounds/game_shoot_effect.mp3",
    "Sounds/game_ball_explode.mp3",
    "Sounds/game_ball_park.mp3",
    "Sounds/game_change_ball.mp3",
    "Sounds/game_bonuses.mp3",
    "Sounds/game_points.mp3",
    "Sounds/game_timer_tick.mp3",
    "Sounds/game_note_1.mp3",
    "Sounds/game_note_2.mp3",
    "Sounds/game_note_3.mp3",
    "Sounds/game_note_4.mp3",
    "Sounds/game_note_5.mp3",
    "Sounds/game_note_6.mp3",
    "Sounds/game_note_7.mp3",
    "Sounds/game_note_8.mp3",
    "Sounds/game_note_9.mp3",
    "Sounds/game_note_10.mp3",
    "Sounds/game_key.mp3",
    "Sounds/game_multiplayer_1.mp3",
    "Sounds/game_multiplayer_2.mp3",
    "Sounds/game_multiplayer_3.mp3",
    "Sounds/game_bomb.mp3",
    "Sounds/-5_Bubble_Hit.mp3",
    "Sounds/Blot_Bubble_Hit.mp3",
    "Sounds/Bubble_Into_Ice.mp3",
    "Sounds/Cahotic_Ball_Hit.mp3",
    "Sounds/Electric_Bubble_Match.mp3",
    "Sounds/Foggy_Bubble_Hit.mp3",
    "Sounds/Germ_Ball_Hit.mp3",
    "Sounds/Orb_Activation_Sound.mp3",
    "Sounds/Rubber_Bubble_Hit.mp3",
    "Sounds/Spider_Web_Release.mp3",
    "Sounds/Tornado_Ball_Spinning.mp3",
    "Sounds/game_orb_lightning.mp3",
    "Sounds/game_lose_level.mp3",
    "Sounds/game_win_level.mp3",
    "Sounds/game_level_complete.mp3",
};

engine::Audio& audio() {
    return engine::Audio::instance();
}

void setMusicAudible(bool audible) {
    if (audible) {
        audio().resumeMusic();
    } else {
        audio().pauseMusic();
    }
}

} // namespace

TZSound* TZSound::getInstance() {
    // Never destroyed: screens stop their music when they die, which may be during exit.
    static auto* const instance = new TZSound;
    return instance;
}

bool TZSound::init() {
    // The effects volume is not reset here. It starts at 0, so effects stay silent until
    // setEffectsVolume is given at least 0.05.
    musicEnabled = true;
    effectsEnabled = true;
    pausedByHardware = false;
    currentMusic.clear();
    preloadPosition = 0;

    auto& notifications = engine::NotificationCenter::getInstance();
    notifications.addObserver(this, kNotificationHardwarePause, &TZSound::NotificationPause);
    notifications.addObserver(this, kNotificationHardwareResume, &TZSound::NotificationResume);
    return true;
}

void TZSound::onExit() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

void TZSound::setMusicVolume(float volume) {
    audio().setMusicVolume(volume);
    // Music below the threshold is paused, not stopped, so raising the volume can take it up
    // again.
    setMusicAudible(volume >= kAudibleVolume);
}

void TZSound::setEffectsVolume(float volume) {
    effectsVolume = volume;
    audio().setEffectsVolume(volume);
}

float TZSound::getMusicVolume() const {
    return audio().getMusicVolume();
}

float TZSound::getEffectsVolume() const {
    return audio().getEffectsVolume();
}

void TZSound::setMusicEnabled(bool enabled) {
    musicEnabled = enabled;
    setMusicAudible(enabled);
}

void TZSound::playMusic(const std::string& file, bool loop) {
    currentMusic = file;
    audio().playMusic(file, loop);
    // The track is started even when music is off and then paused at once, which leaves
    // setMusicEnabled something to resume.
    if (!musicEnabled) {
        audio().pauseMusic();
    }
}

void TZSound::stopMusic() {
    // Without a name, NotificationResume has nothing to restart, so music stopped on purpose stays
    // stopped.
    currentMusic.clear();
    audio().stopMusic();
}

void TZSound::playEffect(const std::string& file) {
    if (effectsEnabled && effectsVolume >= kAudibleVolume) {
        audio().playEffect(file);
    }
}

void TZSound::preloadEffect(const std::string& file) {
    audio().preloadEffect(file);
}

void TZSound::backgroundEffectsPreload(engine::Node* node, void* /*unused*/) {
    // The position moves by 3 until 36; there the limit of 38 effects leaves a last batch of two.
    const std::size_t batchEnd = std::min(preloadPosition + kPreloadBatch, kCommonEffects.size());
    while (preloadPosition < batchEnd) {
        preloadEffect(kCommonEffects[preloadPosition++]);
    }
    if (preloadPosition < kCommonEffects.size()) {
        // The wait belongs to the node, but the position belongs to this object, so another node's
        // call continues from the same place.
        node->runAfter(kPreloadPause, [this, node] { backgroundEffectsPreload(node); });
    }
}

void TZSound::NotificationPause(engine::Object* /*sender*/) {
    if (audio().isMusicPlaying()) {
        // The engine is stopped directly because this class's own stopMusic would also clear the
        // name needed for the resume.
        audio().stopMusic();
        pausedByHardware = true;
    }
}

void TZSound::NotificationResume(engine::Object* /*sender*/) {
    // The switch and the name are read now, so music turned off or stopped during the pause does
    // not come back.
    if (pausedByHardware && musicEnabled && !currentMusic.empty()) {
        audio().playMusic(currentMusic, /*loop=*/true);
    }
    // Cleared even if nothing was restarted, so a second resume without a pause does not start the
    // track over.
    pausedByHardware = false;
}
