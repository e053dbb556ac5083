#pragma once

#include "engine/scene/Node.h"

#include <deque>
#include <fstream>
#include <string>

// A debugging aid that shows the latest log lines across the top of the screen, and keeps them in a file
// from one run to the next.
class KXLogScreen : public engine::Object {
public:
    static constexpr std::size_t kMaxLines = 64;
    // In bytes. A longer line is cut.
    static constexpr std::size_t kMaxLineLength = 16383;
    static constexpr int kOverlayTag = 8773567;

    static KXLogScreen* sharedLogScreen();
    static void Release();

    KXLogScreen();

    // The overlay appears within a second.
    void setEnabled(bool value);
    bool getIsEnabled() const { return enabled; }
    [[gnu::format(printf, 2, 3)]] void addLine(const char* format, ...);
    // The newest comes first.
    const std::deque<std::string>& getLines() const { return lines; }

    void buttonCLoseOnClick() { setEnabled(false); }
    void buttonResetOnClick();
    void buttonSizeOnClick();

private:
    class KXLogScreenSceneLayer;

    void update();
    void remember(std::string line);
    void loadPreviousRun();
    void removeOverlay();

    void notificationOpenCloseDialogs();
    void notificationBackground();
    void notificationForeground();

    std::deque<std::string> lines;
    std::string logPath;
    std::ofstream file;
    engine::WeakRef<KXLogScreenSceneLayer> overlayLayer;
    int halfLines = 0;
    int fullLines = 0;
    int visibleLines = 0;
    bool enabled = false;
    bool previousLoaded = false;
    bool resumeOnForeground = false;
};
