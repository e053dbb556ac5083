#pragma once

#include <sigc++/signal.h>

#include <cstdint>

// The store's code for an age-range answer. Codes without a name pass through; they carry no range.
enum class AgeRangeStatus : std::int16_t {
    Known = 1,
    // After these two the game may ask the player itself.
    NotShared = 2,
    NotAvailable = 4,
    TryAgain = 6,
};

// The app store's rating, update and age-range requests.
class StoreUtils {
public:
    // Defined in the library's own source, so that a second library that links it hears the same signals.
    static sigc::signal<void(bool available)> nsUpdateAvailable;
    // The final answer to fetchAgeRange.
    static sigc::signal<void(const AgeRangeStatus& status, short lower, short upper)> nsFetchAgeRange;

    static StoreUtils* getInstance();

    virtual void makeRate() = 0;
    virtual void makeUpdate() = 0;
    virtual void checkUpdate() = 0;
    virtual void updateAgeRange() = 0;
    virtual void queryAgeRange(short age) = 0;

    // Asks for the player's age range, and again after a growing pause while the store says TryAgain.
    void fetchAgeRange(short retries);
    void onAgeRangeResponse(const AgeRangeStatus& status, short lower, short upper);

    // The shell's answers enter here, on any thread, and are handed to the game thread.
    static void postUpdateAvailable(bool available);
    static void postAgeRangeResponse(int status, int lower, int upper);

protected:
    ~StoreUtils() = default;

private:
    short maxRetries = 0;
    short retriesMade = 0;
};
