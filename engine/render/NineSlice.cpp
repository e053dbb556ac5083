/*
 * Draws a picture as nine quads, so that the corners keep their size while the rest stretches.
 * init cuts the picture into thirds; draw works out the edges along each axis and pairs every cell
 * of the picture with its cell on screen. The edges are computed anew at each draw, so a new size
 * or new insets show at the next one.
 */
#include "engine/render/NineSlice.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"

#include <array>

namespace engine {

namespace {

// The four edges of the three slices along one axis, in the picture and as they are shown.
struct Cuts {
    std::array<float, 4> picture;
    std::array<float, 4> shown;

    // A length of 30 cut at 10 and 20 and shown at 100 has its edges at 0, 10, 90 and 100. Shown
    // at 10, the caps' 20 do not fit and are halved: 0, 5, 5, 10.
    Cuts(float pictureLength, float middleStart, float middleEnd, float length)
        : picture{0, middleStart, middleEnd, pictureLength} {
        const float endCap = pictureLength - middleEnd;
        const float caps = middleStart + endCap;
        // Without caps the comparison fails, so there is no division by zero.
        const float capScale = caps > std::max(length, 0.0f) ? length / caps : 1;
        shown = {0, middleStart * capScale, length - endCap * capScale, length};
    }
};

NineSlice* withSize(NineSlice* slice, Size size) {
    if (slice) {
        slice->setContentSize(size);
    }
    return slice;
}

} // namespace

NineSlice* NineSlice::create(const std::string& file) {
    return engine::create<NineSlice>(SpriteFrame::fromFile(file));
}

NineSlice* NineSlice::create(const std::string& file, Size size) {
    return withSize(create(file), size);
}

NineSlice* NineSlice::createWithFrame(const std::string& frameName) {
    return engine::create<NineSlice>(SpriteFrameCache::getInstance().get(frameName));
}

NineSlice* NineSlice::createWithFrame(const std::string& frameName, Size size) {
    return withSize(createWithFrame(frameName), size);
}

// Defaulted here, where SpriteFrame is a complete type; the header only declares it.
NineSlice::NineSlice() = default;
NineSlice::~NineSlice() = default;

bool NineSlice::init(SpriteFrame* picture) {
    if (!picture) {
        return false;
    }
    frame = picture;
    const Size third = picture->getSize() / 3;
    stretched = {third.at(1, 1), third};
    setAnchorPoint(anchor::kCenter);
    setContentSize(picture->getSize());
    return true;
}

Size NineSlice::getOriginalSize() const {
    return frame->getSize();
}

void NineSlice::draw() {
    Texture* texture = frame->getTexture();
    const Material material{.texture = texture, .blend = texture->getDefaultBlendFunc()};
    const Rgba tint = texture->getVertexColor(getDisplayedColor(), getDisplayedOpacity());
    const Size size = getContentSize();
    const Cuts across{frame->getSize().width, stretched.minX(), stretched.maxX(), size.width};
    const Cuts down{frame->getSize().height, stretched.minY(), stretched.maxY(), size.height};

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            // Cuts are measured down from the top, while y runs up: at a height of 100, a cut at
            // 10 lies at y = 90.
            const Rect shown = Rect::between({across.shown[column], size.height - down.shown[row]},
                                             {across.shown[column + 1], size.height - down.shown[row + 1]});
            Rect source = Rect::between({across.picture[column], down.picture[row]},
                                        {across.picture[column + 1], down.picture[row + 1]});
            // The cuts are relative to the frame, which may lie anywhere in its texture.
            source.origin += frame->getRect().origin;
            Renderer::getInstance().drawQuad(material, shown, texture->toTexCoords(source), tint);
        }
    }
}

} // namespace engine
