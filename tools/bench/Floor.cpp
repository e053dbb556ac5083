/*
 * Times bare GL as it draws one opaque full-screen picture and a grid of blended sprites, as a
 * yardstick for the game's own frames. measureFloor lays every quad into one vector, then sets up
 * the program, the textures and the vertex pointer once, so that the timed frames hold little but
 * a clear, state switches and two draws. A GL context must be current, and the state set here
 * stays behind.
 */
#include "tools/bench/Floor.h"

#include "tools/bench/Samples.h"

#include <GLES2/gl2.h>
#include <glm/glm.hpp>

#include <cstdint>

namespace bench {
namespace {

constexpr int kSpritesPerSide = 16;
constexpr float kSpriteSize = 45;
constexpr int kCornersPerQuad = 6;
constexpr int kFrames = 300;

constexpr char kVertexShader[] = R"(
    attribute vec4 corner;
    varying vec2 uv;
    void main() { gl_Position = vec4(corner.xy * 2.0 - 1.0, 0.0, 1.0); uv = corner.zw; })";
constexpr char kFragmentShader[] = R"(
    precision mediump float;
    uniform sampler2D picture;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(picture, uv); })";

void useProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, kVertexShader},
                                       {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // A bound location takes effect at the next link, so this has to precede glLinkProgram;
    // measureFloor feeds the corners to attribute 0.
    glBindAttribLocation(program, 0, "corner");
    glLinkProgram(program);
    glUseProgram(program);
}

GLuint makeTexture(int width, int height) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0x80406080);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, which are not made here; without this line the texture
    // would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

// Positions and sizes are fractions of the screen.
void addQuad(std::vector<glm::vec4>& corners, glm::vec2 origin, glm::vec2 size) {
    for (const glm::vec2& uv : {glm::vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        corners.emplace_back(origin + size * uv, uv);
    }
}

} // namespace

double measureFloor(int width, int height) {
    std::vector<glm::vec4> corners;
    addQuad(corners, {0, 0}, {1, 1});
    const glm::vec2 spriteSize = kSpriteSize / glm::vec2{width, height};
    for (int i = 0; i < kSpritesPerSide * kSpritesPerSide; ++i) {
        // With i = 17 the sprite lands in column 1 of row 1.
        addQuad(corners, spriteSize * glm::vec2{i % kSpritesPerSide, i / kSpritesPerSide}, spriteSize);
    }

    useProgram();
    const GLuint picture = makeTexture(width, height);
    const GLuint sprite = makeTexture(80, 80);
    glViewport(0, 0, width, height);
    glEnableVertexAttribArray(0);
    // GL gets the address of the vector's own memory and reads it at each draw, so the vector must
    // not grow from here on.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Samples frames;
    for (int i = 0; i < kFrames; ++i) {
        frames.time([&] {
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, picture);
            glDrawArrays(GL_TRIANGLES, 0, kCornersPerQuad);
            glEnable(GL_BLEND);
            glBindTexture(GL_TEXTURE_2D, sprite);
            glDrawArrays(GL_TRIANGLES, kCornersPerQuad,
                         static_cast<GLsizei>(corners.size()) - kCornersPerQuad);
            // Waits for the drawing itself; otherwise a sample could end once the commands are
            // merely queued.
            glFinish();
        });
    }
    return frames.median();
}

} // namespace bench
