/*
 * Takes the game through launch, background and return. Launch sets up display and sound, asks for
 * the splash, and only then registers with AppStartup and reports an action that arrived earlier.
 * Going to the background posts the pause notifications before the director stops, and leaves
 * FileWriter for last. Coming back runs the other way: FileWriter, director, then the resume
 * notifications. The reminders are set again at launch and on return, so their days count from the
 * latest visit.
 */
#include "app/AppDelegate.h"

#include "app/AppNotifications.h"
#include "app/AppStartup.h"
#include "app/EngineHelper.h"
#include "com/analytics/Analytics.h"
#include "com/gcenter/GCenter.h"
#include "engine/actions/Actions.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "state/GState.h"
#include "ui/KXLogScreen.h"
#include "ui/KXStrings.h"
#include "utils/AlarmHelper.h"
#include "utils/FileWriter.h"
#include "utils/GSettings.h"
#include "utils/Localization.h"
#include "utils/Logger.h"
#include "utils/Preloader.h"
#include "utils/SystemUtils.h"
#include "utils/TZSound.h"
#include "utils/TimeUtils.h"
#include "windows/offers/TZWindowBubblesCrystalsDirectPayment.h"

#include <cstdlib>

namespace {

// A screen gets the high-resolution art when it exceeds both.
constexpr float kRetinaHeight = 700;
constexpr int kRetinaDensity = 240;
// Screens squarer than this count as tablets.
constexpr double kTabletRatio = 1.35;

constexpr float kFadeInSeconds = 1;
constexpr int kAboveTheScene = 9999;

struct Reminder {
    const char* id;
    int days;
};

// The ids are how a later call finds the alarms to remove. An alarm set under an id that has since
// been renamed here is no longer cancelled.
constexpr Reminder kReminders[] = {
    {"reminder1day", 1}, {"reminder3day", 3}, {"reminder5day", 5}, {"reminder10day", 10}};
// Keys run from push_1 to push_12, so the "push_notifications" dictionary needs a text for each.
constexpr int kReminderTextCount = 12;

void setUpDisplay() {
    const engine::Size window = engine::winSize();
    // Both comparisons are strict: a height of exactly 700 or a density of exactly 240 still gets
    // the NonRetina art.
    const bool retina = window.height > kRetinaHeight && engine::Device::density() > kRetinaDensity;
    if (!retina) {
        engine::Files::setSearchPaths({"NonRetina"});
    }
    engine::Director::getInstance().setContentScaleFactor(retina ? 2 : 1);

    GState::getInstance()->setRetina(retina);
    // The frame is landscape, so the ratio is the long side over the short one. A frame of 1024 by
    // 768 falls below 1.35 and counts as a tablet.
    GState::getInstance()->setIPad(window.width / window.height < kTabletRatio);
}

void setUpSound() {
    auto* sound = TZSound::getInstance();
    sound->setMusicVolume(GSettings::getMusicVolume());
    sound->setEffectsVolume(GSettings::getEffectVolume());
    sound->setMusicEnabled(true);
    sound->setEffectsEnabled(true);
}

void fadeInFromBlack() {
    if (auto* scene = engine::runningScene()) {
        namespace act = engine::act;
        auto* black = engine::ColorLayer::create(engine::kBlack);
        // The layer removes itself after the fade, so repeated returns do not pile up black
        // layers.
        black->runAction(act::sequence(act::fadeOut(kFadeInSeconds), act::removeSelf()));
        scene->addChild(black, kAboveTheScene);
    }
}

void postAll(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        engine::NotificationCenter::getInstance().post(name);
    }
}

std::string drawReminderKey() {
    // Adding 1.0 makes the sum a double, which avoids integer overflow and keeps the fraction
    // below 1. A fraction of 0.5 gives 500, then 500 % 12 = 8, and so "push_9".
    const double fraction = std::rand() / (RAND_MAX + 1.0);
    return KXStrings::StringWithFormat("push_%d", static_cast<int>(fraction * 1000) % kReminderTextCount + 1);
}

} // namespace

AppDelegate::~AppDelegate() {
    // AppStartup outlives this object and would otherwise call it on the next setAction.
    AppStartup::getInstance()->setApplication(nullptr);
    KXLogScreen::Release();
}

bool AppDelegate::onLaunch() {
    // Must come before the reminders draw their texts, or every run would draw the same ones.
    std::srand(static_cast<unsigned>(TimeUtils::getUTCTime()));
    Logger::info("Launching Tezmo " + SystemUtils::getAppVersion().toString());

    // Both put themselves on the scheduler, which only this thread may touch.
    TimeUtils::instance();
    EngineHelper::getInstance();

    setUpDisplay();
    GState::getInstance()->start();
    SystemUtils::getInstance()->setBadgeNumber(0);
    setUpSound();
    Preloader::create()->loadSplash(/*signIn=*/false);
    scheduleLocalNotifications();

    AppStartup::getInstance()->setApplication(this);
    // An action set before the line above was only stored, as no application was registered to
    // hear it.
    applicationActivatedWith(AppStartup::getInstance()->getAction());

    Analytics::getInstance()->startSession();
    // Asked only so that the offer keeps its dates.
    TZWindowBubblesCrystalsDirectPayment::checkIsShow();
    GCenter::getInstance()->auth();
    GCenter::getInstance()->setShowsCompletionBanner(true);
    return true;
}

void AppDelegate::onBackground() {
    postAll({kNotificationComeToBackground, kNotificationGamePause, kNotificationHardwarePause});
    engine::Director::getInstance().stopAnimation();
    engine::Director::getInstance().pause();
    // In the background the system may end the process without a word.
    FileWriter::getInstance()->finishBeforeEnd();
}

void AppDelegate::onForeground() {
    FileWriter::getInstance()->carryOn();
    engine::Director::getInstance().resume();
    engine::Director::getInstance().startAnimation();
    fadeInFromBlack();
    postAll({kNotificationGameResume, kNotificationComeToForeground, kNotificationHardwareResume});
    scheduleLocalNotifications();
}

void AppDelegate::applicationActivatedWith(const std::string& action) {
    if (!action.empty()) {
        Analytics::getInstance()->event("trackPN", Params{{"st1", "common"}}, Params{{"action", action}});
        // AppStartup passes a reference to its own string, so this empties `action` as well and
        // has to follow its last use.
        AppStartup::getInstance()->clearAction();
    }
}

void AppDelegate::scheduleLocalNotifications() {
    const Texts texts = Localization::getInstance()->getMobileWindowDictionary("push_notifications");
    auto* alarms = AlarmHelper::getInstance();
    for (const auto& reminder : kReminders) {
        alarms->removeAlarm(reminder.id);
    }
    for (const auto& reminder : kReminders) {
        const auto seconds = static_cast<int>(reminder.days * TimeUtils::SECONDS_DAY);
        alarms->scheduleAlarm(reminder.id, texts[drawReminderKey()], seconds);
    }
}
