#pragma once

#include "desktop/FrameSize.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace desktop {

// The game's window and its OpenGL ES 2 context, which is current on the thread that made it.
// With SDL_VIDEODRIVER=offscreen it needs no display.
class Window {
public:
    // Throws std::runtime_error when there is no display, or no such context.
    Window(FrameSize size, bool fullscreen);

    FrameSize frameSize() const;
    // The size in the units of mouse positions, which a dense screen counts more coarsely than pixels.
    FrameSize pointerSize() const;
    void present();

    // Throws the context away and makes a new one, as a phone may do while the game is in the background.
    void recreateContext();
    // A picture that cannot be read leaves the system's own icon.
    void setIcon(const std::string& file);

private:
    struct DestroyWindow {
        void operator()(SDL_Window* window) const;
    };
    struct DeleteContext {
        void operator()(void* context) const;
    };

    std::unique_ptr<SDL_Window, DestroyWindow> window;
    std::unique_ptr<void, DeleteContext> context;
};

} // namespace desktop
