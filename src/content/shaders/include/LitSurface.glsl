// The general lit surface: its properties, its vertex and its Surface. "OstrelLit" draws it as it is; shaders that
// differ a little (first-person projection, a hidden region, an extra layer) start from the same two functions.

#pragma color _BaseColor 1 1 1 1
#pragma texture _BaseMap white HAS_BASE_MAP
#pragma float _VertexColor 0
#pragma texture _MaskMap white HAS_MASK_MAP
#pragma texture _BumpMap normal HAS_BUMP_MAP
#pragma float _BumpScale 1
#pragma float _Metallic 0
#pragma float _Smoothness 0.3
#pragma float _OcclusionStrength 1
#pragma hdrcolor _EmissionColor 0 0 0 1
#pragma float _Veins 0
#pragma color _VeinColor 0.8 0.62 0.42 1
#pragma float _WindStrength 0
#pragma float _Translucency 0
#pragma float _AlphaClip 0 _ALPHATEST_ON
#pragma float _Cutoff 0.5
#pragma float _Merged 0
#pragma float _Cull 2
#pragma cull _Cull
#pragma keywords _VEINS _WIND OSTREL_HQ
#pragma shadingonly HAS_MASK_MAP HAS_BUMP_MAP _VEINS
#pragma shadingonly HAS_BASE_MAP unless _ALPHATEST_ON

#include "Lighting.glsl"

#ifdef _VEINS
VARYING vec3 vVeinPoint;
#endif

#ifdef VERTEX

// Where the thing stands. A mesh merged from many carries each one's origin in its fourth coordinates.
vec3 PieceOrigin() { return _Merged > 0.5 ? aUv3.xyz : ObjectOrigin(); }

// A slow sway that grows with height, and a flutter on top. At strength 1 the top of a tall tree moves about 0.3 m.
vec3 WindOffset(vec3 position, vec3 origin) {
    const vec3 Downwind = vec3(0.8, 0.0, 0.6);
    float height = max(position.y - origin.y, 0.0);
    float phase = dot(origin.xz, vec2(0.071, 0.053));
    float gust = sin(Time * 0.9 + phase) * 0.7 + sin(Time * 2.1 + phase * 2.3) * 0.3;
    vec3 flutter = sin(Time * vec3(3.1, 3.7, 2.9) + position.yzx * 1.9);
    return (Downwind * gust * height * (0.012 + 0.0016 * height) + flutter * 0.014 * min(height, 1.5)) * _WindStrength;
}

Vertex ReadLitVertex() {
    Vertex vertex = ReadVertex();
    vertex.uv = Tile(vertex.uv, _BaseMap_ST);
    vertex.color = _BaseColor * mix(vec4(1.0), vec4(vertex.color.rgb, 1.0), _VertexColor);
#ifdef _WIND
    vertex.position += WindOffset(vertex.position, PieceOrigin());
#endif
#ifdef _VEINS
    vVeinPoint = aPosition;
#endif
    return vertex;
}

#else

#include "Noise.glsl"

// Mips average a cut-out's alpha away; this gives it back, so that far foliage stays as dense as near.
void CutOut(float alpha) {
    vec2 texels = fwidth(vUv) * vec2(textureSize(_BaseMap, 0));
    if (alpha * (1.0 + 0.22 * log2(max(max(texels.x, texels.y), 1.0))) < _Cutoff) discard;
}

#ifdef _VEINS
// Seams of ore that wind through the stone: thin lines along one level of a noise field. Their width is measured in the
// field's cells, from how far the pixel is from that level, so that where the field runs flat they stay lines rather
// than spreading into patches.
const float VeinScale = 3.4;    // Cells per unit of the mesh.
const float VeinWidest = 0.06;  // Half a seam's width where it swells, in cells.

void AddVeins(inout Surface surface) {
    vec3 cell = vVeinPoint * VeinScale;
    float field = ValueNoise(cell);
#ifdef OSTREL_HQ
    field += 0.08 * (ValueNoise(vVeinPoint * 14.0) - 0.5);
#endif
    float slope = max(length(vec2(dFdx(field), dFdy(field))), 1e-5);
    float pixel = max(0.7071 * length(vec2(length(dFdx(cell)), length(dFdy(cell)))), 1e-5);
    float distance = abs(field - 0.5) * pixel / slope;
    // Seams swell into nests and pinch out, and the stone's own grain shows through them.
    float width = VeinWidest * smoothstep(0.15, 0.75, ValueNoise(vVeinPoint.zx * 6.0 + vVeinPoint.y * 5.2));
    float vein = Saturate((width - distance) / pixel + 0.5) * Saturate(width / pixel) * Saturate(_Veins);
    surface.albedo = mix(surface.albedo, _VeinColor.rgb * min(5.0 * Luminance(surface.albedo), 1.0), vein);
    surface.metallic = mix(surface.metallic, 0.7 * _VeinColor.a, vein);
    surface.smoothness = mix(surface.smoothness, 0.6, vein);
}
#endif

Surface ReadLitSurface() {
    vec4 base = vColor;
#ifdef HAS_BASE_MAP
    base *= texture(_BaseMap, vUv);
#endif
#ifdef _ALPHATEST_ON
    CutOut(base.a);
#endif
    vec4 mask = vec4(1.0);
#ifdef HAS_MASK_MAP
    mask = texture(_MaskMap, vUv);
#endif
    // Foliage is shaded by the normals of its crown, whichever side of a leaf is seen.
    vec3 normal = _Translucency > 0.0 ? SafeNormalize(vNormal) : FacingNormal();
#if defined(HAS_BUMP_MAP) && !defined(OSTREL_LOW)
    // A normal map keeps x in red or in alpha, and the other of the two is full.
    vec4 bump = texture(_BumpMap, vUv);
    normal = BumpNormal(normal, vec4(bump.r * bump.a, bump.gba), _BumpScale);
#endif
    Surface surface = Surface(base.rgb, normal, _Metallic * mask.r, _Smoothness * mask.a,
                              mix(1.0, mask.g, _OcclusionStrength), _Translucency, _EmissionColor.rgb);
#ifdef _VEINS
    AddVeins(surface);
#endif
    return surface;
}

#endif
