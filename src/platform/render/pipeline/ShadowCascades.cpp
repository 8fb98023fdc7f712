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
// Beyond the view's own edges, what a lookup may still read: the filter's taps, in texels, with one to spare, besides
// the normal bias; and the first-person geometry, which stands up to half a metre outside the sides.
constexpr float FilterReach = 3.0f;
constexpr float ViewModelSlack = 0.5f;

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
    _shadowReach = light->GetNode()->Rotation() * Vector3::Forward * MaxCasterReach;
    _count = camera.Orthographic ? 1 : Clamp(quality.ShadowCascades, 1, MaxCount);

    float sliceStart = camera.NearPlane;
    float farZ = -Infinity;
    _nearZ = Infinity;
    for (int i = 0; i < _count; ++i) {
        const float sliceEnd = Lerp(camera.NearPlane, farthest, SliceEnds[_count - 1][i]);
        Cascade& cascade = _cascades[i] = FitSlice(view, sliceStart, sliceEnd);
        FindSeenPart(view, std::exchange(sliceStart, sliceEnd), farthest, cascade);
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

// A point nearer than the cascade's own slice takes a finer cascade, so the cascade serves only what the view holds
// from the start of its slice to the farthest shadow. That part of the view is convex, so the rectangle round the
// shadows of its corners holds all of it.
void ShadowCascades::FindSeenPart(const View& view, float nearDistance, float farDistance, Cascade& cascade) const {
    const Vector3 right = view.Eye.Rotation.Right();
    const Vector3 up = view.Eye.Rotation.Up();
    Vector2 low(Infinity, Infinity);
    Vector2 high(-Infinity, -Infinity);
    for (const float distance : {nearDistance, farDistance}) {
        const Vector2 half = view.Source.HalfViewSize(distance);
        for (const float across : {-half.X, half.X}) {
            for (const float upwards : {-half.Y, half.Y}) {
                const Vector3 corner = view.Forward * distance + right * across + up * upwards;
                const Vector2 shadow = _toLightSpace.MultiplyVector(corner).XY();
                low = Vector2::Min(low, shadow);
                high = Vector2::Max(high, shadow);
            }
        }
    }
    const float reachTexels = FilterReach + FilterNormalBias + Max(_light->ShadowNormalBias, 0.0f);
    const float reach = reachTexels * 2.0f * cascade.Radius / _tileTexels + ViewModelSlack;
    const Vector2 squareLow = cascade.Center.XY() - Vector2(cascade.Radius, cascade.Radius);
    const Vector2 squareHigh = cascade.Center.XY() + Vector2(cascade.Radius, cascade.Radius);
    cascade.SeenLow = Vector2::Max(low - Vector2(reach, reach), squareLow);
    cascade.SeenHigh = Vector2::Min(high + Vector2(reach, reach), squareHigh);
}

bool ShadowCascades::Reaches(const Cascade& cascade, Vector3 center, float radius) {
    return center.X + radius >= cascade.SeenLow.X && center.X - radius <= cascade.SeenHigh.X &&
           center.Y + radius >= cascade.SeenLow.Y && center.Y - radius <= cascade.SeenHigh.Y;
}

unsigned ShadowCascades::CascadesOf(const View& view, const CullVolume& volume) const {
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
        // A shadow falls straight along the light, so a caster beside the part that is read throws none into it.
        if (Reaches(cascade, center, volume.Radius)) bits |= 1u << i;
        if (across + volume.Radius < cascade.Radius * InnerShare) break;
    }
    return bits != 0 && view.SeesSwept(volume.Box.Center, volume.Radius, _shadowReach) ? bits : 0;
}

Matrix4 ShadowCascades::ViewProjection(int index) const {
    const Cascade& cascade = _cascades[index];
    const Vector3 middle = cascade.Center.WithZ(_nearZ + 0.5f * _depthRange);
    return Matrix4::Scale({1.0f / cascade.Radius, 1.0f / cascade.Radius, 2.0f / _depthRange}) *
           Matrix4::Translate(-middle) * _toLightSpace;
}

std::array<int, 4> ShadowCascades::SeenTexels(int index) const {
    const Cascade& cascade = _cascades[index];
    const Vector2 corner = cascade.Center.XY() - Vector2(cascade.Radius, cascade.Radius);
    const float texelsPerMetre = _tileTexels / (2.0f * cascade.Radius);
    const Vector2 low = (cascade.SeenLow - corner) * texelsPerMetre;
    const Vector2 high = (cascade.SeenHigh - corner) * texelsPerMetre;
    const int left = Clamp(FloorToInt(low.X), 0, _tileTexels);
    const int bottom = Clamp(FloorToInt(low.Y), 0, _tileTexels);
    const int right = Clamp(CeilToInt(high.X), left, _tileTexels);
    const int top = Clamp(CeilToInt(high.Y), bottom, _tileTexels);
    return {left, bottom, right - left, top - bottom};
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
