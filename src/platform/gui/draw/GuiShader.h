// The shaders of the interface. They work in display space, where the alphas of a palette look as they read.
#pragma once

namespace OstrelKethra::Platform {

constexpr const char* GuiVertexShader = R"(#version 300 es
uniform vec2 screenSize;

layout(location = 0) in vec4 inPositionUv;
layout(location = 1) in vec4 inTint;
layout(location = 2) in vec2 inPaintBorder;
layout(location = 3) in vec4 inShape;
layout(location = 4) in vec4 inRadii;

out vec4 uvAndFromCentre;
out vec4 tint;
flat out vec4 radii;
flat out vec3 halfSizeAndBorder;
flat out int paint;

const float LengthSteps = 16.0;

void main() {
    gl_Position = vec4(inPositionUv.xy / screenSize * vec2(2.0, -2.0) + vec2(-1.0, 1.0), 0.0, 1.0);
    uvAndFromCentre = vec4(inPositionUv.zw, inShape.xy);
    tint = inTint;
    radii = inRadii / LengthSteps;
    halfSizeAndBorder = vec3(inShape.zw, inPaintBorder.y / LengthSteps);
    paint = int(inPaintBorder.x);
}
)";

// What every fragment stage of the interface begins with: its inputs, and the coverage of a rounded box.
constexpr const char* GuiFragmentCommon = R"(#version 300 es
precision highp float;

in vec4 uvAndFromCentre;
in vec4 tint;
flat in vec4 radii;
flat in vec3 halfSizeAndBorder;

out vec4 colour;

float ShapeCoverage(vec2 point) {
    vec2 sideRadii = point.y < 0.0 ? radii.xy : radii.wz;
    float radius = point.x < 0.0 ? sideRadii.x : sideRadii.y;
    vec2 fromCorner = abs(point) - halfSizeAndBorder.xy + radius;
    float outside = length(max(fromCorner, 0.0)) + min(max(fromCorner.x, fromCorner.y), 0.0) - radius;
    float border = halfSizeAndBorder.z;
    float hole = border > 0.0 ? clamp(0.5 - outside - border, 0.0, 1.0) : 0.0;
    return clamp(0.5 - outside, 0.0, 1.0) - hole;
}
)";

// Glyphs, pictures and shapes, each where the quad asks for it. A software renderer runs every branch of it for
// every pixel, whichever the quad takes.
constexpr const char* GuiFragmentShader = R"(
uniform sampler2D image;
uniform sampler2D glyphs;
uniform float glyphRowsScale;  // The atlas's side over the rows that its picture holds.
uniform bool imageIsSrgb;

flat in int paint;

const int PaintGlyph = 1, PaintImage = 2, PaintOpaque = 4, PaintShape = 8;
const float SharpenBias = -0.4;  // Icons are drawn small; the nearer mip keeps their strokes crisp.

vec3 ToDisplay(vec3 light) {
    return mix(light * 12.92, 1.055 * pow(light, vec3(1.0 / 2.4)) - 0.055, step(0.0031308, light));
}

void main() {
    colour = tint;
    if ((paint & PaintGlyph) != 0) {
        colour.a *= textureLod(glyphs, uvAndFromCentre.xy * vec2(1.0, glyphRowsScale), 0.0).r;
    }
    if ((paint & PaintImage) != 0) {
        vec4 texel = texture(image, uvAndFromCentre.xy, SharpenBias);
        colour *= vec4(imageIsSrgb ? ToDisplay(texel.rgb) : texel.rgb, (paint & PaintOpaque) != 0 ? 1.0 : texel.a);
    }
    if ((paint & PaintShape) != 0) colour.a *= ShapeCoverage(uvAndFromCentre.zw);
}
)";

// For runs of rounded boxes that take nothing else: the same colour as above, without its reads and branches.
constexpr const char* GuiShapeFragmentShader = R"(
void main() {
    colour = tint;
    colour.a *= ShapeCoverage(uvAndFromCentre.zw);
}
)";

// For runs of quads that only tint: what the whole shader gives them, without its reads and branches.
constexpr const char* GuiPlainFragmentShader = R"(#version 300 es
precision highp float;

in vec4 tint;

out vec4 colour;

void main() {
    colour = tint;
}
)";

}  // namespace OstrelKethra::Platform
