#pragma once

#include "dialogs/TZDialogWindow.h"

// The tabs of the currency shop; the numbers are their buttons' tags.
enum class TZWindowBuySections : int { Crystals = 1, Coins = 2, Bundles = 3 };

// The shop for crystals, coins and bundles.
// TODO(pending): everything; this is an empty dialog.
class TZWindowBuy : public KXDialog {
public:
    static TZWindowBuy* create(engine::Callback onClosed = {}) {
        auto* window = engine::make<TZWindowBuy>();
        window->initWithCallback(std::move(onClosed));
        return window;
    }

    void setOpenTab(TZWindowBuySections tab) { openTab = tab; }
    TZWindowBuySections getOpenTab() const { return openTab; }

private:
    TZWindowBuySections openTab = TZWindowBuySections::Crystals;
};
