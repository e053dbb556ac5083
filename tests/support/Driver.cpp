#include "tests/support/Driver.h"

#include "app/Entries.h"
#include "backend/net/RestClient.h"
#include "desktop/shell/SystemService.h"
#include "engine/core/GameThread.h"
#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Files.h"
#include "engine/render/Renderer.h"
#include "game/Dice.h"
#include "state/GState.h"
#include "tests/support/Workers.h"
#include "utils/FileWriter.h"

#include <fmt/format.h>

#include <cstdlib>
#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;
using engine::Clock;
using engine::Director;
using engine::TouchPhase;

// Rounded up, so that sixty frames make a whole second.
constexpr auto kFrameTime = Clock::Duration{1s} / Driver::kFramesPerSecond + 1ns;
// How long one frame waits for busy threads, which might in turn be waiting for the frame.
constexpr auto kPatiencePerFrame = 500ms;
// A thread that sleeps on a timer looks idle. So when its time limit is spent, a wait goes on for this many
// frames at the pace of real time before it gives up.
constexpr int kFramesOfGrace = 3 * Driver::kFramesPerSecond;
// Each exchange of the backend client ends within its transfer's limits, so this is only for a client that
// hangs.
constexpr auto kBackendPatience = 120s;
constexpr int kTallestSmallFrame = 700;
// The token store separates its fields with this.
constexpr char kUnstorableId[] = "|";
constexpr unsigned kSeed = 1;
constexpr char kDateNote[] = "driver-date";

int framesIn(double seconds) {
    return static_cast<int>(std::lround(seconds * Driver::kFramesPerSecond));
}

void claimProcess() {
    static bool claimed = false;
    if (std::exchange(claimed, true)) {
        throw std::logic_error("A process has room for one Driver. Run the tests through ctest, or one at a "
                               "time with --gtest_filter; restart the game with phase().");
    }
}

std::int64_t startingDate(const Setup& setup) {
    const auto leftOff = recall(kDateNote);
    return setup.date.value_or(leftOff ? std::stoll(*leftOff) : Setup::kUsualDate);
}

template <typename Predicate>
engine::Node* topmost(engine::Node* root, Predicate matches) {
    const std::vector<engine::Node*> nodes = nodesIn(root);
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), matches);
    return found == nodes.rend() ? nullptr : *found;
}

} // namespace

Driver::Driver(Setup setup) {
    claimProcess();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Clock::set(startingDate(setup), setup.zoneOffset);
    engine::randomEngine().seed(kSeed);
    dice::seed(kSeed);
    surroundings = std::make_unique<desktop::Host>(hostOptions(setup));
    if (setup.beforeLaunch) {
        setup.beforeLaunch(*this);
    }

    if (setup.boot == Boot::Headless || setup.boot == Boot::Engine) {
        startEngineAlone(setup.size);
        return;
    }
    surroundings->initRenderer();
    launched = true;
    if (setup.boot == Boot::BlankScene) {
        showScene();
        const auto isReady = [] { return GState::getInstance()->isPlayReady(); };
        await("the game to be ready", isReady, kUsualTimeLimit, Where::current());
    }
}

Driver::~Driver() {
    remember(kDateNote, std::to_string(Clock::utcSeconds()));
}

desktop::HostOptions Driver::hostOptions(const Setup& setup) {
    desktop::HostOptions options{.dataFolder = dataFolder(),
                                 .size = setup.size,
                                 .withWindow = setup.boot != Boot::Headless,
                                 .withBackend = setup.boot != Boot::Engine};
    options.backend.onNewUser = setup.onNewUser;
    options.shell.locale = setup.language;
    options.shell.onCall = [this](const engine::JavaCall& call) { noteCall(call); };
    options.shell.openBrowser = [this](const std::string& url) {
        noteLink(url);
        return true;
    };
    return options;
}

// Sets the display up as the game's launch would.
void Driver::startEngineAlone(desktop::FrameSize size) {
    const bool isSmall = size.height <= kTallestSmallFrame;
    Director::getInstance().setFrameSize({size.width, size.height});
    Director::getInstance().setContentScaleFactor(isSmall ? 1 : 2);
    if (isSmall) {
        engine::Files::setSearchPaths({"NonRetina"});
    }
    showScene();
}

void Driver::runFrame() {
    Clock::step(kFrameTime);
    if (!Director::getInstance().isAnimating()) {
        return;
    }
    Director::getInstance().update();
    if (drawsEveryFrame) {
        draw();
    }
}

void Driver::waitOneFrame() {
    letWorkersFinish(kPatiencePerFrame);
    runFrame();
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        runFrame();
    }
}

void Driver::wait(double seconds) {
    for (int frame = 0; frame < framesIn(seconds); ++frame) {
        waitOneFrame();
    }
}

void Driver::waitUntil(const Condition& condition, double timeLimit, Where where) {
    await("the condition", condition, timeLimit, where);
}

void Driver::await(const std::string& what, const Condition& condition, double timeLimit, Where where) {
    for (int framesLeft = framesIn(timeLimit); !condition(); --framesLeft) {
        if (framesLeft <= -kFramesOfGrace) {
            fail(fmt::format("waited in vain for {}", what), where);
        }
        if (framesLeft <= 0) {
            std::this_thread::sleep_for(kFrameTime);
        }
        waitOneFrame();
    }
}

void Driver::waitForBackend(Where where) {
    using vyr::RestClient;
    const auto deadline = std::chrono::steady_clock::now() + kBackendPatience;
    for (auto answered = std::make_shared<bool>(true); *answered;) {
        *answered = false;
        // A write that may wait in the queue goes out once the queue is on the disk. However long a loaded
        // machine keeps the writer at its work, some thread shows it; a disk that has stopped answering, or a
        // write that the disk refused and that waits for its next try, leaves every thread asleep.
        while (!FileWriter::getInstance()->finish(kPatiencePerFrame) &&
               !letWorkersFinish(kPatiencePerFrame) && std::chrono::steady_clock::now() < deadline) {
        }
        engine::runGameThreadTasks();
        const auto noteAnswer = [answered](RestClient::NetContext*) { *answered = true; };
        sigc::connection connections[] = {RestClient::onRequestSuccess.connect(noteAnswer),
                                          RestClient::onRequestError.connect(noteAnswer)};
        // The network thread runs its tasks in turn and hands their outcomes over in turn, so this comes back
        // after every request sent before it. The client refuses the id before any exchange, as the token
        // store could not hold it, and so asks the backend nothing.
        const auto through = std::make_shared<bool>(false);
        RestClient::getInstance()->requestToken(kUnstorableId, vyr::Provider::CORVEX,
                                                [through](const vyr::RestToken&) { *through = true; });
        while (!*through && std::chrono::steady_clock::now() < deadline) {
            letWorkersFinish(kPatiencePerFrame);
            std::this_thread::sleep_for(1ms);
            engine::runGameThreadTasks();
        }
        for (sigc::connection& connection : connections) {
            connection.disconnect();
        }
        if (!*through) {
            fail("waited in vain for the backend's answers", where);
        }
        // An answer's handler may have asked something more, which then waits behind the barrier.
    }
}

void Driver::fail(const std::string& message, Where where) const {
    throw std::runtime_error(fmt::format("{}:{}: {}. On the screen:\n{}", where.file_name(), where.line(),
                                         message, describe(scene())));
}

void Driver::setDate(std::int64_t date) {
    Clock::set(date, Clock::zoneOffset());
}

void Driver::skipTime(std::chrono::seconds span) {
    setDate(Clock::utcSeconds() + span.count());
}

engine::Node* Driver::findTag(int tag) const {
    return topmost(scene(), [tag](const engine::Node* node) { return node->getTag() == tag; });
}

engine::Node* Driver::findText(std::string_view text) const {
    return topmost(scene(), [text](const engine::Node* node) { return textOf(*node) == text; });
}

engine::Node* Driver::waitForText(std::string_view text, Where where) {
    const auto isShown = [&] { return findText(text) != nullptr; };
    await(fmt::format("the text \"{}\"", text), isShown, kUsualTimeLimit, where);
    return findText(text);
}

void Driver::showScene(engine::Scene* next) {
    Director::getInstance().replaceScene(next ? next : engine::Scene::create());
    step();
}

void Driver::touch(TouchPhase phase, int finger) {
    entries::touch(phase, finger, Director::getInstance().convertToWorld(fingers.at(finger)));
    step();
}

void Driver::press(engine::Vec2 point, int finger) {
    fingers[finger] = point;
    touch(TouchPhase::Began, finger);
}

void Driver::moveTo(engine::Vec2 point, int finger) {
    fingers.at(finger) = point;
    touch(TouchPhase::Moved, finger);
}

void Driver::release(int finger) {
    touch(TouchPhase::Ended, finger);
    fingers.erase(finger);
}

void Driver::cancelTouch(int finger) {
    touch(TouchPhase::Cancelled, finger);
    fingers.erase(finger);
}

void Driver::tap(engine::Vec2 point) {
    press(point);
    release();
}

void Driver::tap(const engine::Node* node, Where where) {
    if (!node) {
        fail("there is no node to tap", where);
    }
    const engine::Vec2 center = centerOf(*node);
    if (!engine::Rect{{0, 0}, engine::winSize()}.contains(center)) {
        fail(fmt::format("the {} to tap is off the screen", nameOf(typeid(*node))), where);
    }
    tap(center);
}

void Driver::tapText(std::string_view text, Where where) {
    tap(waitForText(text, where), where);
}

void Driver::drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    press(from);
    for (int frame = 1; frame <= frames; ++frame) {
        moveTo(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    release();
}

void Driver::pressKey(engine::Key key) {
    entries::pressKey(key);
    step();
}

void Driver::pressKey(engine::EditKey key) {
    entries::pressEditKey(key);
    step();
}

void Driver::type(std::string_view text) {
    entries::typeText(text);
    step();
}

void Driver::render() {
    if (!surroundings->hasWindow()) {
        throw std::logic_error("A headless driver cannot draw.");
    }
    Director::getInstance().draw();
}

void Driver::draw() {
    render();
    // As the shell does after each frame. Until then GL may keep the frame's commands, and with them every
    // texture that they name, however long ago the game deleted it.
    surroundings->window().present();
}

engine::Image Driver::capture() {
    render();
    return engine::Renderer::getInstance().readPixels();
}

engine::Rgba Driver::pixel(engine::Vec2 point) {
    const engine::Image image = capture();
    const glm::ivec2 place{glm::floor(point)};
    if (place.x < 0 || place.x >= image.width || place.y < 0 || place.y >= image.height) {
        throw std::out_of_range(fmt::format("({}, {}) is off the screen.", point.x, point.y));
    }
    return image.at(place.x, image.height - 1 - place.y);
}

void Driver::settlePicture() {
    constexpr int kFrames = 3;
    for (int frame = 0; frame < kFrames; ++frame) {
        draw();
        step();
    }
}

void Driver::saveScreenshot(const std::filesystem::path& file) {
    settlePicture();
    savePng(capture(), file);
}

void Driver::enterBackground() {
    entries::enterBackground();
}

void Driver::enterForeground() {
    entries::enterForeground();
}

void Driver::loseContext() {
    surroundings->window().recreateContext();
    if (launched) {
        surroundings->initRenderer();
    } else {
        engine::Renderer::getInstance().reloadAfterContextLoss();
    }
}

void Driver::setOnline(bool online) {
    shell().service<desktop::SystemService>().setOnline(online);
    if (!surroundings->hasBackend()) {
        return;
    }
    if (online) {
        backend().start();
    } else {
        backend().stop();
    }
}

} // namespace test
