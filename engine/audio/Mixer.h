#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// The open sound device and the sounds that were decoded for it, by file-system path. Only Audio uses it.
class Mixer {
public:
    // Null when there is no device.
    static std::unique_ptr<Mixer> open();
    ~Mixer();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    bool hasMusicEnded() const;

    void preloadEffect(const std::string& path);
    void playEffect(const std::string& path);

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

private:
    struct Free {
        void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    Mixer() = default;

    std::unique_ptr<Mix_Music, Free> music;
    // Null for a file that could not be decoded, so that it is tried only once.
    std::unordered_map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
};

} // namespace engine
