#include "desktop/shell/AppStoreService.h"
#include "desktop/shell/SignInService.h"
#include "engine/web/WebView.h"
#include "map/MainMap.h"
#include "splash/SplashScreen.h"
#include "splash/TZWindowUpdateInProgress.h"
#include "state/GState.h"
#include "state/content/PackageManager.h"
#include "state/player/UserProfile.h"
#include "tests/support/Pictures.h"
#include "tests/support/Player.h"
#include "ui/KXButton.h"
#include "windows/account/PopAgeBlock.h"
#include "windows/account/PopAskAge.h"
#include "windows/account/PopConnect.h"
#include "windows/account/PopConsent.h"
#include "windows/account/PopConsentVPPA.h"
#include "windows/account/PopPrivacyPolicy.h"
#include "windows/account/PopRecoveryAccount.h"
#include "windows/account/PopShareInfo.h"
#include "windows/account/PopSignIn.h"
#include "windows/level/TZWindowExitApplication.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using desktop::AppStoreService;
using desktop::SignInService;
using testing::ElementsAre;
using testing::EndsWith;

UserProfile& profile() {
    return *UserProfile::getInstance();
}

// A new player in that country, of whose age the store says this.
test::Setup newcomer(const std::string& country, AppStoreService::AgeAnswer age = {}) {
    return {.beforeLaunch = [=](Driver& game) {
        game.backend().books().overrideSettings({{"country_code", country}});
        game.shell().service<AppStoreService>().answerAgeWith({age});
    }};
}

SplashScreen* waitForMode(Driver& game, SPLASH_MODE mode) {
    auto* screen = game.waitFor<SplashScreen>();
    game.waitUntil([&] { return screen->getSplashMode() == mode; });
    game.wait(1);
    return screen;
}

void tapAndWait(Driver& game, std::string_view text) {
    game.tapText(text);
    game.wait(0.6);
}

std::vector<std::string> openWindows(Driver& game) {
    std::vector<std::string> names;
    for (const KXDialog* window : game.findAll<KXDialog>()) {
        names.push_back(nameOf(typeid(*window)));
    }
    return names;
}

TEST(AgeGate, BlocksAMinorAndDeletesTheAccountOnlyAfterThirtyDays) {
    const auto startAsMinor = [](std::int64_t daysLater, bool sameAccount) {
        phase([=] {
            auto setup = newcomer("DE", {.lower = 17, .upper = 17});
            setup.date = test::Setup::kUsualDate + daysLater * 86400;
            Driver game{setup};
            game.waitFor<PopAgeBlock>();
            game.wait(2);
            EXPECT_EQ(game.find<SplashScreen>()->getSplashMode(), SPLASH_MODE::Busy);
            EXPECT_EQ(profile().getAgeRange(), "");
            if (daysLater == 0) {
                remember("account", currentAccount());
                tapAndWait(game, "Terms of Use");
                EXPECT_THAT(game.linksOpened(), ElementsAre(EndsWith("/terms")));
            }
            EXPECT_EQ(currentAccount() == recall("account"), sameAccount);
        });
    };
    startAsMinor(0, true);
    startAsMinor(29, true);
    startAsMinor(31, false);
}

TEST(AgeGate, TheQuestionTakesOnlyAnAdultAnswer) {
    Driver game{newcomer("KR", {.status = AgeRangeStatus::NotShared})};
    game.waitFor<PopAskAge>();
    game.wait(0.6);
    game.pressBack();
    tapAndWait(game, "Continue");
    tapAndWait(game, "13 - 17");
    EXPECT_TRUE(game.findText("Sorry, you must be 18 or older to play."));
    tapAndWait(game, "Continue");
    ASSERT_THAT(openWindows(game), ElementsAre("PopAskAge"));

    tapAndWait(game, "35 - 49");
    tapAndWait(game, "Continue");
    EXPECT_THAT(openWindows(game), ElementsAre("PopConsent"));
    EXPECT_EQ(profile().getAgeRange(), "35 - 49");
}

TEST(AgeGate, ElsewhereAnAnswerWithoutARangeLetsThePlayerIn) {
    Driver game{newcomer("FR", {.status = AgeRangeStatus::NotShared})};
    waitForMode(game, SPLASH_MODE::SignedOut);
    EXPECT_EQ(profile().getAgeRange(), "unknown");
}

TEST(Consent, TheUnitedStatesAskForBothUntilEachIsAccepted) {
    phase([] {
        Driver game{newcomer("US")};
        waitForMode(game, SPLASH_MODE::SignedOut);
        ASSERT_THAT(openWindows(game), ElementsAre("PopConsentVPPA", "PopConsent"));
        tapAndWait(game, "Accept");
        game.pressBack();
        game.wait(1);
    });
    phase([] {
        Driver game;
        waitForMode(game, SPLASH_MODE::SignedOut);
        ASSERT_THAT(openWindows(game), ElementsAre("PopConsentVPPA"));
        tapAndWait(game, "Accept");
    });
    phase([] {
        Driver game;
        waitForMode(game, SPLASH_MODE::SignedOut);
        EXPECT_THAT(openWindows(game), ElementsAre());
    });
}

TEST(Consent, TheWindowThatIsDueDependsOnTheDates) {
    struct Case {
        std::int64_t date;
        server::Fields fields;
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {1707000000, {{"consent", "1700000000"}}, {"PopPrivacyPolicy"}},
        {1707000000, {{"consent", "1700000000"}, {"update_consent", "1706486400"}}, {}},
        {1743000000, {{"consent", "1700000000"}}, {}},
        {1744000000, {{"consent", "1743112799"}}, {"PopConsent"}},
        {1744000000, {{"consent", "1743112800"}}, {}},
        {1744000000, {{"consent", "0"}, {"scheduledRemoval", "1745000000"}}, {"PopRecoveryAccount"}},
    };
    for (const Case& due : cases) {
        phase([&] {
            Driver game{returning({.fields = due.fields}, {.date = due.date})};
            waitForMode(game, SPLASH_MODE::SignedOut);
            EXPECT_EQ(openWindows(game), due.windows) << "on " << due.date;
        });
        std::filesystem::remove_all(dataFolder());
    }
}

TEST(StartScreen, SignsInAfterARefusalAFailureAndNoNetwork) {
    Driver game{returning({}, {})};
    waitForMode(game, SPLASH_MODE::SignedOut);

    game.setOnline(false);
    tapAndWait(game, "Sign in");
    EXPECT_THAT(openWindows(game), ElementsAre("PopMessageBox"));
    game.waitUntilGone<KXDialog>();
    game.setOnline(true);

    tapAndWait(game, "Sign in");
    game.pressBack();
    waitForMode(game, SPLASH_MODE::SignedOut);

    auto& provider = game.shell().service<SignInService>();
    provider.answerSignInsWith(SignInService::Outcome::Failed);
    tapAndWait(game, "Sign in");
    tapPicture(game, "popup/sso/bt_sign_in_fb.png");
    game.waitForText("Signing in didn't work. Please try again.");
    game.waitUntilGone<KXDialog>();

    provider.answerSignInsWith(SignInService::Outcome::SignedIn);
    tapAndWait(game, "Sign in");
    tapPicture(game, "popup/sso/bt_sign_in_fb.png");
    game.waitForText("Welcome, Robin Vale!");
}

TEST(StartScreen, TheMapsInvitationLeadsBackToTheProviderChoice) {
    Driver game{returning({.lastLevel = 3}, {})};
    auto* screen = waitForMode(game, SPLASH_MODE::SignedOut);
    game.pressBack();
    game.waitFor<TZWindowExitApplication>();
    game.pressBack();
    game.waitUntilGone<KXDialog>();

    const auto sessions = profile().getSessionCounter();
    game.tap(screen->getPlayButton());
    game.tap(screen->getPlayButton());
    game.waitFor<PopConnect>();
    EXPECT_TRUE(game.find<MainMap>());
    EXPECT_EQ(profile().getSessionCounter(), sessions + 1);

    game.wait(0.6);
    game.tapText("Sign in");
    game.waitFor<PopSignIn>();
    EXPECT_THAT(openWindows(game), ElementsAre("PopSignIn"));
}

struct DownloadWindow : testing::Test {
    void SetUp() override {
        game.setOnline(false);
        PackageManager* packages = PackageManager::getInstance();
        packages->download(packages->getRemotePackage("maps_part_1"));
        auto* window = TZWindowUpdateInProgress::create();
        window->completionCallback = [this] { outcomes.emplace_back("complete"); };
        window->abortCallback = [this] { outcomes.emplace_back("abort"); };
        window->open();
        game.waitForText("Try again");
        game.wait(0.6);
    }

    Driver game{returning({})};
    std::vector<std::string> outcomes;
};

TEST_F(DownloadWindow, ARetryThatSucceedsClosesIt) {
    tapAndWait(game, "Try again");
    game.waitForText("Try again");
    game.setOnline(true);
    game.tapText("Try again");
    game.waitUntilGone<TZWindowUpdateInProgress>();
    EXPECT_THAT(outcomes, ElementsAre("complete"));
}

TEST_F(DownloadWindow, BackCancelsAndTheStartScreenThenOpensNone) {
    game.showScene(SplashScreen::create(SplashScreen::InitMode::Normal));
    game.waitFor<TZWindowUpdateInProgress>();
    game.pressBack();
    game.waitUntilGone<TZWindowUpdateInProgress>();
    EXPECT_EQ(PackageManager::getInstance()->getState(), PackageManager::State::Cancelled);

    game.showScene(SplashScreen::create(SplashScreen::InitMode::Normal));
    game.wait(2);
    EXPECT_THAT(openWindows(game), ElementsAre());
}

TEST_F(DownloadWindow, CancelReportsOnce) {
    game.tapText("Cancel");
    game.waitUntilGone<TZWindowUpdateInProgress>();
    EXPECT_THAT(outcomes, ElementsAre("abort"));
}

TEST(ShareInfo, OnlySaveKeepsTheChoice) {
    Driver game{returning({})};
    const bool before = profile().getShareInfo();
    const auto openAndTap = [&](std::initializer_list<const char*> elements) {
        PopShareInfo::create()->open();
        game.wait(0.6);
        for (const char* element : elements) {
            game.tap(game.find<engine::WebView>()->reveal(element).value().center());
        }
    };

    openAndTap({"#share", "#partners"});
    KXDialog::closeTopDialog();
    game.waitUntilGone<PopShareInfo>();
    EXPECT_EQ(profile().getShareInfo(), before);
    EXPECT_THAT(game.linksOpened(), ElementsAre(EndsWith("/legal/ads")));

    for (const bool expected : {!before, before}) {
        openAndTap({"#share"});
        tapAndWait(game, "Save");
        EXPECT_EQ(profile().getShareInfo(), expected);
    }
}

} // namespace
} // namespace test
