#include "desktop/EventLoop.h"

#include "app/Entries.h"
#include "desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

namespace desktop {
namespace {

using engine::TouchPhase;

constexpr int kMouseFinger = 0;
constexpr Uint32 kPauseBetweenFramesMs = 1;
constexpr Uint32 kPauseWhileMinimisedMs = 50;

int lowestFreeNumber(const std::map<SDL_FingerID, int>& fingers) {
    int number = kMouseFinger + 1;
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
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        handle(event);
    }
    if (closing) {
        // A phone sends a game to the background before it ends it, and that is when the game saves.
        entries::enterBackground();
        return false;
    }
    if (entries::renderFrame()) {
        window.present();
    } else {
        SDL_Delay(minimised ? kPauseWhileMinimisedMs : kPauseBetweenFramesMs);
    }
    offerKeyboard();
    return !entries::wantsExit();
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
        if (event.motion.state & SDL_BUTTON_LMASK) {
            entries::touch(TouchPhase::Moved, kMouseFinger, mouseToFrame(event.motion.x, event.motion.y));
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
        entries::touch(phase, kMouseFinger, mouseToFrame(event.x, event.y));
    }
}

void EventLoop::handleFinger(const SDL_TouchFingerEvent& event) {
    const glm::vec2 point = toFrame({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) {
        const int number = fingers.try_emplace(event.fingerId, lowestFreeNumber(fingers)).first->second;
        return entries::touch(TouchPhase::Began, number, point);
    }
    const auto finger = fingers.find(event.fingerId);
    if (finger == fingers.end()) {
        return;
    }
    if (event.type == SDL_FINGERMOTION) {
        return entries::touch(TouchPhase::Moved, finger->second, point);
    }
    entries::touch(TouchPhase::Ended, finger->second, point);
    fingers.erase(finger);
}

void EventLoop::offerKeyboard() {
    const bool offered = SDL_IsTextInputActive() == SDL_TRUE;
    if (entries::wantsText() && !offered) {
        SDL_StartTextInput();
    } else if (!entries::wantsText() && offered) {
        SDL_StopTextInput();
    }
}

glm::vec2 EventLoop::mouseToFrame(int x, int y) const {
    const FrameSize size = window.pointerSize();
    return toFrame(glm::vec2(x, y) / glm::vec2(size.width, size.height));
}

glm::vec2 EventLoop::toFrame(glm::vec2 fraction) const {
    const FrameSize size = window.frameSize();
    return fraction * glm::vec2(size.width, size.height);
}

} // namespace desktop
