#pragma once

#include "windows/account/LegalWindow.h"

// Asks the player to accept the terms and the privacy policy, at first or after they were updated.
class PopConsent : public LegalWindow {
public:
    static PopConsent* create(bool updated) { return engine::create<PopConsent>(updated); }
    bool init(bool updated);

private:
    void onClickAccept();
};
