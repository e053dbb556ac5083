#pragma once

#include "dialogs/TZDialogWindow.h"

class MapChapterData;

// Lists the chapters of the main map, and lets the player pick one that they have reached.
class MapSelector : public TZDialogWindow {
public:
    static constexpr int kNoChapter = -1;

    static MapSelector* create(engine::Callback onClosed = {});
    bool init(engine::Callback onClosed);

    int getSelectedChapter() const { return selectedChapter; }
    // The sender's tag is the chapter.
    void onClickSelectChapter(engine::Node* sender);

private:
    engine::Node* makeRow(const MapChapterData& chapter, bool current);

    int selectedChapter = kNoChapter;
};
