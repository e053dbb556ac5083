/*
 * Shows the progress of a content download and reports how it ended. The window follows the state
 * of PackageManager: its signals switch between the progress page and the no-internet page, and
 * finish or cancel close the window. The buttons only pass a request to PackageManager, and the
 * page changes when the state does. close is the single place that reports, through the completion
 * or the abort callback.
 */
#include "splash/TZWindowUpdateInProgress.h"

#include "dialogs/Kit.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/text/Label.h"
#include "state/content/PackageManager.h"

#include <fmt/format.h>

using namespace engine;
using State = PackageManager::State;

namespace {

constexpr int kProgressTag = 1;
// The same value as kProgressTag does no harm, because the two belong to different pages and
// turnTo empties the layer between them.
constexpr int kTryAgainTag = 1;
constexpr int kCancelTag = 2;
constexpr float kLingerSeconds = 0.2f;
constexpr Size kTextBox{470, 350};
// Over a part that turns or fades: a gear's wheel on its teeth, the warning on the arcs of the signal.
constexpr int kOverPartZ = kit::kFront + 1;
constexpr kit::Skin kRed{"Dialogs/Interface/buttonNewRedNormal.png",
                         "Dialogs/Interface/buttonNewRedPressed.png"};

// The teeth turn beneath a wheel that stands still. At 45 degrees per second a full turn takes 8
// seconds, and the opposite sign turns the second gear the other way.
void addGear(Node* holder, kit::Spot spot, float scale, float degreesPerSecond) {
    if (auto* teeth = place(holder, kit::frame("update_doownload_ribs.png"), spot,
                            {.z = kit::kFront, .scale = scale})) {
        teeth->runAction(act::forever(act::rotateBy(1, degreesPerSecond)));
    }
    place(holder, kit::frame("update_doownload_wheel.png"), spot, {.z = kOverPartZ, .scale = scale});
}

} // namespace

bool TZWindowUpdateInProgress::init() {
    // The sheet must be loaded before kit::frame looks up its pictures by name.
    SpriteFrameCache::getInstance().addSheet("Dialogs/UpdateDownloading/UpdateDownloading.plist");
    initFrame({850, 580});
    setTitle(kit::windowTexts("map_update")["title"]);
    removeCloseButton();

    kit::listen(this, PackageManager::sigStateChanged,
                &TZWindowUpdateInProgress::onPackageManagerStateChanged);
    kit::listen(this, PackageManager::sigLoading, &TZWindowUpdateInProgress::onPackageManagerLoading);
    // The download may have begun or ended before the window was built, so the present state is
    // read at once instead of waiting for a signal.
    onPackageManagerStateChanged();
    return true;
}

void TZWindowUpdateInProgress::open() {
    TZDialogWindow::open();
    // A download that was cancelled before now will send no signal.
    runAfter(0, {this, &TZWindowUpdateInProgress::onPackageManagerStateChanged});
}

void TZWindowUpdateInProgress::close() {
    // Ignores a call made before the window is open, as init makes one when the state is already
    // Cancelled, and a repeated call after it has closed.
    if (!getIsOpen()) {
        return;
    }
    TZDialogWindow::close();
    const State state = PackageManager::getInstance()->getState();
    // Closing the window during a download, or after a failed one, also cancels it. Ready and
    // Cancelled need nothing more.
    if (state == State::Loading || state == State::Failed) {
        onCancel();
    }
    const auto report = completed ? completionCallback : abortCallback;
    // Both callbacks are cleared before the chosen one runs, so a close that is triggered from
    // inside it can't report twice.
    completionCallback = abortCallback = nullptr;
    if (report) {
        report();
    }
}

void TZWindowUpdateInProgress::onPackageManagerStateChanged() {
    switch (PackageManager::getInstance()->getState()) {
    case State::Initial: break;
    case State::Loading: onPackageManagerLoading(); break;
    case State::Ready:
        // exchange returns the old value, so only the first Ready schedules the close; a repeated
        // signal finds true and does nothing.
        if (!std::exchange(completed, true)) {
            runAfter(kLingerSeconds, {this, &TZWindowUpdateInProgress::close});
        }
        break;
    case State::Failed:
        // A repeated failure leaves the page as it is, which keeps its animation from starting
        // over.
        if (contentKind != Page::NoInternet) {
            contentNoInternet();
        }
        break;
    case State::Cancelled: close(); break;
    }
}

void TZWindowUpdateInProgress::onPackageManagerLoading() {
    // A loading signal that comes in another state is dropped, as it would otherwise replace the
    // no-internet page with the progress page.
    if (PackageManager::getInstance()->getState() != State::Loading) {
        return;
    }
    if (contentKind != Page::Downloading) {
        contentUpdateDownloading();
    }
    if (auto* line = getContentLayer()->getChildByTag<Label>(kProgressTag)) {
        const auto info = PackageManager::getInstance()->getDownloadInfo();
        // Counts the package under way, not those finished: 2 loaded of 5 reads "3 of 5". The
        // limit keeps 5 of 5 from reading "6 of 5".
        const int current = std::min<int>(info.loaded + 1, info.total);
        line->setString(
            fmt::format("Downloading update {0} of {1} ({2}%)", current, info.total, info.progress));
    }
}

void TZWindowUpdateInProgress::onTryAgain() {
    PackageManager::getInstance()->retryDownload();
}

void TZWindowUpdateInProgress::onCancel() {
    PackageManager::getInstance()->cancelDownload();
}

void TZWindowUpdateInProgress::turnTo(Page page) {
    // The nodes' actions go with them, which also ends the chain of fadeWiFI when the no-internet
    // page is left.
    getContentLayer()->removeAllChildren();
    contentKind = page;
}

void TZWindowUpdateInProgress::contentUpdateDownloading() {
    turnTo(Page::Downloading);
    auto* line = Label::create("Downloading updates...", Fonts::DEFAULT, Fonts::getSize(40),
                               kit::toPoints(kTextBox), HAlign::Center, VAlign::Center);
    add(line, {140, 40}, {.z = kit::kAbovePlate, .tag = kProgressTag, .color = kBlack});

    auto* gears = add(Node::create(), {-220, -20}, {.z = kit::kFront, .scale = 0.8f});
    addGear(gears, {-60, 0}, 1, 45);
    addGear(gears, {60, 170}, 0.75f, -45);
}

void TZWindowUpdateInProgress::contentNoInternet() {
    turnTo(Page::NoInternet);
    const Texts texts = kit::windowTexts("map_update");
    const auto button = [&](kit::Skin skin, const char* key, auto onClick) {
        auto* made = kit::button(skin, {350, 85}, {texts[key], 44, kit::kDark}, {this, onClick});
        // Another window may have opened over this one since it was built.
        made->setPriority(getDialogTouchPriority());
        return made;
    };
    add(kit::darkLabel(texts["no_internet"], 40, {.box = kTextBox}), {140, 40}, kit::kAbovePlate);
    add(button(kit::kGreen, "no_internet_button", &TZWindowUpdateInProgress::onTryAgain), {0, -100},
        {.z = kit::kFront, .tag = kTryAgainTag});
    add(button(kRed, "cancel_button", &TZWindowUpdateInProgress::onCancel), {0, -200},
        {.z = kit::kFront, .tag = kCancelTag});

    // File numbers start at 01, so index 0 takes wireless-01. The whole array must be filled
    // before fadeWiFI reads it below.
    for (std::size_t i = 0; i < wifiArcs.size(); ++i) {
        wifiArcs[i] = add(kit::frame(fmt::format("update_doownload_wireless-{:02}.png", i + 1)), {-240, 0},
                          kit::kFront);
    }
    if (auto* sign = add(kit::frame("update_doownload_attention.png"), {-240, 0}, kOverPartZ)) {
        const auto breathe = [](float scale) { return act::ease(Ease::SineInOut, act::scaleTo(1, scale)); };
        sign->runAction(act::forever(act::sequence(breathe(1.1f), breathe(0.9f))));
    }
    fadeWiFI();
}

// Each arc, once it has dimmed, sets off the next.
void TZWindowUpdateInProgress::fadeWiFI() {
    if (Node* arc = wifiArcs[wifiIndex]) {
        // The next arc starts after 0.5 seconds, while this one takes another 0.7 to brighten, so
        // the two overlap and the signal seems to ripple. A missing arc ends the chain.
        arc->runAction(act::sequence(act::fadeTo(0.5f, 92),
                                     act::call(this, &TZWindowUpdateInProgress::fadeWiFI),
                                     act::fadeTo(0.7f, kOpaque)));
    }
    // Moves on at once, before the delayed call comes, so that call finds the next arc. With three
    // arcs the index runs 0, 1, 2 and back to 0.
    wifiIndex = (wifiIndex + 1) % wifiArcs.size();
}
