// Puts the camera at the own player's eye, watches for walls in front of the weapon, and zooms in for aiming.
#pragma once

#include "base/Event.h"
#include "shared/core/ItemId.h"
#include "worldview/camera/EyeMotion.h"
#include "worldview/camera/KnockCamera.h"

namespace OstrelKethra::Client {

struct ViewContext;

struct CameraInput {
    ItemId Held = ItemId::None;
    bool Aiming = false;
    bool BowZoom = false;
    bool ThirdPerson = false;
    bool Recoiling = false;
    Quaternion Punch;              // The weapon's, in the view's own frame.
    float AimedFov = 52.0f;        // Of the held weapon, down its sights.
    std::optional<Pose> Override;  // Replaces the eye's pose.
};

class WorldCamera {
public:
    static constexpr float FieldOfView = 68.0f;
    static constexpr float AimFieldOfView = 52.0f;
    static constexpr float BowZoomFieldOfView = 40.0f;

    explicit WorldCamera(ViewContext& context);

    void Update(const CameraInput& input, float dt);

    const EyeMotion& Eye() const { return _eye; }
    // Swimming, outside a vehicle.
    bool InWater() const;
    // How far a wall in front pushes the weapon back, 0..1.
    float WallBlock() const { return _wallBlock; }
    // As asked for, unless a wall is too close.
    bool Aiming() const { return _aiming; }
    float AimBlend() const { return _aimBlend; }

private:
    Pose EyePose(const CameraInput& input, float dt);
    void PlaceOrbit();
    float WallDistance() const;
    void TrackWall(const CameraInput& input, float dt);
    void Zoom(const CameraInput& input, float dt);
    void OnKnockedDown(Vector3 direction);

    ViewContext& _context;
    EyeMotion _eye;
    KnockCamera _knock;
    float _wallBlock = 0.0f;
    float _aimBlend = 0.0f;
    bool _aiming = false;
    Subscription _knockedDown;
};

}  // namespace OstrelKethra::Client
