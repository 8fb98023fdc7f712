/*
 * Turns movement between frames into steps, swim strokes, jumps and landings. The own player is
 * read from the motor, while other players and guards are judged by how their shown positions
 * change. Both paths add up the distance covered and sound a step once it fills a stride, and both
 * remember the fastest fall until the landing. Each frame is compared with the state stored by the
 * one before, so the order in which last position, swimming and grounded state are updated
 * matters.
 */
#include "audio/world/Footsteps.h"

#include <cmath>

#include "audio/AudioScene.h"
#include "audio/GameAudio.h"
#include "audio/world/CreatureSounds.h"
#include "net/client/GameClient.h"
#include "net/client/ImpactSurfaces.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "settings/Convert.h"
#include "shared/audio/SoundBank.h"
#include "shared/world/building/Structure.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::Client {
namespace {

constexpr float OwnTeleport = 3.0f, RemoteTeleport = 4.0f;  // Metres in one frame: not walked.
constexpr float HearStepsWithin = 60.0f;
constexpr float SwimStroke = 1.6f;   // Metres between strokes.
constexpr float SplashFall = 3.0f;   // m/s into the water.
constexpr float LandFall = 3.5f;     // m/s onto the ground.
constexpr float HardFall = 9.0f;     // m/s of the loudest landing.
constexpr float LandedDist = 0.4f;   // Metres counted at a landing, so that the next step comes soon.
constexpr float SlowestStep = 0.6f;  // m/s.
constexpr float Running = 5.0f;      // m/s.
constexpr float JumpSpeed = 2.0f, RemoteJumpSpeed = 2.5f;
constexpr float OnGround = 0.25f;   // Metres above the ground that still count as standing.
constexpr float WalkerLife = 2.0f;  // Seconds unseen.
constexpr float RayUp = 0.35f, RayLength = 0.9f;
constexpr float WadeDepth = 0.15f;  // Metres of water that already splash.
constexpr float RadioHeight = 1.6f;
// Players and guards come within hearing and leave all the time: their entries take blocks kept for them, this many
// made before any arrives.
constexpr int WalkersAhead = 64;

float Horizontal(Vector3 a, Vector3 b) {
    return std::hypot(a.X - b.X, a.Z - b.Z);
}

// Grades from metal upwards share one surface; those below stone are wood.
std::string_view GradeSurface(BuildGrade grade) {
    if (grade == BuildGrade::Stone) return "stone";
    return grade >= BuildGrade::Metal ? "metal" : "wood";
}

}  // namespace

Footsteps::Footsteps(GameAudio& audio) : _audio(audio) {
    MakeRoomForEntries<Walkers>(WalkersAhead);
}

// Faster movement lengthens the stride: 1.24 m at 4 m/s. The lower limit holds up to 1.25 m/s and
// the upper one from about 8.1 m/s.
float Footsteps::Stride(float speed) {
    return Clamp(0.6f + 0.16f * speed, 0.8f, 1.9f);
}

float Footsteps::StepRange(float speed, bool crouched) {
    // Crouching is tested first, so it gives the short range at any speed.
    if (crouched) return 7.0f;
    return speed > Running ? 42.0f : 26.0f;
}

void Footsteps::UpdateMe(float dt) {
    const GameClient& c = _audio.Client();
    if (c.Dead || c.InVehicle()) {
        // Forgetting the state makes the next frame on foot record a new start, so a ride or a
        // respawn is not counted as walked distance.
        _me.Has = false;
        return;
    }
    const Vector3 feet{c.RenderX, c.RenderY, c.RenderZ};
    if (!_me.Has) {
        _me = {.Last = feet, .Has = true, .Grounded = c.Motor.Grounded, .Swim = c.Motor.Swimming};
        return;
    }
    const float moved = Horizontal(_me.Last, feet);
    _me.Last = feet;
    // The position is already stored, so the next frame measures from the new place and steps
    // resume there.
    if (moved > OwnTeleport) return;
    if (c.Motor.Swimming) {
        SwimMe(moved);
    } else if (c.Motor.Grounded) {
        WalkMe(moved, dt);
    } else {
        // Only the change from ground to air with a clear upward speed is a jump; walking off an
        // edge makes no sound.
        if (_me.Grounded && c.Motor.VelY > JumpSpeed) _audio.Play("jump", {.Volume = 0.3f, .PitchJitter = 0.08f});
        // Downward speed is negative, so it is negated, and the greatest value of the whole fall
        // is kept for the landing.
        _me.FallSpeed = Max(_me.FallSpeed, -c.Motor.VelY);
    }
    // Stored after the branches, because SwimMe and WalkMe still need last frame's values to
    // notice entering the water or landing.
    _me.Swim = c.Motor.Swimming;
    _me.Grounded = c.Motor.Grounded;
}

void Footsteps::SwimMe(float moved) {
    if (!_me.Swim && _me.FallSpeed > SplashFall) _audio.Play("splash", {.Volume = 0.6f, .PitchJitter = 0.06f});
    // A fall that ended in the water is over: without this the first step ashore would land it.
    _me.FallSpeed = 0.0f;
    _me.Dist += moved;
    if (_me.Dist <= SwimStroke) return;
    _me.Dist = 0.0f;
    _audio.Play("swim", {.Volume = 0.3f, .PitchJitter = 0.1f});
}

void Footsteps::WalkMe(float moved, float dt) {
    const GameClient& c = _audio.Client();
    const Vector3 feet = _me.Last;
    if (!_me.Grounded) {
        // A fall of 4.5 m/s lands at volume 0.35 and one of 9 m/s or more at 0.7. A gentler
        // landing than 3.5 m/s is silent but still sets the distance below.
        if (_me.FallSpeed > LandFall) {
            _audio.Play("land", {.Volume = 0.7f * Clamp01(_me.FallSpeed / HardFall), .PitchJitter = 0.06f});
            Step(feet, std::nullopt, 0.5f, 1.0f, SoundCat::None);
        }
        _me.Dist = LandedDist;
    }
    _me.Dist += moved;
    // The floor on dt prevents a division by zero in a frame without elapsed time.
    const float speed = moved / Max(dt, 0.0001f);
    if (speed > SlowestStep && _me.Dist >= Stride(speed)) {
        _me.Dist = 0.0f;
        const float volume = c.Motor.Crouched ? 0.12f : speed > Running ? 0.38f : 0.26f;
        Step(feet, std::nullopt, volume, 1.0f, SoundCat::None);
    }
    _me.FallSpeed = 0.0f;
}

void Footsteps::UpdateOthers(double now) {
    const GameClient& c = _audio.Client();
    // Players who are skipped do not renew their entry, so it expires once they have been hidden,
    // dead or seated for more than two seconds.
    for (const auto& [id, player] : c.Players) {
        if (id == c.MyId || !player->Visible || player->Dead || Seated(id)) continue;
        // Steps of bots and guards are heard but carry no mark.
        Walk(id, *player, now, player->Bot ? SoundCat::None : SoundCat::Step);
    }
    for (const auto& [id, guard] : c.Guards) {
        if (!guard.Body || !guard.Body->Visible || guard.State == GuardState::Dead) continue;
        Walk(guard.Body->Id, *guard.Body, now, SoundCat::None);
        _audio.Creatures().Radio(guard, ToVector3(guard.Body->Position()) + Vector3(0.0f, RadioHeight, 0.0f));
    }
    for (const auto& [key, walker] : _walkers) {
        // Keys are collected first and erased afterwards, since erasing inside the loop would
        // invalidate the iterator it runs on.
        if (now - walker.Seen > WalkerLife) _walkerGone.push_back(key);
    }
    for (const int key : _walkerGone) _walkers.erase(key);
    _walkerGone.clear();
}

Walker& Footsteps::WalkerOf(int key, double now, bool& created) {
    const auto [entry, added] = _walkers.try_emplace(key);
    created = added;
    entry->second.Seen = now;
    return entry->second;
}

void Footsteps::Walk(int id, const RemotePlayer& p, double now, SoundCat marked) {
    bool created = false;
    Walker& w = WalkerOf(id, now, created);
    const Vector3 feet = ToVector3(p.Position());
    // The first sight of a walker only records where it is; there is no earlier position to
    // measure from.
    if (!w.Has) {
        w.Last = feet;
        w.LastY = feet.Y;
        w.Swim = p.Swimming;
        w.Has = true;
        return;
    }
    const float moved = Horizontal(w.Last, feet);
    w.Last = feet;
    if (moved > RemoteTeleport) return;
    const float prevY = w.LastY;
    w.LastY = feet.Y;
    // Tested after the positions are stored, so someone coming back within hearing is measured
    // from the last frame and not from where they were last heard.
    if (Vector3::Distance(_audio.Ear(), feet) > HearStepsWithin) return;
    if (p.Swimming) {
        SwimOther(w, moved, marked);
        return;
    }
    w.Swim = false;
    const CollisionWorld* world = _audio.Client().World.get();
    if (!world) return;
    const float ground = world->GroundHeight(feet.X, feet.Z, feet.Y + 0.4f);
    const float dt = Max(Time::DeltaTime(), 0.0001f);
    // The ground state is derived from height: feet 0.2 m above the ground are standing, 0.3 m
    // above are in the air.
    const bool onGround = feet.Y - ground < OnGround;
    if (onGround) {
        WalkOther(w, moved, moved / dt, p.Crouched, marked);
    } else {
        // Vertical speed comes from the change in height: 0.1 m down in 0.02 s gives -5 m/s.
        FallOther(w, (feet.Y - prevY) / dt, marked);
    }
    w.Grounded = onGround;
}

void Footsteps::SwimOther(Walker& w, float moved, SoundCat marked) {
    w.Dist += moved;
    if (w.Dist > SwimStroke) {
        w.Dist = 0.0f;
        _audio.Play("swim", {.At = w.Last, .Volume = 0.5f, .Range = 22.0f, .Mark = marked, .PitchJitter = 0.1f});
    }
    // Clearing the fall here keeps the first step ashore from sounding as a landing.
    w.FallSpeed = 0.0f;
    w.Grounded = false;
    w.Swim = true;
}

void Footsteps::WalkOther(Walker& w, float moved, float speed, bool crouched, SoundCat marked) {
    const Vector3 feet = w.Last;
    // Unlike the own player's, a soft landing leaves the distance as it was.
    if (!w.Grounded && w.FallSpeed > LandFall) {
        _audio.Play("land", {.At = feet, .Volume = 0.7f, .Range = 30.0f, .Mark = marked, .PitchJitter = 0.06f});
        w.Dist = LandedDist;
    }
    w.FallSpeed = 0.0f;
    w.Dist += moved;
    if (speed > SlowestStep && w.Dist >= Stride(speed)) {
        w.Dist = 0.0f;
        const float volume = crouched ? 0.4f : speed > Running ? 1.0f : 0.75f;
        Step(feet, feet, volume, StepRange(speed, crouched), marked);
    }
}

void Footsteps::FallOther(Walker& w, float climbSpeed, SoundCat marked) {
    // Walk clears Grounded right after this call, so one jump sounds once and not in each rising
    // frame.
    if (climbSpeed > RemoteJumpSpeed && w.Grounded) {
        _audio.Play("jump", {.At = w.Last, .Volume = 0.5f, .Range = 20.0f, .Mark = marked, .PitchJitter = 0.08f});
    }
    w.FallSpeed = Max(w.FallSpeed, -climbSpeed);
}

// Without a place the step is the own one and gets a tag; steps of others leave the tag empty. The
// group is joined from the surface, such as "step_stone", in a member string whose storage is
// reused.
void Footsteps::Step(Vector3 feet, std::optional<Vector3> at, float volume, float range, SoundCat mark) {
    const std::string_view surface = SurfaceAt(feet);
    _stepGroup.assign("step_").append(surface);
    std::string tag;
    if (!at) tag = "my step " + std::string(surface);
    _audio.Play(_stepGroup,
                {.At = at, .Volume = volume, .Range = range, .Mark = mark, .PitchJitter = 0.07f, .Tag = tag});
}

std::string_view Footsteps::SurfaceAt(Vector3 feet) const {
    const GameClient& c = _audio.Client();
    // The ray starts 0.35 m above the feet and so reaches 0.55 m below them, which finds a floor
    // even when the feet have sunk slightly into it.
    const std::optional<RayHit> hit =
        c.World ? c.World->Raycast(Vec3{feet.X, feet.Y + RayUp, feet.Z}, Vec3{0.0f, -1.0f, 0.0f}, RayLength)
                : std::nullopt;
    // Solids are checked before water and ground, so a wooden floor built over water sounds like
    // wood.
    if (hit && hit->Solid) {
        const Solid& solid = *hit->Solid;
        switch (solid.Kind) {
            case SolidKind::Node: return "stone";
            case SolidKind::Structure: {
                const Structure* piece = c.FindStructure(solid.EntityId);
                if (!piece) return "wood";
                if (StructureDefs::IsGraded(piece->Kind)) return GradeSurface(piece->Grade);
                const bool barrel = piece->Kind == StructureKind::Barrel || piece->Kind == StructureKind::FuelBarrel;
                return barrel ? "metal" : "wood";
            }
            case SolidKind::Vehicle: return "metal";
            case SolidKind::Prop:
            case SolidKind::Monument: return GameAudio::SurfaceOf(solid);
            // An animal underfoot has no step surface, so the water and ground checks below
            // decide.
            case SolidKind::Animal: break;
        }
    }
    if (feet.Y < Swim::SurfaceAt(*c.Field, feet.X, feet.Z) + WadeDepth) return "water";
    return GroundCover(feet);
}

std::string_view Footsteps::GroundCover(Vector3 feet) const {
    return SoundBank::Name(ImpactSurfaces::GroundAt(_audio.Scene().Ground(), feet.X, feet.Z));
}

// Looks through the seats of every vehicle and is called for each visible, living player in each
// update, so its cost grows with both numbers.
bool Footsteps::Seated(int id) const {
    for (const auto& [vehicleId, vehicle] : _audio.Client().Vehicles) {
        for (const int seat : vehicle->Seats) {
            if (seat == id) return true;
        }
    }
    return false;
}

}  // namespace OstrelKethra::Client
