/*
 * Walks a node tree into a flat list, parents first, and derives texts and a printable outline
 * from that list. Text and centre depend on the kind of node, which is found by dynamic casts,
 * with the toolkit's own controls treated apart from the engine's nodes.
 */
#include "tests/support/Nodes.h"

#include "engine/text/BitmapLabel.h"
#include "engine/text/Label.h"
#include "ui/KXButton.h"
#include "ui/KXCheckbox.h"
#include "ui/KXLabelTTF.h"
#include "ui/KXSlider.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

namespace test {
namespace {

using engine::Node;

void collect(Node& node, Hidden hidden, std::vector<Node*>& nodes) {
    // A hidden node takes its whole branch with it when hidden ones are skipped, even children
    // that are themselves set visible.
    if (node.isVisible() || hidden == Hidden::Included) {
        nodes.push_back(&node);
        for (Node* child : node.getChildren()) {
            collect(*child, hidden, nodes);
        }
    }
}

// Such a part only catches up with its owner's text when it is drawn.
bool isPartOfToolkitLabel(const engine::Label& label) {
    const auto* owner = dynamic_cast<const KXLabelTTF*>(label.getParent());
    return owner && owner->getLabel() == &label;
}

// The node must be the root or lie below it, as only the root ends the recursion. A grandchild of
// the root gives 1 + 1 + 0 = 2.
size_t depthBelow(const Node* root, const Node* node) {
    return node == root ? 0 : 1 + depthBelow(root, node->getParent());
}

std::string describeOne(const Node& node) {
    const engine::Vec2 center = centerOf(node);
    std::string line = fmt::format("{} at ({:.0f}, {:.0f})", nameOf(typeid(node)), center.x, center.y);
    if (node.getTag() != Node::kNoTag) {
        line += fmt::format(" tag {}", node.getTag());
    }
    if (const auto text = textOf(node)) {
        line += fmt::format(" \"{}\"", *text);
    }
    return line;
}

} // namespace

std::vector<Node*> nodesIn(Node* root, Hidden hidden) {
    std::vector<Node*> nodes;
    // Without a root the list is empty, and so are the texts and the description made from it.
    if (root) {
        collect(*root, hidden, nodes);
    }
    return nodes;
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const KXLabelTTF*>(&node)) {
        return label->getString();
    }
    // The inner label of a toolkit label is passed over, or its text would be listed twice, the
    // second time perhaps out of date.
    if (const auto* label = dynamic_cast<const engine::Label*>(&node);
        label && !isPartOfToolkitLabel(*label)) {
        return label->getString();
    }
    if (const auto* label = dynamic_cast<const engine::BitmapLabel*>(&node)) {
        return label->getString();
    }
    return std::nullopt;
}

std::vector<std::string> textsIn(Node* root) {
    std::vector<std::string> texts;
    for (const Node* node : nodesIn(root)) {
        if (auto text = textOf(*node)) {
            texts.push_back(std::move(*text));
        }
    }
    return texts;
}

engine::Vec2 centerOf(const Node& node) {
    const bool centresOnOrigin =
        dynamic_cast<const KXLabelTTF*>(&node) || dynamic_cast<const KXButton*>(&node) ||
        dynamic_cast<const KXSlider*>(&node) || dynamic_cast<const KXCheckbox*>(&node);
    // These controls have their middle at their own origin. For other nodes it is the centre of
    // the content size. Both are points in the node's own space, hence the conversion to the
    // world.
    return node.convertToWorldSpace(centresOnOrigin ? engine::Vec2{0, 0} : node.getContentSize().center());
}

std::string nameOf(const std::type_info& type) {
    // The demangled name is allocated with malloc, so it must be released with free. The result is
    // null if demangling fails, and the raw name is returned instead.
    const std::unique_ptr<char, void (*)(void*)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free};
    return name ? name.get() : type.name();
}

std::string describe(Node* root) {
    std::string lines;
    for (const Node* node : nodesIn(root)) {
        lines += std::string(2 * depthBelow(root, node), ' ') + describeOne(*node) + '\n';
    }
    return lines;
}

} // namespace test
