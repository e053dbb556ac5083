#pragma once

#include "dialogs/TZDialogWindow.h"

// The banner that celebrates a win. It closes when its time is up, or on a tap.
class TZWindowGameMessageBox : public TZDialogWindow {
public:
    enum class Result { Tapped = 1 };

    static TZWindowGameMessageBox* create(const std::string& text, float seconds, engine::Callback onClosed);
    bool initSettingsWithCallback(const std::string& text, float seconds, engine::Callback onClosed);

    void open() override;
    void close() override;
    void transitionIn(engine::Node* sender) override;
    void afterTransitionIn(engine::Node* sender) override;
    void transitionOut(engine::Node* sender) override;

private:
    void addLight();
    void dialogMessageBoxOnClose();

    float displayTime = 0;
    engine::Node* goldPlate = nullptr;
    engine::Node* light = nullptr;
};
