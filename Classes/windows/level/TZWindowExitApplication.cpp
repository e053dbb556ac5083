/*
 * Builds a yes-or-no window from an ExitQuestion and lets one handler serve both buttons. The
 * handler tells them apart by tag, and the leave button also ends the Director.
 */
#include "windows/level/TZWindowExitApplication.h"

#include "dialogs/Kit.h"
#include "windows/level/ExitQuestion.h"

using namespace engine;

TZWindowExitApplication* TZWindowExitApplication::create(Callback onClosed) {
    return engine::create<TZWindowExitApplication>(std::move(onClosed));
}

bool TZWindowExitApplication::init(Callback onClosed) {
    const Texts texts = kit::windowTexts("exit_application");
    const ExitQuestion question{.size = {870, 300},
                                .message = texts["message"],
                                .leave = texts["button_yes"],
                                .stay = texts["button_no"],
                                .buttonSpot = {160, -70}};
    return question.initWindow(*this, {this, &TZWindowExitApplication::onClickExit}, std::move(onClosed));
}

void TZWindowExitApplication::onClickExit(Node* button) {
    kit::playClick();
    if (button->getTag() == ExitQuestion::kLeave) {
        Director::getInstance().end();
    }
    // Runs for both answers, so declining needs no branch of its own.
    close();
}
