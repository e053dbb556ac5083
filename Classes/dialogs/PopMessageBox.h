#pragma once

#include "dialogs/TZDialogWindow.h"

// A notice without buttons. A tap closes it, and so does its timer, which leaves the tag alone.
class PopMessageBox : public TZDialogWindow {
public:
    static constexpr int kTappedTag = 1;

    // With a delay of 0 it stays until it is tapped.
    static PopMessageBox* create(const std::string& text, float autoCloseDelay,
                                 engine::Callback onClosed = {});

    bool init(const std::string& text, float delay, engine::Callback onClosed);

    void open() override;
    // Unlike other dialogs, a notice still comes when the scene has changed meanwhile.
    void openWithDelay(float seconds);
    void onTouchClose(engine::Node* sender);

private:
    float autoCloseDelay = 0;
};
