#pragma once

#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>

namespace engine {

// Decodes pictures on a few threads of its own, so that a new screen's big pictures are decoded side by side,
// and while the screen before it is still shown.
class PictureDecoder {
public:
    static PictureDecoder& getInstance();

    // The pixels of a PNG or JPEG file; an empty image if the bytes are neither.
    std::future<Image> decode(std::string bytes);

private:
    PictureDecoder();
    void work();

    std::mutex lock;
    std::condition_variable wakeUp;
    std::deque<std::packaged_task<Image()>> waiting;
};

} // namespace engine
