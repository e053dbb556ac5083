#pragma once

#include "engine/render/Image.h"

#include <cairo.h>

#include <memory>

namespace engine {

// A transparent picture for Cairo to paint on.
class Canvas {
public:
    Canvas(int pixelWidth, int pixelHeight);

    cairo_t* get() const { return context.get(); }
    // Sets what is painted with; `color` is not premultiplied.
    void setColor(Rgba color);
    // Ends the painting.
    Image finish();

private:
    Image image; // In Cairo's order of channels until finish().
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace engine
