/*
 * Holds a picture's pixels until GL needs them. They come from an image, a running decoding or a
 * painter, and prepare takes them to GL: it uploads if there is no GL object, then applies the
 * filter and wrap settings if they are stale. Waiting pixels serve one upload only; a later one,
 * after a lost context, calls paint.
 */
#include "engine/render/Texture.h"

#include "engine/platform/Log.h"
#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

namespace {

constexpr Rect kWholeTexture{0, 0, 1, 1};

} // namespace

Texture::Texture(int width, int height, Painter paint)
    : width(width), height(height), paint(std::move(paint)) {}

Ref<Texture> Texture::adopt(Texture* texture) {
    // The owner takes its reference before the creator's is released; in the other order the count
    // could reach zero and delete the texture.
    Ref<Texture> owner{texture};
    texture->release();
    return owner;
}

Ref<Texture> Texture::fromImage(Image image, Painter repaint) {
    Ref<Texture> texture = fromPainter(image.width, image.height, std::move(repaint));
    // This has to be asked before the image is moved away below.
    texture->opaque = image.isOpaque();
    if (texture->paint) {
        texture->waitingPixels = std::move(image);
    } else {
        // Hands out a copy on each call, because every later upload needs the pixels again.
        texture->paint = [copy = std::move(image)] { return copy; };
    }
    return texture;
}

Ref<Texture> Texture::fromDecoding(int pixelWidth, int pixelHeight, std::future<DecodedPicture> pixels,
                                   Painter repaint) {
    Ref<Texture> texture = fromPainter(pixelWidth, pixelHeight, std::move(repaint));
    texture->decoding = std::move(pixels);
    return texture;
}

Ref<Texture> Texture::fromPainter(int pixelWidth, int pixelHeight, Painter paint) {
    return adopt(new Texture{pixelWidth, pixelHeight, std::move(paint)});
}

Ref<Texture> Texture::blank(int pixelWidth, int pixelHeight) {
    return fromPainter(pixelWidth, pixelHeight, nullptr);
}

int Texture::getMaxSize() {
    GLint size = 4096; // The answer while there is no context to ask.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

bool Texture::isOpaque() const {
    receiveDecoding();
    return opaque;
}

bool Texture::waitForPixels(std::chrono::steady_clock::time_point deadline) const {
    // A deadline that has already passed turns this into a poll.
    return !decoding.valid() || decoding.wait_until(deadline) == std::future_status::ready;
}

void Texture::receiveDecoding() const {
    if (!decoding.valid()) {
        return;
    }
    // get() blocks until the decoding is done and leaves the future invalid, so later calls return
    // at the top.
    DecodedPicture decoded = decoding.get();
    if (decoded.image.width != width || decoded.image.height != height) {
        // Drawn as transparent, in the size that its header gave.
        platformLog(LogPriority::Warning, "Texture", "A picture could not be decoded");
        decoded = {.image = Image{width, height}, .paintedArea = Rect{}};
    }
    opaque = decoded.opaque;
    decodedArea = decoded.paintedArea;
    waitingPixels = std::move(decoded.image);
}

Size Texture::getContentSize() const {
    return getPixelSize() / contentScale();
}

Rect Texture::toTexCoords(const Rect& rect) const {
    // Both sizes are in points: in a 100 by 50 texture, 50 by 25 at (25, 10) becomes 0.5 by 0.5 at
    // (0.25, 0.2).
    const Size size = getContentSize();
    return {rect.minX() / size.width, rect.minY() / size.height, rect.size.width / size.width,
            rect.size.height / size.height};
}

void Texture::setRepeating(bool value) {
    repeating = value;
    settingsAreStale = true;
}

void Texture::setSmooth(bool value) {
    smooth = value;
    settingsAreStale = true;
}

Rect Texture::getPaintedArea() {
    // The area is only known after an upload, so asking for it needs a GL context.
    prepare();
    return paintedArea;
}

unsigned Texture::prepare() {
    if (!object) {
        upload();
    }
    // Checked after the upload, which marks the settings stale. GL's default minifying filter
    // expects mipmaps, and only the base level is uploaded, so a new object cannot be sampled
    // properly until its filter is set.
    if (std::exchange(settingsAreStale, false)) {
        const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
        const GLint wrap = repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glBindTexture(GL_TEXTURE_2D, object.get());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return object.get();
}

void Texture::upload() {
    // Comes first because it may fill waitingPixels, decodedArea and opaque, which are all read
    // below.
    receiveDecoding();
    Image image;
    if (waitingPixels) {
        image = *std::exchange(waitingPixels, std::nullopt);
    } else if (paint) {
        image = paint();
    }
    // Without a painter, or when it brings nothing back, the texture is blank in its stated size.
    if (image.pixels.empty()) {
        image = Image{width, height};
    }
    if (decodedArea) {
        paintedArea = *std::exchange(decodedArea, std::nullopt);
    } else {
        // A texture without a painter gets its content by being drawn into, so no part can be
        // ruled out; an opaque one has no transparent edge to look for.
        paintedArea = paint && !opaque ? image.findPaintedArea() : kWholeTexture;
    }

    object = GlObject{GlObject::Kind::Texture};
    glBindTexture(GL_TEXTURE_2D, object.get());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    // Filter and wrap belong to the GL object, and this new one has GL's defaults.
    settingsAreStale = true;
}

} // namespace engine
