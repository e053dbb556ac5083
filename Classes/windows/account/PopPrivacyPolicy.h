#pragma once

#include "windows/account/LegalWindow.h"

// The one-time notice that the privacy policy has changed.
class PopPrivacyPolicy : public LegalWindow {
public:
    static PopPrivacyPolicy* create() { return engine::create<PopPrivacyPolicy>(); }
    bool init();

private:
    void onTouchContinue();
};
