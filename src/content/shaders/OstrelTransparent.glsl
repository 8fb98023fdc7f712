// One translucent colour: glass, the placement ghost, puffs and skid marks.

#pragma color _Color 1 1 1 0.5
#pragma float _Emissive 0
#pragma float _Soft 0
#pragma float _Cull 2
#pragma float _ZWrite 0
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull _Cull
#pragma depthwrite _ZWrite

#include "Lighting.glsl"

#ifdef VERTEX
void main() {
    Vertex vertex = ReadVertex();
    // A soft thing is shaded as a ball about its origin, however few facets its mesh has.
    vertex.normal = mix(vertex.normal, vertex.position - ObjectOrigin(), _Soft);
    WriteVertex(vertex);
}
#else
const float GlassSmoothness = 0.8;

void main() {
    Surface surface = PlainSurface(_Color.rgb, FacingNormal());
    // Soft things are smoke and dust: matte, lit through, and gone at the rim.
    surface.smoothness = GlassSmoothness * (1.0 - _Soft);
    surface.translucency = _Soft;
    float facing = Saturate(dot(surface.normal, ViewDirection(vPosition)));
    float alpha = _Color.a * vColor.a * mix(1.0, facing * facing, _Soft);
    WritePixel(vec4(FinishColor(mix(Shade(surface), _Color.rgb * max(_Emissive, 1.0), Saturate(_Emissive))), alpha));
}
#endif
