#include "platform/render/pipeline/ShadowCascades.h"

#include <utility>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

// Where each cascade ends, as a share of the shadow distance, by the number of cascades.
constexpr float SliceEnds[ShadowCascades::MaxCount][ShadowCascades::MaxCount] = {
    {1.0f}, {0.25f, 1.0f}, {0.09f, 0.32f, 1.0f}, {0.055f, 0.16f, 0.42f, 1.0f}};
constexpr float FilterRoom = 1.03f;       // The shader does not use a cascade's very edge.
constexpr float InnerShare = 0.9f;        // Of a cascade: what lies within it is left out of the coarser ones.
constexpr float MaxCasterReach = 150.0f;  // Metres towards the light.
constexpr float SmallestCaster = 0.75f;   // Radius in texels.
constexpr float FilterNormalBias = 1.1f;  // Texels.
constexpr float FilterDepthBias = 0.6f;

}  // namespace

void ShadowCascades::Fit(const View& view, const Light* light) {
    const QualitySettings& quality = QualitySettings::Current();
    const Camera& camera = view.Source;
    const float farthest = Min(quality.ShadowDistance, camera.FarPlane);
    _count = 0;
    if (!light || light->Shadows == LightShadows::None || !(farthest > camera.NearPlane)) return;

    _light = light;
    _eye = view.Eye.Position;
    _distance = quality.ShadowDistance;
    _tileTexels = quality.ShadowResolution;
    _toLightSpace = Matrix4::Rotate(light->GetNode()->Rotation().Inverse());
    _count = camera.Orthographic ? 1 : Clamp(quality.ShadowCascades, 1, MaxCount);

    float sliceStart = camera.NearPlane;
    float farZ = -Infinity;
    _nearZ = Infinity;
    for (int i = 0; i < _count; ++i) {
        const float sliceEnd = Lerp(camera.NearPlane, farthest, SliceEnds[_count - 1][i]);
        const Cascade& cascade = _cascades[i] = FitSlice(view, std::exchange(sliceStart, sliceEnd), sliceEnd);
        _nearZ = Min(_nearZ, cascade.Center.Z - 2.0f * cascade.Radius);
        farZ = Max(farZ, cascade.Center.Z + 2.0f * cascade.Radius);
    }
    _depthRange = farZ - _nearZ;
}

ShadowCascades::Cascade ShadowCascades::FitSlice(const View& view, float nearDistance, float farDistance) const {
    // The smallest sphere through the slice's corners has its centre on the view's axis.
    const float nearCornerSq = view.Source.HalfViewSize(nearDistance).LengthSq();
    const float farCornerSq = view.Source.HalfViewSize(farDistance).LengthSq();
    const float length = farDistance - nearDistance;
    const float along = Min(nearDistance + 0.5f * (length + (farCornerSq - nearCornerSq) / length), farDistance);
    const float radius = FilterRoom * std::sqrt(farCornerSq + Square(farDistance - along));

    const float texel = 2.0f * radius / _tileTexels;
    const Vector3 eye = _toLightSpace.MultiplyVector(_eye);
    Vector3 center = _toLightSpace.MultiplyVector(view.Forward * along);
    for (const int axis : {0, 1}) center[axis] -= std::remainder(eye[axis] + center[axis], texel);
    return {center, radius};
}

unsigned ShadowCascades::CascadesOf(const CullVolume& volume) const {
    const Vector3 center = _toLightSpace.MultiplyVector(volume.Box.Center - _eye);
    unsigned bits = 0;
    for (int i = 0; i < _count; ++i) {
        const Cascade& cascade = _cascades[i];
        const Vector3 offset = center - cascade.Center;
        const float across = Max(std::abs(offset.X), std::abs(offset.Y));
        if (across > cascade.Radius + volume.Radius) continue;
        if (volume.Radius * _tileTexels < SmallestCaster * 2.0f * cascade.Radius) break;
        // The shader picks a cascade by x and y alone, so each serves its square through the whole depth range.
        if (center.Z - volume.Radius > _nearZ + _depthRange) break;
        if (center.Z + volume.Radius < _nearZ - MaxCasterReach) break;
        bits |= 1u << i;
        if (across + volume.Radius < cascade.Radius * InnerShare) break;
    }
    return bits;
}

Matrix4 ShadowCascades::ViewProjection(int index) const {
    const Cascade& cascade = _cascades[index];
    const Vector3 middle = cascade.Center.WithZ(_nearZ + 0.5f * _depthRange);
    return Matrix4::Scale({1.0f / cascade.Radius, 1.0f / cascade.Radius, 2.0f / _depthRange}) *
           Matrix4::Translate(-middle) * _toLightSpace;
}

void ShadowCascades::Fill(FrameUniforms& uniforms) const {
    if (_count == 0) return;
    uniforms.ToShadowSpace =
        Matrix4::Scale({1.0f, 1.0f, 1.0f / _depthRange}) * Matrix4::Translate({0.0f, 0.0f, -_nearZ}) * _toLightSpace;
    for (int i = 0; i < _count; ++i) {
        uniforms.CascadeX[i] = _cascades[i].Center.X;
        uniforms.CascadeY[i] = _cascades[i].Center.Y;
        uniforms.CascadeHalfSize[i] = _cascades[i].Radius;
    }
    uniforms.ShadowDistance = _distance;
    uniforms.ShadowStrength = _light->ShadowStrength;
    uniforms.ShadowTileTexels = static_cast<float>(_tileTexels);
    uniforms.ShadowFilterWidth = _light->Shadows == LightShadows::Soft ? 1.0f : 0.0f;
    uniforms.ShadowNormalBias = FilterNormalBias + _light->ShadowNormalBias;
    uniforms.ShadowDepthBias = (FilterDepthBias + _light->ShadowBias) / _depthRange;
}

}  // namespace OstrelKethra::Platform
