// The native half of Probe.java: uses the library's bridges as the game does, and tells Java what they
// signal.

#include "app/EngineHelper.h"
#include "com/analytics/Analytics.h"
#include "com/gcenter/GCenter.h"
#include "com/iap/IAPStore.h"
#include "com/sso/core/SSOManager.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/Jni.h"
#include "utils/AlarmHelper.h"
#include "utils/Logger.h"
#include "utils/OneSignalWrapper.h"
#include "utils/StoreUtils.h"
#include "utils/SystemUtils.h"

#include <fmt/format.h>

#include <future>
#include <map>

namespace {

using engine::jni::toText;
using Text = const std::string&;

// Sends the same text down both ways out of the logger, the plain log and the tagged error.
void writeLogs(Text text) {
    Logger::getInstance()->writeLog(text);
    Logger::getInstance()->writeError("tag", text);
}

// All the lines are written within one call from Java. Local references belong to that call until
// it returns, so any that the bridge failed to release would pile up a thousandfold.
void logOften(Text text) {
    for (int line = 0; line < 1000; ++line) {
        Logger::getInstance()->writeLog(text);
    }
}

// Packs four answers into one string, in the order locale, device info, model and free memory, for
// Java to split at the bars. The vector takes its type from its elements, so all four getters must
// return the same type.
std::string describeDevice(Text) {
    SystemUtils* device = SystemUtils::getInstance();
    const std::vector answers{device->getLocale(), device->getDeviceInfo(), device->getDeviceModel(),
                              device->getFreeMemory()};
    return fmt::to_string(fmt::join(answers, "|"));
}

void useDevice(Text text) {
    SystemUtils::getInstance()->setBadgeNumber(65535);
    SystemUtils::getInstance()->goToUrl(text);
    SystemUtils::getInstance()->setVibrate(0.25f);
}

// The alarm is scheduled first, so that removing it by its id has something to act on.
void useAlarms(Text text) {
    AlarmHelper::getInstance()->scheduleAlarm("id", text, 86400);
    AlarmHelper::getInstance()->removeAlarm("id");
    AlarmHelper::getInstance()->removeAlarms();
}

// Nothing comes back from here; what the store utilities signal reaches Java through
// listenToStores.
void useAppStore(Text) {
    StoreUtils::getInstance()->makeRate();
    StoreUtils::getInstance()->makeUpdate();
    StoreUtils::getInstance()->checkUpdate();
    StoreUtils::getInstance()->updateAgeRange();
    StoreUtils::getInstance()->queryAgeRange(18);
}

void buy(Text text) {
    IAPStore::getInstance()->purchase("gold", text);
    IAPStore::getInstance()->fetchPurchases();
}

// The fixed product must be among those added, because the listener for updated products reads its
// price.
void stockShop(Text text) {
    IAPStore::getInstance()->addProduct("gold");
    IAPStore::getInstance()->addProduct(text);
}

std::string useSignIn(Text) {
    SSOProvider* provider = SSOManager::getInstance()->getProvider(SSOProvider::Type::Facebook);
    provider->signIn();
    // Reports a sign-in by hand, with a made-up token and user, in place of an answer from the
    // service. It stands before the friends are loaded so that they are asked for by a provider
    // that has been told of a user.
    provider->onSignIn("token", {.userId = "7"});
    provider->loadFriends();
    provider->signOut();
    return fmt::to_string(provider->isAvailable());
}

void useAnalytics(Text text) {
    Analytics::getInstance()->startSession();
    Analytics::getInstance()->event(text, {});
}

void useGameCenter(Text text) {
    GCenter::getInstance()->showAchievements();
    GCenter::getInstance()->showLeaderboard();
    GCenter::getInstance()->submitLeaderboardScore(123456);
    GCenter::getInstance()->submitAchievementProgress(text, 99.9f);
}

// Actions that return nothing, keyed by the name that Java sends. Lambdas can stand here only
// while they capture nothing, since the map holds plain function pointers.
const std::map<std::string, void (*)(Text)> kCommands = {
    {"log", writeLogs},
    {"logOften", logOften},
    {"useDevice", useDevice},
    {"setTag", [](Text text) { OneSignalWrapper::getInstance()->setTag("key", text); }},
    {"useAlarms", useAlarms},
    {"useAppStore", useAppStore},
    {"buy", buy},
    {"stockShop", stockShop},
    {"fetchProducts", [](Text) { IAPStore::getInstance()->fetchProducts(); }},
    {"useAnalytics", useAnalytics},
    {"useGameCenter", useGameCenter},
};

// Actions that answer with a string. A name must not be in both maps, because perform looks here
// first and would never reach the command.
const std::map<std::string, std::string (*)(Text)> kQueries = {
    {"isOnline", [](Text) { return fmt::to_string(SystemUtils::getInstance()->isOnline()); }},
    {"describeDevice", describeDevice},
    {"useSignIn", useSignIn},
    {"getAchievement",
     [](Text id) { return fmt::to_string(GCenter::getInstance()->getAchievement(id).progress); }},
    {"callNoSuchMethod",
     [](Text owner) { return fmt::to_string(engine::JavaBridge::call<bool>(owner, "absent")); }},
};

// A command answers with an empty string. The action has to be in one of the two maps, as at()
// throws for an unknown name.
std::string perform(Text action, Text text) {
    if (kQueries.contains(action)) {
        return kQueries.at(action)(text);
    }
    kCommands.at(action)(text);
    return {};
}

// Turns the signal into one line of text and passes it to the static method of the Java class. The
// format is checked against the values at compile time, so a wrong placeholder does not build.
template <typename... Values>
void tell(fmt::format_string<Values...> signal, Values&&... values) {
    engine::JavaBridge::call("contract.Probe", "hear", fmt::format(signal, std::forward<Values>(values)...));
}

void listenToStores() {
    StoreUtils::nsUpdateAvailable.connect([](bool available) { tell("update {}", available); });
    StoreUtils::nsFetchAgeRange.connect([](AgeRangeStatus status, short lower, short upper) {
        // The status is sent as its number, so the Java side has to expect the enum's numeric
        // values.
        tell("age {} {} {}", static_cast<int>(status), lower, upper);
    });
    // The brackets keep an empty price visible: it arrives as "products true []".
    IAPStore::nsUpdateProducts.connect(
        [](bool ok) { tell("products {} [{}]", ok, IAPStore::getInstance()->getProduct("gold").price); });
    IAPStore::nsPurchaseCompleted.connect(
        [](Text id, Text payload, bool ok) { tell("purchase [{}] [{}] {}", id, payload, ok); });
    // Expects at least one unfinished purchase by the time of the signal, since at(0) throws on an
    // empty list.
    IAPStore::nsUpdatePurchase.connect(
        [](bool) { tell("unfinished [{}]", IAPStore::getInstance()->getUnfinishedPurchases().at(0)); });
}

void listenToSignIns() {
    SSOManager* manager = SSOManager::getInstance();
    manager->sigSignIn.connect([](SSOProvider* provider, bool ok) {
        tell("signIn {} [{}] [{}]", ok, provider->getToken(), provider->getProfile().name);
    });
    manager->sigSignOut.connect([](SSOProvider*, bool) { tell("signOut"); });
    manager->sigLoadFriends.connect([](SSOProvider* provider) {
        const std::vector<SSOProfile> friends = provider->getFriends();
        // Only the first friend's name is sent, and empty brackets stand for an empty list.
        tell("friends [{}]", friends.empty() ? "" : friends.front().name);
    });
}

} // namespace

extern "C" {

// Without one of its own, the VM would find the game's through this library and run it a second time.
JNIEXPORT jint JNI_OnLoad(JavaVM*, void*) {
    return engine::jni::kVersion;
}

// Connects the listeners before Java performs any action, so that no signal is missed. To be
// called once: a second call would connect them again and each signal would be told twice.
JNIEXPORT void Java_contract_Probe_start(JNIEnv*, jclass) {
    EngineHelper::getInstance();
    listenToStores();
    listenToSignIns();
}

JNIEXPORT void Java_contract_Probe_drain(JNIEnv*, jclass) {
    EngineHelper::getInstance()->checkQueue(0);
}

// The Java strings are copied into native ones before the action runs, and its answer becomes a
// new Java string.
JNIEXPORT jstring Java_contract_Probe_perform(JNIEnv* env, jclass, jstring action, jstring text) {
    return engine::jni::newString(env, perform(toText(env, action), toText(env, text)));
}

JNIEXPORT jstring Java_contract_Probe_performOnNativeThread(JNIEnv* env, jclass, jstring action,
                                                            jstring text) {
    // The async policy forces a thread of its own, where the default could run the action on this
    // one. The strings are converted first, because env and the references passed in are valid
    // only on the calling thread. Waiting for the result holds Java until the action is done.
    auto result = std::async(std::launch::async, perform, toText(env, action), toText(env, text));
    return engine::jni::newString(env, result.get());
}

} // extern "C"
