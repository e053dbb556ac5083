#include "com/sso/core/SSOFacebookProviderAndroid.h"
#include "com/sso/core/SSOManager.h"
#include "desktop/shell/SignInService.h"
#include "tests/com/Bridges.h"
#include "tests/support/DiskFaults.h"
#include "tests/support/SlowDisk.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;
using desktop::SignInService;
using Type = SSOProvider::Type;

std::filesystem::path stateFile() {
    return dataFolder() / "sso/fb.bin";
}

struct Network : Bridges {
    Network() {
        manager.sigSignIn.connect([this](SSOProvider* from, bool ok) { hear(from, ok ? "in" : "failed"); });
        manager.sigSignOut.connect([this](SSOProvider* from, bool) { hear(from, "out"); });
        manager.sigLoadFriends.connect([this](SSOProvider* from) { hear(from, "friends"); });
    }

    void hear(SSOProvider* from, const std::string& what) {
        EXPECT_EQ(from, &provider);
        heard.push_back(what);
    }

    void signInWithFriends() {
        manager.signIn(Type::Facebook);
        settle();
        provider.loadFriends();
        settle();
    }

    SSOManager& manager = *SSOManager::getInstance();
    SSOFacebookProviderAndroid& provider = *SSOFacebookProviderAndroid::getInstance();
    std::vector<std::string> heard;
};

TEST(SignIn, OutlastsTheRunWithoutStoringItsToken) {
    phase([] {
        Network network;
        network.provider.loadFriends();
        EXPECT_THAT(network.javaCalls("loadFriends"), IsEmpty());
        EXPECT_EQ(network.provider.getProfile().locale, "en");

        network.signInWithFriends();
        EXPECT_THAT(network.heard, ElementsAre("in", "friends"));
        EXPECT_THAT(readFile(stateFile()), Not(HasSubstr(network.provider.getToken())));
    });
    using std::filesystem::perms;
    EXPECT_EQ(status(stateFile()).permissions(), perms::owner_read | perms::owner_write);
    phase([] {
        Network network;
        EXPECT_TRUE(network.manager.isSignIn(Type::Facebook));
        EXPECT_EQ(network.provider.getProfile().userId, SignInService::kPlayerId);
        EXPECT_THAT(network.provider.getFriends(),
                    Contains(AllOf(Field(&SSOProfile::name, "Maya Torres"),
                                   Field(&SSOProfile::picture, EndsWith("/avatars/avatar_1.png")))));

        network.manager.signOut();
        EXPECT_TRUE(network.provider.isSignIn()) << "until the shell has answered";
        network.settle();
        EXPECT_THAT(network.heard, ElementsAre("out"));
    });
    EXPECT_EQ(readFile(stateFile()),
              R"({"friends":[],"profile":{"email":"","gender":"","locale":"","name":"",)"
              R"("picture":"","userId":""},"token":""})");
}

TEST(SignIn, TheStateFileIsReplacedWholeAndASignOutWaitsForNoDisk) {
    Network network;
    {
        const SlowDisk disk;
        network.signInWithFriends();
        EXPECT_THAT(disk.flushes(), Contains("sso/fb.bin.new"));
        EXPECT_THAT(disk.flushes(), Contains("sso/"));
    }
    const std::string signedIn = readFile(stateFile());
    StalledDisk disk{FileWriter::kFinishBound / 2};
    std::string onTheDisk;
    network.manager.sigSignOut.connect([&](SSOProvider*, bool) { onTheDisk = readFile(stateFile()); });
    network.provider.onSignOut();
    EXPECT_EQ(onTheDisk, signedIn) << "heard while the disk stalls";

    disk.release();
    FileWriter::getInstance()->finish();
    EXPECT_THAT(readFile(stateFile()), HasSubstr(R"("userId":"")"));
}

TEST(SignIn, ASignOutThatTheDiskRefusedHoldsAtTheNextStartOnceTheDiskHeals) {
    phase([] {
        Network network;
        network.signInWithFriends();
        RefusingDisk disk{"fb.bin"};
        network.manager.signOut();
        network.settle();
        EXPECT_THAT(network.heard, ElementsAre("in", "friends", "out"));
        EXPECT_THAT(readFile(stateFile()), HasSubstr(SignInService::kPlayerId));
        disk.heal();
    });
    phase([] {
        Network network;
        EXPECT_FALSE(network.manager.isSignIn(Type::Facebook));
    });
}

TEST(SignIn, SignsOutFirstAndMayThenBeCancelledOrFail) {
    Network network;
    network.signInWithFriends();
    network.heard.clear();
    for (const auto outcome : {SignInService::Outcome::Cancelled, SignInService::Outcome::Failed}) {
        network.shell().service<SignInService>().answerSignInsWith(outcome);
        network.manager.signIn(Type::Facebook);
        network.settle();
    }
    EXPECT_THAT(network.heard, ElementsAre("out", "failed", "failed"));
    EXPECT_FALSE(network.provider.isSignIn());
}

TEST(SignIn, UnusableAnswersChangeNothing) {
    const std::string bytes =
        field(1, "7") + field(2, "Zoë") + field(3, "url") + field(4, "fr") + field(5, "f") + field(6, "z@e");
    const SSOProfile profile{"7", "Zoë", "url", "fr", "f", "z@e"};
    Network network;
    network.provider.native_onSignIn("token", bytes);
    network.provider.native_onLoadFriends(field(1, bytes));
    network.settle();
    const std::string saved = readFile(stateFile());

    network.provider.native_onSignIn("", field(1, "8"));
    network.provider.native_onSignIn("other", field(2, "No id"));
    network.provider.native_onSignIn("other", field(1, "8") + kCutOff);
    network.provider.native_onSignIn("other", field(1, "8") + field(2, "\xFF"));
    network.provider.native_onLoadFriends(field(1, field(1, "9")) + kCutOff);
    network.settle();
    EXPECT_THAT(network.heard,
                ElementsAre("in", "friends", "failed", "failed", "failed", "failed", "friends"));
    EXPECT_EQ(network.provider.getToken(), "token");
    EXPECT_EQ(network.provider.getProfile(), profile);
    EXPECT_THAT(network.provider.getFriends(), ElementsAre(profile));
    EXPECT_EQ(readFile(stateFile()), saved);

    network.provider.native_onLoadFriends("");
    network.settle();
    EXPECT_THAT(network.provider.getFriends(), IsEmpty());
}

TEST(SignIn, ReadsWhatIsSoundOfADamagedFile) {
    Network network;
    for (const char* text :
         {"{", "[1]", R"({"token":1,"profile":[],"friends":{"a":{}}})", R"({"profile":{"userId":7}})"}) {
        writeFile(stateFile(), text);
        network.provider.load();
        EXPECT_EQ(network.provider.getProfile(), SSOProfile{}) << text;
        EXPECT_THAT(network.provider.getFriends(), IsEmpty()) << text;
    }
    writeFile(stateFile(), R"({"profile":{"userId":"7","name":null},"friends":[3,{"userId":"8"}]})");
    network.provider.load();
    EXPECT_EQ(network.provider.getProfile(), SSOProfile{"7"});
    EXPECT_THAT(network.provider.getFriends(), ElementsAre(SSOProfile{"8"}));

    network.provider.onSignIn("token", {"7", "bad \xFF"});
    network.provider.load();
    EXPECT_EQ(network.provider.getProfile().name, "bad \uFFFD");
}

TEST(SignIn, OnlyFacebookIsOffered) {
    Network network;
    for (const Type type : {Type::None, Type::Apple, Type{3}}) {
        network.manager.signIn(type);
        network.manager.signOut(type);
        EXPECT_FALSE(network.manager.isAvailable(type));
        EXPECT_EQ(network.manager.getProvider(type) != nullptr, type == Type::Apple);
    }
    network.manager.signOut();
    network.settle();
    EXPECT_THAT(network.heard, IsEmpty());

    EXPECT_TRUE(network.manager.isAvailable(Type::Facebook));
    network.shell().service<SignInService>().setAvailable(false);
    EXPECT_FALSE(network.manager.isAvailable(Type::Facebook));
}

} // namespace
} // namespace test
