// The uniform block that Frame.glsl declares, member for member; that file says what each means.
#pragma once

#include "platform/math/Matrix4.h"

namespace OstrelKethra::Platform {

// Sizes three arrays inside the block, so a change here moves the members behind the first of them
// and has to be made in the shader's block too.
inline constexpr int MaxExtraLights = 20;

// Members are grouped into rows the size of a Vector4: a float follows each Vector3 to fill its
// row, and lone floats come in fours. A new member has to keep to these rows.
struct FrameUniforms {
    Matrix4 ViewProjection;
    Vector3 CameraPosition;
    float Time = 0.0f;
    Vector3 CameraRight;
    float TanHalfFovX = 0.0f;
    Vector3 CameraUp;
    float TanHalfFovY = 0.0f;
    Vector3 CameraForward;
    float Orthographic = 0.0f;
    Vector2 TargetSize;
    float NearPlane = 0.0f;
    float FarPlane = 0.0f;
    Vector3 FogColor;
    float FogDensity = 0.0f;
    Vector3 SunDirection = Vector3::Up;
    float ToneMapping = 0.0f;
    Vector3 SunColor;
    float ShadowStrength = 0.0f;
    float ReflectionIntensity = 0.0f;
    float ReflectionLastMip = 0.0f;
    float AmbientReflection = 0.0f;
    float ShadowDistance = 0.0f;
    Vector4 AmbientTerms[9];
    Matrix4 ToShadowSpace;
    Vector4 CascadeX;
    Vector4 CascadeY;
    Vector4 CascadeHalfSize;
    float ShadowTileTexels = 0.0f;
    float ShadowFilterWidth = 0.0f;
    float ShadowNormalBias = 0.0f;
    float ShadowDepthBias = 0.0f;
    Vector4 LightPositions[MaxExtraLights];
    Vector4 LightColors[MaxExtraLights];
    Vector4 LightAxes[MaxExtraLights];
};

// Catches a last row left unfilled, but not members that are swapped or differ from the shader's.
static_assert(sizeof(FrameUniforms) % sizeof(Vector4) == 0);

}  // namespace OstrelKethra::Platform
