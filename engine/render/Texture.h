#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Blend.h"
#include "engine/render/GlObject.h"
#include "engine/render/Image.h"
#include "engine/render/PictureDecoder.h"

#include <chrono>
#include <functional>
#include <future>

namespace engine {

// A picture that can be drawn. Its pixels go to GL when it is first drawn, and again after a lost context.
// Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
class Texture : public Object {
public:
    using Painter = std::function<Image()>;

    // `repaint` brings the pixels back after a lost context; without one, the texture keeps a copy of them.
    static Ref<Texture> fromImage(Image image, Painter repaint = {});
    // Of the given size, with pixels that are being decoded: they are waited for when first needed.
    // `repaint` brings them back after a lost context.
    static Ref<Texture> fromDecoding(int pixelWidth, int pixelHeight, std::future<DecodedPicture> pixels,
                                     Painter repaint);
    // `paint` is not called before the pixels are needed.
    static Ref<Texture> fromPainter(int pixelWidth, int pixelHeight, Painter paint);
    // Transparent, to be drawn into; see RenderTarget.
    static Ref<Texture> blank(int pixelWidth, int pixelHeight);

    // The longest side that GL accepts, in pixels.
    static int getMaxSize();

    int getPixelWidth() const { return width; }
    int getPixelHeight() const { return height; }
    Size getPixelSize() const { return {width, height}; }
    // In points: the pixel size divided by the content scale.
    Size getContentSize() const;

    // An opaque picture, such as a JPEG, counts as not premultiplied, so that a mask can give it an alpha.
    // Waits for the pixels of a texture that is being decoded.
    bool isOpaque() const;
    bool hasPremultipliedAlpha() const { return !isOpaque(); }
    BlendFunc getDefaultBlendFunc() const { return isOpaque() ? blend::kStraight : blend::kPremultiplied; }
    // The vertex colour that tints and fades this texture.
    Rgba getVertexColor(Color tint, uint8_t opacity) const {
        return isOpaque() ? Rgba::straight(tint, opacity) : Rgba::premultiplied(tint, opacity);
    }
    // From points to texture coordinates.
    Rect toTexCoords(const Rect& rect) const;

    // Whether the picture repeats beyond its edges. Off at first.
    void setRepeating(bool value);
    bool isRepeating() const { return repeating; }
    // Whether pixels are interpolated. On at first.
    void setSmooth(bool value);

    // The part, in texture coordinates, outside which every pixel is transparent.
    Rect getPaintedArea();
    // The GL name, with the pixels and the settings in place. May change the bound texture.
    unsigned prepare();
    // Whether its first pixels have yet to go to GL.
    bool awaitsFirstUpload() const { return decoding.valid() || waitingPixels.has_value(); }
    // Whether its pixels can go to GL without waiting for their decoding; waits for them until `deadline`.
    bool waitForPixels(std::chrono::steady_clock::time_point deadline) const;

private:
    Texture(int width, int height, Painter paint);

    static Ref<Texture> adopt(Texture* texture);
    void upload();
    // Takes the decoded pixels in, once they are there.
    void receiveDecoding() const;

    int width;
    int height;
    Painter paint;
    // Pixels are decoded, or waiting to go to GL, only until the first upload.
    mutable std::future<DecodedPicture> decoding;
    mutable std::optional<Image> waitingPixels;
    mutable std::optional<Rect> decodedArea;
    GlObject object;
    Rect paintedArea{0, 0, 1, 1};
    mutable bool opaque = false;
    bool repeating = false;
    bool smooth = true;
    bool settingsAreStale = true;
};

} // namespace engine
