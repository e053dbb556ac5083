#pragma once

#include "engine/render/RenderTarget.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace engine {

// One corner of a triangle. A positive z is nearer to the eye.
struct Vertex {
    Vec3 position{0, 0, 0};
    Rgba color{255, 255, 255, 255};
    Vec2 texCoord{0, 0};
};

// How triangles are filled.
struct Material {
    Texture* texture = nullptr;
    // A second texture, for a program that reads u_mask.
    Texture* mask = nullptr;
    // Null stands for the texture times the vertex colour, or the vertex colour alone without a texture.
    ShaderProgram* program = nullptr;
    BlendFunc blend;

    bool operator==(const Material&) const = default;
};

// Turns what the nodes draw into GL calls. Consecutive shapes of one material go out in one call, and what
// cannot be seen is dropped. Shapes are given in the space of the current transform.
//
// The projection has perspective, yet at z = 0 one point is exactly one pixel. There is no depth test.
class Renderer {
public:
    static Renderer& getInstance();

    // A frame starts black, in whichever framebuffer is bound.
    void beginFrame(Size framePixels);
    void endFrame();
    // The number of GL draw calls since the last frame began.
    int getDrawCount() const { return drawCount; }
    // What has been drawn into the current target, or else the frame.
    Image readPixels();

    // `local` applies inside the transforms that were pushed before.
    void pushTransform(const Affine& local) { transforms.push_back(transforms.back() * local); }
    void popTransform() { transforms.pop_back(); }
    const Affine& getTransform() const { return transforms.back(); }
    // Whether any of the rectangle lies inside the target and the scissor.
    bool isInView(const Rect& rect) const;

    // `texCoords` has its origin at the top left of what is shown; a negative side mirrors it.
    void drawQuad(const Material& material, Rect rect, Rect texCoords, Rgba color);
    void drawMesh(const Material& material, std::span<const Vertex> vertices,
                  std::span<const uint16_t> indices);
    void fillRect(const Rect& rect, Color color, uint8_t opacity = kOpaque);
    void drawLineStrip(std::span<const Vec2> points, float width, Color color, uint8_t opacity = kOpaque);

    // Confines drawing to a rectangle of the world, within the scissors pushed before.
    void pushScissor(const Rect& worldRect);
    void popScissor();

    // Confines drawing to what `drawShape` covers or, inverted, to the rest. With a threshold below 1, a
    // texture covers only where its alpha is above it. Up to eight stencils nest.
    void pushStencil(const std::function<void()>& drawShape, bool inverted, float alphaThreshold);
    void popStencil();

    // Redirects drawing, in or outside a frame, until popTarget. The world from (0, 0) to the texture's
    // content size fills the target; the transforms, scissors and stencils pushed before do not apply.
    void pushTarget(RenderTarget& target);
    void popTarget();
    void clear(Rgba color);
    // While set, drawing changes only the alpha channel.
    void setAlphaOnly(bool value);

    // Sends what is waiting to GL. Needed only before calling GL directly.
    void flush();

    // For a new GL context: every texture and program is made again when it is next drawn.
    void reloadAfterContextLoss();
    // Drops every cache and GL object; call it while the context is still there.
    void shutdown();

private:
    // The frame, or a target.
    struct Surface {
        unsigned framebuffer = 0;
        Size pixels;
        Size points;
        bool topRowFirst = false;
        // The whole surface, then each scissor.
        std::vector<Rect> views{Rect{}};
        int stencilDepth = 0;
    };

    // The triangles that wait for one draw call.
    struct Batch {
        Material material;
        std::array<Ref<Object>, 3> keptAlive; // What the material points to.
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };

    Renderer();

    bool ignoresTransparency(const Material& material) const;
    Material resolve(Material material, bool opaqueColor) const;
    uint16_t makeRoom(const Material& material, size_t vertexCount);
    void submitBatch();
    void discardBatch();
    void applySurface();
    void applyScissor() const;
    void applyStencil() const;

    std::vector<Affine> transforms{Affine{}};
    std::vector<Surface> surfaces{Surface{}};
    glm::mat4 projection{1};
    Batch batch;
    Ref<ShaderProgram> texturedProgram;
    Ref<ShaderProgram> solidProgram;
    // Set while a stencil's shape is being drawn.
    std::optional<float> stencilThreshold;
    int drawCount = 0;
};

} // namespace engine
