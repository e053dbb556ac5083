/*
 * Feeds made-up SDL events to the desktop event loop and checks what the game hears of them. The
 * builder functions fill in the fields a test cares about, and deliver() queues the events and
 * runs the loop once. Input then shows up in the InputLog layer, changes between background and
 * foreground in an ApplicationLog, and the wish to end in the result of deliver().
 */
#include "desktop/EventLoop.h"

#include "engine/platform/Application.h"
#include "tests/desktop/InputLog.h"
#include "tests/support/Driver.h"

#include <SDL.h>

namespace {

using testing::ElementsAre;

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y) {
    return {.button = {.type = type, .button = button, .x = x, .y = y}};
}

SDL_Event mouseMotion(Uint32 buttons, int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .state = buttons, .x = x, .y = y}};
}

// Positions are fractions of the window from its top left corner, as SDL gives them for fingers,
// not pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
}

SDL_Event key(SDL_Keycode code, bool repeated = false) {
    return {.key = {.type = SDL_KEYDOWN, .repeat = repeated, .keysym = {.sym = code}}};
}

SDL_Event window(SDL_WindowEventID event) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(event)}};
}

// The tests hand this object to nobody: its construction has to be enough for the loop's calls to
// reach it.
struct ApplicationLog : engine::Application {
    bool onLaunch() override { return true; }
    void onBackground() override { heard += "B"; }
    void onForeground() override { heard += "F"; }
    std::string heard;
};

class EventLoopTest : public testing::Test {
protected:
    // Whether the loop would go on.
    bool deliver(std::initializer_list<SDL_Event> events) {
        // Taken by value because SDL_PushEvent wants a pointer to an event that is not const. SDL
        // copies it into its queue, so the local may go.
        for (SDL_Event event : events) {
            SDL_PushEvent(&event);
        }
        return loop.runOnce();
    }

    test::Driver game{{.boot = test::Boot::Engine}};
    test::InputLog* input = game.show(engine::make<test::InputLog>());
    // Must stay below the driver, whose window it is built with.
    desktop::EventLoop loop{game.host().window()};
};

TEST_F(EventLoopTest, TheLeftButtonAndEachFingerAreTouches) {
    deliver({mouseMotion(0, 5, 5), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 5),
             mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 20),
             mouseMotion(SDL_BUTTON_LMASK, 110, 30),
             mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 110, 30)});
    // The engine counts y from the bottom, so 20 in a window 720 high becomes 700. Motion without
    // a button and the right button leave no line.
    EXPECT_THAT(input->take(), ElementsAre("began #0 100,700", "moved #0 110,690", "ended #0 110,690"));

    deliver({finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 33, 0, 1),
             finger(SDL_FINGERUP, 900, 0.5f, 0.25f), finger(SDL_FINGERMOTION, 33, 1, 1),
             finger(SDL_FINGERUP, 4, 0, 0), finger(SDL_FINGERDOWN, 901, 0, 0)});
    // SDL's ids become small numbers: 900 is #0 and 33 is #1, and once 900 is lifted, 901 gets #0
    // again. The point 0.5, 0.25 becomes 1280 * 0.5 and 720 * 0.75. Finger 4 was not down, so its
    // lifting is dropped.
    EXPECT_THAT(input->take(), ElementsAre("began #0 640,540", "began #1 0,0", "ended #0 640,540",
                                           "moved #1 1280,0", "began #0 0,720"));
}

TEST_F(EventLoopTest, EscapePutsTheKeyboardAwayBeforeItGoesBack) {
    engine::TextInput::getInstance().setFocus(input);
    // One pass without events, after which SDL's text input must be on.
    deliver({});
    EXPECT_TRUE(SDL_IsTextInputActive());

    deliver({{.text = {SDL_TEXTINPUT, 0, 0, "é"}},
             key(SDLK_BACKSPACE, true),
             key(SDLK_ESCAPE),
             key(SDLK_ESCAPE, true),
             key(SDLK_ESCAPE),
             key(SDLK_F1),
             key(SDLK_BACKSPACE)});

    // The first Escape takes the focus away, its repeat does nothing, and the next press goes
    // back. A repeated Backspace counts while there is focus; the last one comes without and
    // leaves no line.
    EXPECT_THAT(input->take(), ElementsAre("typed é", "backspace", "focus lost", "back", "menu"));
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(EventLoopTest, MinimisingAndClosingSendTheGameToTheBackground) {
    ApplicationLog application;

    EXPECT_TRUE(deliver({window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_MINIMIZED),
                         window(SDL_WINDOWEVENT_MINIMIZED)}));
    EXPECT_TRUE(deliver({window(SDL_WINDOWEVENT_RESTORED)}));
    EXPECT_FALSE(deliver({{.type = SDL_QUIT}}));
    // The first restore and the second minimise change nothing and are not passed on. The last B
    // comes from the quit event.
    EXPECT_EQ(application.heard, "BFB");
}

TEST_F(EventLoopTest, EndsByWayOfTheBackgroundWhenTheGameAsks) {
    ApplicationLog application;
    engine::Director::getInstance().end();
    EXPECT_FALSE(deliver({}));
    EXPECT_EQ(application.heard, "B");
}

} // namespace
