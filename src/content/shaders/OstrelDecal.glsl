// Marks that lie on a surface and are lit as it is. The vertex colour tints them, and its alpha fades them.
#pragma texture _MainTex white
#pragma queue 2950
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma depthwrite Off
#include "Lighting.glsl"

#ifdef VERTEX
// Collision shapes lie a little inside the planks and bark that are drawn over them.
const float DepthBias = 0.05;

void main() {
    Vertex vertex = ReadVertex();
    vertex.color.rgb = pow(vertex.color.rgb, vec3(2.2));  // The tints are sRGB.
    WriteVertex(vertex);
    PullTowardsCamera(DepthBias);
}
#else
void main() {
    vec4 color = vColor * texture(_MainTex, vUv);
    WritePixel(vec4(FinishColor(Shade(PlainSurface(color.rgb, SafeNormalize(vNormal)))), color.a));
}
#endif
