/*
 * Turns the host's calls into calls on the application and the engine. Three variables carry the
 * state between them: `launched` tells the first surface from a replacement, `inBackground`
 * filters out repeated moves, and `lastFrameTime` is the base from which the next frame's step is
 * measured. The application object lives from the first initRenderer to shutDown.
 */
#include "app/Entries.h"

#include "app/AppDelegate.h"
#include "backend/Backend.h"
#include "engine/audio/Audio.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "ui/KXShaderCache.h"
#include "utils/FileWriter.h"

#include <fmt/format.h>

#include <algorithm>

namespace entries {
namespace {

using engine::Director;
using engine::TextInput;

std::unique_ptr<AppDelegate> application;
// Stays true even after shutDown, so a process launches the game once at most.
bool launched = false;
bool inBackground = false;
engine::Clock::Duration lastFrameTime;

void logDebug(std::string_view message) {
    engine::platformLog(engine::LogPriority::Debug, "main", message);
}

void launch(engine::Size frame) {
    // Has to precede onLaunch, which reads the window size to choose the art and the scale.
    Director::getInstance().setFrameSize(frame);
    application = std::make_unique<AppDelegate>();
    if (!application->onLaunch()) {
        Director::getInstance().end();
    }
}

void restoreContext(engine::Size frame) {
    if (engine::winSize() != frame) {
        logDebug("The view size changes");
        Director::getInstance().setFrameSize(frame);
    }
    engine::Renderer::getInstance().reloadAfterContextLoss();
    KXShaderCache::sharedShaderCache()->reloadShaders();
    engine::NotificationCenter::getInstance().post(engine::kEventComeToForeground);
}

} // namespace

void initRenderer(int width, int height) {
    logDebug(fmt::format("initRenderer({}, {})", width, height));
    // Sorting the sides makes the frame landscape however the surface is reported: 720 by 1280
    // becomes 1280 by 720.
    const engine::Size frame{std::max(width, height), std::min(width, height)};
    if (std::exchange(launched, true)) {
        restoreContext(frame);
    } else {
        launch(frame);
    }
    // Taken after the launch or reload, so that the first frame's step does not include the time
    // it took.
    lastFrameTime = engine::Clock::frameTime();
}

bool renderFrame() {
    const auto now = engine::Clock::frameTime();
    // The exchange stores the new time and yields the old one. Frames at 10.000 s and 10.016 s
    // give a step of 0.016 seconds.
    const std::chrono::duration<double> elapsed = now - std::exchange(lastFrameTime, now);
    return Director::getInstance().runFrame(elapsed.count());
}

void enterBackground() {
    if (std::exchange(inBackground, true)) {
        return;
    }
    if (auto* current = engine::Application::current()) {
        current->onBackground();
    }
    engine::NotificationCenter::getInstance().post(engine::kEventComeToBackground);
}

// Posts no engine event of its own: kEventComeToForeground comes from restoreContext, once the
// renderer and shaders are reloaded.
void enterForeground() {
    if (!std::exchange(inBackground, false)) {
        return;
    }
    // The time away is not made up for.
    lastFrameTime = engine::Clock::frameTime();
    if (auto* current = engine::Application::current()) {
        current->onForeground();
    }
}

void touch(engine::TouchPhase phase, int finger, engine::Vec2 point) {
    engine::TouchDispatcher::getInstance().handleDeviceTouch(phase, finger, point);
}

void pressKey(engine::Key key) {
    if (key == engine::Key::Back && wantsText()) {
        TextInput::getInstance().setFocus(nullptr);
    } else {
        engine::KeypadDispatcher::getInstance().dispatch(key);
    }
}

bool wantsText() {
    return TextInput::getInstance().isActive();
}

void typeText(std::string_view text) {
    TextInput::getInstance().insertText(text);
}

void pressEditKey(engine::EditKey key) {
    TextInput::getInstance().pressKey(key);
}

bool wantsExit() {
    return Director::getInstance().isEndRequested();
}

void shutDown() {
    // The network thread ends first, before the things it may use are taken down.
    vyr::Backend::getInstance()->stop();
    FileWriter::getInstance()->finishBeforeEnd();
    TextInput::getInstance().setFocus(nullptr);
    Director::getInstance().stopAnimation();
    // The destructor clears the pointer that AppStartup holds, and runs while the director still
    // exists.
    application.reset();
    Director::getInstance().shutdown();
    engine::Audio::instance().closeDevice();
}

} // namespace entries
