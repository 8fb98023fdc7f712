// Fits the main light's shadow maps round slices of a view. Each cascade is a square across the light whose size does
// not change as the camera turns, and which moves by whole texels, so shadow edges do not crawl.
#pragma once

#include <array>

#include "platform/render/pipeline/FrameUniforms.h"
#include "platform/render/pipeline/View.h"

namespace OstrelKethra::Platform {

class ShadowCascades {
public:
    static constexpr int MaxCount = 4;

    // None when the light is null or casts no shadows, or the quality settings allow none.
    void Fit(const View& view, const Light* light);

    int Count() const { return _count; }
    int TileTexels() const { return _tileTexels; }
    // One bit for each cascade that the volume may throw a shadow in, none where its shadow cannot reach the view.
    unsigned CascadesOf(const View& view, const CullVolume& volume) const;
    Matrix4 ViewProjection(int cascade) const;  // From world space less the eye's position.
    // The texels of a cascade's tile that the view may read, as x, y, width and height: nothing else need be drawn.
    std::array<int, 4> SeenTexels(int cascade) const;
    void Fill(FrameUniforms& uniforms) const;

private:
    // In light space: x and y across the light, z along it, with the origin at the eye.
    struct Cascade {
        Vector3 Center;
        float Radius = 0.0f;
        Vector2 SeenLow;  // The part of the square that the view may read.
        Vector2 SeenHigh;
    };

    Cascade FitSlice(const View& view, float nearDistance, float farDistance) const;
    void FindSeenPart(const View& view, float nearDistance, float farDistance, Cascade& cascade) const;
    static bool Reaches(const Cascade& cascade, Vector3 center, float radius);

    std::array<Cascade, MaxCount> _cascades;
    const Light* _light = nullptr;
    Vector3 _eye;
    Vector3 _shadowReach;  // The furthest a shadow is cast, along the light.
    Matrix4 _toLightSpace;
    float _distance = 0.0f;
    float _nearZ = 0.0f;
    float _depthRange = 1.0f;
    int _count = 0;
    int _tileTexels = 0;
};

}  // namespace OstrelKethra::Platform
