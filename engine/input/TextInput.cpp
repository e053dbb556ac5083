#include "engine/input/TextInput.h"

#include <utility>

namespace engine {

void TextInput::begin(TextInputDelegate& delegate) {
    if (current != &delegate) {
        end();
        current = &delegate;
    }
}

void TextInput::end() {
    if (TextInputDelegate* previous = std::exchange(current, nullptr)) {
        previous->onTypingEnded();
    }
}

} // namespace engine
