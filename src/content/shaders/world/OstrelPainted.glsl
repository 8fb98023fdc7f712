// Painted metal. Unlike a tint, the paint colours only the grey of the texture, and leaves its rust as it is.

#pragma color _PaintColor 1 1 1 1
#pragma plainshadow
#include "LitSurface.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadLitVertex()); }
#else
void main() {
    Surface surface = ReadLitSurface();
    float rust = smoothstep(0.15, 0.85, 1.0 - surface.albedo.b / max(surface.albedo.r, 1e-4));
    // The sun has bleached what faces up.
    vec3 paint = mix(_PaintColor.rgb, vec3(Luminance(_PaintColor.rgb)), 0.12 + 0.2 * Saturate(surface.normal.y));
    surface.albedo *= mix(paint, vec3(0.42), rust);
    surface.smoothness *= 1.0 - rust;
    WritePixel(vec4(FinishColor(Shade(surface)), 1.0));
}
#endif
