#pragma once

#include "dialogs/TZDialogWindow.h"
#include "utils/Texts.h"

// A form, in a web view, on which the player writes to support. Once it is sent, thanks take its place.
class TZWindowFeedback : public TZDialogWindow {
public:
    static TZWindowFeedback* create(engine::Callback onClosed = {}) {
        return engine::create<TZWindowFeedback>(std::move(onClosed));
    }
    bool init(engine::Callback onClosed);

    void open() override;

private:
    std::string filledForm() const;
    void onSubmit(engine::Node& form, const std::string& address);

    Texts texts;
    KXLabelTTF* statusLabel = nullptr;
};
