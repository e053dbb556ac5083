/*
 * Rectangle tests and the less simple parts of affine maps: bounds and inverses.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace engine {

Rect Rect::between(Vec2 a, Vec2 b) {
    const Vec2 extent = glm::abs(b - a);
    return {glm::min(a, b), {extent.x, extent.y}};
}

bool Rect::contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 center = apply(rect.center());
    // Half the extent of the mapped rectangle. A quarter turn of a 4 by 2 one adds (0, 4) and (2,
    // 0), halved to (1, 2): it is now 2 wide and 4 high.
    const Vec2 reach = (glm::abs(xAxis * rect.size.width) + glm::abs(yAxis * rect.size.height)) * 0.5f;
    return Rect::between(center - reach, center + reach);
}

Affine Affine::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (!std::isnormal(determinant)) {
        constexpr float kFarAway = 1e9f;
        return {{0, 0}, {0, 0}, {-kFarAway, -kFarAway}};
    }
    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {0, 0}};
    // The origin is still zero here, so apply() uses the inverted axes alone.
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
