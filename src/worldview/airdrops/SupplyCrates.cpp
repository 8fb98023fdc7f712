/*
 * Builds the supply crates' models and animates them from the fall under the parachute to the
 * opened lid. BuildModel makes one rig for each structure id, the client's CrateMoved event marks
 * it as landed, and Update drops the rigs whose holder or structure is gone before it animates the
 * rest. A rig hangs until it has landed and settles from then on. Its Collapse timer is set only
 * by the landing event, so a crate built when already down shows no parachute.
 */
#include "worldview/airdrops/SupplyCrates.h"

#include "audio/GameAudio.h"
#include "audio/mixer/KeyedLoops.h"
#include "effects/WeaponFx.h"
#include "meshes/props/AirdropModels.h"
#include "net/client/GameClient.h"
#include "platform/math/Rand.h"
#include "worldview/ViewContext.h"
#include "worldview/airdrops/ChuteSide.h"

namespace OstrelKethra::Client {
namespace {

using ModelKind = AirdropModels::Kind;

constexpr float ImportedChuteHeight = 1.83f;
constexpr float BuiltChuteHeight = 3.38f;
constexpr float SwayOffsetPerId = 0.37f;  // Keeps crates out of step.
constexpr float FallRate = 10.0f;
constexpr float UprightRate = 8.0f;
constexpr float DustWidth = 1.95f;

constexpr float CollapseSeconds = 2.5f;
constexpr float ChuteLingerSeconds = 9.0f;
constexpr float ChuteSink = 0.75f;

constexpr float LidRate = 6.0f;
constexpr float LidOpenRoll = 104.0f;
constexpr Vector3 LidShut{0.0f, AirdropModels::CrateHeight, 0.0f};
constexpr Vector3 LidOpen{1.075f, 1.53f, 0.0f};

constexpr float SmokeHeight = 1.93f;
constexpr float SmokeFadeSeconds = 25.0f;
constexpr Vector3 SmokeWind{1.1f, 0.0f, 0.45f};

}  // namespace

SupplyCrates::SupplyCrates(const ViewContext& context) : _context(context) {
    // Moves that do not land the crate need no handling here, since Animate reads the position
    // every frame.
    _crateMoved = context.Game.CrateMoved.Subscribe([this](const ClientCrate& crate, bool landedNow) {
        if (landedNow) OnLanded(crate);
    });
}

void SupplyCrates::BuildModel(StructVis& vis) {
    const MaterialPtr& lit = _context.Materials.Lit;
    CrateRig& rig = _rigs[vis.Piece->Id] = {};
    rig.Root = vis.Root;
    rig.Holder = vis.Holder();
    // Starting at the true position keeps the damping in Animate from sweeping the crate in from
    // elsewhere.
    rig.Shown = vis.Position();
    rig.Landed = !Airdrops::Falling(*vis.Piece);
    // Crate 10, for example, starts 3.7 seconds into the sway.
    rig.Sway = static_cast<float>(vis.Piece->Id) * SwayOffsetPerId;

    rig.Straps = AirdropModels::Spawn(ModelKind::Crate, rig.Holder, lit, true)->Find("Straps");
    // Only the built crate gets a separate lid. With a real model Lid stays null, and ShowOpen
    // changes nothing but the straps.
    if (!AirdropModels::HasReal(ModelKind::Crate)) {
        rig.Lid = AirdropModels::Spawn(ModelKind::CrateLid, rig.Holder, lit, true);
        rig.Lid->SetLocalPosition(LidShut);
        rig.LidRest = rig.Lid->LocalRotation();
    }
    rig.Chute = AirdropModels::Spawn(ModelKind::Chute, rig.Holder, lit, _context.Quality.High);
    rig.ChuteRest = Vector3::Up * (AirdropModels::HasReal(ModelKind::Chute) ? ImportedChuteHeight : BuiltChuteHeight);
    // Kept because Settle flattens the parachute by scaling it, and must start from the spawned
    // size each frame rather than from its own last result.
    rig.ChuteScale = rig.Chute->LocalScale();
    rig.Chute->SetLocalPosition(rig.ChuteRest);
    rig.Chute->SetActive(!rig.Landed);
}

void SupplyCrates::OnLanded(const ClientCrate& crate) {
    const auto found = _rigs.find(crate.Id);
    // A landing may be reported for a crate that has no rig; there is then nothing to animate, and
    // neither dust nor sound is made.
    if (found == _rigs.end()) return;

    CrateRig& rig = found->second;
    rig.Landed = true;
    // Zero starts the slide, whereas an empty Collapse makes Settle hide the parachute at once.
    rig.Collapse = 0.0f;
    const Vector3 direction{Rand::Signed(), 0.0f, Rand::Signed()};
    // A random vector shorter than 0.1 gives no dependable direction, so Right stands in for it.
    // Choose needs a level unit vector.
    rig.CollapseDir = ChuteSide::Choose(_context.Game.World.get(), ToVector3(crate.Pos), crate.Id,
                                        direction.LengthSq() > 0.01f ? direction.Normalized() : Vector3::Right);
    _context.Fx->CrateDust(ToVector3(crate.Pos), DustWidth);
    if (GameAudio::I) {
        GameAudio::I->Play("crate_land", {.At = ToVector3(crate.Pos),
                                          .Range = 260.0f,
                                          .Mark = SoundCat::Build,
                                          .PitchJitter = 0.05f,
                                          .Priority = 2.0f});
    }
}

void SupplyCrates::Update(float dt) {
    // This has to come before the loop, which dereferences FindStructure without a test.
    std::erase_if(_rigs,
                  [this](const auto& rig) { return !rig.second.Holder || !_context.Game.FindStructure(rig.first); });
    for (auto& [id, rig] : _rigs) Animate(rig, *_context.Game.FindStructure(id), dt);
}

void SupplyCrates::Animate(CrateRig& rig, const Structure& crate, float dt) {
    // Either sign ends the fall: the structure's own state or the landing event. Once Landed is
    // set, a structure that still reads as falling cannot hang the crate up again.
    const bool falling = Airdrops::Falling(crate) && !rig.Landed;
    const Vector3 position = ToVector3(crate.Position());
    // Damping smooths the fall but trails behind it, so a landed crate is put exactly in its
    // place.
    rig.Shown = falling ? Vector3::Damp(rig.Shown, position, FallRate, dt) : position;
    rig.Root->SetPosition(rig.Shown);
    if (falling) {
        rig.Hang(dt);
    } else {
        rig.Settle(dt);
        if (Airdrops::Smoking(crate)) Smoke(rig.Shown, crate.Id, dt);
    }
    rig.ShowOpen(crate.Open, dt);
}

void SupplyCrates::Smoke(Vector3 position, int id, float dt) {
    const float secondsLeft = _context.Game.SmokeLeft(id);
    // No positive time left counts as full strength, not as burnt out, since Animate calls this
    // only while the crate smokes. Ten seconds left give 10 / 25 = 0.4.
    const float strength = secondsLeft > 0.0f ? Clamp01(secondsLeft / SmokeFadeSeconds) : 1.0f;
    const Vector3 top = position + Vector3::Up * SmokeHeight;
    _context.Fx->SignalSmoke(top, dt, strength, SmokeWind);
    if (GameAudio::I) GameAudio::I->Keep(LoopKeys::Smoke + id, "smoke_hiss", top, 0.65f * strength, 1.0f, 50.0f);
}

void SupplyCrates::CrateRig::Hang(float dt) {
    Sway += dt;
    // The holder carries both crate and parachute, so they swing as one. Unequal rates on the two
    // axes keep the swing from looking like a plain circle.
    Holder->SetLocalEulerAngles({4.0f * std::sin(1.1f * Sway), 0.0f, 3.0f * std::cos(0.8f * Sway)});
    Chute->SetActive(true);
    Chute->SetLocalPosition(ChuteRest);
    Chute->SetLocalScale(ChuteScale);
}

void SupplyCrates::CrateRig::Settle(float dt) {
    Holder->SetLocalRotation(Quaternion::Damp(Holder->LocalRotation(), Quaternion::Identity, UprightRate, dt));
    if (!Collapse) Chute->SetActive(false);
    // Also guards the timer below: with Collapse empty the parachute has just been hidden, so the
    // empty value is never read.
    if (!Chute->ActiveSelf()) return;

    *Collapse += dt;
    const float fallen = SmoothStep(*Collapse / CollapseSeconds);
    // The direction was chosen in world space, but the parachute is posed locally; without this a
    // turned crate would send it to another side than the one found free.
    const Vector3 side = Root->InverseTransformDirection(CollapseDir);
    // Leans the sheet by about 31 degrees, the angle whose tangent is 0.6.
    const Quaternion tilt = Quaternion::FromTo(Vector3::Up, Vector3::Up + side * 0.6f);
    // Halfway through, a built parachute is 2.2 out to the side and at a height of (3.38 - 0.75) /
    // 2, about 1.3.
    Chute->SetLocalPose(Vector3::Lerp(ChuteRest, side * ChuteSide::Slide + Vector3::Down * ChuteSink, fallen),
                        Quaternion::Slerp(Quaternion::Identity, tilt, fallen));
    Chute->SetLocalScale(Vector3::Scale(ChuteScale, Vector3::Lerp(Vector3::One, ChuteSide::CollapsedShape, fallen)));
    // The time runs from the landing, so after the slide of 2.5 seconds the sheet lies for another
    // 6.5.
    Chute->SetActive(*Collapse <= ChuteLingerSeconds);
}

void SupplyCrates::CrateRig::ShowOpen(bool open, float dt) {
    if (Straps) Straps->SetActive(!open);
    if (!Lid) return;
    const Quaternion turned = open ? Quaternion::Euler(0.0f, 0.0f, LidOpenRoll) : LidRest;
    // Opening eases the lid aside, while closing puts it back in place at once and eases only its
    // turn.
    Lid->SetLocalPose(open ? Vector3::Damp(Lid->LocalPosition(), LidOpen, LidRate, dt) : LidShut,
                      Quaternion::Damp(Lid->LocalRotation(), turned, LidRate, dt));
}

}  // namespace OstrelKethra::Client
