/*
 * Drains SDL's event queue and passes it on to the game as touches, keys, text and background or
 * foreground changes. Each round handles what is waiting, then draws a frame or sleeps briefly,
 * then brings SDL's text input in line with what the game wants. Mouse and finger events meet in
 * one touch function, after their positions are scaled to frame pixels. It keeps a number for each
 * pointer from its Began to its Ended, in a map that both kinds share.
 */
#include "desktop/EventLoop.h"

#include "app/Entries.h"
#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace desktop {
namespace {

using engine::TouchPhase;

// The mouse counts as one more finger.
constexpr SDL_FingerID kMouse = std::numeric_limits<SDL_FingerID>::min();
constexpr Uint32 kPauseBetweenFramesMs = 1;
constexpr Uint32 kPauseWhileMinimisedMs = 50;

// The game knows the first finger by the number 0.
int lowestFreeNumber(const std::map<SDL_FingerID, int>& fingers) {
    // Numbers of lifted fingers are used again: with 0 and 2 down, the next finger gets 1. With
    // none down it gets 0.
    int number = 0;
    while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == number; })) {
        ++number;
    }
    return number;
}

std::optional<engine::EditKey> toEditKey(SDL_Keycode code) {
    using engine::EditKey;
    switch (code) {
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    default: return std::nullopt;
    }
}

void paste() {
    // SDL allocates this text for the caller, so it has to go back through SDL_free, whether or
    // not it is empty.
    const std::unique_ptr<char, void (*)(void*)> text{SDL_GetClipboardText(), SDL_free};
    if (text) {
        entries::typeText(text.get());
    }
}

} // namespace

EventLoop::EventLoop(Window& window) : window(window) {}

void EventLoop::run() {
    while (runOnce()) {
    }
}

bool EventLoop::runOnce() {
    // The whole queue is emptied before drawing, so a frame shows the effect of all input that was
    // waiting.
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    if (closing || entries::wantsExit()) {
        // A phone sends a game to the background before it ends it, and that is when the game saves.
        entries::enterBackground();
        return false;
    }
    if (entries::renderFrame()) {
        window.present();
    } else {
        // Without a new frame there is no present to wait in, and the loop would keep a processor
        // core busy without this sleep.
        SDL_Delay(minimised ? kPauseWhileMinimisedMs : kPauseBetweenFramesMs);
    }
    // Asked after the events and the frame, as either may have changed whether the game wants
    // text.
    offerKeyboard();
    return true;
}

void EventLoop::handle(const SDL_Event& event) {
    switch (event.type) {
    // SDL also makes this event of SIGINT and SIGTERM.
    case SDL_QUIT: closing = true; return;
    case SDL_WINDOWEVENT: return handleWindow(event.window);
    case SDL_KEYDOWN: return handleKey(event.key);
    case SDL_TEXTINPUT: return entries::typeText(event.text.text);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return handleMouseButton(event.button);
    case SDL_MOUSEMOTION:
        // Motion without the left button held is mere hovering, which has no counterpart among
        // touches.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            touch(TouchPhase::Moved, kMouse, mouseToFrame(event.motion.x, event.motion.y));
        }
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return handleFinger(event.tfinger);
    default: return;
    }
}

void EventLoop::handleWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) {
        minimised = true;
        entries::enterBackground();
    } else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) {
        minimised = false;
        entries::enterForeground();
    }
}

void EventLoop::handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Edit keys are passed on even when they repeat, so a held Backspace goes on deleting.
    if (const auto key = toEditKey(code)) {
        entries::pressEditKey(*key);
    } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        paste();
    } else if ((code == SDLK_ESCAPE || code == SDLK_F1) && event.repeat == 0) {
        // Were these to repeat, a held Escape would close one window after another.
        entries::pressKey(code == SDLK_ESCAPE ? engine::Key::Back : engine::Key::Menu);
    }
}

void EventLoop::handleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_LEFT) {
        const TouchPhase phase = event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
        touch(phase, kMouse, mouseToFrame(event.x, event.y));
    }
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    const glm::vec2 point = toFrame({event.x, event.y});
    switch (event.type) {
    case SDL_FINGERDOWN: return touch(TouchPhase::Began, event.fingerId, point);
    case SDL_FINGERMOTION: return touch(TouchPhase::Moved, event.fingerId, point);
    default: return touch(TouchPhase::Ended, event.fingerId, point);
    }
}

void EventLoop::touch(TouchPhase phase, SDL_FingerID id, glm::vec2 point) {
    if (phase == TouchPhase::Began) {
        // A second Began for a pointer that is already down keeps its number, since try_emplace
        // leaves an existing entry alone.
        fingers.try_emplace(id, lowestFreeNumber(fingers));
    }
    const auto finger = fingers.find(id);
    // A move or release whose Began was not seen here has no number and is dropped.
    if (finger == fingers.end()) {
        return;
    }
    entries::touch(phase, finger->second, point);
    // The number is freed only after the game has been told of the end, so no new finger can take
    // it over earlier.
    if (phase == TouchPhase::Ended) {
        fingers.erase(finger);
    }
}

void EventLoop::offerKeyboard() {
    // SDL is called only when the two sides differ, not on every round.
    const bool offered = SDL_IsTextInputActive() == SDL_TRUE;
    if (entries::wantsText() && !offered) {
        SDL_StartTextInput();
    } else if (!entries::wantsText() && offered) {
        SDL_StopTextInput();
    }
}

glm::vec2 EventLoop::mouseToFrame(int x, int y) const {
    const FrameSize size = window.pointerSize();
    // Mouse positions count in window units, which may be coarser than pixels. In a 640x360 window
    // with a 1280x720 frame, (320, 90) becomes (0.5, 0.25) and then (640, 180).
    return toFrame(glm::vec2(x, y) / glm::vec2(size.width, size.height));
}

glm::vec2 EventLoop::toFrame(glm::vec2 fraction) const {
    const FrameSize size = window.frameSize();
    return fraction * glm::vec2(size.width, size.height);
}

} // namespace desktop
