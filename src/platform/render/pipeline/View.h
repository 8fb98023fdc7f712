// A camera as it stands for one rendering, in the form that culling and shading want.
#pragma once

#include <array>

#include "platform/math/Plane.h"
#include "platform/math/Pose.h"
#include "platform/render/Fwd.h"
#include "platform/render/pipeline/RendererRegistry.h"
#include "platform/render/pipeline/ViewReach.h"

namespace OstrelKethra::Platform {

struct View {
    explicit View(const Camera& camera);

    const Camera& Source;
    int Number;  // New for each rendering.
    bool ToScreen;
    Pose Eye;
    Vector3 Forward;
    Vector2 HalfSize;        // Seen at a distance of 1.
    Matrix4 ViewProjection;  // From world space less the eye's position.

    // Whether the layer is shown at all, and the volume within that layer's distance.
    bool Admits(const CullVolume& volume) const {
        return (_layerMask >> volume.Layer & 1) && (!(_limitedLayers >> volume.Layer & 1) || IsNearEnough(volume));
    }

    bool Sees(Vector3 center, float radius) const {
        for (const Plane& plane : _planes) {
            if (plane.SignedDistance(center) < -radius) return false;
        }
        return true;
    }

    bool Sees(const CullVolume& volume) const { return Sees(volume.Box.Center, volume.Radius) && SeesBox(volume.Box); }

    // Whether the ground stands between the eye and the whole box, for a camera that asks.
    bool GroundHides(const Bounds& box) const;

    // Whether a sphere swept from `center` by `sweep` may come into the view: where its shadow may fall, for one swept
    // along the light.
    bool SeesSwept(Vector3 center, float radius, Vector3 sweep) const {
        for (const Plane& plane : _planes) {
            if (plane.SignedDistance(center) < -radius && plane.SignedDistance(center + sweep) < -radius) return false;
        }
        return true;
    }

    // The share of the screen's height that something of this size takes, times the level-of-detail bias.
    float BiasedScreenHeight(Vector3 center, float size) const;

private:
    bool IsNearEnough(const CullVolume& volume) const;
    bool SeesBox(const Bounds& box) const;
    void FindPlanes();
    void FindReach();
    bool TakesInVertical(float upOrDown) const;

    std::array<Plane, 6> _planes;  // Facing inwards.
    const GroundOcclusion* _ground;
    ViewReach _reach;
    std::uint32_t _layerMask;
    std::uint32_t _limitedLayers = 0;
    float _lodBias;
};

}  // namespace OstrelKethra::Platform
