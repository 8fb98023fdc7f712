/*
 * Builds the eye's pose from the client's drawn position and look angles, adds jolts, weapon punch
 * and the knock-down, and sets it on the camera. Wall rays are then cast from that pose, their
 * result decides whether aiming is allowed, and aiming drives the field of view, so the order of
 * the steps matters. A knock-down event feeds the jolts and the roll from outside the update.
 */
#include "worldview/camera/WorldCamera.h"

#include "audio/GameAudio.h"
#include "avatar/views/ThirdPersonView.h"
#include "net/client/GameClient.h"
#include "platform/render/Camera.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/combat/Weapons.h"
#include "shared/core/Items.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/Swim.h"
#include "worldview/ViewContext.h"

namespace OstrelKethra::Client {
namespace {

// Longer than either reach, so returning it for a miss means that no wall is near enough to push.
constexpr float WallRayLength = 1.2f;
constexpr float FirearmReach = 1.0f;  // A wall nearer than this starts to push the item back,
constexpr float ToolReach = 0.75f;
constexpr float WallContact = 0.3f;  // and here it has pushed it all the way.
constexpr float WallRate = 10.0f;
constexpr float MaxWallBlockForAim = 0.5f;

constexpr float AimRate = 6.0f;
constexpr float OrbitPivotShare = 0.9f;
constexpr float KnockShake = 0.9f;

}  // namespace

WorldCamera::WorldCamera(ViewContext& context) : _context(context) {
    // The handler refers to this object. Its subscription is the last member and so the first
    // destroyed, ahead of the knock state the handler changes.
    _knockedDown = context.Game.KnockedDown.Subscribe([this](bool animal, int id, float x, float z, float) {
        if (!animal && id == _context.Game.MyId) OnKnockedDown({x, 0.0f, z});
    });
}

bool WorldCamera::InWater() const {
    return _context.Game.Motor.Swimming && !_context.Game.InVehicle();
}

void WorldCamera::Update(const CameraInput& input, float dt) {
    // Runs even when the pose is overridden, so that the eye, jolt and knock-down timers go on.
    const Pose eye = EyePose(input, dt);
    _context.Cam->GetNode()->SetPose(input.Override.value_or(eye));
    ThirdPersonView::UpdateInput(input.ThirdPerson);
    // The orbit needs the eye height that EyePose has just stepped, and it places the node anew
    // after the pose set above.
    if (input.ThirdPerson) PlaceOrbit();
    TrackWall(input, dt);
    Zoom(input, dt);
}

Pose WorldCamera::EyePose(const CameraInput& input, float dt) {
    const GameClient& client = _context.Game;
    const EyeInput body{
        .Feet = ToVector3(client.RenderPos()),
        .EyeHeight = client.EyeHeight(),
        .Grounded = client.Motor.Grounded,
        .VerticalSpeed = client.Motor.VelY,
        .InWater = InWater(),
        .WaterSurface = Swim::SurfaceAt(*client.Field, client.RenderX, client.RenderZ),
        .PlayerId = client.MyId,
        .Time = Time::Now(),
    };
    _context.Jolts.Decay(dt);
    const Vector3 angles = Vector3(client.Pitch, client.Yaw, 0.0f) + _context.Jolts.Angles(body.Time, input.Recoiling);
    Pose view{_eye.Step(body, dt), Quaternion::Euler(angles) * input.Punch};

    const bool knocked = client.Knocked() && !client.InVehicle();
    // Comes after Step, whose eased eye height sets how far to sink. An empty progress lets the
    // view rise gradually instead of snapping upright.
    _knock.Apply(view, knocked ? std::optional(client.KnockProgress()) : std::nullopt, _eye.EyeHeight(), dt);
    return view;
}

// The orbit turns about a point at 0.9 of the eye height over the drawn feet.
void WorldCamera::PlaceOrbit() {
    const GameClient& client = _context.Game;
    const Vector3 pivot = ToVector3(client.RenderPos()) + Vector3::Up * (OrbitPivotShare * _eye.EyeHeight());
    ThirdPersonView::Place(*_context.Cam->GetNode(), pivot, client.Yaw, client.World.get(), client.Field.get());
}

float WorldCamera::WallDistance() const {
    if (!_context.Game.World) return WallRayLength;  // Before the welcome's world is in place.
    const Node& eye = *_context.Cam->GetNode();
    // A second ray, about 17 degrees down and 11 to the right, catches walls that the middle of
    // the view misses.
    const Vector3 towardsWeapon = (eye.Forward() - eye.Up() * 0.3f + eye.Right() * 0.2f).Normalized();
    float nearest = WallRayLength;
    for (const Vector3 direction : {eye.Forward(), towardsWeapon}) {
        const std::optional<RayHit> hit = _context.Game.World->Raycast(ToVec3(eye.Position()), ToVec3(direction),
                                                                       WallRayLength, RayFilter::BlockersOnly);
        if (hit && hit->Solid) nearest = Min(nearest, hit->Distance);
    }
    return nearest;
}

void WorldCamera::TrackWall(const CameraInput& input, float dt) {
    const bool weaponInView = !input.Override && !input.ThirdPerson && !_context.Game.InVehicle();
    const float reach = Weapons::IsFirearm(input.Held) ? FirearmReach : ToolReach;
    // A firearm 0.65 m from a wall gives (0.65 - 1.0) / (0.3 - 1.0) = 0.5; a tool there gives
    // about 0.22. With the weapon out of view no ray is cast.
    const float target = weaponInView ? InverseLerp(reach, WallContact, WallDistance()) : 0.0f;
    _wallBlock = Damp(_wallBlock, target, WallRate, dt);
    // Tests the damped value, so the aim gives way a moment after a wall comes close.
    _aiming = input.Aiming && _wallBlock <= MaxWallBlockForAim;
}

void WorldCamera::Zoom(const CameraInput& input, float dt) {
    const bool zooming = _aiming && input.Held != ItemId::None && Items::Get(input.Held).Use == ItemUse::Ranged;
    _aimBlend = MoveTowards(_aimBlend, zooming ? 1.0f : 0.0f, AimRate * dt);

    const float aimed = input.Held == ItemId::Bow && input.BowZoom ? BowZoomFieldOfView : input.AimedFov;
    // Third person keeps the full field of view while the blend still runs, so switching back
    // shows the current zoom.
    _context.Cam->FieldOfView = input.ThirdPerson ? FieldOfView : Lerp(FieldOfView, aimed, _aimBlend);
}

void WorldCamera::OnKnockedDown(Vector3 direction) {
    _context.Jolts.Shake(KnockShake);
    _knock.Knock(direction, _context.Game.Yaw);
    if (GameAudio::I)
        GameAudio::I->Play("melee_flesh",
                           {.Volume = 0.8f, .Pitch = 0.85f, .PitchJitter = 0.06f, .Tag = "knocked down"});
}

}  // namespace OstrelKethra::Client
