#pragma once

#include "dialogs/TZDialogWindow.h"

#include <array>

// Follows the download of content packages: turning gears while it runs, a retry page when it has failed.
// It closes by itself at the end, and closing it sooner cancels the download.
class TZWindowUpdateInProgress : public TZDialogWindow {
public:
    static TZWindowUpdateInProgress* create() { return engine::create<TZWindowUpdateInProgress>(); }
    bool init();

    void open() override;
    void close() override;

    // One of the two runs as the window begins to close.
    std::function<void()> completionCallback;
    std::function<void()> abortCallback;

private:
    enum class Page { None = -1, NoInternet = 0, Downloading = 1 };

    void onPackageManagerStateChanged();
    void onPackageManagerLoading();
    void onTryAgain();
    void onCancel();

    void turnTo(Page page);
    void contentUpdateDownloading();
    void contentNoInternet();
    void fadeWiFI();

    Page contentKind = Page::None;
    bool completed = false;
    std::array<engine::Node*, 3> wifiArcs{};
    std::size_t wifiIndex = 0;
};
