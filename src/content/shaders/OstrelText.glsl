// Text in the world: vertex colours, cut out by the alpha of the glyph atlas.

#pragma texture _MainTex white
#pragma queue 3000
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma depthwrite Off

#include "Common.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadVertex()); }
#else
void main() {
    vec3 color = mix(FogColor, vColor.rgb, FogVisibility(vPosition));
    WritePixel(vec4(color, vColor.a * texture(_MainTex, vUv).a));
}
#endif
