#pragma once

#include <sigc++/signal.h>

#include <memory>
#include <string>

namespace engine {

class Mixer;

// One channel of music and any number of sound effects, by file name. Game thread only.
//
// Until the host opens the device, and where there is none, everything behaves the same but stays silent.
// A file that does not exist is reported as a missing sound.
class Audio {
public:
    static Audio& instance();

    // For the host. Returns whether there is a device.
    bool openDevice();
    void closeDevice();

    // Replaces the music that is playing.
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic();
    // Continues paused music; music that was stopped stays stopped.
    void resumeMusic();
    // Paused music is not playing.
    bool isMusicPlaying() const;

    void preloadEffect(const std::string& file);
    void playEffect(const std::string& file);

    // Volumes are kept between 0 and 1.
    float getMusicVolume() const { return musicVolume; }
    float getEffectsVolume() const { return effectsVolume; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    // Emitted with the file's name whenever one starts, heard or not.
    sigc::signal<void(const std::string&)> musicStarted;
    sigc::signal<void(const std::string&)> effectStarted;

private:
    enum class MusicState { Stopped, Playing, Paused };

    Audio();
    ~Audio();

    std::unique_ptr<Mixer> mixer;
    MusicState musicState = MusicState::Stopped;
    float musicVolume = 1;
    float effectsVolume = 1;
};

} // namespace engine
