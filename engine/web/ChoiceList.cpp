/*
 * Lays out the options of a choice as equal rows, paints them and finds the row under a point.
 * init() fixes the row height that the other two rely on. Node space has y going up while the
 * canvas has it going down, so the first option is at the top in both only because optionAt()
 * flips y.
 */
#include "engine/web/ChoiceList.h"

#include "engine/text/Canvas.h"
#include "engine/web/FormControl.h"

namespace engine {

namespace {

constexpr float kRowHeightPerFontSize = 1.7f;
constexpr float kCornerRadius = 8;
constexpr float kBorder = 2;
constexpr float kIndent = 12;
constexpr uint8_t kHighlightOpacity = 40;

} // namespace

bool ChoiceList::init(FormControl* choice, const Rect& box, const Rect& room) {
    control = choice;
    const auto rows = static_cast<float>(control->getCaptions().size());
    // An empty list is refused, which keeps the divisions by `rows` and the `size() - 1` in
    // optionAt() sound.
    if (rows == 0) {
        return false;
    }
    // Rows shrink until all fit the room: four rows at font size 10 want 17 each, but a room 40
    // high gives them 10.
    rowHeight = std::min(control->getLook().fontSize * kRowHeightPerFontSize, room.size.height / rows);
    const float height = rowHeight * rows;
    setContentSize({box.size.width, height});
    // When there is too little space below the box, the list moves up and may cover it.
    setPosition({box.minX(), std::max(box.minY() - height, room.minY())});
    return true;
}

std::optional<size_t> ChoiceList::optionAt(Vec2 worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    if (!Rect{{0, 0}, getContentSize()}.contains(point)) {
        return std::nullopt;
    }
    // With three rows of 20, y = 50 gives (60 - 50) / 20, which is row 0. At y = 0 the result
    // would be row 3, hence the limit below.
    const auto row = static_cast<size_t>((getContentSize().height - point.y) / rowHeight);
    return std::min(row, control->getCaptions().size() - 1);
}

void ChoiceList::paint(Canvas& canvas) {
    const Size size = getContentSize();
    const TextField::Look look = control->getLook();
    canvas.setColor(Rgba::straight(look.color, kOpaque));
    canvas.fill({{0, 0}, size}, kCornerRadius);
    canvas.setColor(Rgba::straight(kWhite, kOpaque));
    // The white area lies over the coloured one, inset by the border. Its smaller radius keeps the
    // border equally wide around the corners.
    canvas.fill({kBorder, kBorder, size.width - 2 * kBorder, size.height - 2 * kBorder},
                kCornerRadius - kBorder);
    canvas.setColor(Rgba::straight(look.color, kHighlightOpacity));
    canvas.fill({0, rowHeight * static_cast<float>(control->getChosen()), size.width, rowHeight},
                kCornerRadius);

    canvas.setColor(Rgba::straight(look.color, kOpaque));
    float top = 0;
    for (const std::string& caption : control->getCaptions()) {
        control->paintCaption(canvas, caption, {kIndent, top, size.width - 2 * kIndent, rowHeight}, false);
        top += rowHeight;
    }
}

} // namespace engine
