#pragma once

#include <sigc++/signal.h>

#include <string>
#include <string_view>

namespace engine {

// The keys that edit a text without being part of it.
enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

// Something that can be typed into.
class TextReceiver {
public:
    virtual void onTextTyped(std::string_view utf8) = 0;
    virtual void onEditKey(EditKey key) = 0;
    // The keyboard has been put away, or has gone to another receiver.
    virtual void onFocusLost() = 0;
    virtual std::string getTypedText() const = 0;

protected:
    // Gives up the focus without a word.
    ~TextReceiver();
};

// Carries what the player types from the host to the one receiver that has the focus.
class TextInput {
public:
    static TextInput& getInstance();

    // For the host. Without a receiver these do nothing. Pasted text is inserted like typed text, and a lone
    // "\n" is the enter key.
    void insertText(std::string_view utf8);
    void pressKey(EditKey key);
    std::string getContentText() const;
    bool isActive() const { return receiver != nullptr; }
    // Tells the host when to show its keyboard and when to hide it.
    sigc::signal<void(bool active)> activeChanged;

    // Null puts the keyboard away.
    void setFocus(TextReceiver* next);
    bool hasFocus(const TextReceiver* candidate) const { return receiver == candidate; }

private:
    friend class TextReceiver;

    TextReceiver* receiver = nullptr;
};

} // namespace engine
