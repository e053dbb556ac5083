/*
 * Puts a TextField into a touchable box and passes the field's signals on to a delegate. init
 * creates the field that the setters and getText use, so it has to run first. A touch that begins
 * on the shown box is accepted, and if it also ends there it places the caret and starts the
 * editing. A touch that is not accepted ends the editing.
 */
#include "engine/text/KXEditBox.h"

#include "engine/render/NineSlice.h"
#include "engine/text/TextField.h"

#include <sigc++/bind.h>

namespace engine {

namespace {

// Both as shares of the box's height.
constexpr float kSideMargin = 0.25f;
constexpr float kDefaultFontSize = 0.6f;

} // namespace

KXEditBox* KXEditBox::create(Size size, NineSlice* background) {
    return engine::create<KXEditBox>(size, background);
}

bool KXEditBox::init(Size size, NineSlice* background) {
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    if (background) {
        background->setContentSize(size);
        background->setAnchorPoint(anchor::kCenter);
        background->setPosition(size.center());
        addChild(background, 0);
    }

    // A box of 200 by 40 gets margins of 10, so the field is 180 wide from x = 10, with a font
    // size of 24.
    const float margin = size.height * kSideMargin;
    field = TextField::create({size.width - 2 * margin, size.height});
    field->setLook({.fontSize = size.height * kDefaultFontSize});
    field->setPosition({margin, 0});
    addChild(field, 1);

    // The bound member pointer picks the event. tell reads the delegate at each signal, so the
    // delegate may be set or changed later.
    const auto teller = sigc::mem_fun(*this, &KXEditBox::tell);
    field->editingBegan.connect(sigc::bind(teller, &KXEditBoxDelegate::editBoxEditingDidBegin));
    field->editingEnded.connect(sigc::bind(teller, &KXEditBoxDelegate::editBoxEditingDidEnd));
    field->entered.connect(sigc::bind(teller, &KXEditBoxDelegate::editBoxReturn));
    field->textChanged.connect(sigc::mem_fun(*this, &KXEditBox::tellOfChange));
    setTouchPriority(0);
    return true;
}

void KXEditBox::setTouchPriority(int priority) {
    listenForTouches(priority, true);
}

void KXEditBox::setPlaceholderFont(const std::string& font, float fontSize) {
    // setLook replaces the whole look, so the colour is carried over.
    field->setLook({font, fontSize, field->getLook().color});
}

void KXEditBox::setFontColor(Color value) {
    field->setLook({field->getLook().font, field->getLook().fontSize, value});
}

void KXEditBox::setPlaceHolder(const std::string& text) {
    field->setPlaceholder(text);
}

void KXEditBox::setMaxLength(size_t length) {
    field->setMaxLength(length);
}

void KXEditBox::setText(const std::string& text) {
    field->setText(text);
}

std::string KXEditBox::getText() const {
    return field->getTypedText();
}

bool KXEditBox::onTouchBegan(const Touch& touch) {
    if (isShown() && isUnder(touch)) {
        return true;
    }
    field->endEditing();
    return false;
}

// A finger that slid off the box changes nothing. During editing a tap only moves the caret, since
// beginEditing then does nothing.
void KXEditBox::onTouchEnded(const Touch& touch) {
    if (isUnder(touch)) {
        field->moveCaretTo(touch.getLocation());
        field->beginEditing();
    }
}

bool KXEditBox::isUnder(const Touch& touch) const {
    return Rect{{0, 0}, getContentSize()}.contains(convertToNodeSpace(touch.getLocation()));
}

void KXEditBox::tell(void (KXEditBoxDelegate::*event)(KXEditBox*)) {
    if (delegate) {
        (delegate->*event)(this);
    }
}

void KXEditBox::tellOfChange() {
    if (delegate) {
        delegate->editBoxTextChanged(this, getText());
    }
}

} // namespace engine
