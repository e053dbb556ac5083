#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <string>

namespace engine {
class Node;
}

// The game's one way to music and sound effects. Volumes run from 0 to 1; below 0.05 is silence.
class TZSound : public engine::Object {
public:
    static TZSound* getInstance();

    // Between these two the music follows the app into the background and back.
    bool init();
    void onExit();
    void onEnter() {}

    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    float getMusicVolume() const;
    float getEffectsVolume() const;
    void setMusicEnabled(bool enabled);
    void setEffectsEnabled(bool enabled) { effectsEnabled = enabled; }

    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void playEffect(const std::string& file);

    void preloadEffect(const std::string& file);
    // Preloads the common effects, a few at a time, while the node stays on stage. The next screen that
    // calls this goes on where the last one stopped.
    void backgroundEffectsPreload(engine::Node* node, void* unused = nullptr);

    void NotificationPause(engine::Object* sender);
    void NotificationResume(engine::Object* sender);

private:
    TZSound() { init(); }

    float effectsVolume = 0;
    std::string currentMusic;
    bool musicEnabled = true;
    bool effectsEnabled = true;
    bool pausedByHardware = false;
    std::size_t preloadPosition = 0;
};
