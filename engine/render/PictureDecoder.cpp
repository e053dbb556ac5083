#include "engine/render/PictureDecoder.h"

#include <SDL_image.h>

namespace engine {
namespace {

// A phone has a core for the game and a few to spare.
constexpr unsigned kMostWorkers = 3;

} // namespace

PictureDecoder& PictureDecoder::getInstance() {
    static PictureDecoder instance;
    return instance;
}

PictureDecoder::PictureDecoder() {
    // The decoders' libraries are set up on this thread, so that the workers only read that they are.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    const unsigned spareCores = std::max(std::thread::hardware_concurrency(), 2u) - 1;
    for (unsigned i = 0; i < std::min(spareCores, kMostWorkers); ++i) {
        workers.emplace_back([this] { work(); });
    }
}

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock guard{lock};
        stopping = true;
    }
    wakeUp.notify_all();
    for (std::thread& worker : workers) {
        worker.join();
    }
}

std::future<DecodedPicture> PictureDecoder::decode(std::string bytes) {
    std::packaged_task<DecodedPicture()> task{[bytes = std::move(bytes)] {
        DecodedPicture decoded{.image = Image::decode(bytes).value_or(Image{})};
        decoded.opaque = decoded.image.isOpaque();
        decoded.paintedArea = decoded.opaque ? Rect{0, 0, 1, 1} : decoded.image.findPaintedArea();
        return decoded;
    }};
    std::future<DecodedPicture> pixels = task.get_future();
    {
        const std::scoped_lock guard{lock};
        waiting.push_back(std::move(task));
    }
    wakeUp.notify_one();
    return pixels;
}

void PictureDecoder::work() {
    for (;;) {
        std::packaged_task<DecodedPicture()> task;
        {
            std::unique_lock guard{lock};
            wakeUp.wait(guard, [this] { return stopping || !waiting.empty(); });
            if (waiting.empty()) {
                // What the picture library keeps for this thread, such as its last error, goes with it.
                SDL_TLSCleanup();
                return;
            }
            task = std::move(waiting.front());
            waiting.pop_front();
        }
        task();
    }
}

} // namespace engine
