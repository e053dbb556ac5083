#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/TextField.h"

#include <litehtml/litehtml.h>

#include <optional>

namespace engine {

// One element of a form, with what the player has made of it.
class FormControl {
public:
    enum class Kind { Text, Hidden, CheckBox, Choice, Submit };

    static bool isControl(const litehtml::element& element);

    // Takes over what a text area or a choice contains, so that the page does not lay it out.
    explicit FormControl(litehtml::element::ptr source);

    Kind getKind() const { return kind; }
    const litehtml::element::ptr& getElement() const { return element; }
    // Null outside a form.
    litehtml::element::ptr getForm() const;
    TextField::Look getLook() const;

    // For text, once the page is laid out.
    TextField* createField();
    TextField* getField() const { return field; }
    void toggle() { checked = !checked; }
    const std::vector<std::string>& getCaptions() const { return captions; }
    size_t getChosen() const { return chosen; }
    void choose(size_t index) { chosen = index; }

    bool submitsOnChange() const;
    // Whether it is required, and yet blank or unchecked.
    bool isLacking() const;
    // "name=value", percent-encoded; nothing if the control adds nothing to a query.
    std::optional<std::string> toQueryField() const;

    // Adds the tick, the caption or the arrow to the box that the page has painted.
    void paint(Canvas& canvas) const;
    // One line in the control's font, cut short if it is wider than the box.
    void paintCaption(Canvas& canvas, const std::string& caption, const Rect& box, bool centered) const;

private:
    std::string getValue() const;
    void readOptions();

    litehtml::element::ptr element;
    Kind kind;
    std::string initialText;
    Ref<TextField> field;
    bool checked = false;
    std::vector<std::string> captions;
    std::vector<std::string> values;
    size_t chosen = 0;
};

// The element itself or its nearest ancestor with this tag; null if there is none.
litehtml::element::ptr closest(litehtml::element::ptr element, std::string_view tag);

} // namespace engine
