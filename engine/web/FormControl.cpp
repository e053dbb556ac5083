/*
 * Keeps the player's state of one form element beside the page's own element, and turns it into
 * part of a query. The constructor reads the markup before layout, while createField() and paint()
 * need the boxes that layout gives. Once a text control has a field, its value lives there, and
 * getValue() hides that difference from isLacking() and toQueryField().
 */
#include "engine/web/FormControl.h"

#include "engine/text/Canvas.h"
#include "engine/web/PagePainter.h"

namespace engine {

namespace {

bool isTag(const litehtml::element& element, std::string_view tag) {
    return element.get_tagName() == tag;
}

// The order of the tests matters: tags decide before the type does, so a button counts as Submit
// whatever its type. Text areas and input types not named here fall through to Text.
FormControl::Kind kindOf(const litehtml::element& element) {
    using Kind = FormControl::Kind;
    const std::string_view type = element.get_attr("type", "");
    if (isTag(element, "select")) {
        return Kind::Choice;
    }
    if (isTag(element, "button") || type == "submit") {
        return Kind::Submit;
    }
    if (type == "checkbox") {
        return Kind::CheckBox;
    }
    return type == "hidden" ? Kind::Hidden : Kind::Text;
}

std::string textOf(litehtml::element& element) {
    std::string text;
    element.get_text(text);
    return text;
}

// Reserved characters are escaped too, so an "&" or "=" inside a value becomes %26 or %3D and
// cannot split the query.
std::string percentEncode(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> encoded{g_uri_escape_string(text.c_str(), nullptr, FALSE),
                                                           g_free};
    return encoded.get();
}

} // namespace

litehtml::element::ptr closest(litehtml::element::ptr element, std::string_view tag) {
    // A null element, or running past the root, ends the loop and returns null.
    while (element && !isTag(*element, tag)) {
        element = element->parent();
    }
    return element;
}

bool FormControl::isControl(const litehtml::element& element) {
    return isTag(element, "input") || isTag(element, "textarea") || isTag(element, "select") ||
           isTag(element, "button");
}

// The initialisers run in the order of the declarations: `kind` reads `element`, and `initialText`
// reads `kind`. A checkbox without a value stands for "on".
FormControl::FormControl(litehtml::element::ptr source)
    : element(std::move(source)), kind(kindOf(*element)),
      initialText(element->get_attr("value", kind == Kind::CheckBox ? "on" : "")),
      checked(element->get_attr("checked") != nullptr) {
    if (kind == Kind::Choice) {
        readOptions();
        // The children go only after they have been read, since the options and the text exist
        // nowhere else.
        element->clearRecursive();
    } else if (isTag(*element, "textarea")) {
        initialText = textOf(*element);
        element->clearRecursive();
    }
}

litehtml::element::ptr FormControl::getForm() const {
    return closest(element, "form");
}

TextField::Look FormControl::getLook() const {
    const litehtml::web_color ink = element->get_color("color", true);
    return {.font = PagePainter::fontOf(*element).family,
            .fontSize = static_cast<float>(element->get_font_size()),
            .color = {ink.red, ink.green, ink.blue}};
}

TextField* FormControl::createField() {
    field = TextField::create(PagePainter::toRect(element->get_placement()).size);
    field->setMultiline(isTag(*element, "textarea"));
    // A missing or unreadable limit gives 0, which sets none.
    if (const int maxLength = std::atoi(element->get_attr("maxlength", "")); maxLength > 0) {
        field->setMaxLength(maxLength);
    }
    field->setLook(getLook());
    field->setPlaceholder(element->get_attr("placeholder", ""));
    field->setText(initialText);
    return field;
}

bool FormControl::submitsOnChange() const {
    // Scripts are not run; this exact text is the one handler that has an effect.
    return std::string_view{element->get_attr("onchange", "")} == "this.form.submit()";
}

bool FormControl::isLacking() const {
    // A choice is blank by its option's value, not its caption, so a first option with an empty
    // value counts as not chosen.
    const bool isBlank = getValue().find_first_not_of(" \n") == std::string::npos;
    return element->get_attr("required") && (kind == Kind::CheckBox ? !checked : isBlank);
}

std::optional<std::string> FormControl::toQueryField() const {
    const std::string name = element->get_attr("name", "");
    if (name.empty() || kind == Kind::Submit || (kind == Kind::CheckBox && !checked)) {
        return std::nullopt;
    }
    // A field named "q" holding "a b" gives "q=a%20b".
    return percentEncode(name) + "=" + percentEncode(getValue());
}

void FormControl::paint(Canvas& canvas) const {
    const Rect box = PagePainter::toRect(element->get_placement());
    if (!element->is_visible() || box.size.height <= 0) {
        return;
    }
    canvas.setColor(Rgba::straight(getLook().color, kOpaque));
    if (kind == Kind::CheckBox && checked) {
        // Takes fractions of the box, from its top left corner. In a box of 20 by 20 at the
        // origin, the tick runs from (4.4, 10.6) by (8.4, 14.8) to (15.8, 5.6).
        const auto at = [&box](float x, float y) { return box.origin + box.size.at(x, y); };
        canvas.stroke({at(0.22f, 0.53f), at(0.42f, 0.74f), at(0.79f, 0.28f)}, box.size.height / 7);
    } else if (kind == Kind::Submit && isTag(*element, "input")) {
        paintCaption(canvas, initialText, box, true);
    } else if (kind == Kind::Choice && !captions.empty()) {
        // At font size 16 this is 4: the tip lies 8 left of the right edge, the arrow is 8 wide
        // and 4 high, and the caption ends 16 before the edge.
        const float arrow = getLook().fontSize / 4;
        const Vec2 tip{box.maxX() - 2 * arrow, box.center().y + arrow / 2};
        canvas.stroke({tip + Vec2{-arrow, -arrow}, tip, tip + Vec2{arrow, -arrow}}, arrow / 2);
        paintCaption(canvas, captions[chosen], {box.origin, {box.size.width - 4 * arrow, box.size.height}},
                     false);
    }
}

std::string FormControl::getValue() const {
    if (kind == Kind::Choice) {
        return values.empty() ? std::string{} : values[chosen];
    }
    // Hidden controls, checkboxes and text that is not visible get no field, and keep the value
    // from the markup.
    return field ? field->getTypedText() : initialText;
}

void FormControl::readOptions() {
    for (const litehtml::element::ptr& option : element->select_all("option")) {
        std::string caption = textOf(*option);
        litehtml::trim(caption);
        if (option->get_attr("selected")) {
            // The size before the option is added is its index. If several are marked as selected,
            // the last wins; if none is, the first option stays chosen.
            chosen = captions.size();
        }
        // `values` and `captions` grow together and share their indices. The caption serves as the
        // default value, so it must be read before it is moved away below.
        values.emplace_back(option->get_attr("value", caption.c_str()));
        captions.push_back(std::move(caption));
    }
}

void FormControl::paintCaption(Canvas& canvas, const std::string& caption, const Rect& box,
                               bool centered) const {
    const Paragraph line =
        FontLibrary::getInstance().createParagraph(caption, PagePainter::fontOf(*element).description.get());
    // Pango needs a width both to cut the line short and to align it, and takes it in its own
    // units.
    pango_layout_set_width(line.get(), pango_units_from_double(box.size.width));
    pango_layout_set_ellipsize(line.get(), PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(line.get(), centered ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
    canvas.write(line.get(), {box.minX(), box.center().y - measure(line).height / 2});
}

} // namespace engine
