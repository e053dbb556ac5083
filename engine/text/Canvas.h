#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <pango/pangocairo.h>

#include <memory>

namespace engine {

// A transparent picture for Cairo to paint on.
class Canvas {
public:
    Canvas(int pixelWidth, int pixelHeight);

    cairo_t* get() const { return context.get(); }
    // Sets what is painted with; `color` is not premultiplied.
    void setColor(Rgba color);
    void fill(const Rect& rect, float cornerRadius = 0);
    void stroke(std::initializer_list<Vec2> points, float width);
    // Adds an outline to Cairo's path.
    void trace(const Rect& rect, float cornerRadius);
    void write(PangoLayout* paragraph, Vec2 topLeft);
    // Ends the painting.
    Image finish();

private:
    Image image; // In Cairo's order of channels until finish().
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace engine
