#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/PurchaseHelper.h"

#include <string>
#include <vector>

class Price;

// Offers a cheap bundle to a player who has never paid, in a rhythm of sessions that the backend sets.
class TZWindowNonPayerOffer : public TZDialogWindow, public PurchaseHelper {
public:
    static constexpr int kBuyTag = 1;

    // Opens the offer if it is due, and else calls back at once, without a sender.
    static bool show(const engine::Callback& onClosed);
    static bool checkIsNeedShow();
    // The product whose price is crossed out, the sessions before the first showing, and those between two.
    static std::vector<std::string> getDataFromSettings();
    // Null when the offer is not set up, or the catalogue lacks one of its two prices.
    static TZWindowNonPayerOffer* create(engine::Callback onClosed = {});

    bool init(engine::Callback onClosed);

private:
    void addScenery();
    void addCrystals(int count);
    void addOldPrice(const Price& old, const Price& price);
    void addBuyButton(const Price& price);
    void onClickBuy();
};
