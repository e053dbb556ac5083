#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A picture's pixels, and what a texture learns from looking at each of them.
struct DecodedPicture {
    Image image;
    bool opaque = false;
    Rect paintedArea;
};

// Decodes pictures on a few threads of its own, so that a new screen's big pictures are decoded side by side,
// and while the screen before it is still shown. At the end of the process it finishes what it was given and
// joins its threads, so that none of them is still decoding while the libraries go.
class PictureDecoder {
public:
    static PictureDecoder& getInstance();
    ~PictureDecoder();

    // From the bytes of a PNG or JPEG file; an empty image if they are neither.
    std::future<DecodedPicture> decode(std::string bytes);

private:
    PictureDecoder();
    void work();

    std::mutex lock;
    std::condition_variable wakeUp;
    std::deque<std::packaged_task<DecodedPicture()>> waiting;
    bool stopping = false;
    std::vector<std::thread> workers;
};

} // namespace engine
