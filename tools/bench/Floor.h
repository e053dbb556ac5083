#pragma once

namespace bench {

// What this machine needs for a frame at the least: the median milliseconds in which bare GL draws one
// full-screen picture and 256 blended sprites of 45 pixels. It leaves the current context in disarray.
double measureFloor(int width, int height);

} // namespace bench
