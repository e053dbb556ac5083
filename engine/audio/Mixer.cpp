/*
 * Drives SDL_mixer: one loaded piece of music, and a cache of decoded effects that grows with each
 * new path and is emptied when the mixer goes. Opening acquires the SDL audio subsystem and then
 * the device; the destructor gives them back in reverse. Failures to open or load are logged, not
 * thrown.
 */
#include "engine/audio/Mixer.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// 23 ms: short enough for a shot to sound as it leaves.
constexpr int kBufferFrames = 1024;
constexpr int kEffectChannels = 32;
constexpr int kEveryChannel = -1;
constexpr int kForEver = -1;

void logFailure(std::string_view what) {
    platformLog(LogPriority::Warning, "audio", fmt::format("{}: {}", what, Mix_GetError()));
}

// Maps 0 to 1 onto SDL_mixer's whole steps, of which there are 128: 0.5 becomes 64.
int toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logFailure("No sound");
        return nullptr;
    }
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        logFailure("No sound");
        // Balances the successful init above, since no Mixer will exist whose destructor could do
        // it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kEffectChannels);
    return std::unique_ptr<Mixer>{new Mixer};
}

Mixer::~Mixer() {
    // Music and effects must be freed while the device is open. Left to the members' own
    // destructors, that would happen after this body, too late.
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& path, bool loop) {
    music.reset(Mix_LoadMUS(path.c_str()));
    // The count is the number of times to play: 1 is once, -1 endless.
    if (!music || Mix_PlayMusic(music.get(), loop ? kForEver : 1) != 0) {
        logFailure(path);
    }
}

void Mixer::stopMusic() {
    // Freeing music that is playing also halts it.
    music.reset();
}

void Mixer::pauseMusic() {
    Mix_PauseMusic();
}

void Mixer::resumeMusic() {
    Mix_ResumeMusic();
}

bool Mixer::hasMusicEnded() const {
    // Paused music still counts as playing for SDL_mixer, so this is true only once it has
    // finished, was halted or never started.
    return Mix_PlayingMusic() == 0;
}

void Mixer::preloadEffect(const std::string& path) {
    const auto [entry, isNew] = effects.try_emplace(path);
    if (isNew) {
        // The file is ours to close, since SDL_mixer leaves a damaged one open.
        const std::unique_ptr<SDL_RWops, Free> file{SDL_RWFromFile(path.c_str(), "rb")};
        entry->second.reset(Mix_LoadWAV_RW(file.get(), SDL_FALSE));
        if (!entry->second) {
            logFailure(path);
        }
    }
}

void Mixer::playEffect(const std::string& path) {
    preloadEffect(path);
    // The entry exists by now, and is null if decoding failed, on this call or an earlier one.
    Mix_Chunk* effect = effects[path].get();
    if (!effect) {
        return;
    }
    // When every channel is taken, the oldest sound gives way.
    const int freeChannel = Mix_GroupAvailable(kEveryChannel);
    Mix_PlayChannel(freeChannel >= 0 ? freeChannel : Mix_GroupOldest(kEveryChannel), effect, 0);
}

void Mixer::setMusicVolume(float volume) {
    Mix_VolumeMusic(toMixerVolume(volume));
}

void Mixer::setEffectsVolume(float volume) {
    Mix_Volume(kEveryChannel, toMixerVolume(volume));
}

} // namespace engine
