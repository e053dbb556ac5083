#include "desktop/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace desktop {
namespace {

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// Left to itself, SDL would end up with a driver that shows nothing, and the game would run unseen.
void chooseVideoDriver() {
    if (isSet("SDL_VIDEODRIVER")) {
        return;
    }
    const bool hasX11 = isSet("DISPLAY");
    const bool hasWayland = isSet("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) {
        throw std::runtime_error("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : (hasX11 ? "x11,wayland" : "wayland"));
}

void requestContext() {
    constexpr int kChannelBits = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, kChannelBits);
    }
}

// SDL's video system and the GL driver stay until the process ends. A driver that is unloaded loses track of
// memory that it never frees, which a leak checker could not tell from a leak of the game's.
void startVideo() {
    chooseVideoDriver();
    // A finger is one touch, not a touch and a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The engine links the GLES library itself, which works with EGL's contexts.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("cannot reach the display");
    }
    SDL_StopTextInput();
    requestContext();
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        fail("cannot load OpenGL ES");
    }
}

} // namespace

void Window::DestroyWindow::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void Window::DeleteContext::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

Window::Window(FrameSize size, bool fullscreen) {
    startVideo();
    const Uint32 flags = SDL_WINDOW_OPENGL | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // A full screen is granted some time later, and the game lays itself out only once.
    if (SDL_DisplayMode desktop; fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
    }
    window.reset(SDL_CreateWindow("Tezmo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags));
    if (!window) {
        fail("cannot open a window");
    }
    recreateContext();
}

void Window::setIcon(const std::string& file) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon{IMG_Load(file.c_str()),
                                                                        SDL_FreeSurface};
    if (icon) {
        SDL_SetWindowIcon(window.get(), icon.get());
    }
}

FrameSize Window::frameSize() const {
    FrameSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

FrameSize Window::pointerSize() const {
    FrameSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

void Window::present() {
    // The offscreen driver draws into a pbuffer, whose swap does nothing at all. Unflushed, GL would go on
    // holding the frames' commands, and with them every texture that they name, however long ago deleted.
    glFlush();
    SDL_GL_SwapWindow(window.get());
}

void Window::recreateContext() {
    context.reset();
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) {
        fail("cannot draw with OpenGL ES 2");
    }
    // Where the display cannot pace the frames, the director still does.
    SDL_GL_SetSwapInterval(1);
}

} // namespace desktop

#if defined(__SANITIZE_ADDRESS__)
// The leak checker keeps a record of each thread's dynamic thread-local blocks, so as to search them
// for pointers. It guesses a block's bounds from where in its page it starts: one that starts 16 bytes
// in is taken for a block with a header of the C library's own, and the 16 bytes before it are read
// as that header. The graphics driver loads its code generator with the window, and that library's
// block comes from the address checker's own allocator, whose header there holds other things; so
// about one run in 250 records a range starting at a small number and a huge length, and the leak
// check at exit dies scanning it ("Tracer caught signal 11"). Every other block is recorded with no
// length (its memory is searched with the thread's static block, or not at all), so leaving these
// records out searches the same memory as before, only without that wrong guess.
extern "C" const char* __lsan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
