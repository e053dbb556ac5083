/*
 * Draws one selectable row and reports taps on it. The visibility of the check mark is the checked
 * state itself, so there is no separate flag to keep in step. A tap flips the mark before the
 * owner is told, so the owner reads the new state.
 */
#include "windows/account/PopAskAgeItem.h"

#include "dialogs/Kit.h"

namespace {

// The tap area lies over the whole row.
constexpr int kHitAreaZ = kit::kFront + 1;

} // namespace

bool PopAskAgeItem::init(short rowId, const std::string& text, int touchPriority) {
    constexpr engine::Size kSize{230, 50};
    id = rowId;
    range = text;
    setContentSize(kit::toPoints(kSize));
    setAnchorPoint(engine::anchor::kCenter);

    place(this, kit::sprite("popup/askage/range_frame.png"), {0, 0}, {.anchor = engine::anchor::kBottomLeft});
    place(this, kit::darkLabel(text, 38, {.box = {140, 36}}), {100, 24});
    place(this, kit::sprite("popup/askage/check_box.png"), {200, 26});
    checkMark = place(this, kit::sprite("popup/askage/check_mark.png"), {200, 26});
    place(this, kit::dragProof(kit::hitArea(kSize, {this, &PopAskAgeItem::onClick})), kit::kCenter, kHitAreaZ)
        ->setPriority(touchPriority);
    // setCheck and isChecked use the mark without testing it, so a row that lacks one must not
    // count as built.
    return checkMark != nullptr;
}

void PopAskAgeItem::onClick() {
    setCheck(!isChecked());
    if (onCheck) {
        onCheck(this);
    }
}
