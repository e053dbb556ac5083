#pragma once

#include "desktop/Host.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/text/TextInput.h"
#include "tests/support/Nodes.h"
#include "tests/support/Phases.h"
#include "tests/support/Pixels.h"
#include "tests/support/Recorder.h"
#include "tests/support/Where.h"

namespace test {

class Driver;

// How much a driver starts. There are always the folders, a stopped clock and the shell.
enum class Boot {
    // The backend, but no window and no game: for the backend client. Frames can be stepped, not drawn.
    Headless,
    // A window with a blank scene, but no backend and no game: for the engine and the toolkit.
    Engine,
    // The game, launched and ready to play, with a blank scene in place of its first screen: for one window.
    BlankScene,
    // The game as a player gets it, before its first frame.
    Game,
};

struct Setup {
    // Noon UTC on Wednesday, 11 March 2026.
    static constexpr std::int64_t kUsualDate = 1773230400;

    Boot boot = Boot::Game;
    // The content scale is 2, or 1 for a height of 700 or less.
    desktop::FrameSize size;
    // The device's language.
    std::string language = "en";
    // In UTC seconds. Without one: where the test's previous phase left off, or else the usual date.
    std::optional<std::int64_t> date;
    int zoneOffset = 0;
    // Furnishes a new player on the backend, on one of its threads, before the game hears of the account.
    std::function<void(server::Books& books, const std::string& account)> onNewUser;
    // Runs when the shell and the backend are up, and the game is not.
    std::function<void(Driver& game)> beforeLaunch;
};

// Runs the real game offscreen, a frame at a time, and plays it through its own entries:
//
//     Driver game{{.boot = Boot::BlankScene}};
//     PopExample::create()->open();
//     game.wait(0.5);
//     game.tapText("OK");
//     game.waitUntilGone<PopExample>();
//     EXPECT_THAT(game.soundsPlayed(), Contains("Sounds/interface_click.mp3"));
//
// Singletons last as long as the process, so a process gets one driver; Phases.h has restarts. What the
// driver cannot do, it throws, which fails the test; so does a missing asset (see Recorder). Points are the
// world's. A node that it returns is only observed: hold a Ref to use one after it may have gone.
class Driver : public Recorder {
public:
    using Condition = std::function<bool()>;
    using Where = test::Where;

    static constexpr int kFramesPerSecond = 60;
    // In seconds of game time.
    static constexpr double kUsualTimeLimit = 30;

    explicit Driver(Setup setup = {});
    ~Driver();

    // Time. Only these move the clock, by a sixtieth of a second a frame.

    // Runs frames as fast as they come, without regard to other threads.
    void step(int frames = 1);
    // Lets game time pass. Before each frame, the other threads get the real time that they need.
    void wait(double seconds);
    // Waits, as above, for no longer than it takes. Throws, saying what is on the screen, if it never holds.
    void waitUntil(const Condition& condition, double timeLimit = kUsualTimeLimit,
                   Where where = Where::current());
    // Returns once the backend client has answered every request that the game has handed it, and the game
    // has handled each answer; no frame runs meanwhile, so the game asks nothing new. A restart cuts short
    // what is under way, and a busy look at the threads cannot see a request that is on its way through the
    // system.
    void waitForBackend(Where where = Where::current());
    // Frames are not drawn unless this is set, or something asks for their pixels.
    void setDrawing(bool everyFrame) { drawsEveryFrame = everyFrame; }
    // Jumps to a date, in UTC seconds, without a frame. The backend follows.
    void setDate(std::int64_t date);
    void skipTime(std::chrono::seconds span);

    // Finding what is visible. Of several, the one on top is taken. Nothing is found during a scene's fade.
    // Nodes.h searches below any node.

    engine::Scene* scene() const { return engine::runningScene(); }
    template <typename T>
    std::vector<T*> findAll() const {
        return test::findAll<T>(scene());
    }
    // Null when there is none.
    template <typename T>
    T* find() const {
        const std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.back();
    }
    engine::Node* findTag(int tag) const;
    // The label with exactly this text.
    engine::Node* findText(std::string_view text) const;
    std::vector<std::string> texts() const { return textsIn(scene()); }

    template <typename T>
    T* waitFor(double timeLimit = kUsualTimeLimit, Where where = Where::current()) {
        await(
            nameOf(typeid(T)), [this] { return find<T>() != nullptr; }, timeLimit, where);
        return find<T>();
    }
    template <typename T>
    void waitUntilGone(double timeLimit = kUsualTimeLimit, Where where = Where::current()) {
        await(
            nameOf(typeid(T)) + " to go", [this] { return find<T>() == nullptr; }, timeLimit, where);
    }
    engine::Node* waitForText(std::string_view text, Where where = Where::current());

    // Adds a node to the running scene.
    template <typename T>
    T* show(T* node) {
        scene()->addChild(node);
        return node;
    }
    // Makes the scene the running one at once; null stands for a blank one.
    void showScene(engine::Scene* next = nullptr);

    // Input. A frame follows each event.

    void press(engine::Vec2 point, int finger = 0);
    void moveTo(engine::Vec2 point, int finger = 0);
    void release(int finger = 0);
    void cancelTouch(int finger = 0);
    void tap(engine::Vec2 point);
    // Taps where the node's centre is, whatever may lie over it.
    void tap(const engine::Node* node, Where where = Where::current());
    // Waits for the text to show, and taps it.
    void tapText(std::string_view text, Where where = Where::current());
    // Presses, moves in a straight line at an even pace, and releases.
    void drag(engine::Vec2 from, engine::Vec2 to, int frames = 12);
    void pressBack() { pressKey(engine::Key::Back); }
    void pressKey(engine::Key key);
    void pressKey(engine::EditKey key);
    void type(std::string_view text);

    // The picture.

    // These three draw the scene as it is, and no time passes.
    // Shows the picture, as the shell does after each frame.
    void draw();
    // Rows from the top down.
    engine::Image capture();
    engine::Rgba pixel(engine::Vec2 point);
    // Runs and draws the few frames that the toolkit's labels need to show a new text with its outline.
    void settlePicture();
    // Writes a PNG of the settled picture.
    void saveScreenshot(const std::filesystem::path& file);

    // The world around the game.

    void enterBackground();
    void enterForeground();
    // Replaces the GL context with a new and empty one, and tells the game.
    void loseContext();
    // Switches both what the shell says and whether the backend can be reached.
    void setOnline(bool online);
    desktop::Host& host() { return *surroundings; }
    desktop::Shell& shell() { return surroundings->shell(); }
    server::Server& backend() { return surroundings->backend(); }

private:
    desktop::HostOptions hostOptions(const Setup& setup);
    void startEngineAlone(desktop::FrameSize size);
    void runFrame();
    // Draws the scene into the back buffer.
    void render();
    void waitOneFrame();
    void await(const std::string& what, const Condition& condition, double timeLimit, Where where);
    void touch(engine::TouchPhase phase, int finger);
    [[noreturn]] void fail(const std::string& message, Where where) const;

    std::unique_ptr<desktop::Host> surroundings;
    std::map<int, engine::Vec2> fingers;
    bool launched = false;
    bool drawsEveryFrame = false;
};

} // namespace test
