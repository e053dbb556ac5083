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
    // How the booster's orb is shown in its frame, which stands in a layer of its own.
    struct Showcase {
        float scale;
        int frameZ;
        int sparkleZ;
        int orbZ;
    };

    // The booster's orb in a sparkling frame, with the button that opens its help page.
    void addShowcase(const Showcase& look);
    void addHeading(const std::string& text, const kit::Spot& spot);
    // The first "@@" of the text becomes the booster's name.
    void addPitch(const std::string& text, const kit::Spot& spot, int z = kit::kAbovePlate);
    // Where the price's currency is drawn on the button.
    struct PriceIcon {
        kit::Spot crystal;
        kit::Spot coin;
    };

    void addBuyButton(const std::string& caption, float width, const kit::Spot& spot, const PriceIcon& icon);

    std::string boosterName() const;
    virtual void onBought() { close(); }

    BusterType booster = BusterType::None;

private:
    void onClickBuy();
    void onClickHelp();
};
