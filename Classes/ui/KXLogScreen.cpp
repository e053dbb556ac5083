#include "ui/KXLogScreen.h"

#include "app/AppNotifications.h"
#include "dialogs/KXDialog.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/TextMenu.h"

#include <cstdarg>
#include <cstdio>
#include <limits>
#include <utility>

using namespace engine;

namespace {

constexpr float kRefreshSeconds = 1;

Ref<KXLogScreen> shared;

float lineHeight() {
    return 15 * contentScale();
}

// A line read back from the previous run keeps its line end, which a label would lay out as a blank line.
std::string withoutLineEnd(const std::string& line) {
    const auto last = line.find_last_not_of("\r\n");
    return last == std::string::npos ? std::string{} : line.substr(0, last + 1);
}

} // namespace

// The translucent sheet with the lines, newest at the bottom, and its three buttons.
class KXLogScreen::KXLogScreenSceneLayer : public ColorLayer {
public:
    bool init(KXLogScreen* log) {
        constexpr uint8_t kTranslucent = 128;
        const Size size{winSize().width, lineHeight() * static_cast<float>(log->visibleLines)};
        ColorLayer::init(kWhite, kTranslucent, size);
        setPosition({0, winSize().height - size.height});
        for (int row = 0; row < log->visibleLines; ++row) {
            addLabel(row);
        }
        addMenu(log);
        return true;
    }

    void show(const std::deque<std::string>& lines) {
        for (std::size_t row = 0; row < labels.size(); ++row) {
            labels[row]->setString(row < lines.size() ? withoutLineEnd(lines[row]) : std::string{});
        }
    }

private:
    void addLabel(int row) {
        if (auto* label = BitmapLabel::create("", "debug_font.fnt")) {
            label->setColor(kBlack);
            label->setScale(contentScale() * contentScale());
            label->setAnchorPoint(anchor::kBottomLeft);
            label->setPosition({0, lineHeight() * static_cast<float>(row)});
            addChild(label);
            labels.push_back(label);
        }
    }

    void addMenu(KXLogScreen* log) {
        constexpr float kGap = 5;
        constexpr int kMenuZ = 100;
        const float fontSize = winSize().height / 20;
        auto* menu = TextMenu::create("Arial", fontSize, kGap, std::numeric_limits<int>::min());
        menu->addItem("X", {log, &KXLogScreen::buttonCLoseOnClick});
        menu->addItem("R", {log, &KXLogScreen::buttonResetOnClick});
        menu->addItem("S", {log, &KXLogScreen::buttonSizeOnClick});
        menu->setPosition(getContentSize().at(1, 0.5f) - Vec2{2 * fontSize, 0});
        addChild(menu, kMenuZ);
    }

    std::vector<BitmapLabel*> labels;
};

KXLogScreen* KXLogScreen::sharedLogScreen() {
    if (!shared) {
        shared = makeRef<KXLogScreen>();
    }
    return shared;
}

void KXLogScreen::Release() {
    if (shared) {
        shared->setEnabled(false);
        shared.reset();
    }
}

KXLogScreen::KXLogScreen() : logPath(Files::writablePath() + "kxlog.log") {
    const int fitting = static_cast<int>(winSize().height / lineHeight());
    fullLines = std::min(fitting, static_cast<int>(kMaxLines));
    halfLines = std::min(fitting / 2, fullLines);
    visibleLines = halfLines;

    // For as long as it lives, or it would miss the foreground while its overlay is away.
    NotificationCenter& center = NotificationCenter::getInstance();
    center.addObserver(this, kNotificationDialogOpen, &KXLogScreen::notificationOpenCloseDialogs);
    center.addObserver(this, kNotificationDialogClose, &KXLogScreen::notificationOpenCloseDialogs);
    center.addObserver(this, kEventComeToBackground, &KXLogScreen::notificationBackground);
    center.addObserver(this, kEventComeToForeground, &KXLogScreen::notificationForeground);
    // The engine speaks of the foreground only when the GL context was lost meanwhile.
    center.addObserver(this, kNotificationComeToForeground, &KXLogScreen::notificationForeground);
}

void KXLogScreen::setEnabled(bool value) {
    enabled = value;
    file.close();
    if (!enabled) {
        Scheduler::getInstance().unschedule(this, &KXLogScreen::update);
        return removeOverlay();
    }
    Scheduler::getInstance().schedule(this, &KXLogScreen::update, kRefreshSeconds);
    if (!std::exchange(previousLoaded, true)) {
        loadPreviousRun();
    }
    file.open(logPath, std::ios::binary | std::ios::app);
}

void KXLogScreen::addLine(const char* format, ...) {
    if (!enabled && !resumeOnForeground) {
        return;
    }
    char line[kMaxLineLength + 1] = {};
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);

    remember(line);
    if (file.is_open()) {
        file << line << "\r\n" << std::flush;
    }
}

void KXLogScreen::buttonResetOnClick() {
    file.close();
    file.open(logPath, std::ios::binary | std::ios::trunc);
    lines.clear();
    update();
}

void KXLogScreen::buttonSizeOnClick() {
    visibleLines = visibleLines == halfLines ? fullLines : halfLines;
    removeOverlay();
    update();
}

void KXLogScreen::update() {
    Scene* scene = runningScene();
    if (!scene) {
        return;
    }
    if (!overlayLayer || overlayLayer->getParent() != scene) {
        removeOverlay();
        overlayLayer = engine::create<KXLogScreenSceneLayer>(this);
        scene->addChild(overlayLayer, std::numeric_limits<int>::max(), kOverlayTag);
    }
    overlayLayer->show(lines);
}

void KXLogScreen::remember(std::string line) {
    lines.push_front(std::move(line));
    if (lines.size() > kMaxLines) {
        lines.pop_back();
    }
}

// In pieces of at most a line's length, each with its line end when that fits, as the lines were written.
void KXLogScreen::loadPreviousRun() {
    std::ifstream previous{logPath, std::ios::binary};
    std::string piece;
    for (char letter = 0; previous.get(letter);) {
        piece += letter;
        if (letter == '\n' || piece.size() == kMaxLineLength) {
            remember(std::exchange(piece, {}));
        }
    }
    if (!piece.empty()) {
        remember(piece);
    }
}

void KXLogScreen::removeOverlay() {
    if (overlayLayer) {
        overlayLayer->removeFromParent();
        overlayLayer = nullptr;
    }
}

// The overlay is built anew at the next refresh, on top of the new window.
void KXLogScreen::notificationOpenCloseDialogs() {
    if (enabled) {
        setEnabled(false);
        setEnabled(true);
    }
}

// The flag outlives a close, and goes only when the game leaves while the log is off.
void KXLogScreen::notificationBackground() {
    resumeOnForeground = enabled;
    if (enabled) {
        setEnabled(false);
    }
}

void KXLogScreen::notificationForeground() {
    if (resumeOnForeground) {
        setEnabled(true);
    }
}
