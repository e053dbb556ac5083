/*
 * Keeps the device's choices as keyed entries of the settings base, which the static methods reach
 * through one shared instance. The first call to touch that instance builds it, so the stored
 * entries are loaded before a getter reads one.
 */
#include "utils/GSettings.h"

namespace {

constexpr char kFirstLoad[] = "first_load";
constexpr char kMusicVolume[] = "music_volume";
constexpr char kEffectVolume[] = "effect_volume";
constexpr char kMovement[] = "movement";

constexpr double kDefaultVolume = 0.7;

} // namespace

GSettings* GSettings::getInstance() {
    static GSettings instance;
    return &instance;
}

GSettings::GSettings() : SettingsBase("gsetting.bin", /*autosave=*/true) {
    load_Internal();
    firstLoad = get_Internal(kFirstLoad, true);
    if (firstLoad) {
        // Only the stored flag is cleared, for the next run; the member keeps what was read, so
        // the answer does not change midway through this one.
        put_Internal(kFirstLoad, false);
    }
}

bool GSettings::isFirstLoad() {
    return getInstance()->firstLoad;
}

float GSettings::getMusicVolume() {
    return static_cast<float>(getInstance()->get_Internal(kMusicVolume, kDefaultVolume));
}

void GSettings::setMusicVolume(float volume) {
    getInstance()->put_Internal(kMusicVolume, volume);
}

float GSettings::getEffectVolume() {
    return static_cast<float>(getInstance()->get_Internal(kEffectVolume, kDefaultVolume));
}

void GSettings::setEffectVolume(float volume) {
    getInstance()->put_Internal(kEffectVolume, volume);
}

int GSettings::getMovement() {
    return getInstance()->get_Internal(kMovement, 0);
}

void GSettings::setMovement(int movement) {
    getInstance()->put_Internal(kMovement, movement);
}
