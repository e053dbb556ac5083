#pragma once

#include "engine/text/TextInput.h"

#include <limits>

namespace engine {

// A text with a caret, and the rules of typing into it. Lengths count characters; offsets count UTF-8 bytes.
class TextEditor {
public:
    // These concern what is set or typed from now on.
    void setMaxLength(size_t length) { maxLength = length; }
    void setMultiline(bool value) { multiline = value; }
    bool isMultiline() const { return multiline; }

    // Leaves the caret at the end.
    void setText(std::string_view text);
    std::string getText() const;
    void setCaretOffset(size_t offset);
    size_t getCaretOffset() const;

    // Control characters, and what goes beyond the length limit, are dropped. On a single line, a line break
    // becomes a space.
    void insert(std::string_view text);
    void press(EditKey key);

private:
    size_t startOfLine() const;

    std::u32string characters;
    size_t caret = 0;
    size_t maxLength = std::numeric_limits<size_t>::max();
    bool multiline = false;
};

} // namespace engine
