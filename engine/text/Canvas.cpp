/*
 * Draws shapes and Pango text through Cairo into the pixels of an image, then gives that image
 * away. Drawing calls share one Cairo context, with its current colour and path, so each of them
 * has to leave the path empty for the next. finish() comes last, as it ends the context and moves
 * the image out.
 */
#include "engine/text/Canvas.h"

#include <algorithm>
#include <bit>
#include <numbers>

namespace engine {

// The surface works directly on the image's memory, without a copy, so the pixels must stay where
// they are until finish() has closed it.
Canvas::Canvas(int pixelWidth, int pixelHeight)
    : image(pixelWidth, pixelHeight),
      surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()),
                                                  CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight,
                                                  pixelWidth * static_cast<int>(sizeof(Rgba))),
              cairo_surface_destroy),
      context(cairo_create(surface.get()), cairo_destroy) {}

void Canvas::setColor(Rgba color) {
    cairo_set_source_rgba(get(), color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
}

void Canvas::fill(const Rect& rect, float cornerRadius) {
    trace(rect, cornerRadius);
    cairo_fill(get());
}

void Canvas::stroke(std::initializer_list<Vec2> points, float width) {
    for (const Vec2& point : points) {
        // With an empty path Cairo takes the first line_to as a move_to, so no separate start is
        // needed.
        cairo_line_to(get(), point.x, point.y);
    }
    cairo_set_line_width(get(), width);
    cairo_set_line_cap(get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(get(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(get());
}

void Canvas::trace(const Rect& rect, float cornerRadius) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // Limits the radius to half the shorter side, so that opposite corners do not overlap: 15 on a
    // 40 x 20 rectangle becomes 10. Negative values become 0, which gives square corners.
    const float radius = std::max(0.0f, std::min({cornerRadius, rect.size.width / 2, rect.size.height / 2}));
    // Keeps Cairo from drawing a line from an earlier point to the first arc. The arcs then join
    // up by themselves, each starting with a line from the last one's end.
    cairo_new_sub_path(get());
    cairo_arc(get(), rect.maxX() - radius, rect.maxY() - radius, radius, 0, kQuarter);
    cairo_arc(get(), rect.minX() + radius, rect.maxY() - radius, radius, kQuarter, 2 * kQuarter);
    cairo_arc(get(), rect.minX() + radius, rect.minY() + radius, radius, 2 * kQuarter, 3 * kQuarter);
    cairo_arc(get(), rect.maxX() - radius, rect.minY() + radius, radius, 3 * kQuarter, 4 * kQuarter);
    cairo_close_path(get());
}

void Canvas::write(PangoLayout* paragraph, Vec2 topLeft) {
    cairo_move_to(get(), topLeft.x, topLeft.y);
    pango_cairo_show_layout(get(), paragraph);
    // Drops the current point left by the move above, which the next stroke() would otherwise join
    // to its first point.
    cairo_new_path(get());
}

Image Canvas::finish() {
    context.reset();
    // Completes pending drawing, so it has to come before the pixels are touched.
    cairo_surface_finish(surface.get());
    static_assert(std::endian::native == std::endian::little, "Cairo's pixels are taken to be blue first");
    for (Rgba& pixel : image.pixels) {
        // Cairo's ARGB32 is a native 32-bit word, which lies in little-endian memory as blue,
        // green, red, alpha. Swapping the outer two colours gives RGBA; the colours stay
        // premultiplied by alpha.
        std::swap(pixel.r, pixel.b);
    }
    return std::move(image);
}

} // namespace engine
