/*
 * Lists the pictures of the start and account screens by name, each with a function that brings
 * the game to the state to be pictured and, where the default start will not do, with options for
 * it. Most entries simply open one window and wait; the others sit out the splash screen, tap an
 * answer, or start a package download that is still running or has failed when its window is
 * pictured.
 */
#include "splash/SplashScreen.h"
#include "splash/TZWindowUpdateInProgress.h"
#include "state/content/PackageManager.h"
#include "tests/support/Player.h"
#include "tools/gallery/Gallery.h"
#include "windows/account/PopAgeBlock.h"
#include "windows/account/PopAskAge.h"
#include "windows/account/PopConnect.h"
#include "windows/account/PopConsent.h"
#include "windows/account/PopConsentVPPA.h"
#include "windows/account/PopPrivacyPolicy.h"
#include "windows/account/PopShareInfo.h"
#include "windows/account/PopSignIn.h"
#include "windows/account/PopSignOut.h"

namespace {

using test::Driver;

// The arguments for create are template arguments, so that each instance is a plain function for
// the table: showWindow<PopConsent, true> opens PopConsent::create(true).
template <typename Window, auto... arguments>
void showWindow(Driver& game) {
    Window::create(arguments...)->open();
    game.wait(1);
}

void showStart(Driver& game) {
    game.waitFor<SplashScreen>();
    game.wait(4.5);
}

void showSignedIn(Driver& game) {
    game.showScene(SplashScreen::create(SplashScreen::InitMode::Normal));
    showStart(game);
}

void showAgeQuestion(Driver& game) {
    showWindow<PopAskAge>(game);
    game.tapText("13 - 17");
    game.wait(0.5);
}

void startDownload() {
    PackageManager* packages = PackageManager::getInstance();
    packages->download(packages->getRemotePackage("maps_part_1"));
}

// The game hears of a download's end a few tenths of a second later, which is time enough for a picture.
void showDownload(Driver& game) {
    startDownload();
    auto* window = TZWindowUpdateInProgress::create();
    window->open();
    // One step is all that there is time for, so the opening animation is cut short and the window
    // made opaque by hand.
    window->stopAllActions();
    window->setOpacity(engine::kOpaque);
    game.step();
}

void showFailedDownload(Driver& game) {
    // Going offline has to come before the download starts, or it could succeed.
    game.setOnline(false);
    startDownload();
    showWindow<TZWindowUpdateInProgress>(game);
}

const gallery::Screens screens{
    {"start", showStart, test::returning({}, {.boot = test::Boot::Game})},
    {"start-signed-in", showSignedIn, test::returning({.signedIn = true})},
    {"start-age-question", showAgeQuestion},
    {"start-age-block", showWindow<PopAgeBlock>},
    {"start-consent", showWindow<PopConsent, false>},
    {"start-consent-updated", showWindow<PopConsent, true>},
    {"start-consent-video", showWindow<PopConsentVPPA, false>},
    {"start-privacy-notice", showWindow<PopPrivacyPolicy>},
    {"start-download", showDownload},
    {"start-download-failed", showFailedDownload},
    {"account-share-info", showWindow<PopShareInfo>},
    {"account-invitation", showWindow<PopConnect>},
    {"account-welcome-back", showWindow<PopConnect>, test::returning({.signedIn = true})},
    {"account-sign-in", showWindow<PopSignIn>},
    {"account-sign-out", showWindow<PopSignOut>},
};

} // namespace
