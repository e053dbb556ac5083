#pragma once

#include "engine/scene/Node.h"

#include <ostream>
#include <string>
#include <vector>

class KXLabelTTF;

// Reads back how a window laid out its parts, in the design pixels that layouts are written in.
namespace test {

struct Placing {
    // Where the node's anchor lies in its parent.
    engine::Vec2 place;
    int z = 0;

    bool operator==(const Placing&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Placing& placing);

Placing placingOf(const engine::Node& node);

// One element of a layout, and where it belongs. A missing node fails.
struct Element {
    std::string what;
    const engine::Node* node;
    Placing expected;
};

void expectLayout(const std::vector<Element>& elements);
// The lower-left corner of the node's box, in its parent.
engine::Vec2 cornerOf(const engine::Node& node);

struct Lettering {
    float fontSize = 0;
    engine::Color text;
    engine::Color outline;

    bool operator==(const Lettering&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Lettering& lettering);

Lettering letteringOf(const KXLabelTTF& label);

// Whether the first is drawn over the second, of which neither holds the other.
bool drawnOver(const engine::Node& upper, const engine::Node& lower);

} // namespace test
