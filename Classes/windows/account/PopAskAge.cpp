/*
 * Offers age ranges as check boxes, of which one at most stays checked, and enables the continue
 * button for an adult range only. Each tap on a row comes back through onCheckItem, which settles
 * the other rows, the button and the message. Continuing hands the range's text to the handler and
 * then closes the window.
 */
#include "windows/account/PopAskAge.h"

#include "dialogs/Kit.h"
#include "windows/account/PopAskAgeItem.h"

#include <algorithm>

namespace {

struct Row {
    const char* range;
    kit::Spot spot;
};

// A row's place in this table becomes its id, so the minors' range must stay at kMinorRow.
constexpr Row kRows[] = {
    {"13 - 17", {-140, 120}}, {"18 - 34", {140, 120}}, {"35 - 49", {-140, 40}}, {"50 +", {140, 40}}};
constexpr short kMinorRow = 0;
constexpr kit::Ink kWarningInk{{254, 45, 45}, engine::kBlack};

} // namespace

bool PopAskAge::init() {
    texts = kit::popupTexts("pop_ask_age");
    initFrame({750, 500});
    setTitle(texts["title"]);
    removeCloseButton();

    for (short id = 0; const auto& [range, spot] : kRows) {
        // One less than the dialog's own priority, so that the row is asked about a touch before
        // the dialog.
        if (auto* row = add(PopAskAgeItem::create(id++, range, getDialogTouchPriority() - 1), spot)) {
            row->setCheck(false);
            row->setOnCheck([this](PopAskAgeItem* sender) { onCheckItem(sender); });
            items.push_back(row);
        }
    }
    messageLabel = add(kit::darkLabel(texts["msg_0"], 36, {.box = {650, 100}, .fit = {650, 100}}), {0, -50});
    continueButton = kit::button(kit::kGreen, {350, 75}, {texts["btn_continue"], 30, kit::kOnGreen},
                                 {this, &PopAskAge::onTouchContinue});
    add(continueButton, {0, -140}, kit::kFront);
    continueButton->setEnabled(false);
    return true;
}

// The tapped row has already switched itself. Tapping 35 - 49 while 18 - 34 is checked leaves only
// the former; tapping it again clears all rows and disables the button.
void PopAskAge::onCheckItem(PopAskAgeItem* row) {
    for (PopAskAgeItem* other : items) {
        other->setCheck(other == row && row->isChecked());
    }
    const bool minor = row->isChecked() && row->getId() == kMinorRow;
    continueButton->setEnabled(row->isChecked() && !minor);

    const kit::Ink ink = minor ? kWarningInk : kit::kDark;
    messageLabel->setString(texts[minor ? "msg_1" : "msg_0"]);
    messageLabel->setColor(ink.text, ink.outline);
}

void PopAskAge::onTouchContinue() {
    // A second finger may have changed the choice in the moment since the button was released.
    const auto chosen = std::ranges::find_if(items, &PopAskAgeItem::isChecked);
    if (!getIsOpen() || chosen == items.end() || (*chosen)->getId() == kMinorRow) {
        return;
    }
    if (onSelected) {
        onSelected((*chosen)->getRange());
    }
    // Names the base class because this class's own close does nothing.
    TZDialogWindow::close();
}
