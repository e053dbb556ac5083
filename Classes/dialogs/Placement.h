#pragma once

#include "engine/scene/Director.h"

#include <optional>

// Layouts are written in design pixels; the scene graph counts in points.
namespace kit {

inline float toPoints(float design) {
    return design / engine::contentScale();
}

inline engine::Vec2 toPoints(engine::Vec2 design) {
    return design / engine::contentScale();
}

inline engine::Size toPoints(engine::Size design) {
    return design / engine::contentScale();
}

// A position and a size in points, from design pixels: for actions and for the toolkit's own calls.
inline engine::Vec2 point(float x, float y) {
    return toPoints(engine::Vec2{x, y});
}

inline engine::Size size(float width, float height) {
    return toPoints(engine::Size{width, height});
}

// A node's unscaled size in design pixels, for layouts that follow a picture.
inline engine::Size designSize(const engine::Node* node) {
    return node ? node->getContentSize() * engine::contentScale() : engine::Size{};
}

// A place in a parent: design pixels from its origin, as in {80, 170}, or from a fraction of its size, as in
// kCenter or fraction(0.5f, 1).moved(0, 10).
struct Spot {
    engine::Vec2 offset{0, 0};
    engine::Vec2 share{0, 0};

    constexpr Spot() = default;
    constexpr Spot(engine::Number auto x, engine::Number auto y) : offset(x, y) {}
    constexpr Spot(engine::Vec2 offset, engine::Vec2 share = {0, 0}) : offset(offset), share(share) {}

    constexpr Spot moved(float x, float y) const {
        return Spot(engine::Vec2{offset.x + x, offset.y + y}, share);
    }

    // By points, which the content scale leaves as they are: a few layouts nudge a part so.
    Spot movedByPoints(float x, float y) const {
        return moved(x * engine::contentScale(), y * engine::contentScale());
    }

    // In the parent's points.
    engine::Vec2 in(const engine::Node& parent) const {
        return parent.getContentSize().at(share.x, share.y) + toPoints(offset);
    }
};

constexpr Spot fraction(float x, float y) {
    return Spot(engine::Vec2{0, 0}, engine::Vec2{x, y});
}

inline constexpr Spot kOrigin;
// The middle of a sprite or plate. Windows, groups, buttons and labels have their middle at their origin.
inline constexpr Spot kCenter = fraction(0.5f, 0.5f);

// Layers among the children of one parent, from the back. A child draws over its siblings on lower layers,
// and over those on its own layer that were added before it.
//
// Behind the parent's own picture, or behind the plate beside it: rays, a shadow, a picture under its frame.
inline constexpr int kBehind = -1;
// Plates, frames and backgrounds: the layer of whatever is given none.
inline constexpr int kPlate = 0;
// What lies on a plate: texts, icons, pictures.
inline constexpr int kAbovePlate = 1;
// In front of those: buttons, tap areas, a count on its badge.
inline constexpr int kFront = 2;
// The glitter over a button, and a button that stands over its neighbours' glitter.
inline constexpr int kSparkle = 5;
// Over the whole face of a part: a title on its plate, the icon of a price, keys, a mark on an orb.
inline constexpr int kOnTop = 10;

// How a node is shown. What is left out stays as it is.
struct Look {
    int z = kPlate;
    std::optional<int> tag;
    std::optional<float> scale;
    std::optional<float> rotation;
    std::optional<uint8_t> opacity;
    std::optional<engine::Color> color;
    std::optional<engine::Vec2> anchor;
    bool hidden = false;
};

void attach(engine::Node& parent, engine::Node& node, const Spot& spot, const Look& look);

// Adds the node to the parent and hands it back. If either is null, as a missing picture is, nothing happens.
template <std::derived_from<engine::Node> T>
T* place(engine::Node* parent, T* node, const Spot& spot = kOrigin, const Look& look = {}) {
    if (parent && node) {
        attach(*parent, *node, spot, look);
    }
    return node;
}

template <std::derived_from<engine::Node> T>
T* place(engine::Node* parent, T* node, const Spot& spot, std::integral auto z) {
    return place(parent, node, spot, Look{.z = z});
}

} // namespace kit

using kit::place;
