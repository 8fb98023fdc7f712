// Tongues of fire on the cards of the flame mesh, which are 0.4 wide and 0.62 tall.

#pragma queue 3000
#pragma blend One OneMinusSrcAlpha
#pragma depthwrite Off

#include "Common.glsl"
#include "Noise.glsl"

VARYING vec3 vFlame;  // The place in the mesh, with a height of 0..1.

#ifdef VERTEX
void main() {
    Vertex vertex = ReadVertex();
    vFlame = aPosition / vec3(0.2, 0.62, 0.2);
    vertex.position.xz += 0.035 * vFlame.y * vFlame.y * sin(Time * vec2(7.0, 5.3) + vertex.position.zx * 3.0);
    WriteVertex(vertex);
}
#else
void main() {
    vec2 rising = vec2(vFlame.x + 1.7 * vFlame.z, vFlame.y * 1.6 - Time * 1.5);
    float licks = 0.65 * ValueNoise(rising * 2.6) + 0.35 * ValueNoise(rising * 6.0 - vec2(0.0, Time * 3.0));
    float inside = 1.0 - length(vFlame.xz) / mix(1.0, 0.1, vFlame.y);
    float heat = Saturate(inside * (1.5 * licks + 0.55 - 0.9 * vFlame.y));
    vec3 color = mix(vec3(1.0, 0.13, 0.01), vec3(1.1, 0.62, 0.13), heat * heat);
    WritePixel(vec4(color, 0.55) * smoothstep(0.08, 0.4, heat) * FogVisibility(vPosition));
}
#endif
