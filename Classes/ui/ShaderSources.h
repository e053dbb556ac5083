/*
 * Holds GLSL ES sources as strings: pictures that take their alpha from a mask, text with a
 * contour, a highlight and a blur. A varying that a fragment source reads has to be written by the
 * vertex source it is linked with. Sources that read v_texCoord0 and v_texCoord1 therefore fit
 * cAlphaFromGrayscaleTexCoord0_vert, and cContour_frag needs the nine coordinates of
 * cContour_vert.
 */
#pragma once

#include <string>

// The GLSL of the toolkit's programs. KXShaderCache says what each is for.
namespace glsl {

// The mask's red channel becomes the alpha, and the picture's own alpha is ignored. The vertex
// colour then scales all four channels, so a mask of 0.5 under a colour alpha of 0.5 gives 0.25.
// The rgb is not multiplied by the mask, so the blend has to weight it by the source alpha.
inline constexpr char cAlphaFromGrayscaleColor_frag[] = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_mask, v_texCoord).r) * v_color;
})";

// Reads no vertex colour, so a tint or opacity set there has no effect.
inline constexpr char cAlphaFromGrayscale_frag[] = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_mask, v_texCoord).r);
})";

// Coordinate 0 is the picture's, which slides; coordinate 1 is the mask's, which stays.
inline constexpr char cAlphaFromGrayscaleTexCoord0_vert[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 u_offset;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord0;
varying mediump vec2 v_texCoord1;

void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord0 = a_texCoord + u_offset;
    v_texCoord1 = a_texCoord;
})";

// With u_offset at (0.25, 0), a fragment at 0.5 takes its colour from 0.75 and its alpha from 0.5.
// Past 1, the texture's wrap mode decides what is sampled.
inline constexpr char cAlphaFromGrayscaleColorTexCoord0_frag[] = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord0;
varying mediump vec2 v_texCoord1;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord0).rgb, texture2D(u_mask, v_texCoord1).r) * v_color;
})";

// The vertex source still writes v_color; leaving it unread here does not stop the two from
// linking.
inline constexpr char cAlphaFromGrayscaleTexCoord0_frag[] = R"(
precision mediump float;
varying mediump vec2 v_texCoord0;
varying mediump vec2 v_texCoord1;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord0).rgb, texture2D(u_mask, v_texCoord1).r);
})";

// A blend that adds the source at full weight ignores its alpha, so the mask is multiplied into
// the rgb here: 0 adds nothing and 0.5 adds half the colour.
inline constexpr char cAlphaFromGrayscaleTexCoord0BlendGlOneGlOne_frag[] = R"(
precision mediump float;
varying mediump vec2 v_texCoord0;
varying mediump vec2 v_texCoord1;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main() {
    float alpha = texture2D(u_mask, v_texCoord1).r;
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord0).rgb * alpha, alpha);
})";

// The digits of a coordinate are its row and column in the three by three neighbourhood. Worked out here, the
// nine samples can be fetched before the fragment shader runs.
inline constexpr char cContour_vert[] = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
uniform vec2 v_stepSize;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord00, v_texCoord01, v_texCoord02;
varying mediump vec2 v_texCoord10, v_texCoord11, v_texCoord12;
varying mediump vec2 v_texCoord20, v_texCoord21, v_texCoord22;

void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord00 = a_texCoord + v_stepSize * vec2(-1.0, -1.0);
    v_texCoord01 = a_texCoord + v_stepSize * vec2(0.0, -1.0);
    v_texCoord02 = a_texCoord + v_stepSize * vec2(1.0, -1.0);
    v_texCoord10 = a_texCoord + v_stepSize * vec2(-1.0, 0.0);
    v_texCoord11 = a_texCoord;
    v_texCoord12 = a_texCoord + v_stepSize * vec2(1.0, 0.0);
    v_texCoord20 = a_texCoord + v_stepSize * vec2(-1.0, 1.0);
    v_texCoord21 = a_texCoord + v_stepSize * vec2(0.0, 1.0);
    v_texCoord22 = a_texCoord + v_stepSize * vec2(1.0, 1.0);
})";

// The two contours are this one source, after their weights for the corners, the edges and the centre.
inline constexpr char cContour_frag[] = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord00, v_texCoord01, v_texCoord02;
varying mediump vec2 v_texCoord10, v_texCoord11, v_texCoord12;
varying mediump vec2 v_texCoord20, v_texCoord21, v_texCoord22;
uniform sampler2D u_texture;
uniform vec4 u_contourColor;

float alphaAt(vec2 place) {
    return texture2D(u_texture, place).a;
}

void main() {
    float corners = alphaAt(v_texCoord00) + alphaAt(v_texCoord02) + alphaAt(v_texCoord20) + alphaAt(v_texCoord22);
    float edges = alphaAt(v_texCoord01) + alphaAt(v_texCoord10) + alphaAt(v_texCoord12) + alphaAt(v_texCoord21);
    vec4 text = vec4(v_color.rgb, alphaAt(v_texCoord11));
    vec4 contour = vec4(u_contourColor.rgb, u_contourColor.a * dot(WEIGHTS, vec3(corners, edges, text.a)));
    gl_FragColor = mix(contour, text, text.a);
})";
// Beside a straight edge, two corners and one edge neighbour are opaque: 2 * 0.2 + 0.4 = 0.8 of
// the contour's alpha. cContour_frag starts with a line break, which ends the #define.
inline const std::string cContourGaussianAlpha_frag =
    std::string{"#define WEIGHTS vec3(0.2, 0.4, 0.2)"} + cContour_frag;
// One opaque neighbour is already enough for the contour's full alpha, which makes a harder rim.
inline const std::string cContourAddAlpha_frag = std::string{"#define WEIGHTS vec3(1.0)"} + cContour_frag;

// gl_FragCoord counts in framebuffer pixels, so both uniforms do as well. The white fades
// linearly: with u_BlikSize at 40, a pixel 10 away is mixed 0.75 towards white. At a size of 0 the
// test fails, so nothing is divided by it.
inline constexpr char kxBlick_frag[] = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_xPosition;
uniform float u_BlikSize;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord);
    float away = abs(gl_FragCoord.x - u_xPosition);
    if (color.a > 0.9 && away < u_BlikSize) {
        color.rgb = mix(color.rgb, vec3(1.0), 1.0 - away / u_BlikSize);
    }
    gl_FragColor = color;
})";

// A blur whose weights add up to 16 / 5, so that it spreads without growing faint.
inline constexpr char kxStroke_frag[] = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 blurSize;
uniform float shadowOpacity;

void main() {
    vec4 sum = vec4(0.0);
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            vec2 away = vec2(column, row);
            vec2 weight = 2.0 - abs(away);
            sum += texture2D(u_texture, v_texCoord + away * blurSize) * weight.x * weight.y / 5.0;
        }
    }
    gl_FragColor = sum * vec4(v_color.rgb, v_color.a * shadowOpacity);
})";

} // namespace glsl
