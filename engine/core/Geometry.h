#pragma once

#include <glm/glm.hpp>

#include <type_traits>

namespace engine {

// The world is in points: origin at the bottom left, y up. One point is one pixel of the frame.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

template <typename T>
concept Number = std::is_arithmetic_v<T>;

// A width and a height.
struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    // The point at these fractions of the width and the height.
    constexpr Vec2 at(float x, float y) const { return {width * x, height * y}; }
    constexpr Vec2 center() const { return at(0.5f, 0.5f); }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;
};

// An upright rectangle. Its edges belong to it.
struct Rect {
    Vec2 origin{0, 0};
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : origin(x, y), size(width, height) {}

    // The rectangle that has these two points as opposite corners.
    static Rect between(Vec2 a, Vec2 b);

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }

    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

// A map of the plane that keeps lines straight: where it sends the two axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    // The smallest upright rectangle around the mapped one.
    Rect apply(const Rect& rect) const;

    // The map that applies `inner` first and this one second.
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                apply(inner.origin)};
    }

    // A collapsed map has no inverse; the result then sends every point far away, so that nothing is hit.
    Affine inverse() const;
};

// Anchor points, as fractions of a node's size.
namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
} // namespace anchor

} // namespace engine
