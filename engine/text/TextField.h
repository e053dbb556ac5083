#pragma once

#include "engine/text/PaintedNode.h"
#include "engine/text/TextEditor.h"

#include <string>

namespace engine {

// The text and the caret of something that is typed into; its owner brings the frame and the touches. The
// text scrolls to keep the caret in sight. On a single line, the enter key ends the editing.
class TextField : public PaintedNode, public TextReceiver {
public:
    struct Look {
        std::string font = "sans-serif";
        float fontSize = 12;
        Color color = kBlack;
    };

    static TextField* create(Size size);

    bool init(Size size);

    void setLook(const Look& value);
    const Look& getLook() const { return look; }
    // Shown faintly while there is no text.
    void setPlaceholder(const std::string& value);
    void setMaxLength(size_t length) { editor.setMaxLength(length); }
    void setMultiline(bool value) { editor.setMultiline(value); }
    // Does not count as a change by the player.
    void setText(std::string_view text);
    std::string getTypedText() const override { return editor.getText(); }

    void beginEditing();
    void endEditing();
    bool isEditing() const { return TextInput::getInstance().hasFocus(this); }
    void moveCaretTo(Vec2 worldPoint);

    sigc::signal<void()> editingBegan;
    sigc::signal<void()> textChanged;
    sigc::signal<void()> editingEnded;
    // Follows editingEnded when the enter key was the cause.
    sigc::signal<void()> entered;

    void onTextTyped(std::string_view utf8) override;
    void onEditKey(EditKey key) override;
    void onFocusLost() override;
    void onExit() override;
    void draw() override;

protected:
    void paint(Canvas& canvas) override;

private:
    float getWrapWidth() const;
    void edit(const std::function<void()>& change);
    void layOut();

    TextEditor editor;
    Look look;
    std::string placeholder;
    // Both from the field's top left, with y down.
    Vec2 textOrigin{0, 0};
    Rect caret;
    uint64_t blinkStart = 0;
};

} // namespace engine
