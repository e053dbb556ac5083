#pragma once

#include "dialogs/TZDialogWindow.h"
#include "state/shop/BusterType.h"
#include "state/shop/PurchaseHelper.h"

#include <string>

// The base of the windows that present one booster and sell it for coins or crystals.
class BoosterOfferWindow : public TZDialogWindow, public PurchaseHelper {
public:
    // Without a booster to offer, the window is a bare frame.
    bool hasBuster() const { return booster != BusterType::None; }
    BusterType getBuster() const { return booster; }

protected:
    static constexpr int kSparkleBehind = 0;
    static constexpr int kSparkleInFront = 5;

    // The booster's orb in a sparkling frame, with the button that opens its help page.
    void addShowcase(float scale, int sparkleZ = kSparkleInFront);
    void addHeading(const std::string& text, const kit::Spot& spot);
    // The first "@@" of the text becomes the booster's name.
    void addPitch(const std::string& text, const kit::Spot& spot, int z = 1);
    void addBuyButton(const std::string& caption, float width, const kit::Spot& spot, float iconX);

    std::string boosterName() const;
    virtual void onBought() { close(); }

    BusterType booster = BusterType::None;

private:
    void onClickBuy();
    void onClickHelp();
};
