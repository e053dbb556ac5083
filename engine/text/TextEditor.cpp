/*
 * Keeps the text as code points, with the caret as an index from 0 to their count, and converts
 * from and to UTF-8 at its public methods. Set text, typed text and the enter key all pass through
 * insert, so one filter and one limit hold for them.
 */
#include "engine/text/TextEditor.h"

#include "engine/text/Utf8.h"

#include <glib.h>

#include <algorithm>

namespace engine {

void TextEditor::setText(std::string_view text) {
    characters.clear();
    caret = 0;
    insert(text);
}

std::string TextEditor::getText() const {
    return utf8::encode(characters);
}

// In "né!" the byte offset 3 lies after two characters, so the caret becomes 2. An offset beyond
// the text gives its end.
void TextEditor::setCaretOffset(size_t offset) {
    caret = std::min(utf8::decode(getText().substr(0, offset)).size(), characters.size());
}

size_t TextEditor::getCaretOffset() const {
    return utf8::encode(std::u32string_view{characters}.substr(0, caret)).size();
}

void TextEditor::insert(std::string_view text) {
    for (char32_t character : utf8::decode(text)) {
        if (character == '\t' || (character == '\n' && !multiline)) {
            character = ' ';
        }
        // The limit is checked per character: with a limit of 5, "XYZ" typed after the "a" of
        // "abc" gives "aXYbc".
        if (characters.size() < maxLength && (character == '\n' || !g_unichar_iscntrl(character))) {
            characters.insert(caret++, 1, character);
        }
    }
}

void TextEditor::press(EditKey key) {
    switch (key) {
    case EditKey::Backspace:
        if (caret > 0) {
            characters.erase(--caret, 1);
        }
        break;
    case EditKey::Delete: characters.erase(caret, 1); break;
    case EditKey::Left: caret -= caret > 0 ? 1 : 0; break;
    case EditKey::Right: caret = std::min(caret + 1, characters.size()); break;
    case EditKey::Home: caret = startOfLine(); break;
    // On the last line find gives npos, and the minimum is the end of the text.
    case EditKey::End: caret = std::min(characters.find('\n', caret), characters.size()); break;
    case EditKey::Enter: insert(multiline ? "\n" : ""); break;
    }
}

size_t TextEditor::startOfLine() const {
    // In "ab\ncd" with the caret at 4, the break is at 2 and the line starts at 3.
    const size_t lineBreak = std::u32string_view{characters}.substr(0, caret).rfind('\n');
    return lineBreak == std::u32string_view::npos ? 0 : lineBreak + 1;
}

} // namespace engine
