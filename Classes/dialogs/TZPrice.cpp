/*
 * Builds a price plate around the node's origin: the green plate, an icon for crystals or coins,
 * and the amount.
 */
#include "dialogs/TZPrice.h"

#include "dialogs/Kit.h"

TZPrice* TZPrice::create(TZPriceType type, const std::string& text) {
    auto* price = engine::make<TZPrice>();
    return price->initPriceWithCallback(type, text) ? price : nullptr;
}

bool TZPrice::initPriceWithCallback(TZPriceType type, const std::string& text) {
    constexpr engine::Size kPlate{160, 65};
    const bool hasIcon = type != TZPriceType::Money;

    setContentSize({});
    setScale(1.2f);
    place(this, kit::plate(kit::kGreenSimple.normal, kPlate));
    if (hasIcon) {
        const char* icon = type == TZPriceType::Crystals ? "Dialogs/Interface/priceIconCrystal.png"
                                                         : "Dialogs/Interface/priceIconCoin.png";
        place(this, kit::sprite(icon), kPlate.at(-0.32f, 0));
    }
    // Beside an icon, which stands 0.32 * 160 = 51.2 to the left, the text moves 16 to the right.
    // Without one it stays in the middle.
    place(this, kit::label(text, 32, {kit::kPriceInk.text, engine::kWhite}, {.shadowSize = 0.8f}),
          kPlate.at(hasIcon ? 0.1f : 0, -0.06f), kit::kAbovePlate);
    return true;
}
