/*
 * Fills a given window with a question and two buttons that share one callback, which can tell
 * them apart by their tags.
 */
#include "windows/level/ExitQuestion.h"

#include "dialogs/Kit.h"
#include "dialogs/TZDialogWindow.h"
#include "dialogs/WindowLook.h"

using namespace engine;

namespace {

constexpr kit::Skin kRed{"Dialogs/Interface/buttonNewRedNormal.png",
                         "Dialogs/Interface/buttonNewRedPressed.png"};
constexpr kit::Ink kOnRed{{30, 9, 0}, kWhite};
constexpr Size kButtonSize{250, 75};

} // namespace

bool ExitQuestion::initWindow(TZDialogWindow& window, Callback onAnswer, Callback onClosed) const {
    window.initCustomFrame(window_look::kNoticeBackground, size, std::move(onClosed));
    window.removeCloseButton();
    window.add(kit::lightLabel(message, 42, {.box = {630, 140}, .verticalAlign = VAlign::Top}), kit::kOrigin,
               kit::kAbovePlate);
    // onAnswer is copied here and moved only into the second button, so the order matters. With
    // buttonSpot at 150, -100 this button sits at -150, -100.
    window.add(kit::button(kRed, kButtonSize, {leave, 46, kOnRed}, onAnswer), {-buttonSpot.x, buttonSpot.y},
               {.z = kit::kFront, .tag = kLeave});
    window.add(kit::button(kit::kGreen, kButtonSize, {stay, 46, kit::kOnGreen}, std::move(onAnswer)),
               buttonSpot, {.z = kit::kFront, .tag = kStay});
    return true;
}
