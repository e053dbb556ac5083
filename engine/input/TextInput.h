#pragma once

#include <string_view>

namespace engine {

// Receives what the player types, while it has the keyboard.
class TextInputDelegate {
public:
    // One or more whole characters, as UTF-8.
    virtual void onTextTyped(std::string_view text) = 0;
    virtual void onBackspace() = 0;
    // The delegate no longer has the keyboard: by the return key, the back key, or a call of begin or end.
    virtual void onTypingEnded() = 0;

protected:
    ~TextInputDelegate() = default;
};

// Gives the keyboard to one delegate at a time. The host shows its keyboard while there is one.
class TextInput {
public:
    TextInput() = delete;

    // The delegate is only observed: end its typing before it dies.
    static void begin(TextInputDelegate& delegate);
    static void end();
    // Null while nobody has the keyboard.
    static TextInputDelegate* getDelegate() { return current; }

private:
    static inline TextInputDelegate* current = nullptr;
};

} // namespace engine
