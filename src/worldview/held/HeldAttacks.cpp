// The attacks as the own player sees them at once. The server decides what a blow really does; its word arrives
// later as effects, which leave out what was shown here.
#include "audio/GameAudio.h"
#include "effects/WeaponFx.h"
#include "firstperson/ViewModel.h"
#include "firstperson/swing/SwingPoses.h"
#include "net/client/GameClient.h"
#include "net/client/ImpactSurfaces.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/world/collision/Aim.h"
#include "shared/world/nodes/NodeShapes.h"
#include "worldview/ViewContext.h"
#include "worldview/held/HeldView.h"
#include "worldview/nodes/NodeView.h"

namespace OstrelKethra::Client {
namespace {

constexpr SwingStart Throw{.Style = SwingStyle::Punch, .Windup = 0.22f, .Length = 0.6f};
constexpr float MissWobble = -0.35f;  // Of the swing's roll.

// How a blow on each kind of target feels: the freeze of the swing, the camera's kick and thud.
struct BlowFeel {
    float Freeze;
    float Kick;
    float Thud;
};

constexpr BlowFeel Flesh{0.7f, 0.6f, 0.5f};
constexpr BlowFeel SoftNode{1.0f, 1.0f, 0.8f};
constexpr BlowFeel Hard{1.15f, 1.0f, 1.0f};

// Where the blow meets its target, and the shape of what it meets there: trunks and rocks are round about their
// upright axis, everything else is taken as a face across the aim.
StrikeSurface SurfaceOf(const StrikeTarget& target, const StrikeRay& ray) {
    if (!target.Hit) return {};
    const Vec3 point = ray.Origin + ray.Direction * target.Distance;
    StrikeSurface surface{.Found = true, .Point = ToVector3(point), .Normal = -ToVector3(ray.Direction)};
    if (!target.Node || target.Flesh) return surface;
    const NodeSpawn& node = *target.Node;
    const Vector3 outward{point.X - node.X, 0.0f, point.Z - node.Z};
    const float radius = NodeShapes::Radius(node, point.Y - node.Y);
    if (radius <= 0.0f || outward.LengthSq() < 1e-6f) return surface;
    surface.Normal = outward.Normalized();
    surface.Radius = radius;
    return surface;
}

}  // namespace

void HeldView::PlayAttack(bool ranged) {
    if (!ranged) {
        SwingStart swing = Throw;
        swing.Item = _draw.Item();
        return StartSwing(swing);
    }
    _context.Jolts.ShotKick();
    _recoil = 1.0f;
    _arms.Shot();
}

void HeldView::PlayMelee(ItemId item, float range) {
    const float windup = Melee::Windup(item);
    StartSwing({.Item = item,
                .Style = Melee::StyleOf(item),
                .Windup = windup,
                .Length = OwnSwing::MeleeLength(item),
                .Strikes = true,
                .Range = range});
}

void HeldView::PlayUse() {
    _arms.Use();
}

void HeldView::StartSwing(const SwingStart& swing) {
    _swing.Start(swing, _context.Game.MyId);
    _arms.SwingStarted();
    if (swing.Strikes) GameAudio::Swing(swing.Item);
}

StrikeRay HeldView::AimRay() const {
    const GameClient& client = _context.Game;
    return {.Origin = client.RenderEye(),
            .Direction = Aim::Direction(client.Yaw, client.Pitch),
            .Range = _swing.Range(),
            .Item = _swing.Item()};
}

void HeldView::FindContact() {
    const StrikeRay ray = AimRay();
    _swing.Meets(SurfaceOf(FindStrikeTarget(_context.Game, ray), ray));
}

void HeldView::Strike() {
    if (!_swing.Strikes() || _context.Game.Dead) return;
    const StrikeRay ray = AimRay();
    ShowStrike(FindStrikeTarget(_context.Game, ray), ray);
}

void HeldView::ShowStrike(const StrikeTarget& target, const StrikeRay& ray) {
    const SwingPoses::Swing& swing = SwingPoses::For(_swing.Style());
    _swing.Meets(SurfaceOf(target, ray));
    if (!target.Hit) {
        _swing.Miss();
        _context.Jolts.MeleeKick(0.0f, MissWobble * swing.Roll);
        return;
    }
    const BlowFeel& feel = target.Flesh ? Flesh : target.Soft() ? SoftNode : Hard;
    _swing.Connect(swing.HitStop * feel.Freeze);
    _context.Jolts.MeleeKick(swing.Kick * feel.Kick, swing.Roll);
    _context.Jolts.Thud(feel.Thud);
    _swing.PredictedHitAt = Time::Now();

    const Vector3 direction = ToVector3(ray.Direction);
    const Vector3 point = ToVector3(ray.Origin) + direction * target.Distance;
    GameAudio::OwnHit(point, target.Flesh ? "melee_flesh" : GameAudio::SolidMaterial(_context.Game, target.Solid));
    ShowImpact(target, point, direction);
}

void HeldView::ShowImpact(const StrikeTarget& target, Vector3 point, Vector3 direction) const {
    if (target.Flesh) return _context.Fx->Impact(FxKind::BulletBody, point, direction);
    if (target.Node) return _nodes.HitNode({.At = point, .Tool = _swing.Item(), .Mine = true, .Predicted = true});
    const SurfaceHit hit = ImpactSurfaces::Resolve(_context.Game, _context.Fx->Cover, FxKind::HitStructure,
                                                   ToVec3(point), ToVec3(direction));
    _context.Fx->Hit(hit.Surface, ToVector3(hit.Point), ToVector3(hit.Normal), direction, true, false);
}

}  // namespace OstrelKethra::Client
