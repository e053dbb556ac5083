/*
 * Resolves each sound name to a path, keeps the music state and the volumes, and passes the work
 * to a Mixer that exists only while the device is open. State changes and signals do not depend on
 * that mixer, so callers see the same course of events without one. The mixer gets the resolved
 * path, the signals the name as the caller gave it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/platform/Files.h"
#include "engine/platform/MissingAssets.h"

#include <algorithm>

namespace engine {
namespace {

std::optional<std::string> findSound(const std::string& file) {
    auto path = Files::find(file);
    if (!path) {
        reportMissing(AssetKind::Sound, file);
    }
    return path;
}

// A volume that is not a number counts as silence.
float limited(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

} // namespace

Audio::Audio() = default;
Audio::~Audio() = default;

Audio& Audio::instance() {
    // Never destroyed: scenes stop their music as they go, whenever that is.
    static auto& audio = *new Audio;
    return audio;
}

bool Audio::openDevice() {
    // Opening twice keeps the first mixer. A new one is given the volumes that were set while
    // there was none.
    if (!mixer) {
        mixer = Mixer::open();
        setMusicVolume(musicVolume);
        setEffectsVolume(effectsVolume);
    }
    return mixer != nullptr;
}

void Audio::closeDevice() {
    // Resets the state as well; left at Playing, it would count as playing music once the mixer is
    // gone.
    stopMusic();
    mixer.reset();
}

void Audio::playMusic(const std::string& file, bool loop) {
    // Comes before the lookup, so a missing file still ends the previous music.
    stopMusic();
    const auto path = findSound(file);
    if (!path) {
        return;
    }
    if (mixer) {
        mixer->playMusic(*path, loop);
    }
    musicState = MusicState::Playing;
    musicStarted.emit(file);
}

void Audio::stopMusic() {
    musicState = MusicState::Stopped;
    if (mixer) {
        mixer->stopMusic();
    }
}

void Audio::pauseMusic() {
    if (isMusicPlaying()) {
        musicState = MusicState::Paused;
        if (mixer) {
            mixer->pauseMusic();
        }
    }
}

void Audio::resumeMusic() {
    if (musicState == MusicState::Paused) {
        musicState = MusicState::Playing;
        if (mixer) {
            mixer->resumeMusic();
        }
    }
}

bool Audio::isMusicPlaying() const {
    // Without a mixer nothing notices the end of a track, so even unlooped music counts as playing
    // until it is stopped or paused.
    return musicState == MusicState::Playing && !(mixer && mixer->hasMusicEnded());
}

void Audio::preloadEffect(const std::string& file) {
    if (const auto path = findSound(file); path && mixer) {
        mixer->preloadEffect(*path);
    }
}

void Audio::playEffect(const std::string& file) {
    const auto path = findSound(file);
    if (!path) {
        return;
    }
    if (mixer) {
        mixer->playEffect(*path);
    }
    effectStarted.emit(file);
}

void Audio::setMusicVolume(float volume) {
    musicVolume = limited(volume);
    if (mixer) {
        mixer->setMusicVolume(musicVolume);
    }
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume = limited(volume);
    if (mixer) {
        mixer->setEffectsVolume(effectsVolume);
    }
}

} // namespace engine
