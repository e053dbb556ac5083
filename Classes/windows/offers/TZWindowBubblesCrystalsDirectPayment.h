#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/PurchaseHelper.h"

class Texts;

// Sells extra shots together with crystals for real money, at most once a day, to a regular player who has
// never paid. The opener adds the shots.
class TZWindowBubblesCrystalsDirectPayment : public TZDialogWindow, public PurchaseHelper {
public:
    enum class Result { Declined = 0, Bought = 1 };

    // Whether the offer is due. Asking counts today as a day played.
    static bool checkIsShow();
    // Uses up today's showing.
    static void updateValuesForCheckIsShow();
    static TZWindowBubblesCrystalsDirectPayment* create(engine::Callback onClosed = {});

    bool init(engine::Callback onClosed);
    void open() override;

private:
    void addGoods(const Texts& texts);
    void onClickBuy();
    void onClickClose() { closeWith(Result::Declined); }
};
