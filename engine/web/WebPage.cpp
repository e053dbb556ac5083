/*
 * Shows a parsed page as a node and lets the player work its links and forms. init() parses,
 * collects the controls, lays out and then adds text fields over their boxes, in that order. A tap
 * goes to an open choice list first, then to a link, then to a control, and ends in a changed
 * control, a call of `navigated` or nothing. Layout has y going down from the top and the node has
 * it going up, so boxes pass through toNodeSpace() on their way out.
 */
#include "engine/web/WebPage.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

using Kind = FormControl::Kind;

WebPage* WebPage::create(const std::string& html, Size viewPixels, bool obeyViewport) {
    return engine::create<WebPage>(html, viewPixels, obeyViewport);
}

bool WebPage::init(const std::string& html, Size viewPixels, bool obeyViewport) {
    // At least one pixel wide, because the width is a divisor below.
    Size viewport{std::max(std::round(viewPixels.width), 1.0f), viewPixels.height};
    painter.setViewport(viewport);
    document = painter.parse(html);
    if (const auto width = obeyViewport ? readViewportWidth() : std::nullopt) {
        // The shape of the view is kept: a view of 1000 by 500 with a page width of 400 gives a
        // viewport of 400 by 200.
        viewport = {*width, viewport.height * *width / viewport.width};
        painter.setViewport(viewport);
    }
    // Must come before the layout, since it empties text areas and choices whose content would
    // otherwise be laid out.
    addControls(document->root());

    document->render(static_cast<int>(viewport.width));
    // Must be set before the fields are placed, since toNodeSpace() measures from this height. A
    // short page still fills the viewport.
    setContentSize({viewport.width, std::max(viewport.height, static_cast<float>(document->height()))});
    for (FormControl& control : controls) {
        if (control.getKind() == Kind::Text && control.getElement()->is_visible()) {
            TextField* field = control.createField();
            field->setPosition(toNodeSpace(control.getElement()->get_placement()).origin);
            addChild(field);
        }
    }
    return true;
}

std::optional<Rect> WebPage::findBox(const std::string& selector) const {
    const litehtml::element::ptr element = document->root()->select_one(selector);
    return element ? std::optional{getOuterBox(*element)} : std::nullopt;
}

void WebPage::tap(Vec2 worldPoint, const Rect& inSight) {
    // This reference keeps the list alive after blur() has removed it, as its control is still
    // needed.
    if (const Ref<ChoiceList> list = openChoice) {
        // The option is looked up while the list is still in place. A tap beside the list only
        // closes it, and one on the option already chosen changes nothing.
        const auto option = list->optionAt(worldPoint);
        blur();
        if (option && *option != list->getControl().getChosen()) {
            list->getControl().choose(*option);
            onChanged(list->getControl());
        }
        return;
    }

    const Vec2 local = convertToNodeSpace(worldPoint);
    // Flipped into the page's direction: on a page 600 high, a tap at y = 450 is at pixel 150.
    const glm::ivec2 pixel{local.x, getContentSize().height - local.y};
    const litehtml::element::ptr tapped =
        document->root()->get_element_by_point(pixel.x, pixel.y, pixel.x, pixel.y);
    // Links are tried before controls, so a link inside a label is followed and the label's
    // control is left alone.
    if (const litehtml::element::ptr link = closest(tapped, "a")) {
        blur();
        navigated(link->get_attr("href", ""));
    } else if (FormControl* control = controlFor(tapped)) {
        activate(*control, worldPoint, inSight);
    } else {
        blur();
    }
}

void WebPage::blur() {
    if (openChoice) {
        // The member is emptied before the list is removed, so that it does not refer to a removed
        // list.
        std::exchange(openChoice, nullptr)->removeFromParent();
    }
    for (const FormControl& control : controls) {
        if (control.getField()) {
            control.getField()->endEditing();
        }
    }
}

void WebPage::paint(Canvas& canvas) {
    // Rounded up, so that the area to draw includes a last partial pixel.
    const glm::ivec2 size = glm::ceil(getContentSize().at(1, 1));
    const litehtml::position wholePage{0, 0, size.x, size.y};
    document->draw(reinterpret_cast<litehtml::uint_ptr>(&canvas), 0, 0, &wholePage);
    // Ticks, captions and arrows go on top of the boxes that the document has just painted.
    for (const FormControl& control : controls) {
        control.paint(canvas);
    }
}

std::optional<float> WebPage::readViewportWidth() const {
    constexpr std::string_view kLead = "width=";
    const litehtml::element::ptr tag = document->root()->select_one(R"(meta[name="viewport"])");
    const std::string content = tag ? tag->get_attr("content", "") : "";
    const size_t start = content.find(kLead);
    // "width=640, initial-scale=1" gives 640, since reading stops at the comma.
    // "width=device-width" gives 0 and so leaves the view's own width.
    const int width = start == std::string::npos ? 0 : std::atoi(content.c_str() + start + kLead.size());
    return width > 0 ? std::optional{static_cast<float>(width)} : std::nullopt;
}

// In the order of the document, which is that of the fields of a query.
void WebPage::addControls(const litehtml::element::ptr& element) {
    if (FormControl::isControl(*element)) {
        controls.emplace_back(element);
        // What is inside a control is not searched, so controls do not nest.
        return;
    }
    for (size_t i = 0; i < element->get_children_count(); ++i) {
        addControls(element->get_child(static_cast<int>(i)));
    }
}

Rect WebPage::toNodeSpace(const litehtml::position& box) const {
    // The lower edge becomes the origin: on a page 600 high, a box at y = 100 that is 50 high ends
    // at 150 and gets y = 450.
    return {box.x, getContentSize().height - static_cast<float>(box.bottom()), box.width, box.height};
}

// With its padding and borders. Text that runs over several lines gives the box of the first.
Rect WebPage::getOuterBox(litehtml::element& element) const {
    litehtml::position box = element.get_placement();
    litehtml::position::vector lines;
    // An inline element is described by one box per line, given relative to its placement. Without
    // such boxes, the placement is widened by padding and borders instead.
    if (element.get_display() == litehtml::display_inline) {
        element.get_inline_boxes(lines);
    }
    if (lines.empty()) {
        box += element.get_paddings();
        box += element.get_borders();
    } else {
        box = {box.x + lines[0].x, box.y + lines[0].y, lines[0].width, lines[0].height};
    }
    return toNodeSpace(box);
}

// The control that was tapped, or the one whose label was.
FormControl* WebPage::controlFor(const litehtml::element::ptr& tapped) {
    const auto find = [this](const auto& matches) {
        const auto found = std::ranges::find_if(controls, matches, &FormControl::getElement);
        return found == controls.end() ? nullptr : &*found;
    };
    FormControl* direct =
        find([&](const auto& element) { return closest(tapped, element->get_tagName()) == element; });
    const litehtml::element::ptr label = closest(tapped, "label");
    if (direct || !label) {
        return direct;
    }
    // A label that names an id is bound to it; if no control has that id the result is null, even
    // if the label contains one.
    if (const char* id = label->get_attr("for")) {
        return find(
            [id](const auto& element) { return std::string_view{id} == element->get_attr("id", ""); });
    }
    // Otherwise the first visible control inside the label is meant: is_ancestor() asks whether
    // the label is above the element.
    return find([&](const auto& element) { return element->is_visible() && element->is_ancestor(label); });
}

void WebPage::activate(FormControl& control, Vec2 worldPoint, const Rect& inSight) {
    // Only text that was visible at layout has a field. No choice list can be open here, because
    // tap() stops at an open one.
    if (TextField* field = control.getField()) {
        field->moveCaretTo(worldPoint);
        field->beginEditing();
        wantsSeen(getOuterBox(*control.getElement()));
        return;
    }
    blur();
    if (control.getKind() == Kind::CheckBox) {
        control.toggle();
        onChanged(control);
    } else if (control.getKind() == Kind::Choice) {
        // The list keeps a pointer to the control, so `controls` must not move its elements while
        // it is open.
        openChoice = engine::create<ChoiceList>(&control, getOuterBox(*control.getElement()), inSight);
        addChild(openChoice);
    } else if (control.getKind() == Kind::Submit) {
        submit(control.getForm());
    }
}

void WebPage::onChanged(const FormControl& control) {
    // The tick and the caption of a choice are part of the painted page, so a change needs a new
    // painting even if nothing is sent.
    repaint();
    if (control.submitsOnChange()) {
        submit(control.getForm());
    }
}

// A form that lacks something is not sent; the player is taken to the gap instead.
void WebPage::submit(const litehtml::element::ptr& form) {
    if (!form) {
        return;
    }
    std::vector<std::string> fields;
    for (const FormControl& control : controls) {
        // Forms are compared by identity, so controls of other forms, or of none, are passed over.
        if (control.getForm() != form) {
            continue;
        }
        if (control.isLacking()) {
            wantsSeen(getOuterBox(*control.getElement()));
            if (control.getField()) {
                control.getField()->beginEditing();
            }
            // The first lacking control in document order ends the attempt, before anything is
            // sent.
            return;
        }
        if (auto field = control.toQueryField()) {
            fields.push_back(std::move(*field));
        }
    }
    const std::string_view action = form->get_attr("action", "");
    // The action loses its own query and fragment: "/find?old=1#top" with the fields "q=a" and
    // "n=2" becomes "/find?q=a&n=2".
    navigated(fmt::format("{}?{}", action.substr(0, action.find_first_of("?#")), fmt::join(fields, "&")));
}

} // namespace engine
