#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/BusterType.h"

#include <deque>
#include <string>

// The help pages: a picture and a text at a time, from the language file, with arrows that go round.
class TZWindowTutorial : public TZDialogWindow {
public:
    static constexpr int kPageCount = 100;
    static constexpr int kPauseMenuPage = 67;

    static int pageOf(BusterType type);

    // A page that lacks its text or its picture's name gives way to the next one that has both.
    static TZWindowTutorial* create(int index, engine::Callback onClosed = {});
    // Shows the pages of a list such as "45:46:47", without arrows: each close() moves on, and the last
    // closes.
    static TZWindowTutorial* create(const char* pages, engine::Callback onClosed = {});

    bool initWithIndex(int index, engine::Callback onClosed);
    // The listed pages follow the present one.
    void setIngameMode(const char* pages);
    void updateIngameNextPage();
    using TZDialogWindow::update;
    void update();
    void close() override;

    int getPage() const { return page; }

private:
    void dialogTutorialChangeContentCallback(engine::Node* sender);

    int page = 1;
    // The way that the pages were last turned: 1 or -1.
    int step = 1;
    std::deque<int> pageList;
    engine::Node* picture = nullptr;
    engine::Node* arrowLayer = nullptr;
    KXLabelTTF* descriptionLabel = nullptr;
};
