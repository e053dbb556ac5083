#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/PurchaseHelper.h"

// Sells one more chance after a shot has hit a pandora. The offer runs out by itself.
class PopHitPandora : public TZDialogWindow, public PurchaseHelper {
public:
    enum class Result { Refused = 0, Bought = 1 };

    // Null when the catalogue has no price for the chance. It costs the same at every hit.
    static PopHitPandora* create(int hitNumber, engine::Callback onClosed);
    bool initPandoraPopWithCallback(int hitNumber, engine::Callback onClosed);

    void close() override;

private:
    void prepareContent(const std::string& message, double price);
    void scheduleTick();
    void backTimer();
    void buttonBuyPandoraChanse();

    KXLabelTTF* timerLabel = nullptr;
    // "@@" stands for the seconds left.
    std::string timerText;
    int secondsLeft = 15;
};
