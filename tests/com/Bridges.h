#pragma once

#include "app/EngineHelper.h"
#include "tests/support/Driver.h"
#include "utils/FileWriter.h"

#include <chrono>
#include <string>

namespace test {

// The shell, and the way back into the game thread, but no game.
class Bridges : public Driver {
public:
    Bridges() : Driver({.boot = Boot::Headless}) { EngineHelper::getInstance(); }

    // Returns when every answer that the shell owes has reached the game thread.
    // A paid purchase is answered once the store's receipt is on the disk, which the game thread hears of.
    void settle() {
        landWrites();
        bool arrived = false;
        EngineHelper::push(
            [&] { shell().answers().post([&] { EngineHelper::push([&] { arrived = true; }); }); });
        waitUntil([&] { return arrived; });
        landWrites();
    }

    // Returns once every file handed to the writer so far is on the disk, or refused by it. The writer's own
    // wait gives up after a bound that a busy disk may outlast, and so does the wait at the end of a run.
    static void landWrites() { FileWriter::getInstance()->finish(std::chrono::minutes{2}); }
};

// A text or a message of under 128 bytes as a field on the wire. Written by hand, so that a change to a
// schema shows as the break with the Java shell that it is.
inline std::string field(int number, const std::string& content) {
    return std::string{static_cast<char>(number << 3 | 2), static_cast<char>(content.size())} + content;
}

// A field that ends before its stated length.
inline const std::string kCutOff = "\x0A\x7F!";

} // namespace test
