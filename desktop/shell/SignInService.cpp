#include "desktop/shell/SignInService.h"

#include "com/sso/core/SSOFacebookProviderAndroid.h"
#include "com/sso/core/SSOModels.pb.h"
#include "desktop/shell/JsonFile.h"
#include "utils/SystemUtils.h"

namespace desktop {
namespace {

constexpr char kPlayerAvatar[] = "avatar_8.png";
constexpr int kTokenLength = 32;

SSOModels::Profile makeProfile(const ShellContext& context, const std::string& id, const std::string& name,
                               const std::string& avatar) {
    SSOModels::Profile profile;
    profile.set_userid(id);
    profile.set_name(name);
    profile.set_picture(context.backendAddress + "/avatars/" + avatar);
    return profile;
}

} // namespace

SignInService::SignInService(Shell& shell) : shell(shell) {
    constexpr char kClass[] = "net/corvexgames/sso/SSOFacebookWrapper";
    shell.define(kClass, "isAvailable", [this] { return available.load(); });
    shell.define(kClass, "signIn", [this] { signIn(); });
    shell.define(kClass, "loadFriends", [this] { loadFriends(); });
    shell.define(kClass, "signOut", [&shell] {
        shell.answers().post([] { SSOFacebookProviderAndroid::getInstance()->native_onSignOut(); });
    });
}

void SignInService::signIn() {
    const Outcome ending = available ? outcome.load() : Outcome::Cancelled;
    const std::string token = ending == Outcome::Cancelled ? "" : SystemUtils::createHash(kTokenLength);
    SSOModels::Profile profile;
    if (ending == Outcome::SignedIn) {
        profile = makeProfile(shell.context(), kPlayerId, kPlayerName, kPlayerAvatar);
        profile.set_locale(shell.context().locale);
        profile.set_email("robin@tezmo.example");
    }
    shell.answers().post([token, bytes = profile.SerializeAsString()] {
        SSOFacebookProviderAndroid::getInstance()->native_onSignIn(token, bytes);
    });
}

void SignInService::loadFriends() {
    const ShellContext& context = shell.context();
    SSOModels::Profiles friends;
    for (const auto& entry :
         readJsonMember<nlohmann::json>(context.serverContentFolder / "friends.json", "friends")) {
        *friends.add_items() =
            makeProfile(context, entry.value("id", ""), entry.value("name", ""), entry.value("avatar", ""));
    }
    shell.answers().post([bytes = friends.SerializeAsString()] {
        SSOFacebookProviderAndroid::getInstance()->native_onLoadFriends(bytes);
    });
}

} // namespace desktop
