/*
 * Carries Facebook requests to Java and the answers back into SSOProvider. A request by itself
 * changes no state here. Answers enter at the JNI functions, which copy the Java values, and are
 * pushed to EngineHelper. There the bytes are parsed, and the base class stores, saves and signals
 * the outcome.
 */
#include "com/sso/core/SSOFacebookProviderAndroid.h"

#include "app/EngineHelper.h"
#include "com/sso/core/SSOModels.pb.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Jni.h"

#include <optional>

using engine::JavaBridge;

namespace {

constexpr char kJavaClass[] = "net.corvexgames.sso.SSOFacebookWrapper";

SSOProfile toProfile(const SSOModels::Profile& message) {
    // The order must match the fields of SSOProfile. They are all texts, so a swap would still
    // compile and put, say, the name into the picture.
    return {message.userid(), message.name(),   message.picture(),
            message.locale(), message.gender(), message.email()};
}

// Empty when the bytes cannot be read to their end.
SSOProfile readProfile(const std::string& bytes) {
    SSOModels::Profile message;
    // The empty profile makes SSOProvider::onSignIn report a failure and keep the earlier sign-in.
    return message.ParseFromString(bytes) ? toProfile(message) : SSOProfile{};
}

// No value and an empty list differ: an empty list is a readable answer and replaces the known
// friends.
std::optional<std::vector<SSOProfile>> readProfiles(const std::string& bytes) {
    SSOModels::Profiles message;
    if (!message.ParseFromString(bytes)) {
        return std::nullopt;
    }
    std::vector<SSOProfile> profiles;
    std::ranges::transform(message.items(), std::back_inserter(profiles), toProfile);
    return profiles;
}

} // namespace

SSOFacebookProvider* SSOFacebookProvider::getInstance() {
    return SSOFacebookProviderAndroid::getInstance();
}

SSOFacebookProviderAndroid* SSOFacebookProviderAndroid::getInstance() {
    static SSOFacebookProviderAndroid instance;
    return &instance;
}

void SSOFacebookProviderAndroid::signIn() {
    // Both calls only ask. The old profile, token and friends stay until onSignOut has run.
    if (isSignIn()) {
        signOut();
    }
    JavaBridge::call(kJavaClass, "signIn");
}

void SSOFacebookProviderAndroid::signOut() {
    JavaBridge::call(kJavaClass, "signOut");
}

void SSOFacebookProviderAndroid::loadFriends() {
    // Without a sign-in nothing is sent, so no sigLoadFriends follows.
    if (isSignIn()) {
        JavaBridge::call(kJavaClass, "loadFriends");
    }
}

bool SSOFacebookProviderAndroid::isAvailable() const {
    return JavaBridge::call<bool>(kJavaClass, "isAvailable");
}

void SSOFacebookProviderAndroid::native_onSignIn(const std::string& token, const std::string& bytes) {
    // The arguments are captured as copies, since the references may be dead when the task runs.
    EngineHelper::push([this, token, bytes] { onSignIn(token, readProfile(bytes)); });
}

void SSOFacebookProviderAndroid::native_onSignOut() {
    EngineHelper::push([this] { onSignOut(); });
}

void SSOFacebookProviderAndroid::native_onLoadFriends(const std::string& bytes) {
    // After an unreadable answer the game goes on with the friends that it knew.
    EngineHelper::push([this, bytes] { onLoadFriends(readProfiles(bytes).value_or(getFriends())); });
}

extern "C" {

// The JVM finds this function by its name, built from package, class and method, so a rename in
// Java must be repeated here.
JNIEXPORT void JNICALL Java_net_corvexgames_sso_SSOFacebookWrapper_onSignIn(JNIEnv* env, jclass,
                                                                            jstring token,
                                                                            jbyteArray profile) {
    SSOFacebookProviderAndroid::getInstance()->native_onSignIn(engine::jni::toText(env, token),
                                                               engine::jni::toBytes(env, profile));
}

JNIEXPORT void JNICALL Java_net_corvexgames_sso_SSOFacebookWrapper_onSignOut(JNIEnv*, jclass) {
    SSOFacebookProviderAndroid::getInstance()->native_onSignOut();
}

JNIEXPORT void JNICALL Java_net_corvexgames_sso_SSOFacebookWrapper_onLoadFriends(JNIEnv* env, jclass,
                                                                                 jbyteArray profiles) {
    SSOFacebookProviderAndroid::getInstance()->native_onLoadFriends(engine::jni::toBytes(env, profiles));
}

} // extern "C"
