#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/PurchaseHelper.h"

// The prize for all five butterfly stages. It is a free product of the catalogue, so that the backend decides
// what it holds.
class PopButterflyReward : public TZDialogWindow, public PurchaseHelper {
public:
    static PopButterflyReward* create() { return engine::create<PopButterflyReward>(); }
    bool init();

    // Every way out claims the prize, and the window stays until that has succeeded.
    void close() override;
};
