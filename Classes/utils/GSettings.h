#pragma once

#include "utils/SettingsBase.h"

// The choices that belong to the device rather than to a player. Every change is saved at once.
class GSettings final : public SettingsBase {
public:
    static GSettings* getInstance();

    // True throughout the very first run.
    static bool isFirstLoad();

    // Volumes run from 0 to 1.
    static float getMusicVolume();
    static void setMusicVolume(float volume);
    static float getEffectVolume();
    static void setEffectVolume(float volume);

    // The aiming mode.
    static int getMovement();
    static void setMovement(int movement);

private:
    GSettings();

    bool firstLoad = false;
};
