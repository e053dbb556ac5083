#pragma once

#include "engine/render/Renderer.h"

#include <vector>

// The mesh over a whole texture through which a KXSprite is drawn while an effect bends it.
class KXGrid3D : public engine::Object {
public:
    // A column and a row of vertices, from the bottom left.
    using Position = glm::ivec2;

    // Whether it has at least one cell, and no more vertices than one mesh can index.
    static bool isValidSize(engine::Size gridSize);
    // The size counts columns and rows of cells. Null for one that is not valid, or without a texture.
    static KXGrid3D* create(engine::Size gridSize, engine::Texture* texture, bool flipped);

    bool initWithSize(engine::Size gridSize, engine::Texture* picture, bool flipped);

    engine::Size getGridSize() const { return {cells.x, cells.y}; }
    // A change flattens the mesh.
    void setTextureFlipped(bool flipped);
    void calculateVertexPoints();

    // In points, as it is drawn.
    engine::Vec3 vertex(Position position) const { return vertices[indexOf(position)].position; }
    // Effects work in pixels: these two convert.
    engine::Vec3 originalVertex(Position position) const;
    void setVertex(Position position, engine::Vec3 pixels);
    // Flattens the mesh, if reuseCount allows it once more.
    void reuse();

    void blit(engine::BlendFunc blend) const;

    bool active = false;
    int reuseCount = 0;

private:
    std::size_t indexOf(Position position) const { return position.x * (cells.y + 1) + position.y; }

    engine::Ref<engine::Texture> texture;
    Position cells{0, 0};
    bool textureFlipped = false;
    std::vector<engine::Vertex> vertices;
    std::vector<engine::Vertex> originalVertices;
    std::vector<uint16_t> indices;
};
