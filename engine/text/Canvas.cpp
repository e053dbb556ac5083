#include "engine/text/Canvas.h"

#include <bit>

namespace engine {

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

Image Canvas::finish() {
    context.reset();
    cairo_surface_finish(surface.get());
    static_assert(std::endian::native == std::endian::little, "Cairo's pixels are taken to be blue first");
    for (Rgba& pixel : image.pixels) {
        std::swap(pixel.r, pixel.b);
    }
    return std::move(image);
}

} // namespace engine
