#pragma once

namespace engine {

// What the host says about the screen. It is set before launch.
class Device {
public:
    Device() = delete;

    // In dots per inch.
    static int density() { return dotsPerInch; }
    static void setDensity(int density) { dotsPerInch = density; }

private:
    static inline int dotsPerInch = 160;
};

} // namespace engine
