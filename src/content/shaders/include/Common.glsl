// The start of every shader that draws meshes: reading and placing a vertex, and finishing a pixel.

#include "Frame.glsl"

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

VARYING vec3 vPosition;  // World space, as are the normal and the tangent.
VARYING vec3 vNormal;
VARYING vec4 vTangent;
VARYING vec4 vColor;
VARYING vec2 vUv;
flat VARYING vec2 vInstance;  // x: bits of the lights that reach it; y: level-of-detail fade.

#ifdef VERTEX
#include "Vertex.glsl"
#else
#include "Pixel.glsl"
#endif
