#pragma once

#include "dialogs/TZDialogWindow.h"
#include "utils/Texts.h"

#include <vector>

class PopAskAgeItem;

// Asks for an age range where the store gives none. The only way on is to choose an adult one.
class PopAskAge : public TZDialogWindow {
public:
    using Selection = std::function<void(const std::string& range)>;

    static PopAskAge* create() { return engine::create<PopAskAge>(); }
    bool init();
    void setOnSelected(Selection handler) { onSelected = std::move(handler); }

    // Refuses: the start screen is waiting for the answer.
    void close() override {}

private:
    void onCheckItem(PopAskAgeItem* row);
    void onTouchContinue();

    Texts texts;
    std::vector<PopAskAgeItem*> items;
    KXLabelTTF* messageLabel = nullptr;
    KXButton* continueButton = nullptr;
    Selection onSelected;
};
