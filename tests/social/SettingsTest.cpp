#include "game/field/GPTouchController.h"
#include "server/Server.h"
#include "state/GState.h"
#include "state/player/UserProfile.h"
#include "tests/social/Social.h"
#include "tests/support/Level.h"
#include "ui/KXLabelTTF.h"
#include "ui/KXTabButtons.h"
#include "utils/GSettings.h"
#include "utils/Localization.h"
#include "utils/TZSound.h"
#include "windows/account/PopRecoveryAccount.h"
#include "windows/account/PopShareInfo.h"
#include "windows/account/PopSignOut.h"
#include "windows/settings/TZWindowSettingsTabs.h"

namespace {

using namespace test;
using namespace testing;
using Settings = TZWindowSettingsTabs;

constexpr char kShareInfoLink[] = "Do not sell or share my information";

void tapAt(Driver& game, Settings& window, float x, float y) {
    game.tap(spotIn(window, x, y));
    game.wait(0.3);
}

void chooseSlideToAim(Driver& game, Settings& window) {
    choose(game, "Aiming");
    tapAt(game, window, 180, 30);
}

// The three names in view, from left to right.
std::vector<std::string> languagesShown(Driver& game) {
    std::vector<std::string> names = game.texts();
    std::erase_if(names, [](const std::string& text) {
        return std::ranges::count(Localization::locales, text, &Localization::LocaleInfo::name) == 0;
    });
    return names;
}

std::int64_t removalTime(Driver& game, const std::string& account) {
    return game.backend().books().number(account, server::field::kRemovalTime);
}

TEST(Settings, VolumesAimingAndLanguageChangeAtOnceAndSurviveARestart) {
    const auto expectChanged = [] {
        EXPECT_FLOAT_EQ(TZSound::getInstance()->getMusicVolume(), 0.2f);
        EXPECT_FLOAT_EQ(TZSound::getInstance()->getEffectsVolume(), 0.7f);
        EXPECT_EQ(GSettings::getMovement(), 1);
        EXPECT_EQ(Localization::getInstance()->getActiveLocale().code, "de");
    };
    phase([&] {
        Driver game{returning({})};
        const auto window = opened<Settings>(game);
        // The groove is 480 wide: these are 0.27 and 0.77 of it.
        tapAt(game, *window, -110, 120);
        tapAt(game, *window, 130, -5);
        chooseSlideToAim(game, *window);
        choose(game, "Language");
        tapAt(game, *window, -250, 0);
        choose(game, "OK");
        EXPECT_FALSE(game.find<Settings>());
        expectChanged();
        game.wait(1);
    });
    phase([&] {
        Driver game{{.boot = Boot::BlankScene}};
        expectChanged();
    });
}

// Idle tabs dark on cream, the selected one cream on dark, in the aiming strip as in the main one.
TEST(Settings, TheAimingTabsTakeTheColoursOfTheMainTabs) {
    Driver game{returning({})};
    const auto window = opened<Settings>(game);
    choose(game, "Aiming");
    const std::vector<KXTabButtons*> strips = findAll<KXTabButtons>(window.get());
    ASSERT_THAT(strips, SizeIs(2));
    const auto inks = [](KXTabButtons* strip) {
        std::vector<std::pair<engine::Color, engine::Color>> found;
        for (const KXLabelTTF* label : findAll<KXLabelTTF>(strip, Hidden::Included)) {
            found.emplace_back(label->getColor(), label->getShadowColor());
        }
        return found;
    };
    const std::pair<engine::Color, engine::Color> idle{engine::kBlack, {255, 237, 204}};
    const std::pair<engine::Color, engine::Color> selected{{255, 237, 204}, engine::kBlack};
    ASSERT_THAT(inks(strips[0]), ElementsAre(idle, selected, idle));
    EXPECT_THAT(inks(strips[1]), ElementsAre(selected, idle));
}

TEST(Settings, OnlyOkChangesTheAimOfARunningLevel) {
    Driver game{seasoned()};
    const Level level{game, {.rows = {"71", "1"}}};
    const GPTouchController* controller = level.field().getTouchController();

    chooseSlideToAim(game, *opened<Settings>(game));
    KXDialog::closeTopDialog();
    game.waitUntilGone<Settings>();
    EXPECT_EQ(controller->getMovement(), GPMovement::Touch);
    EXPECT_EQ(GSettings::getMovement(), 0);

    chooseSlideToAim(game, *opened<Settings>(game));
    choose(game, "OK");
    EXPECT_EQ(controller->getMovement(), GPMovement::Rotate);
}

TEST(Settings, SwipesAndTapsTurnTheRingOfLanguages) {
    Driver game{returning({})};
    const auto window = opened<Settings>(game);
    choose(game, "Language");
    const auto swipe = [&](float from, float to, float y) {
        game.drag(spotIn(*window, from, y), spotIn(*window, to, y), 60);
        game.wait(0.2);
    };
    EXPECT_THAT(languagesShown(game), ElementsAre("German", "English", "Spanish"));
    swipe(150, 300, 0);
    EXPECT_THAT(languagesShown(game), ElementsAre("Danish", "German", "English"))
        << "a swipe is no tap as well";
    swipe(-300, 0, 0);
    EXPECT_THAT(languagesShown(game), ElementsAre("Turkish", "Czech", "Danish"));
    swipe(-380, -190, -150);
    EXPECT_THAT(languagesShown(game), ElementsAre("Turkish", "Czech", "Danish")) << "it began outside";
    tapAt(game, *window, -320, 0);
    EXPECT_THAT(languagesShown(game), ElementsAre("Swedish", "Turkish", "Czech"));
    tapAt(game, *window, 320, 0);
    EXPECT_THAT(languagesShown(game), ElementsAre("Turkish", "Czech", "Danish"));
}

TEST(Settings, AGuestMustBeOnlineToSignIn) {
    Driver game{returning({})};
    const auto window = opened<Settings>(game);
    EXPECT_FALSE(game.findText(kShareInfoLink));
    game.setOnline(false);
    choose(game, "Sign in");
    EXPECT_TRUE(game.findText(kit::noNetworkText()));
    EXPECT_TRUE(window->getIsOpen());

    game.setOnline(true);
    game.wait(6);
    choose(game, "Sign in");
    EXPECT_FALSE(game.find<Settings>());
    EXPECT_EQ(window->getTag(), static_cast<int>(Settings::Result::SignIn));
}

TEST(Settings, SigningOutClosesBothWindows) {
    Driver game{returning({.signedIn = true})};
    const auto window = opened<Settings>(game);
    choose(game, "Sign out");
    ASSERT_TRUE(game.find<PopSignOut>());
    choose(game, "Sign out");
    EXPECT_FALSE(game.find<KXDialog>());
    EXPECT_EQ(window->getTag(), static_cast<int>(Settings::Result::SignedOut));
    game.waitUntil([] { return GState::getInstance()->isAuthMode(AuthMode::Guest); });
}

TEST(Settings, LeadToThePrivacyChoiceInTheUnitedStates) {
    const auto inUnitedStates = [](Driver& game) {
        game.backend().books().overrideSettings({{"country_code", "US"}});
    };
    Driver game{returning({}, {.boot = Boot::BlankScene, .beforeLaunch = inUnitedStates})};
    opened<Settings>(game);
    choose(game, kShareInfoLink);
    EXPECT_TRUE(game.find<PopShareInfo>());
}

TEST(Account, IsDeletedAndRecoveredBySigningInAgain) {
    phase([] {
        Driver game{returning({.lastLevel = 12, .signedIn = true})};
        const std::string account = currentAccount();
        const auto window = opened<Settings>(game);
        choose(game, "Delete account");
        EXPECT_EQ(removalTime(game, account), 0);
        choose(game, "Delete");
        game.waitUntil([&] { return currentAccount() != account && !game.find<KXDialog>(); });
        EXPECT_EQ(window->getTag(), static_cast<int>(Settings::Result::SignedOut));
        EXPECT_GT(removalTime(game, account), Setup::kUsualDate);

        GState::getInstance()->signInFacebook();
        game.waitUntil([&] { return currentAccount() == account; });
        game.wait(1);
    });
    phase([] {
        Driver game;
        game.waitFor<PopRecoveryAccount>();
        game.wait(0.6);
        choose(game, "Continue");
        EXPECT_FALSE(game.find<PopRecoveryAccount>());
        opened<Settings>(game);
        EXPECT_FALSE(game.findText("Delete account"));
    });
    phase([] {
        Driver game;
        game.waitFor<PopRecoveryAccount>();
        game.wait(0.6);
        choose(game, "Recover");
        EXPECT_FALSE(game.find<PopRecoveryAccount>());
        game.waitUntil([&] { return removalTime(game, currentAccount()) == 0; });
        EXPECT_EQ(UserProfile::getInstance()->getLastLevel(), 12);
    });
}

TEST(Account, RecoveryCountsTheBegunDayAndGivesTheLocalDate) {
    constexpr int kHour = 3600;
    // It is noon UTC on 11 March, and 2 p.m. here.
    Driver game{returning({}, {.boot = Boot::BlankScene, .zoneOffset = 2 * kHour})};
    for (const auto& [left, days, date] : {std::tuple{-48 * kHour, ": 1", " 3/9/2026."},
                                           {11 * kHour, ": 1", " 3/12/2026."},
                                           {24 * kHour - 1, ": 1", " 3/12/2026."},
                                           {24 * kHour, ": 2", " 3/12/2026."}}) {
        game.setDate(Setup::kUsualDate);
        UserProfile::getInstance()->setScheduledRemoval(Setup::kUsualDate + left);
        EXPECT_THAT(textsIn(PopRecoveryAccount::create()), IsSupersetOf({EndsWith(days), EndsWith(date)}))
            << left;
    }
}

TEST(Account, ATranslationThatIsNoFormatIsShownAsItIs) {
    EXPECT_EQ(PopRecoveryAccount::filled("in {} days", "3"), "in 3 days");
    for (const char* text : {"soon", "in { days", "{} of {}", "{:d}"}) {
        EXPECT_EQ(PopRecoveryAccount::filled(text, "3"), text);
    }
}

} // namespace
