/*
 * Mirrors the client's airborne flares and planes as nodes with light, particles and looped sound.
 * Each Update first drops the visuals whose ids have left the client's maps, then shows the
 * entries that remain, creating a node the first time an id turns up. Positions come from the
 * client, so nothing here decides where a thing flies or how long it exists. EnginePitch and
 * EngineVolume depend on their arguments alone.
 */
#include "worldview/airdrops/AirdropSky.h"

#include "audio/GameAudio.h"
#include "audio/mixer/KeyedLoops.h"
#include "effects/WeaponFx.h"
#include "meshes/props/AirdropModels.h"
#include "net/client/GameClient.h"
#include "platform/math/Noise.h"
#include "platform/render/Light.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "worldview/ViewContext.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color FlareColor{1.0f, 0.28f, 0.16f};
constexpr float FlareRange = 70.0f;
constexpr float FlareFadeSeconds = 1.2f;
constexpr float BurntOut = 0.02f;
constexpr float ShortestFrame = 0.0001f;

constexpr float PlaneBob = 0.6f;
constexpr float PlaneRoll = 2.0f;
constexpr float SpeedOfSound = 343.0f;
constexpr float EngineFadeSeconds = 3.0f;

}  // namespace

AirdropSky::AirdropSky(const ViewContext& context) : _context(context), _root(Node::Create("Airdrops", context.Root)) {}

void AirdropSky::Update(float dt) {
    const GameClient& client = _context.Game;
    std::erase_if(_flares, [&](const auto& flare) { return !client.FlaresInAir.contains(flare.first); });
    for (const auto& [id, flare] : client.FlaresInAir) ShowFlare(flare, dt);
    std::erase_if(_planes, [&](const auto& plane) { return !client.Planes.contains(plane.first); });
    for (const auto& [id, plane] : client.Planes) ShowPlane(plane);
}

AirdropSky::FlareVis AirdropSky::CreateFlare(const ClientFlare& flare) const {
    // The node starts where the flare is now, so that the velocity which ShowFlare takes from its
    // last position is no leap from the origin on the first frame.
    Node* body = Node::Create("Flare " + std::to_string(flare.Id), _root, ToVector3(_context.Game.FlareAt(flare)));
    Light* glow = body->AddComponent<Light>();
    glow->Tint = FlareColor;
    glow->Range = FlareRange;
    return {Owned<Node>(body), glow};
}

void AirdropSky::ShowFlare(const ClientFlare& flare, float dt) {
    const GameClient& client = _context.Game;
    // Looking up a new id inserts an empty entry; its missing body is the sign to create the
    // flare.
    FlareVis& vis = _flares[flare.Id];
    if (!vis.Body) vis = CreateFlare(flare);

    const Vector3 position = ToVector3(client.FlareAt(flare));
    // Measured from where the body stood in the last frame, so it has to be read before
    // SetPosition. A frame of almost no length gives zero instead of a huge speed.
    const Vector3 velocity = dt > ShortestFrame ? (position - vis.Body->Position()) / dt : Vector3::Zero;
    vis.Body->SetPosition(position);

    // Full until the last 1.2 seconds, then falling evenly: with 0.6 seconds left it is 0.6 / 1.2
    // = 0.5.
    const float burn = Clamp01((flare.Burn - static_cast<float>(client.Clock - flare.Born)) / FlareFadeSeconds);
    // The id picks a separate line through the noise, so that flares do not flicker in step.
    const float flicker = PerlinNoise(Time::Now() * 9.0f, static_cast<float>(flare.Id) * 0.7f);
    vis.Glow->Intensity = burn * (4.0f + 3.0f * flicker);
    if (burn > BurntOut) _context.Fx->FlareBurn(position, velocity, dt, flicker);
    if (GameAudio::I) GameAudio::I->Keep(LoopKeys::Flare + flare.Id, "flare_burn", position, 0.7f * burn, 1.0f, 90.0f);
}

void AirdropSky::ShowPlane(const ClientPlane& plane) {
    Owned<Node>& body = _planes[plane.Id];
    if (!body) {
        body = Node::Create("Supply plane " + std::to_string(plane.Id), _root);
        AirdropModels::Spawn(AirdropModels::Kind::Plane, body, _context.Materials.Lit, _context.Quality.High);
    }
    const Vector3 position = ToVector3(_context.Game.PlaneAt(plane));
    const auto elapsed = static_cast<float>(_context.Game.Clock - plane.Start);
    const Quaternion heading = Quaternion::LookRotation({plane.Path.DirX, 0.0f, plane.Path.DirZ});
    // Bob and roll follow from the elapsed time, not from added-up steps, so the frame rate cannot
    // make them drift. Their different rates keep the two from moving in lockstep.
    body->SetPose(position + Vector3::Up * (PlaneBob * std::sin(0.7f * elapsed)),
                  heading * Quaternion::Euler(0.0f, 0.0f, PlaneRoll * std::sin(0.45f * elapsed)));
    if (GameAudio::I) {
        const float pitch = EnginePitch(position, ToVector3(plane.Path.Velocity()), _context.CameraPosition());
        GameAudio::I->Keep(LoopKeys::Plane + plane.Id, "plane_loop", position,
                           EngineVolume(elapsed, plane.Path.Duration), pitch, 1600.0f);
    }
}

float AirdropSky::EnginePitch(Vector3 plane, Vector3 velocity, Vector3 listener) {
    const Vector3 toListener = listener - plane;
    // Positive while the plane approaches. Within one unit the direction means little, so the
    // speed counts as 0 and the pitch is 1.
    const float closingSpeed = toListener.Length() > 1.0f ? Vector3::Dot(velocity, toListener.Normalized()) : 0.0f;
    // Approaching at 50 gives 343 / 293, about 1.17; leaving at 50 gives 343 / 393, about 0.87.
    // The floor of 200 keeps the divisor positive even at the speed of sound or above.
    return Clamp(SpeedOfSound / Max(SpeedOfSound - closingSpeed, 200.0f), 0.85f, 1.18f);
}

float AirdropSky::EngineVolume(float elapsed, float duration) {
    // The nearer end of the flight decides: 1.5 seconds after the start or before the end the
    // volume is 0.5. Outside the flight the smaller term is negative and clamps to 0.
    return Clamp01(Min(elapsed, duration - elapsed) / EngineFadeSeconds);
}

}  // namespace OstrelKethra::Client
