/*
 * Lays out a message above the legal links, with the close button removed, so no control added
 * here closes the window.
 */
#include "windows/account/PopAgeBlock.h"

#include "dialogs/Kit.h"

bool PopAgeBlock::init() {
    const Texts texts = kit::popupTexts("pop_age_block");
    initFrame({750, 550});
    removeCloseButton();
    setTitle(texts["title"]);

    add(kit::darkLabel(texts["msg_0"], 42, {.box = {650, 350}, .fit = {650, 340}}), {0, 90},
        kit::kAbovePlate);
    addLegalLinks(texts, -130);
    add(kit::sprite("Dialogs/Shop/title_delimiter.png"), {0, -200});
    return true;
}
