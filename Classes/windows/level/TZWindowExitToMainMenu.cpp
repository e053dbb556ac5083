/*
 * Asks through an ExitQuestion whether to leave the level, and reports the answer as the window's
 * result instead of acting on it. Both buttons lead to one handler, which reads the pressed
 * button's tag.
 */
#include "windows/level/TZWindowExitToMainMenu.h"

#include "dialogs/Kit.h"
#include "windows/level/ExitQuestion.h"

using namespace engine;

TZWindowExitToMainMenu* TZWindowExitToMainMenu::create(Callback onClosed) {
    auto* window = make<TZWindowExitToMainMenu>();
    return window->initExitToMainMenuWithCallback(std::move(onClosed)) ? window : nullptr;
}

bool TZWindowExitToMainMenu::initExitToMainMenuWithCallback(Callback onClosed) {
    const Texts texts = kit::windowTexts("exit_level");
    const ExitQuestion question{.size = {870, 370},
                                .message = texts["message"],
                                .leave = texts["button_1"],
                                .stay = texts["button_2"],
                                .buttonSpot = {170, -110}};
    question.initWindow(*this, {this, &TZWindowExitToMainMenu::dialogExitToMainMenuOnClose},
                        std::move(onClosed));
    // The question carries only the message and the button texts, so the title is added here, once
    // the window is set up.
    add(kit::lightLabel(texts["title"], 56, {.fit = {600, 60}}), {0, 110}, kit::kAbovePlate);
    return true;
}

void TZWindowExitToMainMenu::dialogExitToMainMenuOnClose(Node* button) {
    kit::playClick();
    // A tag other than kLeave counts as Stay.
    closeWith(button->getTag() == ExitQuestion::kLeave ? Result::Leave : Result::Stay);
}
