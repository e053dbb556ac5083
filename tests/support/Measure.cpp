/*
 * Reads positions, boxes and lettering from laid out nodes and scales them back to design pixels,
 * rounded so that they compare exactly with the numbers of a layout. The stream operators give
 * failed expectations readable text. Drawing order is judged by the place of two nodes in the list
 * of their whole tree.
 */
#include "tests/support/Measure.h"

#include "engine/scene/Director.h"
#include "tests/support/Nodes.h"
#include "ui/KXLabelTTF.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace test {
namespace {

// Points scale back to design pixels with a little rounding, which a layout never needs.
engine::Vec2 toDesign(engine::Vec2 points) {
    const engine::Vec2 design = points * engine::contentScale();
    // Rounds to hundredths: 12.0004 becomes 12, and 12.346 becomes 12.35.
    return {std::round(design.x * 100) / 100, std::round(design.y * 100) / 100};
}

std::string colourText(engine::Color colour) {
    return fmt::format("({}, {}, {})", colour.r, colour.g, colour.b);
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Placing& placing) {
    return out << fmt::format("({}, {}) z {}", placing.place.x, placing.place.y, placing.z);
}

Placing placingOf(const engine::Node& node) {
    return {toDesign(node.getPosition()), node.getZOrder()};
}

void expectLayout(const std::vector<Element>& elements) {
    for (const auto& [what, node, expected] : elements) {
        // A missing node is recorded as a failure under its name, and the remaining elements are
        // still checked.
        EXPECT_NE(node, nullptr) << what;
        if (node) {
            EXPECT_EQ(placingOf(*node), expected) << what;
        }
    }
}

engine::Vec2 cornerOf(const engine::Node& node) {
    return toDesign(node.getBoundingBox().origin);
}

std::ostream& operator<<(std::ostream& out, const Lettering& lettering) {
    return out << fmt::format("size {} in {} on {}", lettering.fontSize, colourText(lettering.text),
                              colourText(lettering.outline));
}

Lettering letteringOf(const KXLabelTTF& label) {
    const float size = label.getFontSize() * engine::contentScale();
    // The outline is read from the label's shadow colour.
    return {std::round(size * 100) / 100, label.getColor(), label.getShadowColor()};
}

bool drawnOver(const engine::Node& upper, const engine::Node& lower) {
    const engine::Node* root = &upper;
    while (root->getParent()) {
        root = root->getParent();
    }
    // Hidden nodes are included so that both can be found whatever their visibility. The cast only
    // serves the signature of nodesIn; nothing is changed here.
    const std::vector<engine::Node*> order = nodesIn(const_cast<engine::Node*>(root), Hidden::Included);
    const auto upperAt = std::ranges::find(order, &upper);
    const auto lowerAt = std::ranges::find(order, &lower);
    // If the lower node is in another tree, the answer is false.
    return lowerAt != order.end() && upperAt > lowerAt;
}

} // namespace test
