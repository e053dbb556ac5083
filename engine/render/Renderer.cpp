/*
 * Gathers quads and meshes into a batch of triangles and hands it to GL when the material changes,
 * the batch is full or GL state is about to change. Vertices are transformed as they are added, so
 * a new transform does not end a batch. A change of scissor, stencil, target or colour mask must
 * flush first, or waiting triangles would be drawn under the new state. Surfaces form a stack,
 * with the frame's own at the bottom; each has its own views and stencil depth, which are applied
 * again when it returns to the top.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Animation.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <limits>

namespace engine {

namespace {

// 65536, as many vertices as 16-bit indices can tell apart.
constexpr size_t kMaxBatchVertices = std::numeric_limits<uint16_t>::max() + 1;
// For corners in the order bottom left, bottom right, top left, top right; the two triangles share
// the edge from 1 to 2.
constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};
constexpr float kFieldOfView = glm::radians(60.0f);

// In the order of BlendFactor.
constexpr std::array<GLenum, 10> kGlFactors{
    GL_ZERO,      GL_ONE,
    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
};

// The eye is above the middle of the surface. w is exactly 1 at z = 0, and depth is left out.
glm::mat4 makeProjection(Size points, bool topRowFirst) {
    // From here a view of 60 degrees spans just the surface's height: for 600 points, 300 /
    // tan(30°) is about 520.
    const float eyeDistance = points.height / 2 / std::tan(kFieldOfView / 2);
    const float up = topRowFirst ? -1 : 1;
    // At z = 0, x from 0 to the width becomes -1 to 1. w is 1 - z / eyeDistance, so whatever comes
    // nearer to the eye grows around the middle. A negative `up` turns the picture over, which
    // puts its top into a texture's first row.
    return {glm::vec4{2 / points.width, 0, 0, 0}, glm::vec4{0, up * 2 / points.height, 0, 0},
            glm::vec4{0, 0, 0, -1 / eyeDistance}, glm::vec4{-1, -up, 0, 1}};
}

unsigned boundFramebuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return name;
}

void applyBlend(BlendFunc func) {
    // One times the new pixel plus zero times the old is what GL writes with blending off.
    if (func == blend::kReplace) {
        glDisable(GL_BLEND);
        return;
    }
    const GLenum source = kGlFactors[static_cast<size_t>(func.source)];
    const GLenum destination = kGlFactors[static_cast<size_t>(func.destination)];
    glEnable(GL_BLEND);
    // Weighing alpha by itself would leave half-covered parts of a target too transparent.
    glBlendFuncSeparate(source, destination, func == blend::kStraight ? GL_ONE : source, destination);
}

void bindTexture(GLenum unit, Texture* texture) {
    if (texture) {
        glActiveTexture(unit);
        glBindTexture(GL_TEXTURE_2D, texture->prepare());
    }
}

void pointAttribute(ShaderProgram::Attribute attribute, int components, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    // Integers are normalized, so a colour byte of 255 reaches the shader as 1; floats go through
    // as they are.
    glVertexAttribPointer(attribute, components, type, type != GL_FLOAT, sizeof(Vertex), first);
}

Rect intersection(const Rect& a, const Rect& b) {
    const Vec2 low = glm::max(a.origin, b.origin);
    const Vec2 high = glm::min(Vec2{a.maxX(), a.maxY()}, Vec2{b.maxX(), b.maxY()});
    // Rectangles that do not meet give a size of zero, not a negative one, which glScissor would
    // refuse.
    return Rect::between(low, glm::max(low, high));
}

// Cuts one axis of a quad down to the texture coordinates from `low` to `high`, and returns the shares of
// its length at which it now starts and ends.
Vec2 trimAxis(float& start, float& extent, float low, float high) {
    // The painted area describes the texture from 0 to 1 only, so an axis that leaves this range
    // stays whole.
    const bool staysOnTexture = std::min(start, start + extent) >= 0 && std::max(start, start + extent) <= 1;
    if (extent == 0 || !staysOnTexture) {
        return {0, 1};
    }
    // In a mirrored quad, with start 1 and extent -1, paint from 0.25 to 0.5 gives 0.75 and 0.5.
    // Sorted, the shares are 0.5 and 0.75, so start becomes 0.5 and extent -0.25.
    const Vec2 ends = glm::clamp((Vec2{low, high} - start) / extent, 0.0f, 1.0f);
    const Vec2 shares{std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
    start += extent * shares.x;
    extent *= shares.y - shares.x;
    return shares;
}

// Transparent margins cost as much to fill as the picture itself.
void trimToPaint(Rect& rect, Rect& texCoords, const Rect& painted) {
    const Vec2 across = trimAxis(texCoords.origin.x, texCoords.size.width, painted.minX(), painted.maxX());
    const Vec2 down = trimAxis(texCoords.origin.y, texCoords.size.height, painted.minY(), painted.maxY());
    // Texture rows run down while y runs up, so what is cut off at the quad's bottom is 1 -
    // down.y.
    rect = {rect.origin + rect.size.at(across.x, 1 - down.y),
            Size{rect.size.width * (across.y - across.x), rect.size.height * (down.y - down.x)}};
}

} // namespace

Renderer& Renderer::getInstance() {
    static auto* instance = new Renderer;
    return *instance;
}

Renderer::Renderer()
    : texturedProgram(ShaderCache::getInstance().find(shader::kPositionTextureColor)),
      solidProgram(ShaderCache::getInstance().find(shader::kPositionColor)) {}

void Renderer::beginFrame(Size framePixels) {
    flush();
    drawCount = 0;
    // Assigning both stacks afresh also drops whatever the last frame left on them.
    transforms = {Affine{}};
    surfaces = {{.framebuffer = boundFramebuffer(),
                 .pixels = framePixels,
                 .points = framePixels,
                 .views = {Rect{{0, 0}, framePixels}}}};
    glDisable(GL_DITHER);
    applySurface();
    clear(Rgba::straight(kBlack, kOpaque));
}

void Renderer::endFrame() {
    flush();
}

Image Renderer::readPixels() {
    flush();
    const Surface& surface = surfaces.back();
    Image image{static_cast<int>(surface.pixels.width), static_cast<int>(surface.pixels.height)};
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL returns the bottom row first, so the rows are swapped end for end. A target is drawn
    // upside down in GL's terms, and its rows already come out from the top.
    if (!surface.topRowFirst) {
        for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
        }
    }
    return image;
}

bool Renderer::isInView(const Rect& rect) const {
    const Rect box = getTransform().apply(rect);
    const Rect& view = surfaces.back().views.back();
    // The comparisons are strict: a box that only touches the view, or has no area, is not in it.
    return std::max(box.minX(), view.minX()) < std::min(box.maxX(), view.maxX()) &&
           std::max(box.minY(), view.minY()) < std::min(box.maxY(), view.maxY());
}

void Renderer::drawQuad(const Material& material, Rect rect, Rect texCoords, Rgba color) {
    if (!isInView(rect)) {
        return;
    }
    if (ignoresTransparency(material)) {
        // Where the source factor is One, alpha 0 is not enough to skip a quad: (50, 0, 0, 0)
        // still adds its red. Weighed by SourceAlpha it adds nothing.
        if (color == Rgba{} || (color.a == 0 && material.blend.source == BlendFactor::SourceAlpha)) {
            return;
        }
        if (material.texture && !material.texture->isOpaque() && !material.texture->isRepeating()) {
            trimToPaint(rect, texCoords, material.texture->getPaintedArea());
        }
    }

    // Has to come before the first vertex is added, as it may flush the batch and start the
    // numbering at 0 again.
    const uint16_t first = makeRoom(resolve(material, color.a == kOpaque), 4);
    const Affine& transform = getTransform();
    for (const Vec2& corner :
         {anchor::kBottomLeft, anchor::kBottomRight, anchor::kTopLeft, anchor::kTopRight}) {
        const Vec2 position = transform.apply(rect.origin + rect.size.at(corner.x, corner.y));
        // Texture coordinates count down from the picture's top, so the bottom corners, where
        // corner.y is 0, take the far end.
        batch.vertices.push_back(
            {Vec3{position, 0}, color, texCoords.origin + texCoords.size.at(corner.x, 1 - corner.y)});
    }
    for (const uint16_t index : kQuadIndices) {
        // The second quad in a batch starts at 4 and gets the indices 4, 5, 6, 6, 5, 7.
        batch.indices.push_back(first + index);
    }
}

void Renderer::drawMesh(const Material& material, std::span<const Vertex> vertices,
                        std::span<const uint16_t> indices) {
    // A larger index would reach outside this mesh's own vertices. The test for empty comes first
    // because max needs at least one element.
    if (indices.empty() || vertices.size() > kMaxBatchVertices ||
        std::ranges::max(indices) >= vertices.size()) {
        return;
    }
    // Vertices may differ in colour and are not searched for transparency, so blending stays as
    // the caller set it.
    const uint16_t first = makeRoom(resolve(material, false), vertices.size());
    const Affine& transform = getTransform();
    for (Vertex vertex : vertices) {
        // The transform is flat; z is handed on and takes effect in the projection.
        vertex.position = {transform.apply(Vec2{vertex.position}), vertex.position.z};
        batch.vertices.push_back(vertex);
    }
    for (const uint16_t index : indices) {
        batch.indices.push_back(first + index);
    }
}

void Renderer::fillRect(const Rect& rect, Color color, uint8_t opacity) {
    drawQuad({}, rect, {}, Rgba::premultiplied(color, opacity));
}

// Each stretch is a thin quad, since GL need not offer lines wider than a pixel.
void Renderer::drawLineStrip(std::span<const Vec2> points, float width, Color color, uint8_t opacity) {
    ShaderProgram* program = ShaderCache::getInstance().find(shader::kPositionUniformColor);
    program->setUniform("u_color", glm::vec4{color.r, color.g, color.b, opacity} / 255.0f);
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2& from = points[i - 1];
        const Vec2& to = points[i];
        // A stretch without length has no direction, and normalizing it would give NaN.
        if (from == to) {
            continue;
        }
        // The stretch turned a quarter and cut to half the width: from (0, 0) to (10, 0) at width
        // 4 it is (0, 2).
        const Vec2 side = glm::normalize(Vec2{from.y - to.y, to.x - from.x}) * (width / 2);
        const std::array corners{Vertex{{from - side, 0}}, Vertex{{to - side, 0}}, Vertex{{from + side, 0}},
                                 Vertex{{to + side, 0}}};
        drawMesh({.program = program, .blend = blend::kStraight}, corners, kQuadIndices);
    }
}

void Renderer::pushScissor(const Rect& worldRect) {
    flush();
    auto& views = surfaces.back().views;
    // Cut to the view around it, so a nested scissor can only shrink what shows.
    views.push_back(intersection(views.back(), worldRect));
    applyScissor();
}

void Renderer::popScissor() {
    flush();
    surfaces.back().views.pop_back();
    applyScissor();
}

// Each depth of nesting has one bit of the stencil buffer, and drawing passes where all of them are set.
void Renderer::pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold) {
    flush();
    const GLint bit = 1 << surfaces.back().stencilDepth;
    glEnable(GL_STENCIL_TEST);
    // Confines the clear and the marks to this depth's bit, so the shapes further out stay as they
    // are.
    glStencilMask(bit);
    // Normally the bit starts at 0 and the shape sets it; inverted, it starts set and the shape
    // takes it away.
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Failing the test is what marks a pixel, so the shape itself stays unseen.
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);

    ShaderCache::getInstance().find(shader::kAlphaTest)->setUniform("u_threshold", alphaThreshold);
    // While this is set, resolve may choose the alpha test, and drawQuad neither skips nor trims a
    // quad, since pixels that would not be seen can still count.
    stencilThreshold = alphaThreshold;
    drawShape();
    // The shape must reach GL while its marking state holds; only then does the depth grow and the
    // test begin.
    flush();
    stencilThreshold.reset();

    ++surfaces.back().stencilDepth;
    applyStencil();
}

void Renderer::popStencil() {
    flush();
    // The bit stays in the buffer but is no longer tested, and the next push at this depth clears
    // it.
    --surfaces.back().stencilDepth;
    applyStencil();
}

void Renderer::pushTarget(RenderTarget& target) {
    flush();
    // Stores what is bound now, for popTarget to bind again.
    surfaces.back().framebuffer = boundFramebuffer();
    const Size points = target.getTexture()->getContentSize();
    surfaces.push_back({.framebuffer = target.prepare(),
                        .pixels = target.getTexture()->getPixelSize(),
                        .points = points,
                        .topRowFirst = true,
                        .views = {Rect{{0, 0}, points}}});
    // Drawing into the target starts from its own origin, whatever transform was in force outside.
    transforms.emplace_back();
    applySurface();
}

void Renderer::popTarget() {
    flush();
    surfaces.pop_back();
    transforms.pop_back();
    applySurface();
}

void Renderer::clear(Rgba color) {
    flush();
    const glm::vec4 value = glm::vec4{color.r, color.g, color.b, color.a} / 255.0f;
    glClearColor(value.r, value.g, value.b, value.a);
    // GL keeps a clear within the scissor and the colour mask, so inside pushScissor it fills only
    // that view.
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::setAlphaOnly(bool value) {
    flush();
    glColorMask(!value, !value, !value, GL_TRUE);
}

void Renderer::flush() {
    if (!batch.indices.empty()) {
        submitBatch();
    }
    discardBatch();
}

void Renderer::reloadAfterContextLoss() {
    // Comes before the batch lets go of its textures, so that none of them deletes a name in the
    // new context.
    GlObject::abandonAll();
    discardBatch();
}

void Renderer::shutdown() {
    // The batch and the caches let go while the context still exists, so that what they alone held
    // is deleted in GL.
    discardBatch();
    AnimationCache::getInstance().clear();
    SpriteFrameCache::getInstance().clear();
    TextureCache::getInstance().clear();
    ShaderCache::getInstance().clear();
    // Whatever is still held goes with the context.
    GlObject::abandonAll();
}

// Whether a transparent pixel would leave no trace, and so need not be drawn.
bool Renderer::ignoresTransparency(const Material& material) const {
    // At alpha 0 both factors leave the pixel beneath whole. Another program might make a clear
    // texel visible, so it does not qualify.
    const BlendFactor destination = material.blend.destination;
    return !stencilThreshold && (!material.program || material.program == texturedProgram) &&
           (destination == BlendFactor::One || destination == BlendFactor::OneMinusSourceAlpha);
}

// Fills in the program, and turns blending off where nothing could shine through.
Material Renderer::resolve(Material material, bool opaqueColor) const {
    if (stencilThreshold && *stencilThreshold < 1 && material.texture) {
        material.program = ShaderCache::getInstance().find(shader::kAlphaTest);
    } else if (!material.program) {
        material.program = material.texture ? texturedProgram : solidProgram;
    }
    // The two standard programs are the ones taken to keep an opaque input opaque; any other may
    // produce alpha of its own.
    const bool covers = material.texture ? material.texture->isOpaque() && material.program == texturedProgram
                                         : material.program == solidProgram;
    if (covers && opaqueColor &&
        (material.blend == blend::kPremultiplied || material.blend == blend::kStraight)) {
        // At full alpha both blends come to the new pixel times one plus the old times zero.
        material.blend = blend::kReplace;
    }
    return material;
}

// Readies the batch for more vertices, and returns the index that the first will have.
uint16_t Renderer::makeRoom(const Material& material, size_t vertexCount) {
    if (material != batch.material || batch.vertices.size() + vertexCount > kMaxBatchVertices) {
        flush();
        batch.material = material;
        // Triangles wait beyond the call that added them, so the batch holds on to what they will
        // be drawn with.
        batch.keptAlive = {material.texture, material.mask, material.program};
    }
    // Fits 16 bits: with at least one vertex to come and 65536 at most, the index is no more than
    // 65535.
    return static_cast<uint16_t>(batch.vertices.size());
}

void Renderer::submitBatch() {
    const Material& material = batch.material;
    if (!material.program->use(projection)) {
        return;
    }
    bindTexture(GL_TEXTURE1, material.mask);
    bindTexture(GL_TEXTURE0, material.texture);
    applyBlend(material.blend);

    // GL reads from the batch's own memory, which must not change until glDrawElements returns.
    const Vertex& first = batch.vertices.front();
    pointAttribute(ShaderProgram::kPosition, 3, GL_FLOAT, &first.position);
    pointAttribute(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, &first.color);
    pointAttribute(ShaderProgram::kTexCoord, 2, GL_FLOAT, &first.texCoord);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                   batch.indices.data());
    ++drawCount;
}

void Renderer::discardBatch() {
    // A resolved material has its program filled in, so it differs from this empty one and
    // makeRoom sets up the next batch in full.
    batch.material = {};
    batch.keptAlive = {};
    batch.vertices.clear();
    batch.indices.clear();
}

void Renderer::applySurface() {
    const Surface& surface = surfaces.back();
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, static_cast<GLsizei>(surface.pixels.width), static_cast<GLsizei>(surface.pixels.height));
    // A surface without area would mean dividing by zero; the projection then stays as it was.
    if (surface.points.width > 0 && surface.points.height > 0) {
        projection = makeProjection(surface.points, surface.topRowFirst);
    }
    applyScissor();
    applyStencil();
}

void Renderer::applyScissor() const {
    const Surface& surface = surfaces.back();
    // The first view is the whole surface, so alone it needs no scissor.
    if (surface.views.size() == 1) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect& view = surface.views.back();
    const float pixelsPerPoint = surface.pixels.width / surface.points.width;
    // Edges are rounded rather than widths, so neighbours meet: at a scale of 1.5, views from 0 to
    // 3 and 3 to 5 become 0 to 5 and 5 to 8.
    const auto toPixels = [=](float points) {
        return static_cast<GLint>(std::lround(points * pixelsPerPoint));
    };
    const GLint left = toPixels(view.minX());
    const GLint bottom = toPixels(view.minY());
    const GLint top = toPixels(view.maxY());
    // A target's rows count from the top: with 100 rows, a view from 10 to 30 starts at row 70.
    const GLint firstRow = surface.topRowFirst ? static_cast<GLint>(surface.pixels.height) - top : bottom;
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, firstRow, toPixels(view.maxX()) - left, top - bottom);
}

void Renderer::applyStencil() const {
    const int depth = surfaces.back().stencilDepth;
    if (depth == 0) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    // At depth 3 this is 7, so a pixel has to lie within all three shapes.
    const GLint allBits = (1 << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, allBits, allBits);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

} // namespace engine
