// The start of a skybox's shader. The renderer draws it over whatever the opaque geometry has left empty; the file
// that includes this supplies the fragment stage's main, which reads SkyDirection().

#pragma cull Off
#pragma depthwrite Off
#include "Common.glsl"

#ifdef VERTEX
void main() {
    vPosition = CameraForward + CameraRight * (aPosition.x * TanHalfFovX) + CameraUp * (aPosition.y * TanHalfFovY);
    vInstance = vec2(0.0);
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
#else
vec3 SkyDirection() { return normalize(vPosition); }
#endif
