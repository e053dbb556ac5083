/*
 * Routes typed text and editing keys to the receiver in focus, and signals when there begins or
 * ceases to be one.
 */
#include "engine/text/TextInput.h"

#include <utility>

namespace engine {

TextReceiver::~TextReceiver() {
    TextInput& input = TextInput::getInstance();
    if (input.hasFocus(this)) {
        // Cleared before the signal, so that its handlers already find the input inactive.
        input.receiver = nullptr;
        input.activeChanged(false);
    }
}

TextInput& TextInput::getInstance() {
    static auto* instance = new TextInput;
    return *instance;
}

void TextInput::insertText(std::string_view utf8) {
    if (utf8 == "\n") {
        pressKey(EditKey::Enter);
    } else if (receiver) {
        receiver->onTextTyped(utf8);
    }
}

void TextInput::pressKey(EditKey key) {
    if (receiver) {
        receiver->onEditKey(key);
    }
}

std::string TextInput::getContentText() const {
    return receiver ? receiver->getTypedText() : std::string{};
}

void TextInput::setFocus(TextReceiver* next) {
    // The new receiver is in place before anyone is told, so hasFocus() is already right inside
    // the callbacks.
    TextReceiver* previous = std::exchange(receiver, next);
    if (previous == next) {
        return;
    }
    if (!previous || !next) {
        activeChanged(next != nullptr);
    }
    if (previous) {
        previous->onFocusLost();
    }
}

} // namespace engine
