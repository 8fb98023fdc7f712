// What the renderer tells every shader about the camera, the lights and the air. FrameUniforms.h holds its twin.

const int MaxExtraLights = 20;
const float Pi = 3.14159265;

layout(std140) uniform FrameBlock {
    mat4 ViewProjection;  // From world space less the camera's position to clip space.
    vec3 CameraPosition;
    float Time;  // Seconds.
    vec3 CameraRight;
    float TanHalfFovX;
    vec3 CameraUp;
    float TanHalfFovY;
    vec3 CameraForward;
    float Orthographic;  // 0 or 1.
    vec2 TargetSize;     // Pixels.
    float NearPlane;
    float FarPlane;
    vec3 FogColor;  // As it appears on screen, in linear light.
    float FogDensity;
    vec3 SunDirection;  // Towards the main light.
    float ToneMapping;  // 0 or 1.
    vec3 SunColor;      // Linear, times the intensity.
    float ShadowStrength;
    float ReflectionIntensity;
    float ReflectionLastMip;
    float AmbientReflection;  // How much of the ambient light stands in for a missing reflection cubemap.
    float ShadowDistance;
    vec4 AmbientTerms[9];
    mat4 ToShadowSpace;  // From world space less the camera's position: metres across the light, and depth 0..1.
    vec4 CascadeX;
    vec4 CascadeY;
    vec4 CascadeHalfSize;  // 0 for cascades not in use.
    float ShadowTileTexels;
    float ShadowFilterWidth;  // 0 for hard shadows, 1 for soft.
    float ShadowNormalBias;   // Texels.
    float ShadowDepthBias;    // Depth units per metre of texel.
    vec4 LightPositions[MaxExtraLights];  // w: 1 / range squared. For a directional light, the way to it and 0.
    vec4 LightColors[MaxExtraLights];     // w: scale of the cone's falloff.
    vec4 LightAxes[MaxExtraLights];       // w: offset of the cone's falloff.
};

float Saturate(float value) { return clamp(value, 0.0, 1.0); }
vec3 Saturate(vec3 value) { return clamp(value, 0.0, 1.0); }
float Luminance(vec3 color) { return dot(color, vec3(0.2126, 0.7152, 0.0722)); }
vec3 SafeNormalize(vec3 v) { return v * inversesqrt(max(dot(v, v), 1e-20)); }
vec2 Tile(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }

// The unit vector from a point to the eye.
vec3 ViewDirection(vec3 position) {
    return SafeNormalize(mix(CameraPosition - position, -CameraForward, Orthographic));
}

vec4 WorldToClip(vec3 position) { return ViewProjection * vec4(position - CameraPosition, 1.0); }
