#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {

class KXEditBox;
class NineSlice;
class TextField;

// Hears of what the player does in a KXEditBox.
class KXEditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(KXEditBox*) {}
    virtual void editBoxEditingDidEnd(KXEditBox*) {}
    // With the box's whole new text.
    virtual void editBoxTextChanged(KXEditBox*, const std::string& /*text*/) {}
    // The return key; it follows editBoxEditingDidEnd.
    virtual void editBoxReturn(KXEditBox*) {}

protected:
    ~KXEditBoxDelegate() = default;
};

// A box for one line of text, anchored at its centre. A tap on it takes the keyboard, a tap beside it or the
// return key gives it back.
class KXEditBox : public Layer {
public:
    // What the return key of an on-screen keyboard says.
    enum class ReturnType { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4 };

    // The background, which has no parent yet, is stretched to the size. It may be null.
    static KXEditBox* create(Size size, NineSlice* background);

    bool init(Size size, NineSlice* background);

    // The delegate is only observed.
    void setDelegate(KXEditBoxDelegate* value) { delegate = value; }
    void setTouchPriority(int priority);
    // The typed text is set in the same font.
    void setPlaceholderFont(const std::string& font, float fontSize);
    void setFontColor(Color value);
    void setPlaceHolder(const std::string& text);
    // In characters.
    void setMaxLength(size_t length);
    void setReturnType(ReturnType value) { returnType = value; }
    ReturnType getReturnType() const { return returnType; }
    // The delegate is not told.
    void setText(const std::string& text);
    std::string getText() const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    bool isUnder(const Touch& touch) const;
    void tell(void (KXEditBoxDelegate::*event)(KXEditBox*));
    void tellOfChange();

    Ref<TextField> field;
    KXEditBoxDelegate* delegate = nullptr;
    ReturnType returnType = ReturnType::Default;
};

} // namespace engine
