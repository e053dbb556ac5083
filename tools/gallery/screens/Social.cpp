/*
 * Stages the settings, account, friends and inbox windows. showWindow creates and opens a window
 * and waits for it, and the other functions wrap it with the state it needs beforehand or the taps
 * that follow. Entries without a Setup run with the default one, and those that need an account
 * either use amongFriends or sign in themselves.
 */
#include "engine/web/WebView.h"
#include "server/Server.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "tests/support/Player.h"
#include "tools/gallery/Gallery.h"
#include "windows/account/PopDeleteAccount.h"
#include "windows/account/PopRecoveryAccount.h"
#include "windows/settings/TZWindowFeedback.h"
#include "windows/settings/TZWindowSettingsTabs.h"
#include "windows/settings/TZWindowVote.h"
#include "windows/social/PopFriends.h"
#include "windows/social/PopInbox.h"

namespace {

using test::Driver;
using Section = TZWindowSettingsTabsSections;

// The arguments are template parameters, so they must be compile-time constants. In return each
// instance is a plain function that fits the table without a lambda.
template <typename Window, auto... arguments>
void showWindow(Driver& game) {
    Window::create(arguments...)->open();
    game.wait(1.2);
}

template <Section section>
void showSettings(Driver& game) {
    showWindow<TZWindowSettingsTabs>(game);
    // showWindow does not hand back the window it opened, so it is looked up again by type.
    game.find<TZWindowSettingsTabs>()->setOpenTab(section);
    game.wait(2);
}

void scheduleRemoval() {
    // Fourteen days in seconds, 1209600. The first factor is 64 bits wide, so the whole product is
    // computed in that width.
    constexpr std::int64_t kFortnight = std::int64_t{14} * 24 * 60 * 60;
    // Counted from the setup's usual date and not from the real clock, so the time left is the
    // same on each run.
    UserProfile::getInstance()->setScheduledRemoval(test::Setup::kUsualDate + kFortnight);
}

void showRecovery(Driver& game) {
    scheduleRemoval();
    showWindow<PopRecoveryAccount>(game);
}

void showPendingRemoval(Driver& game) {
    scheduleRemoval();
    showSettings<Section::General>(game);
}

// Passed as beforeLaunch, so the country is already overridden when the game first asks for its
// settings.
void moveToUnitedStates(Driver& game) {
    game.backend().books().overrideSettings({{"country_code", "US"}});
}

template <PopFriends::Mode mode>
void showFriends(Driver& game) {
    game.wait(1);
    showWindow<PopFriends, mode>(game);
    // Taps one friend by the name on the row, so the list must have loaded by then and must
    // contain that friend.
    game.tapText("Jonas Berg");
    game.wait(1);
}

// The senders' pictures arrive while the window is open.
void showInbox(Driver& game) {
    // Signs in here rather than through a Setup, so that the window opens soon after the sign-in
    // and the pictures are still on their way.
    GState::getInstance()->signInFacebook();
    game.wait(2);
    InboxManager::getInstance()->fetch();
    showWindow<PopInbox>(game);
    game.wait(1);
}

void showInboxSelection(Driver& game) {
    showInbox(game);
    // Selects the second message, since at counts from zero. It needs an inbox of two or more.
    game.findAll<PopInboxItem>().at(1)->setSelected(true);
}

void tapElement(Driver& game, const std::string& selector) {
    // The selector is resolved inside the web page and brought into view before the tap. If
    // nothing matches, value fails there instead of tapping a wrong place.
    game.tap(game.find<engine::WebView>()->reveal(selector).value().center());
}

void showFeedbackTopics(Driver& game) {
    showWindow<TZWindowFeedback>(game);
    tapElement(game, "#type");
}

void showFeedbackSent(Driver& game) {
    showWindow<TZWindowFeedback>(game);
    // Tapping the message field gives it the focus, without which the typed text would have
    // nowhere to go.
    tapElement(game, "#message");
    game.type("More pandoras, please!");
    tapElement(game, "#submit");
}

const test::Setup amongFriends = test::returning({.lastLevel = 20, .signedIn = true});

const gallery::Screens screens{
    {"settings-general", showSettings<Section::General>},
    {"settings-united-states", showSettings<Section::General>,
     test::returning({.signedIn = true},
                     {.boot = test::Boot::BlankScene, .beforeLaunch = moveToUnitedStates})},
    {"settings-removal-pending", showPendingRemoval},
    {"settings-aiming", showSettings<Section::Control>},
    {"settings-languages", showSettings<Section::Languages>},
    {"settings-feedback", showWindow<TZWindowFeedback>, amongFriends},
    {"settings-feedback-topics", showFeedbackTopics},
    {"settings-feedback-sent", showFeedbackSent},
    {"settings-rate", showWindow<TZWindowVote>},
    {"account-delete", showWindow<PopDeleteAccount>},
    {"account-recover", showRecovery},
    {"social-friends", showFriends<PopFriends::Mode::Plain>, amongFriends},
    {"social-ask-lives", showFriends<PopFriends::Mode::AskLives>, amongFriends},
    {"social-ask-unlock", showFriends<PopFriends::Mode::AskUnlock>, amongFriends},
    {"social-inbox", showInbox},
    {"social-inbox-selected", showInboxSelection},
    {"social-inbox-empty", showWindow<PopInbox>},
};

} // namespace
