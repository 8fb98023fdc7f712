// People and what they wear: the lit surface with hideable body regions, the first-person projection, a fine grain,
// and light that bleeds through skin.

#pragma alias OstrelKethra/Character
// Of what casts, only the hidden regions are the material's: the view model's projection is left out of shadows.
#pragma plainshadow _HideMask _ViewModel
#pragma float _HideMask 0
#pragma float _ViewModel 0
#pragma float _Skin 0
#pragma float _DarkMask 0
#pragma color _DarkColor 0.05 0.05 0.055 1
#pragma float _AlphaToMask 0
#pragma float _Grain 0 HAS_GRAIN
#pragma shadingonly HAS_GRAIN
#pragma vector _GrainScale 300 300 300 0
#include "LitSurface.glsl"

#ifdef HAS_GRAIN
VARYING vec3 vGrainPoint;
#endif

#ifdef VERTEX

const int ShellRegion = 15;

bool InMask(float mask) {
    int region = int(aUv3.x + 0.5);
    return region != ShellRegion && ((int(mask + 0.5) >> region) & 1) != 0;
}

void main() {
    Vertex vertex = ReadLitVertex();
    if (InMask(_DarkMask)) vertex.color = _DarkColor;
#ifdef HAS_GRAIN
    vGrainPoint = aPosition * _GrainScale.xyz;
#endif
    WriteVertex(vertex);
    if (_ViewModel > 0.5) UseViewModelProjection();
    // The corners of a triangle share one region, so the whole of it leaves the view.
    if (InMask(_HideMask)) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
}

#else

const vec3 BloodTint = vec3(1.0, 0.38, 0.26);

// Blotches with pores or threads on them; those fade out before they would shimmer.
float Grain() {
#if defined(HAS_GRAIN) && !defined(OSTREL_LOW)
    float sharpness = Saturate(1.5 - length(fwidth(vGrainPoint)));
    return (ValueNoise(vGrainPoint) - 0.5) * sharpness + 0.8 * (ValueNoise(vGrainPoint * 0.11) - 0.5);
#else
    return 0.0;
#endif
}

// Sunlight scatters under the skin and comes out red beyond the edge of the shade.
vec3 ScatteredLight(Surface surface) {
    float facing = dot(surface.normal, SunDirection);
    float beyondEdge = Saturate(facing * 0.6 + 0.4) - Saturate(facing);
    return surface.albedo * BloodTint * (SunColor * beyondEdge * 0.22 + AmbientTerms[0].rgb * 0.16);
}

void main() {
    Surface surface = ReadLitSurface();
    float grain = Grain() * _Grain;
    surface.albedo *= 1.0 + grain * mix(vec3(1.0), vec3(0.7, 1.1, 1.1), _Skin);
    surface.smoothness *= 1.0 + grain;
    surface.emission += ScatteredLight(surface) * _Skin;
    WritePixel(vec4(FinishColor(Shade(surface)), 1.0));
}

#endif
