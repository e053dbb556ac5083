/*
 * Joins a TextEditor, which holds the text, to the keyboard focus and to a painted picture of the
 * text. Input passes through edit, which changes the editor, lays the text out and then signals a
 * change. layOut has to follow a change of text, look or caret, since it places the caret, scrolls
 * the text and asks for a new picture. The caret is drawn over that picture in draw, so its
 * blinking repaints nothing.
 */
#include "engine/text/TextField.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Canvas.h"
#include "engine/text/FontLibrary.h"

#include <algorithm>

namespace engine {

namespace {

constexpr uint8_t kPlaceholderOpacity = 110;
// The caret shows for 32 updates and hides for the next 32.
constexpr uint64_t kBlinkUpdates = 32;
constexpr float kCaretWidthPerFontSize = 0.07f;

// A width of 0 does not wrap.
Paragraph typeset(const std::string& text, const TextField::Look& look, float width) {
    FontLibrary& fonts = FontLibrary::getInstance();
    Paragraph paragraph = fonts.createParagraph(text, fonts.describe(look.font, look.fontSize).get());
    if (width > 0) {
        pango_layout_set_width(paragraph.get(), pango_units_from_double(width));
        pango_layout_set_wrap(paragraph.get(), PANGO_WRAP_WORD_CHAR);
    }
    return paragraph;
}

// Moves a text along one axis just so far that the caret is in the room, and no room is wasted at its end.
float scrollToCaret(float origin, float textLength, float caretStart, float caretEnd, float room) {
    // In a room of 100, a text of 150 at origin 0 with its caret from 120 to 121 moves to -21. If
    // the text then shrinks to 110, this line brings the origin back to -10, where the text ends
    // at the room's edge.
    origin = std::max(origin, std::min(0.0f, room - textLength));
    // The outer maximum comes last, so a caret larger than the room shows its start.
    return std::max(std::min({origin, room - caretEnd, 0.0f}), -caretStart);
}

} // namespace

TextField* TextField::create(Size size) {
    return engine::create<TextField>(size);
}

bool TextField::init(Size size) {
    setContentSize(size);
    layOut();
    return true;
}

void TextField::setLook(const Look& value) {
    look = value;
    layOut();
}

void TextField::setPlaceholder(const std::string& value) {
    placeholder = value;
    layOut();
}

void TextField::setText(std::string_view text) {
    editor.setText(text);
    layOut();
}

// Does nothing during editing, so editingBegan is not repeated. The focus is taken before the
// signal, so handlers find the field editing.
void TextField::beginEditing() {
    if (!isEditing()) {
        TextInput::getInstance().setFocus(this);
        layOut();
        editingBegan();
    }
}

// editingEnded is not emitted here but in onFocusLost.
void TextField::endEditing() {
    if (isEditing()) {
        TextInput::getInstance().setFocus(nullptr);
    }
}

void TextField::moveCaretTo(Vec2 worldPoint) {
    const Vec2 local = convertToNodeSpace(worldPoint);
    // The node's y runs up and Pango's runs down. In a field 40 high, a point at y = 30 is 10
    // below the top, and with a text origin of 8 it is 2 into the text.
    const Vec2 point = Vec2{local.x, getContentSize().height - local.y} - textOrigin;
    const std::string text = editor.getText();
    int offset = 0;
    int charactersPast = 0;
    // Pango gives the byte index of the character that was hit and how many characters to go past
    // it, so a tap on the right half of a letter puts the caret after it.
    pango_layout_xy_to_index(typeset(text, look, getWrapWidth()).get(), pango_units_from_double(point.x),
                             pango_units_from_double(point.y), &offset, &charactersPast);
    editor.setCaretOffset(g_utf8_offset_to_pointer(text.c_str() + offset, charactersPast) - text.c_str());
    layOut();
}

void TextField::onTextTyped(std::string_view utf8) {
    edit([&] { editor.insert(utf8); });
}

void TextField::onEditKey(EditKey key) {
    if (key == EditKey::Enter && !editor.isMultiline()) {
        // A handler of either signal may release the field, which must last until entered has been
        // emitted.
        const Ref<TextField> keepAlive{this};
        endEditing();
        entered();
    } else {
        edit([&] { editor.press(key); });
    }
}

void TextField::onFocusLost() {
    editingEnded();
}

void TextField::onExit() {
    // A field that leaves the scene gives up the keyboard first.
    endEditing();
    PaintedNode::onExit();
}

void TextField::draw() {
    PaintedNode::draw();
    const uint64_t blinks = (Director::getInstance().getUpdateCount() - blinkStart) / kBlinkUpdates;
    if (isEditing() && blinks % 2 == 0) {
        // Turns the caret over into the node's upward y: in a field 40 high, a caret from 5 to 25
        // below the top has its lower edge at 15.
        const Rect upright{{caret.minX(), getContentSize().height - caret.maxY()}, caret.size};
        Renderer::getInstance().fillRect(upright, look.color, getDisplayedOpacity());
    }
}

void TextField::paint(Canvas& canvas) {
    const std::string text = editor.getText();
    canvas.setColor(Rgba::straight(look.color, text.empty() ? kPlaceholderOpacity : kOpaque));
    if (text.empty()) {
        // A long placeholder shrinks, since it cannot be scrolled.
        const float needed = measure(typeset(placeholder, look, getWrapWidth())).width;
        Look fitting = look;
        // A placeholder that needs 160 in a field 120 wide is set at 0.75 of its font size. The
        // floor of 1 avoids a division by zero when it is empty.
        fitting.fontSize *= std::min(1.0f, getContentSize().width / std::max(needed, 1.0f));
        const Paragraph hint = typeset(placeholder, fitting, getWrapWidth());
        canvas.write(hint.get(),
                     {0, editor.isMultiline() ? 0 : (getContentSize().height - measure(hint).height) / 2});
    } else {
        canvas.write(typeset(text, look, getWrapWidth()).get(), textOrigin);
    }
}

// A single line gets 0, so it runs on unwrapped and scrolls sideways, while several lines wrap and
// scroll up and down.
float TextField::getWrapWidth() const {
    return editor.isMultiline() ? getContentSize().width : 0;
}

// Comparing the texts keeps caret moves and refused characters from counting as changes. The
// layout comes before the signal, so handlers see the field up to date.
void TextField::edit(const std::function<void()>& change) {
    const std::string before = editor.getText();
    change();
    layOut();
    if (editor.getText() != before) {
        textChanged();
    }
}

void TextField::layOut() {
    const Paragraph paragraph = typeset(editor.getText(), look, getWrapWidth());
    PangoRectangle place;
    pango_layout_get_cursor_pos(paragraph.get(), static_cast<int>(editor.getCaretOffset()), &place, nullptr);
    // At first this is relative to the text, as scrollToCaret expects. The new origin is added
    // only after the scrolling.
    caret = {pango_units_to_double(place.x), pango_units_to_double(place.y),
             look.fontSize * kCaretWidthPerFontSize, pango_units_to_double(place.height)};

    const Size text = measure(paragraph);
    const Size room = getContentSize();
    if (editor.isMultiline()) {
        textOrigin = {0, scrollToCaret(textOrigin.y, text.height, caret.minY(), caret.maxY(), room.height)};
    } else {
        textOrigin = {scrollToCaret(textOrigin.x, text.width, caret.minX(), caret.maxX(), room.width),
                      (room.height - text.height) / 2};
    }
    caret.origin += textOrigin;
    // Restarts the blinking, so the caret is visible right after each key or tap.
    blinkStart = Director::getInstance().getUpdateCount();
    repaint();
}

} // namespace engine
