/*
 * Builds a flat mesh of grid vertices over a texture, lets effects move the vertices, and draws
 * the result. Two copies are kept: `vertices` is what blit draws, while `originalVertices` holds
 * the flat places that effects start from and that reuse restores. Storage is in points, and
 * effects read and write pixels.
 */
#include "ui/KXGrid3D.h"

#include "engine/render/ShaderCache.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <limits>

using namespace engine;

bool KXGrid3D::isValidSize(Size gridSize) {
    const float columns = std::trunc(gridSize.width);
    const float rows = std::trunc(gridSize.height);
    // Indices are 16 bits wide, and n cells need n + 1 vertices along a side. So 254 by 255 cells
    // pass with 255 * 256 = 65280 vertices, while 255 by 255 would need 65536 and are refused.
    return columns >= 1 && rows >= 1 && (columns + 1) * (rows + 1) <= std::numeric_limits<uint16_t>::max();
}

KXGrid3D* KXGrid3D::create(Size gridSize, Texture* texture, bool flipped) {
    auto* grid = make<KXGrid3D>();
    return grid->initWithSize(gridSize, texture, flipped) ? grid : nullptr;
}

bool KXGrid3D::initWithSize(Size gridSize, Texture* picture, bool flipped) {
    if (!picture || !isValidSize(gridSize)) {
        return false;
    }
    cells = Position{gridSize.width, gridSize.height};
    texture = picture;
    textureFlipped = flipped;
    calculateVertexPoints();
    return true;
}

void KXGrid3D::setTextureFlipped(bool flipped) {
    if (std::exchange(textureFlipped, flipped) != flipped) {
        calculateVertexPoints();
    }
}

void KXGrid3D::calculateVertexPoints() {
    vertices.clear();
    indices.clear();
    if (!texture) {
        return;
    }
    const Size size = texture->getContentSize();
    for (int column = 0; column <= cells.x; ++column) {
        for (int row = 0; row <= cells.y; ++row) {
            // On a 4 by 2 grid over a 200 by 100 texture, column 1, row 0 lies at (50, 0) with
            // texture coordinates (0.25, 0), or (0.25, 1) when flipped. Vertices are appended
            // column by column because indexOf counts them that way.
            const Vec2 share = Vec2{column, row} / Vec2{cells};
            vertices.push_back({.position = {size.at(share.x, share.y), 0},
                                .texCoord = {share.x, textureFlipped ? 1 - share.y : share.y}});
        }
    }
    originalVertices = vertices;

    // Two triangles that share a diagonal. With 2 rows a column holds 3 vertices, so the first
    // cell gives the indices 0, 3, 1 and 3, 4, 1.
    constexpr Position kTriangleCorners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            for (const Position& corner : kTriangleCorners) {
                indices.push_back(static_cast<uint16_t>(indexOf(Position{column, row} + corner)));
            }
        }
    }
}

Vec3 KXGrid3D::originalVertex(Position position) const {
    const Vec3 flat = originalVertices[indexOf(position)].position;
    return {Vec2{flat} * contentScale(), flat.z};
}

void KXGrid3D::setVertex(Position position, Vec3 pixels) {
    // Depth is not scaled along with the sprite, so on a denser screen it has to grow instead.
    vertices[indexOf(position)].position = {Vec2{pixels} / contentScale(), pixels.z * contentScale()};
}

void KXGrid3D::reuse() {
    // With no count left, the mesh keeps its present bent shape.
    if (reuseCount > 0) {
        vertices = originalVertices;
        --reuseCount;
    }
}

void KXGrid3D::blit(BlendFunc blend) const {
    ShaderProgram* program = ShaderCache::getInstance().find(shader::kPositionTexture);
    Renderer::getInstance().drawMesh({.texture = texture, .program = program, .blend = blend}, vertices,
                                     indices);
}
