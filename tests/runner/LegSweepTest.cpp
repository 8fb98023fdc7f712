// Every way of moving, in every stance and with every hold, for the own body and for another player's, on flat ground
// and on slopes up to the steepest that the motor walks, facing up them and, with the long gun, across and down them:
// the leg check and the body check watch each case as the scenarios' checks do, and the tables of their figures are
// printed. The cases of one ground, hold and stance walk side by side in one scene, so that the engine poses them
// together on its workers, each walked by bodies whose ids set them walking otherwise, and each is judged on the worst
// of its walks.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <tuple>
#include <utility>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/PlantedSlide.h"
#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/StockInArm.h"
#include "avatar/pose/AvatarSpine.h"
#include "avatar/pose/FeetOnGround.h"
#include "hands/solver/HandGrip.h"
#include "net/client/remote/DrawnMotion.h"
#include "net/client/remote/Samples.h"
#include "net/protocol/NetQuant.h"
#include "platform/render/Material.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/LegCheck.h"
#include "runner/checks/RigLimits.h"
#include "runner/checks/WatchedAvatar.h"
#include "settings/Convert.h"
#include "shared/core/GameConfig.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/motion/PlayerMotor.h"
#include "support/Rendering.h"
#include "support/TestWorlds.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;
constexpr float SettleSeconds = 1.0f;  // The feet's yaw and the clips' blend find their way first.
constexpr float WatchSeconds = 2.0f;
// Metres that a steady walk covers at most over both: sprinting, the fastest way the motor moves a body.
constexpr float LongestWalk = Shared::GameConfig::SprintSpeed * (SettleSeconds + WatchSeconds);
constexpr double SnapshotSeconds = 0.1f;  // The server sends a body's place every other tick.
constexpr int Directions = 16;            // Every 22.5 degrees from the aim.
constexpr float SprintInput = 0.1f;       // The motor sprints only with more forward input than this.
constexpr float MiddlingRise = 0.45f;     // About 24 degrees.

struct Hold {
    const char* Name;
    ItemId Item;
};
constexpr Hold Holds[]{
    {"long gun", ItemId::Smg},      {"handgun", ItemId::Pistol},     {"bow", ItemId::Bow},
    {"spear", ItemId::Spear},       {"one-handed", ItemId::Machete}, {"two-handed", ItemId::Pickaxe},
    {"throwable", ItemId::Satchel}, {"empty hands", ItemId::None},
};

enum class Stance { Walk, Crouch, Sprint, Stand, CrouchStill };
constexpr Stance Stances[]{Stance::Walk, Stance::Crouch, Stance::Sprint};
// Standing on the spot, upright and crouched: the feet stay planted and the body turns on them.
constexpr Stance StillStances[]{Stance::Stand, Stance::CrouchStill};

const char* NameOf(Stance stance) {
    switch (stance) {
        case Stance::Walk: return "walk";
        case Stance::Crouch: return "crouch";
        case Stance::Sprint: return "sprint";
        case Stance::Stand: return "stand";
        case Stance::CrouchStill: return "crouch still";
    }
    return "";
}

void PrintTo(Stance stance, std::ostream* out) {
    *out << NameOf(stance);
}

bool Crouched(Stance stance) {
    return stance == Stance::Crouch || stance == Stance::CrouchStill;
}

float SpeedOf(Stance stance) {
    namespace Config = Shared::GameConfig;
    switch (stance) {
        case Stance::Walk: return Config::WalkSpeed;
        case Stance::Crouch: return Config::CrouchSpeed;
        case Stance::Sprint: return Config::SprintSpeed;
        case Stance::Stand:
        case Stance::CrouchStill: return 0.0f;
    }
    return 0.0f;
}

// How the aim turns while the body moves: the way of travel keeps its angle to the aim, so the body walks a circle.
struct Turn {
    float Rate = 0.0f;   // Degrees a second, to the right.
    float Flick = 0.0f;  // Degrees turned at once, within one frame, `FlickAfter` seconds into the watch.
    // Another player's sample that first carries the flick never arrives, so that the flick is drawn over two of the
    // server's intervals instead of one: at half the rate. A flick split over two of the sender's ticks looks the same.
    bool Lost = false;

    bool operator==(const Turn&) const = default;
};
constexpr float FlickAfter = 0.5f;

// The keys turning the way of travel at once while the aim holds still: from `After` frames past the settling the body
// moves `Way` degrees right of the aim, and the watch starts there.
struct Change {
    float Way = 0.0f;
    int After = 0;

    bool operator==(const Change&) const = default;
};

struct Case {
    const Hold* Held;
    float Direction;  // Of the motion, degrees right of the aim.
    Stance Way;
    bool Remote;
    Turn Turning = {};
    float Facing = 0.0f;  // Of the aim at the start, degrees right of uphill.
    std::optional<Change> Changed{};
};

// The ground rises by `Rise` metres per metre northwards, the way the bodies aim unless a case faces them elsewhere:
// bare terrain, or the flank of a rock, on which the motor walks steeper ground than on terrain.
struct Ground {
    const char* Name;
    float Rise;
    bool Rock = false;
    // Metres that flat ground lies below a platform whose edge runs north through the body's middle, the platform to
    // the east: turning on the spot there, one foot steps up onto the platform and down off it again. None without.
    float Step = 0.0f;
};
constexpr Ground Grounds[]{{"flat", 0.0f},
                           {"slope 24°", MiddlingRise},
                           {"slope 48°", Shared::CollisionWorld::SteepSlope},
                           {"rock 54°", Shared::CollisionWorld::RockSteepSlope, true}};
constexpr Ground Steps[]{
    {"step 10 cm", 0.0f, false, 0.1f}, {"step 25 cm", 0.0f, false, 0.25f}, {"step 40 cm", 0.0f, false, 0.4f}};

// The motor slides a body off ground steeper than it walks: so the rock's flank rises as steeply as the motor walks
// where the motor's foot circle touches it at the end of the longest walk straight downhill, and less steeply
// everywhere that any case walks, by no more than 4 % at the start. Risen so at the start, it left every body that set
// off downhill or aside on ground that the motor would have slid it down.
std::unique_ptr<BareWorld> WorldOf(const Ground& ground) {
    constexpr float BelowTheRock = -5000.0f;
    if (ground.Step > 0.0f) {
        constexpr float Reach = 2.0f;  // Metres of the platform every way from the body.
        auto world = std::make_unique<BareWorld>(-ground.Step);
        world->AddBox({0.0f, Reach, -ground.Step - 1.0f, 0.0f, -Reach, Reach})->Platform = true;
        return world;
    }
    if (!ground.Rock) return std::make_unique<BareWorld>([rise = ground.Rise](float, float z) { return z * rise; });
    auto world = std::make_unique<BareWorld>(BelowTheRock);
    world->Add(Shared::RockFlank(ground.Rise, LongestWalk - Shared::GameConfig::PlayerRadius));
    return world;
}

// Where the motor stands a body: on the highest ground under its foot circle, which on a rock's flank lies higher than
// the rock under the body's middle.
float StandingHeight(const BareWorld& ground, float x, float z) {
    constexpr float AboveAll = 10000.0f;
    return ground.World.Ground(x, z, AboveAll, Shared::GameConfig::PlayerRadius, Shared::CollisionWorld::DomeStep)
        .Height;
}

// Cases that do not meet the checks yet: they are measured and shown, and join the judged cases once they pass.
// Directions are measured either way from the aim.
struct Unmet {
    std::optional<Stance> Way;  // Any without.
    const char* Held;           // Any hold when null.
    float From, To;             // Degrees off the aim.
    const char* Why;
    const char* Ground = nullptr;              // Any when null.
    bool OnlyOthers = false;                   // Only another player's body.
    std::optional<Turn> Turning{};             // Only the aim turning so; any when unset.
    float FacingFrom = 0.0f, FacingTo = 0.0f;  // Degrees of the aim off uphill at the start, either way.
    // Only the way of travel changed, and by one of these many degrees either way where any is given. A case whose way
    // changes is covered by no other entry.
    bool OnlyChanged = false;
    std::array<float, 4> Changes{};
    std::optional<float> ChangedTo{};  // Only the way changed to this many degrees off the aim, either way.
};
constexpr Turn QuarterTurn{.Rate = 90.0f}, FullTurn{.Rate = 360.0f}, DoubleTurn{.Rate = 720.0f},
    Flicked{.Flick = 120.0f};
// Turning on the spot two turns a second on flat ground, with every hold and both bodies, the bones snap 9.1-12.1 times
// a second upright and 9.1 crouched (limit 8); the same turn on the slopes and the rock snaps them 7.1 times at most,
// and a full turn a second on flat ground 7.1. Not traced yet. Crouched at the edge of a step, turning on the spot, a
// foot points past the limit off the body's forward: at 40 cm at every rate, and at 25 cm another's body turning a full
// turn a second. Not traced yet either.
constexpr std::array<Unmet, 4> Unmets{{
    {.Way = Stance::Stand,
     .Held = nullptr,
     .From = 0.0f,
     .To = 0.0f,
     .Why = "upright, turning on the spot two turns a second on flat ground: bones snap 9.1-12.1 times a second",
     .Ground = "flat",
     .Turning = DoubleTurn},
    {.Way = Stance::CrouchStill,
     .Held = nullptr,
     .From = 0.0f,
     .To = 0.0f,
     .Why = "crouched, turning on the spot two turns a second on flat ground: bones snap 9.1 times a second",
     .Ground = "flat",
     .Turning = DoubleTurn},
    {.Way = Stance::CrouchStill,
     .Held = nullptr,
     .From = 0.0f,
     .To = 0.0f,
     .Why = "crouched, turning on the spot at the edge of a step 40 cm high: feet 10.7-90.7° off (limit 10)",
     .Ground = "step 40 cm"},
    {.Way = Stance::CrouchStill,
     .Held = nullptr,
     .From = 0.0f,
     .To = 0.0f,
     .Why = "crouched, turning on the spot a full turn a second at the edge of a step 25 cm high: feet 10.4° off "
            "(limit 10)",
     .Ground = "step 25 cm",
     .OnlyOthers = true,
     .Turning = FullTurn},
}};

// The change sweep walks each stance apart and judges each entry over the cases of its own stance only.
static_assert(std::ranges::all_of(Unmets, [](const Unmet& unmet) { return !unmet.OnlyChanged || unmet.Way; }),
              "an entry of changed ways names its stance");
static_assert(std::ranges::all_of(Unmets, [](const Unmet& unmet) { return !unmet.ChangedTo || unmet.OnlyChanged; }),
              "an entry of the way changed to one direction covers only changed ways");

// Where a planted foot still slides by more than the limit, as measured; every other check is judged there. None: every
// case's planted feet are judged.
constexpr std::array<Unmet, 0> SlideUnmets{};

template <std::size_t Count>
const Unmet* FindIn(const std::array<Unmet, Count>& list, const Case& spec, const Ground& ground) {
    for (const Unmet& unmet : list) {
        const float off = std::abs(spec.Direction);
        if (unmet.Way && *unmet.Way != spec.Way) continue;
        if (unmet.Held && std::string_view(unmet.Held) != spec.Held->Name) continue;
        if (unmet.Ground && std::string_view(unmet.Ground) != ground.Name) continue;
        if (unmet.OnlyOthers && !spec.Remote) continue;
        if (unmet.Turning && *unmet.Turning != spec.Turning) continue;
        if (unmet.OnlyChanged != spec.Changed.has_value()) continue;
        const float change = spec.Changed ? std::abs(DeltaAngle(spec.Direction, spec.Changed->Way)) : 0.0f;
        if (unmet.Changes[0] != 0.0f && std::ranges::find(unmet.Changes, change) == unmet.Changes.end()) continue;
        if (unmet.ChangedTo && std::abs(DeltaAngle(0.0f, spec.Changed->Way)) != *unmet.ChangedTo) continue;
        const float facing = std::abs(spec.Facing);
        if (facing < unmet.FacingFrom || facing > unmet.FacingTo) continue;
        if (off >= unmet.From && off <= unmet.To) return &unmet;
    }
    return nullptr;
}

const Unmet* UnmetFor(const Case& spec, const Ground& ground) {
    return FindIn(Unmets, spec, ground);
}

// Every hold, stance and direction, `directions` of them round the compass, turned `offset` degrees on, with the aim
// turning so.
std::vector<Case> AllCases(int directions, Turn turning = {}, float offset = 0.0f) {
    std::vector<Case> cases;
    for (const Hold& held : Holds) {
        for (const Stance stance : Stances) {
            for (int step = 0; step < directions; ++step) {
                const float direction =
                    360.0f / static_cast<float>(directions) * static_cast<float>(step) - 180.0f + offset;
                if (stance == Stance::Sprint && CosDeg(direction) <= SprintInput) continue;
                for (const bool remote : {false, true}) cases.push_back({&held, direction, stance, remote, turning});
            }
        }
    }
    return cases;
}

// The long gun's cases every 45 degrees, with the aim starting `facing` degrees right of uphill: the holds pose the
// legs alike, so one stands for them all across and down the slope.
std::vector<Case> FacingCases(float facing) {
    constexpr int FacingDirections = 8;
    std::vector<Case> cases;
    for (Case spec : AllCases(FacingDirections)) {
        if (spec.Held != &Holds[0]) continue;
        spec.Facing = facing;
        cases.push_back(spec);
    }
    return cases;
}

// Standing on the spot, upright and crouched, with every hold, the aim starting `facing` degrees right of uphill and
// turning so: the feet stay on the ground under them while the body stands or turns on them.
std::vector<Case> StandingCases(float facing, Turn turning = {}) {
    std::vector<Case> cases;
    for (const Hold& held : Holds) {
        for (const Stance stance : StillStances) {
            for (const bool remote : {false, true}) cases.push_back({&held, 0.0f, stance, remote, turning, facing});
        }
    }
    return cases;
}

// Flicks of the view each way, and every hold, stance and direction through them, standing ones too: the own body
// turns within a frame, another's over the interval between the server's samples, or over two when one is lost.
constexpr float FlickAngles[]{45.0f, 90.0f, 135.0f, 180.0f, -45.0f, -90.0f, -135.0f, -180.0f};

std::vector<Case> FlickCases(float angle) {
    constexpr int FlickDirections = 8;
    std::vector<Case> cases;
    const auto add = [&](const Case& spec) {
        cases.push_back(spec);
        if (spec.Remote) cases.push_back({spec.Held, spec.Direction, spec.Way, true, {.Flick = angle, .Lost = true}});
    };
    for (const Case& spec : AllCases(FlickDirections, {.Flick = angle})) add(spec);
    for (const Hold& held : Holds) {
        for (const Stance stance : StillStances) {
            for (const bool remote : {false, true}) add({&held, 0.0f, stance, remote, {.Flick = angle}});
        }
    }
    return cases;
}

// The way of travel changed by so many degrees to the right, and frames after the settling that it changes at: a
// quarter of a walking stride apart, so that the change comes at several moments of the step.
constexpr float ChangeAngles[]{45.0f, 90.0f, 135.0f, 180.0f, -45.0f, -90.0f, -135.0f};
constexpr int ChangeMoments[]{0, 10, 20, 30};

// Every way round the compass changed by `angle`, `after` frames past the settling, with every hold, in `stance`: a
// sprint only where it may go both ways.
std::vector<Case> ChangeCases(float angle, int after, Stance stance) {
    constexpr int ChangeDirections = 8;
    std::vector<Case> cases;
    for (Case spec : AllCases(ChangeDirections)) {
        if (spec.Way != stance) continue;
        const float way = DeltaAngle(0.0f, spec.Direction + angle);
        if (spec.Way == Stance::Sprint && CosDeg(way) <= SprintInput) continue;
        spec.Changed = Change{way, after};
        cases.push_back(spec);
    }
    return cases;
}

// Uphill, across the slope either way, downhill and the diagonals between, apart from uphill itself, which every case
// walks.
constexpr float Facings[]{45.0f, 90.0f, 135.0f, 180.0f, -45.0f, -90.0f, -135.0f};

std::string GroundLabel(const Case& spec, const Ground& ground) {
    if (spec.Facing == 0.0f) return ground.Name;
    return fmt::format("{} facing {:.0f}°", ground.Name, spec.Facing);
}

// Where a body that sets off heading `heading` degrees and turns at `rate` degrees a second is after `time` seconds at
// `speed` m/s, from where it set off: on a circle of radius speed / rate.
Vector3 AlongArc(float heading, float rate, float speed, double time) {
    const float seconds = static_cast<float>(time);
    if (rate == 0.0f) return Vector3::FromYaw(heading) * speed * seconds;
    const float radius = speed / (rate * DegToRad);
    const float end = heading + rate * seconds;
    return Vector3{CosDeg(heading) - CosDeg(end), 0.0f, SinDeg(end) - SinDeg(heading)} * radius;
}

// The furthest a knee moved against the body from one frame to the next, in metres: a knee that leaps a hand's width
// within a frame is seen to jump, though every check of the leg's line and wobble may pass. Printed, not judged.
float KneeStep(const BodyCheck& body) {
    using Platform::HumanBone;
    return Max(body.WorstStep(HumanBone::LeftLowerLeg), body.WorstStep(HumanBone::RightLowerLeg));
}

// One body walking a straight line, and the checks that watch it.
class Walker {
public:
    Walker(const Case& spec, int id, const BareWorld& ground)
        : Spec(spec), _ground(ground), _slide(ground.World, Frame), _parent(Node::Create("Player")) {
        const CharacterLibrary& library = Characters();
        _avatar =
            PlayerAvatar::Create(*library.Find(CharacterLibrary::DefaultPlayerLook), library.Controller, _parent, id);
        _avatar->SetWorld(&ground.World);
        _body.Id = id;
        _body.Held = spec.Held->Item;
        _body.Crouched = Crouched(spec.Way);
    }

    ~Walker() { _parent->DestroyNow(); }

    void Aim(bool aiming) { _body.Aiming = aiming; }

    void Drive(double time) {
        Vector3 feet;
        if (Spec.Remote) {
            std::tie(feet, _body.Yaw, _body.Motion) = Interpolated(time - Shared::InterpolationDelay);
        } else {
            feet = At(time);
            _body.Yaw = AimAt(time);
        }
        _body.X = feet.X;
        _body.Y = feet.Y;
        _body.Z = feet.Z;
        _parent->SetPose(feet, Quaternion::FromYaw(_body.Yaw));
        _avatar->Drive(_body, feet, Frame, feet + Vector3{0.0f, 1.6f, -3.0f}, false);
    }

    // Whether frame `frame` is watched: `WatchSeconds` from the settling, or from where a change of the way of travel
    // is drawn.
    bool Watching(int frame) const { return frame >= WatchFrom() && frame < WatchFrom() + WatchFrames(); }
    int LastFrame() const { return WatchFrom() + WatchFrames(); }

    void Watch() {
        if (!_legCheck) {
            _legCheck.emplace(*_avatar, "sweep", Spec.Remote ? "bot" : "self");
            _bodyCheck.emplace(*_avatar, "sweep", Spec.Remote ? "bot" : "self");
            PhaseWatchedFrom = _avatar->GaitPhase();
        }
        _legCheck->Sample(Frame);
        _bodyCheck->Sample(Frame);
        _slide.Sample(*_avatar);
        if (_avatar->Base().InAir) ++AirborneFrames;
        if (const AvatarHold* hold = _avatar->HoldPose())
            StockInArm = Max(StockInArm, InHoldingArm(_avatar->Arms(), hold->Body));
        for (const bool left : {true, false}) ToeInGround = Max(ToeInGround, -ToeOverItsRest(left));
    }

    // Metres that a toe stands under its rest height over the ground under it, as the leg check reads that height, at
    // the worst frame. On a rock the ground so read is the foothold that the foot's circle stands on, over the rock
    // itself by the circle's radius times the rise.
    float ToeInGround = 0.0f;

    // Metres of the held model inside the upper arm that holds it, at the worst frame.
    float StockInArm = 0.0f;

    // Frames watched in the jump and fall clips, which neither align nor plant the legs.
    int AirborneFrames = 0;

    // Of the stride when the watch began: a change of the way of travel comes at this moment of the step.
    float PhaseWatchedFrom = -1.0f;

    const Case& Spec;
    int Id() const { return _body.Id; }
    Vector3 Position() const { return _avatar->Model()->Position(); }
    Node& Model() const { return *_avatar->Model(); }
    const LegCheck& Legs() const { return *_legCheck; }
    const BodyCheck& Body() const { return *_bodyCheck; }
    const PlantedSlide& Slide() const { return _slide; }
    float ToeOverItsRest(bool left) const {
        float height = 0.0f;
        _avatar->Feet().FootPitch(left, height);
        return height;
    }

    // Where the body's feet are at `time`, as the server has them.
    Vector3 At(double time) const {
        const Turn& turn = Spec.Turning;
        const float speed = SpeedOf(Spec.Way);
        const float heading = Spec.Direction + Spec.Facing;
        const std::optional<double> turned = TurnTime();
        if (!turned || time < *turned) return OnGround(AlongArc(heading, turn.Rate, speed, time));
        const float before = static_cast<float>(*turned), after = static_cast<float>(time) - before;
        return OnGround(AlongArc(heading, turn.Rate, speed, before) +
                        AlongArc(WayAfter() + AimAt(*turned), turn.Rate, speed, after));
    }

private:
    double FlickTime() const { return SettleSeconds + FlickAfter; }
    static int SettleFrames() { return static_cast<int>(SettleSeconds / Frame); }
    static int WatchFrames() { return static_cast<int>(WatchSeconds / Frame); }
    int ChangeFrame() const { return SettleFrames() + Spec.Changed->After; }

    // When the way of travel turns off its line, by a flick of the view or a change of the keys; never without either.
    std::optional<double> TurnTime() const {
        if (Spec.Changed) return ChangeFrame() * static_cast<double>(Frame);
        if (Spec.Turning.Flick != 0.0f) return FlickTime();
        return std::nullopt;
    }
    // Degrees right of the aim that the body moves after that.
    float WayAfter() const { return Spec.Changed ? Spec.Changed->Way : Spec.Direction; }

    // The first frame whose step from the one before goes wholly the new way, as the body is drawn: the own body's
    // from the change on, and another's once the client, drawing it late, blends on from the first of the server's
    // samples sent at or after the change. The pose of any frame before is the old way's, or lies on the line
    // between a sample of the old way and one past the corner: where the change fell a sixth of an interval before a
    // sample, that line ran 78° off the aim for a body that went on from a sidestep at 90° to straight ahead.
    int WatchFrom() const {
        if (!Spec.Changed) return SettleFrames();
        double drawnFrom = ChangeFrame() * static_cast<double>(Frame);
        if (Spec.Remote) {
            const double firstSent = std::ceil(drawnFrom / SnapshotSeconds - 1e-6);
            drawnFrom = firstSent * SnapshotSeconds + Shared::InterpolationDelay;
        }
        return static_cast<int>(std::ceil(drawnFrom / Frame - 1e-6)) + 1;
    }

    // Degrees of the aim's yaw.
    float AimAt(double time) const {
        const Turn& turn = Spec.Turning;
        return Spec.Facing + turn.Rate * static_cast<float>(time) + (time >= FlickTime() ? turn.Flick : 0.0f);
    }

    Vector3 OnGround(Vector3 flat) const { return {flat.X, StandingHeight(_ground, flat.X, flat.Z), flat.Z}; }

    // As the server sends it, a step of 1/64 m and its own step of yaw, and as the client draws it, a little in the
    // past: the place, the yaw and the way it moves.
    std::tuple<Vector3, float, std::optional<Shared::Vec3>> Interpolated(double time) const {
        namespace Quant = Shared::NetQuant;
        double sample = std::floor(time / SnapshotSeconds), next = sample + 1.0, before = sample - 1.0;
        if (Spec.Turning.Lost) {
            const double lost = std::round(FlickTime() / SnapshotSeconds);  // The flick falls on a sample.
            if (sample == lost) sample -= 1.0;
            if (next == lost) next += 1.0;
            before = sample - 1.0 == lost ? sample - 2.0 : sample - 1.0;
        }
        const auto sent = [&](double index) {
            const Vector3 at = At(index * SnapshotSeconds);
            return Shared::RemotePlayer::Sample{
                .Time = index * SnapshotSeconds,
                .Pos = {Quant::Round(at.X), Quant::Round(at.Y), Quant::Round(at.Z)},
                .Yaw = Quant::UnpackYaw(Quant::PackYaw(AimAt(index * SnapshotSeconds)))};
        };
        const Shared::RemotePlayer::Sample from = sent(sample), to = sent(next), passed = sent(before);
        const float share = static_cast<float>((time / SnapshotSeconds - sample) / (next - sample));
        return {ToVector3(Shared::SampleTrack::Blend(from.Pos, to.Pos, share)),
                Shared::SampleTrack::BlendYaw(from.Yaw, to.Yaw, share),
                Shared::DrawnMotion::At(&passed, from, to, share)};
    }

    const BareWorld& _ground;
    PlantedSlide _slide;
    Node* _parent;
    PlayerAvatar* _avatar = nullptr;
    RemotePlayer _body;
    std::optional<LegCheck> _legCheck;
    std::optional<BodyCheck> _bodyCheck;
};

std::string NameOf(const Turn& turn) {
    if (turn.Flick != 0.0f) return fmt::format("flick {:.0f}°{}", turn.Flick, turn.Lost ? " lost" : "");
    return turn.Rate != 0.0f ? fmt::format("turn {:.0f}°/s", turn.Rate) : "steady";
}

// How the case turns: its view, or its way of travel changed to a new one so many frames past the settling.
std::string TurnOf(const Case& spec) {
    if (spec.Changed) return fmt::format("to {:.0f}° +{}", spec.Changed->Way, spec.Changed->After);
    return NameOf(spec.Turning);
}

// What the checks' reports find wrong, each FAIL line without its opening.
std::string Faults(const std::string& report) {
    std::string faults;
    for (std::size_t at = report.find("FAIL sweep: "); at != std::string::npos;
         at = report.find("FAIL sweep: ", at + 1)) {
        const std::size_t from = at + std::string_view("FAIL sweep: ").size();
        faults += "; " + report.substr(from, report.find('\n', from) - from);
    }
    return faults;
}

// The second hand's worst distance from where it was sent, when it held on at all.
std::string SupportColumn(const BodyCheck& body) {
    const BodyCheck::SupportFigures support = body.Support();
    if (support.Frames == 0) return "support    -";
    return fmt::format("support {:4.1f}/{:.0f} cm", support.Worst * 100.0f, RigLimits::SupportLimit * 100.0f);
}

// Everything that the checks find wrong with one walk, each fault after a semicolon; empty where it passes.
std::string FaultsOf(const Walker& walker, const Ground& ground) {
    std::string faults = Faults(walker.Legs().Report()) + Faults(walker.Body().Report());
    if (walker.AirborneFrames > 0) faults += fmt::format("; played as in the air for {} frames", walker.AirborneFrames);
    const float slide = walker.Slide().Worst();
    if (slide > PlantedSlide::Limit && !FindIn(SlideUnmets, walker.Spec, ground))
        faults += fmt::format("; a planted foot slides {:.1f} cm (limit {:.0f})", slide * 100.0f,
                              PlantedSlide::Limit * 100.0f);
    return faults;
}

// The moment of the stride that a change of the way of travel came at, as it was drawn.
std::string PhaseColumn(const Walker& walker) {
    if (!walker.Spec.Changed) return "";
    return fmt::format(" step {:4.2f}", walker.PhaseWatchedFrom);
}

std::string Row(const Walker& walker, const Ground& ground, bool& passed, bool& slid) {
    const LegCheck::Worst legs = walker.Legs().Worsts();
    const BodyCheck::LegFigures body = walker.Body().Legs();
    const std::string faults = FaultsOf(walker, ground);
    const Case& spec = walker.Spec;
    const float slide = walker.Slide().Worst();
    slid = slide > PlantedSlide::Limit;
    passed = faults.empty();
    const char* verdict = passed ? "pass" : UnmetFor(spec, ground) ? "unmet" : "FAIL";
    return fmt::format(
        "{:>6.1f}° {:6} {:11} {:5} {:9} {:11} {:8} id {:5} | knee {:4.1f}/{:2.0f} foot {:4.1f}/{:2.0f} across "
        "{:5.1f} cm "
        "wobble "
        "{:4.2f}/{}°/f {:4.1f}/{:.0f}/s slide {:3.1f}/{:.0f} cm | body knee {:4.1f}/{:.0f} foot {:4.1f}/{:.0f} jitter "
        "{:4.1f}/{:.0f}/s {} stock {:4.1f} mm knee step {:3.0f} mm toe in ground {:4.1f} cm{} | {}{}",
        spec.Direction, NameOf(spec.Way), spec.Held->Name, spec.Remote ? "other" : "own", GroundLabel(spec, ground),
        TurnOf(spec), legs.Gait, walker.Id(), legs.Knee, legs.KneeLimit, legs.Foot, legs.FootLimit,
        legs.Across * 100.0f, legs.Swing, RigLimits::KneeWobble, legs.Turns, RigLimits::KneeTurns, slide * 100.0f,
        PlantedSlide::Limit * 100.0f, body.KneeMean, RigLimits::KneeMeanLimit, body.FootMean, RigLimits::FootMeanLimit,
        walker.Body().Jitter(), RigLimits::JitterLimit, SupportColumn(walker.Body()), walker.StockInArm * 1000.0f,
        KneeStep(walker.Body()) * 1000.0f, walker.ToeInGround * 100.0f, PhaseColumn(walker), verdict, faults);
}

// Each case walks this many times, as bodies whose ids set them walking otherwise, and is judged on the worst: a body's
// id picks the gait it walks with and where that gait's cycle starts, and sets the phase of its chest's breath.
// Whether a foot stays planted through a flick can tip on where the stride is just then: walked with one id only, the
// own body walking ahead and flicked 120° passed with one and slid a planted foot 19.7 cm with another.
constexpr int Walks = PlayerAvatar::Gaits;

// A number of its own for each case walked together, from the case itself: below `MostCaseNumbers`.
constexpr int MostCaseNumbers = 5 * 32 * 2 * 2;
int CaseNumber(const Case& spec) {
    const int step = static_cast<int>(std::lround((spec.Direction + 180.0f) / 22.5f));  // The finest of the sweeps.
    const int stance = static_cast<int>(spec.Way);
    return ((stance * 32 + step) * 2 + (spec.Remote ? 1 : 0)) * 2 + (spec.Turning.Lost ? 1 : 0);
}

// How far round a circle, in turns, `turns` lies from `share` of a turn.
double TurnsOff(double turns, double share) {
    const double past = turns - share - std::floor(turns - share);
    return std::min(past, 1.0 - past);
}

// A body's id from its own case and which of the case's walks it makes, unique among the cases walked together: ids of
// one case lie a whole number of `MostCaseNumbers` apart. The first walk takes the case's own number; each of the
// others walks with another gait, its cycle started and its chest breathing a share of a turn on from the first's,
// within a twelfth: the walks spread evenly over the gaits, their cycles and the breath.
int IdOf(const Case& spec, int walk) {
    constexpr double Within = 1.0 / 12.0, Turn = 2.0 * Pi;
    const int first = 1 + CaseNumber(spec);
    if (walk == 0) return first;
    const int gait = (PlayerAvatar::GaitOf(first) + walk) % PlayerAvatar::Gaits;
    const double share = static_cast<double>(walk) / Walks;
    for (int id = first + MostCaseNumbers;; id += MostCaseNumbers) {
        const double cycle = PlayerAvatar::GaitStartOf(id) - PlayerAvatar::GaitStartOf(first);
        const double breath = (id - first) * static_cast<double>(AvatarSpine::BreathPhasePerId) / Turn;
        if (PlayerAvatar::GaitOf(id) == gait && TurnsOff(cycle, share) <= Within && TurnsOff(breath, share) <= Within)
            return id;
    }
}

// All at once, so that the engine poses them together, on a game clock started again for them: the figures of a case
// are then the same whichever cases, and however many, walk before it or beside it.
void WalkAndWatch(const std::vector<std::unique_ptr<Walker>>& walkers) {
    Platform::Time::Restart();
    int frames = 0;
    for (const auto& walker : walkers) frames = std::max(frames, walker->LastFrame());
    for (int frame = 0; frame < frames; ++frame) {
        const double time = frame * static_cast<double>(Frame);
        for (const auto& walker : walkers) walker->Drive(time);
        StepFrame(Frame);
        for (const auto& walker : walkers) {
            if (walker->Watching(frame)) walker->Watch();
        }
    }
}

// The hands' answers from the workers arrive on the frame that the game would have them on an idle machine, not a
// frame or more later by how busy this one is: so two runs pose every body alike and print the same figures.
// Nothing here judges the fingers, and solving them onto the items was nearly all of the sweep's time. The game's clock
// starts again with each crowd walked: the chest breathes by it, so a crowd walked after other tests or other crowds
// would pose its bodies otherwise and print other figures.
class LegSweepTest : public AvatarTest {
protected:
    LegSweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
    }
    ~LegSweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }
};

// The figure of the case that came nearest its own limit, or furthest over it, with that limit: cases of one row walk
// different ways, which the checks judge against different limits.
struct AgainstLimit {
    float Value = 0.0f, Limit = 0.0f;  // No limit until a case is taken.

    void Take(float value, float limit) {
        if (Limit == 0.0f || value / limit > Value / Limit) Value = value, Limit = limit;
    }
};

// One row for each way of moving, stance, hold and whose body, the worst of its figures over every ground, beside the
// limits of the way it walks: a strafe's feet may cross its line, so its crossing is shown but not judged.
class SlopeTable {
public:
    void Add(const Walker& walker) {
        const Case& spec = walker.Spec;
        const LegCheck::Worst legs = walker.Legs().Worsts();
        Row& row = _rows[{spec.Held - Holds, static_cast<int>(spec.Way), spec.Direction, spec.Remote}];
        row.Knee.Take(legs.Knee, legs.KneeLimit);
        row.Foot.Take(legs.Foot, legs.FootLimit);
        float& across = legs.Gait == "strafe" ? row.StrafeAcross : row.Across;
        across = Max(across, legs.Across);
        row.Wobble = Max(row.Wobble, legs.Swing);
    }

    std::string Text() const {
        std::string text = fmt::format(
            "the worst over the {} grounds of each way, stance, hold and body (knee and foot in degrees and wobble "
            "in degrees a frame, each against its limit; a foot across the body's line fails above 0 cm, except on a "
            "strafe, whose crossing is shown only where every ground walks it as one):\n",
            std::size(Grounds));
        for (const auto& [key, row] : _rows) {
            const auto [held, way, direction, remote] = key;
            const bool judged = row.Across > Unwalked;
            text += fmt::format(
                "{:>6.1f}° {:6} {:11} {:5} | knee {:4.1f}/{:2.0f} foot {:4.1f}/{:2.0f} across {:5.1f} cm{} "
                "wobble {:4.2f}/{}°/f\n",
                direction, NameOf(static_cast<Stance>(way)), Holds[held].Name, remote ? "other" : "own", row.Knee.Value,
                row.Knee.Limit, row.Foot.Value, row.Foot.Limit, (judged ? row.Across : row.StrafeAcross) * 100.0f,
                judged ? "" : " (strafe)", row.Wobble, RigLimits::KneeWobble);
        }
        return text;
    }

private:
    static constexpr float Unwalked = -std::numeric_limits<float>::max();
    struct Row {
        AgainstLimit Knee, Foot;
        float Across = Unwalked, StrafeAcross = Unwalked;  // Metres, the worst where it is judged and on strafes.
        float Wobble = 0.0f;
    };
    // Hold, stance, direction and whose body, in the order that the sweep walks them.
    std::map<std::tuple<std::ptrdiff_t, int, float, bool>, Row> _rows;
};

// One row for each ground and the way the aim faces on it at the start: how many of its cases fail, and the worst of
// their figures, each beside the limit of the way that case walks.
class FacingTable {
public:
    void Add(const Walker& walker, const Ground& ground, bool passed) {
        const LegCheck::Worst legs = walker.Legs().Worsts();
        Row& row = _rows[{ground.Rise, ground.Step, walker.Spec.Facing}];
        row.Ground = ground.Name;
        ++row.Cases;
        if (!passed) ++row.Failing;
        row.Knee.Take(legs.Knee, legs.KneeLimit);
        row.Foot.Take(legs.Foot, legs.FootLimit);
        if (legs.Gait != "strafe") row.Across = Max(row.Across, legs.Across);
        row.Slide = Max(row.Slide, walker.Slide().Worst());
        row.Wobble = Max(row.Wobble, legs.Swing);
    }

    std::string Text() const {
        std::string text =
            "each ground and facing of the aim off uphill: failing cases, and the worst of them all (a "
            "foot across the body's line off a strafe fails above 0 cm):\n";
        for (const auto& [key, row] : _rows) {
            text += fmt::format(
                "{:9} facing {:>4.0f}° | {:3} of {:3} fail | knee {:4.1f}/{:2.0f} foot {:5.1f}/{:2.0f} across {:5.1f} "
                "cm slide {:3.1f}/{:.0f} cm wobble {:4.2f}/{}°/f\n",
                row.Ground, std::get<2>(key), row.Failing, row.Cases, row.Knee.Value, row.Knee.Limit, row.Foot.Value,
                row.Foot.Limit, row.Across * 100.0f, row.Slide * 100.0f, PlantedSlide::Limit * 100.0f, row.Wobble,
                RigLimits::KneeWobble);
        }
        return text;
    }

private:
    struct Row {
        const char* Ground = "";
        int Cases = 0, Failing = 0;
        AgainstLimit Knee, Foot;
        float Across = -std::numeric_limits<float>::max(), Slide = 0.0f, Wobble = 0.0f;
    };
    // The ground's rise, its step and the facing.
    std::map<std::tuple<float, float, float>, Row> _rows;
};

// One row for each turn off the line, a flick of the view or a change of the way of travel, by so many degrees, the way
// it reaches the client and the stance: how many of its cases fail, and the worst of their figures, each beside its
// limit.
class TurnTable {
public:
    explicit TurnTable(const char* turn) : _turn(turn) {}

    void Add(const Walker& walker, float angle, bool passed) {
        const Case& spec = walker.Spec;
        const LegCheck::Worst legs = walker.Legs().Worsts();
        Row& row = _rows[{angle, Drawn(spec), static_cast<int>(spec.Way)}];
        ++row.Cases;
        if (!passed) ++row.Failing;
        row.Knee.Take(legs.Knee, legs.KneeLimit);
        row.Foot.Take(legs.Foot, legs.FootLimit);
        if (legs.Gait != "strafe") row.Across = Max(row.Across, legs.Across);
        row.Slide = Max(row.Slide, walker.Slide().Worst());
        row.Jitter = Max(row.Jitter, walker.Body().Jitter());
        row.Wobble = Max(row.Wobble, legs.Swing);
    }

    std::string Text() const {
        std::string text = fmt::format(
            "each {}, how it is drawn and stance: failing cases, and the worst of them all (knee and foot in degrees, "
            "each against its limit; a foot across the body's line off a strafe fails above 0 cm):\n",
            _turn);
        for (const auto& [key, row] : _rows) {
            const auto [angle, drawn, way] = key;
            text += fmt::format(
                "{} {:>4.0f}° {:24} {:12} | {:3} of {:3} fail | knee {:4.1f}/{:2.0f} foot {:4.1f}/{:2.0f} across "
                "{:5.1f} cm slide {:3.1f}/{:.0f} cm snaps {:4.1f}/{:.0f}/s wobble {:4.2f}/{}°/f\n",
                _turn, angle, DrawnNames[drawn], NameOf(static_cast<Stance>(way)), row.Failing, row.Cases,
                row.Knee.Value, row.Knee.Limit, row.Foot.Value, row.Foot.Limit, row.Across * 100.0f, row.Slide * 100.0f,
                PlantedSlide::Limit * 100.0f, row.Jitter, RigLimits::JitterLimit, row.Wobble, RigLimits::KneeWobble);
        }
        return text;
    }

private:
    static constexpr const char* DrawnNames[]{"own, in a frame", "another's, over a sample", "another's, over two"};
    static int Drawn(const Case& spec) { return spec.Remote ? (spec.Turning.Lost ? 2 : 1) : 0; }

    struct Row {
        int Cases = 0, Failing = 0;
        AgainstLimit Knee, Foot;
        float Across = -std::numeric_limits<float>::max(), Slide = 0.0f, Jitter = 0.0f, Wobble = 0.0f;
    };
    const char* _turn;
    std::map<std::tuple<float, int, int>, Row> _rows;
};

// One row for each ground, stance and whose body: the furthest a knee moved against the body in one frame, and the case
// it moved so in.
class KneeStepTable {
public:
    void Add(const Walker& walker, const Ground& ground) {
        const Case& spec = walker.Spec;
        Row& row = _rows[{ground.Rise, ground.Step, static_cast<int>(spec.Way), spec.Remote}];
        if (KneeStep(walker.Body()) <= row.Worst) return;
        row = {
            ground.Name, KneeStep(walker.Body()),
            fmt::format("{:.1f}° {} {} {}", spec.Direction, spec.Held->Name, GroundLabel(spec, ground), TurnOf(spec))};
    }

    std::string Text() const {
        std::string text = "each ground, stance and body: the furthest a knee moves against the body in a frame:\n";
        for (const auto& [key, row] : _rows) {
            const auto [rise, step, way, remote] = key;
            text +=
                fmt::format("{:9} {:12} {:5} | knee step {:3.0f} mm | {}\n", row.Ground,
                            NameOf(static_cast<Stance>(way)), remote ? "other" : "own", row.Worst * 1000.0f, row.Where);
        }
        return text;
    }

private:
    struct Row {
        const char* Ground = "";
        float Worst = 0.0f;  // Metres.
        std::string Where;
    };
    std::map<std::tuple<float, float, int, bool>, Row> _rows;
};

// One row for each ground, stance, whose body and rate of turning on the spot: the deepest that a toe stood under its
// rest height over the ground under it, as the leg check reads that height, and the case it stood so in, beside how
// far off its rest height the leg check still counts a toe as on the ground. Turning on the spot, each foot's clip
// steps it round the body over ground that rises and falls under it as it goes.
class ToeDepthTable {
public:
    void Add(const Walker& walker, const Ground& ground) {
        const Case& spec = walker.Spec;
        if (SpeedOf(spec.Way) != 0.0f || spec.Turning.Flick != 0.0f) return;
        Row& row =
            _rows[{ground.Rise, ground.Rock, ground.Step, static_cast<int>(spec.Way), spec.Remote, spec.Turning.Rate}];
        row.Ground = ground.Name;
        if (walker.ToeInGround <= row.Deepest && !row.Where.empty()) return;
        row.Deepest = walker.ToeInGround;
        row.Where = fmt::format("{} id {}", spec.Held->Name, walker.Id());
    }

    std::string Text() const {
        std::string text = fmt::format(
            "each ground, stance, body and rate of turning on the spot: the deepest toe under its rest height over "
            "the ground (a toe within {:.0f} cm of it counts as on the ground):\n",
            LegCheck::FootOnGround * 100.0f);
        for (const auto& [key, row] : _rows) {
            const auto [rise, rock, step, way, remote, rate] = key;
            text += fmt::format("{:9} {:12} {:5} turn {:3.0f}°/s | toe in ground {:4.1f}/{:.0f} cm | {}\n", row.Ground,
                                NameOf(static_cast<Stance>(way)), remote ? "other" : "own", rate, row.Deepest * 100.0f,
                                LegCheck::FootOnGround * 100.0f, row.Where);
        }
        return text;
    }

private:
    struct Row {
        const char* Ground = "";
        float Deepest = 0.0f;  // Metres.
        std::string Where;
    };
    std::map<std::tuple<float, bool, float, int, bool, float>, Row> _rows;
};

// The angles given, "45° or 180°" after `opening`; nothing where none is.
std::string AnglesOf(const char* opening, const std::array<float, 4>& angles) {
    std::string text;
    for (const float angle : angles) {
        if (angle != 0.0f) text += fmt::format("{}{}°", text.empty() ? opening : " or ", angle);
    }
    return text;
}

// Walks cases and gathers their rows, and judges them once all are walked.
class Sweep {
public:
    // One hold and stance at a time, in the order that the cases come in. Fewer bodies than the cache of held models'
    // points keeps: a larger crowd measures its points again every frame, on the workers in whatever order they take
    // the bodies. Smaller crowds take less processor time for the same figures too: walked a hold at a time, the
    // turning sweep took 15 % more.
    void Walk(const std::vector<Case>& cases, const Ground& ground) {
        const std::unique_ptr<BareWorld> world = WorldOf(ground);
        for (const Hold& held : Holds) {
            for (const Stance stance : Stances) WalkCrowd(cases, held, stance, *world, ground);
            for (const Stance stance : StillStances) WalkCrowd(cases, held, stance, *world, ground);
        }
    }

    // The worst of each case over the grounds walked.
    std::string SlopeTableText() const { return _slopes.Text(); }
    std::string FacingTableText() const { return _facings.Text(); }
    std::string FlickTableText() const { return _flicks.Text(); }
    std::string ChangeTableText() const { return _changes.Text(); }
    std::string KneeStepText() const { return _kneeSteps.Text(); }
    std::string ToeDepthText() const { return _toeDepths.Text(); }

    // Prints the table and fails on any case that is not listed as unmet, and on any listed entry whose cases all
    // pass, so that they are judged.
    void Judge() {
        for (std::size_t entry = 0; entry < std::size(Unmets); ++entry) {
            const Unmet& unmet = Unmets[entry];
            if (_covered[entry] == 0) continue;
            const std::string facing = unmet.FacingTo > 0.0f
                                           ? fmt::format(", facing {}-{}° off uphill", unmet.FacingFrom, unmet.FacingTo)
                                           : "";
            std::string changed = AnglesOf(", the way changed by ", unmet.Changes);
            if (!changed.empty()) changed += " either way";
            if (unmet.ChangedTo) changed += fmt::format(", the way changed to {}° off the aim", *unmet.ChangedTo);
            if (changed.empty() && unmet.OnlyChanged) changed = ", the way changed";
            _table += fmt::format("unmet: {} {} {}-{}° off the aim{}{}{}{}{}{}: {} ({} of {} cases fail)\n",
                                  unmet.Way ? NameOf(*unmet.Way) : "any", unmet.Held ? unmet.Held : "any", unmet.From,
                                  unmet.To, unmet.Ground ? " on " : "", unmet.Ground ? unmet.Ground : "", facing,
                                  unmet.OnlyOthers ? ", another's body" : "",
                                  unmet.Turning ? ", " + NameOf(*unmet.Turning) : "", changed, unmet.Why,
                                  _failing[entry], _covered[entry]);
            EXPECT_GT(_failing[entry], 0) << "every case listed as unmet passes: " << unmet.Why;
        }
        for (std::size_t entry = 0; entry < std::size(SlideUnmets); ++entry) {
            const Unmet& unmet = SlideUnmets[entry];
            if (_slidesCovered[entry] == 0) continue;
            _table += fmt::format(
                "slide unmet: {} {}° off the aim on {}{}: {} ({} of {} cases slide)\n", NameOf(*unmet.Way),
                unmet.From == unmet.To ? fmt::format("{}", unmet.From) : fmt::format("{}-{}", unmet.From, unmet.To),
                unmet.Ground, unmet.OnlyOthers ? ", another's body" : "", unmet.Why, _sliding[entry],
                _slidesCovered[entry]);
            EXPECT_GT(_sliding[entry], 0) << "every case listed as sliding keeps its feet: " << unmet.Why;
        }
        _table += fmt::format("worst slide of a planted foot in the judged cases {:.1f} cm (limit {:.0f} cm)\n",
                              _worstSlide * 100.0f, PlantedSlide::Limit * 100.0f);
        _table += fmt::format(
            "worst depth of the long gun's stock in the arm that holds it: {:.1f} mm ({}; not yet judged)\n",
            _worstInArm.first * 1000.0f, _worstInArm.second);
        _table += fmt::format(
            "deepest toe under its rest height over the ground, as the leg check reads it, standing: {:.1f} cm ({}); "
            "moving: {:.1f} cm ({}); not yet judged\n",
            _toeInGround[1].first * 100.0f, _toeInGround[1].second, _toeInGround[0].first * 100.0f,
            _toeInGround[0].second);
        std::printf("%s", _table.c_str());
        EXPECT_EQ(_failures, 0) << _failures << " of " << _cases << " cases fail";
    }

private:
    // Each case's walks go side by side.
    void WalkCrowd(const std::vector<Case>& cases, const Hold& held, Stance stance, const BareWorld& world,
                   const Ground& ground) {
        std::vector<std::unique_ptr<Walker>> walkers;
        for (const Case& spec : cases) {
            if (spec.Held != &held || spec.Way != stance) continue;
            for (int walk = 0; walk < Walks; ++walk)
                walkers.push_back(std::make_unique<Walker>(spec, IdOf(spec, walk), world));
        }
        if (walkers.empty()) return;
        WalkAndWatch(walkers);
        for (std::size_t first = 0; first < walkers.size(); first += Walks) {
            std::array<const Walker*, Walks> ofCase;
            for (int walk = 0; walk < Walks; ++walk) ofCase[walk] = walkers[first + walk].get();
            const Walker& worst = WorstWalk(ofCase, ground);
            Tally(worst, ground);
            if (worst.Spec.Facing == 0.0f) _slopes.Add(worst);
            ++_cases;
        }
    }

    // The walk that a case is judged and shown by: the first that fails, or where all pass, the one whose planted foot
    // slides furthest.
    static const Walker& WorstWalk(const std::array<const Walker*, Walks>& walks, const Ground& ground) {
        const Walker* worst = walks.front();
        for (const Walker* walk : walks) {
            if (!FaultsOf(*walk, ground).empty()) return *walk;
            if (walk->Slide().Worst() > worst->Slide().Worst()) worst = walk;
        }
        return *worst;
    }

    void Tally(const Walker& walker, const Ground& ground) {
        const Case& spec = walker.Spec;
        bool passed = true, slid = false;
        _table += Row(walker, ground, passed, slid) + "\n";
        _facings.Add(walker, ground, passed);
        _kneeSteps.Add(walker, ground);
        _toeDepths.Add(walker, ground);
        if (spec.Turning.Flick != 0.0f) _flicks.Add(walker, spec.Turning.Flick, passed);
        if (spec.Changed) _changes.Add(walker, DeltaAngle(spec.Direction, spec.Changed->Way), passed);
        if (const Unmet* slide = FindIn(SlideUnmets, spec, ground)) {
            ++_slidesCovered[slide - SlideUnmets.data()];
            if (slid) ++_sliding[slide - SlideUnmets.data()];
        } else if (!UnmetFor(spec, ground)) {
            _worstSlide = Max(_worstSlide, walker.Slide().Worst());
        }
        if (std::string_view(spec.Held->Name) == "long gun" && walker.StockInArm > _worstInArm.first)
            _worstInArm = {walker.StockInArm, fmt::format("{} {:.1f}° {} {} {}", spec.Held->Name, spec.Direction,
                                                          NameOf(spec.Way), ground.Name, TurnOf(spec))};
        std::pair<float, std::string>& toe = _toeInGround[SpeedOf(spec.Way) == 0.0f ? 1 : 0];
        if (walker.ToeInGround > toe.first)
            toe = {walker.ToeInGround,
                   fmt::format("{} {:.1f}° {} {} {} {}", spec.Held->Name, spec.Direction, NameOf(spec.Way),
                               spec.Remote ? "other" : "own", GroundLabel(spec, ground), TurnOf(spec))};
        const Unmet* unmet = UnmetFor(spec, ground);
        if (!unmet) {
            if (!passed) ++_failures;
            return;
        }
        ++_covered[unmet - Unmets.data()];
        if (!passed) ++_failing[unmet - Unmets.data()];
    }

    int _cases = 0, _failures = 0;
    // Of the cases that each entry of the lists excuses, how many it covers and how many still fail.
    std::array<int, std::size(Unmets)> _covered{}, _failing{};
    std::array<int, std::size(SlideUnmets)> _slidesCovered{}, _sliding{};
    std::string _table;
    SlopeTable _slopes;
    FacingTable _facings;
    TurnTable _flicks{"flick"}, _changes{"change"};
    KneeStepTable _kneeSteps;
    ToeDepthTable _toeDepths;
    float _worstSlide = 0.0f;
    std::pair<float, std::string> _worstInArm{0.0f, "none"};
    std::array<std::pair<float, std::string>, 2> _toeInGround{{{0.0f, "none"}, {0.0f, "none"}}};  // Moving, standing.
};

TEST_F(LegSweepTest, EveryDirectionStanceAndHoldKeepsTheLegsWithinTheChecksLimits) {
    InstallHeldModels();
    // Sees every body, so that their animation is not culled.
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    for (const Ground& ground : Grounds) sweep.Walk(AllCases(Directions), ground);
    for (const Ground& slope : {Grounds[1], Grounds[2], Grounds[3]}) {
        for (const float facing : Facings) sweep.Walk(FacingCases(facing), slope);
    }
    for (const Ground& ground : Grounds) {
        for (const Turn& turning : {Turn{}, QuarterTurn, FullTurn}) sweep.Walk(StandingCases(0.0f, turning), ground);
    }
    for (const Ground& slope : {Grounds[1], Grounds[2], Grounds[3]}) {
        for (const float facing : Facings) sweep.Walk(StandingCases(facing), slope);
    }
    sweep.Judge();
    std::printf("%s", sweep.SlopeTableText().c_str());
    std::printf("%s", sweep.FacingTableText().c_str());
    std::printf("%s", sweep.KneeStepText().c_str());
}

// Walked steadily between the directions above, where a body's hips stand at other angles to the aim and the legs
// walk other blends of the clips: a fault that shows only there would otherwise go unseen. Halfway between them, and
// 4.5 and 9 degrees on from each: between 67.5 and 90 degrees off the aim the hips swing from 58.5 degrees toward the
// way of travel back to none, and the legs from walking nearly along the hips to walking aside of them, so that a few
// degrees there walk blends of the clips that neither 67.5 nor 78.75 does; and walked every 2.25 degrees between the
// main directions, the bodies failed only where these three walk them or the other way round. Each crowd's cases walk
// together.
TEST_F(LegSweepTest, WalkingBetweenTheMainDirectionsKeepsTheLegsWithinTheChecksLimits) {
    constexpr float Offsets[]{4.5f, 9.0f, 180.0f / Directions};  // Degrees on from each of the main directions.
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    for (const float offset : Offsets) sweep.Walk(AllCases(Directions, {}, offset), Grounds[0]);
    sweep.Judge();
    std::printf("%s", sweep.SlopeTableText().c_str());
}

// A body sprinting nearly aside plays the sideways clip and the one diagonally ahead up to 1.7 times over: where the
// diagonal's bob turned straight back at the top and bottom of each step, the hips, spine and chest snapped 8.1-9.6
// times a second, with every hold but the long gun, whose clips are others.
TEST_F(LegSweepTest, ASprintNearlyAsideKeepsItsTrunkFromSnapping) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    std::vector<Case> cases;
    for (const float direction : {81.0f, 83.25f, -81.0f, -83.25f}) {
        for (const bool remote : {false, true}) cases.push_back({&Holds[1], direction, Stance::Sprint, remote});
    }
    Sweep sweep;
    sweep.Walk(cases, Grounds[0]);
    sweep.Judge();
}

// A body walking aside and a little back plays the sideways clip and the one diagonally back 1.4 times over, and in one
// of the gaits a stride then takes exactly 24 frames, so that the frames fall at the same moments of every step. Where
// the clips drew the bob's linger at the top and bottom as straight lines between their keys, the hips stepped 1.4 mm
// down and 0.8 mm up over each bottom, and the spine and chest as far over each top, 8.1 times a second. The sweep
// between the main directions walks these cases among many; here they walk alone, either way.
TEST_F(LegSweepTest, AWalkAsideAndALittleBackKeepsItsTrunkFromSnapping) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    std::vector<Case> cases;
    for (const float direction : {108.0f, -108.0f}) {
        for (const bool remote : {false, true}) cases.push_back({&Holds[1], direction, Stance::Walk, remote});
    }
    Sweep sweep;
    sweep.Walk(cases, Grounds[0]);
    sweep.Judge();
}

// Sprinting a little left of the aim with the long gun, the thigh throws the gun out twice a stride, and now and then
// for a single frame the stock lies a few millimetres in the holding upper arm on the side the wrist left it by and
// clear of it on the other. Changed to the other side for that frame, the stock swung round the arm and straight back
// on the next, and the body snapped 8.1 times a second. The sweep between the main directions walks these cases among
// many; here they walk alone.
TEST_F(LegSweepTest, ALongGunSprintedNearlyAheadKeepsItsStockOnOneSideOfTheArm) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    sweep.Walk({{&Holds[0], -13.5f, Stance::Sprint, false}, {&Holds[0], -13.5f, Stance::Sprint, true}}, Grounds[0]);
    sweep.Judge();
}

// The view turned while the body moves, steadily from a slow look round to a fast spin, and flicked round by more than
// a body lets its feet stay planted through in one frame. Turning right only: walking the other way round the compass
// mirrors turning left.
TEST_F(LegSweepTest, TurningTheViewWhileMovingKeepsTheLegsWithinTheChecksLimits) {
    constexpr Turn Turns[]{QuarterTurn, FullTurn, DoubleTurn, Flicked};
    constexpr int TurnDirections = 8;
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    for (const Turn& turn : Turns) sweep.Walk(AllCases(TurnDirections, turn), Grounds[0]);
    sweep.Judge();
    std::printf("%s", sweep.KneeStepText().c_str());
}

// Standing and crouched on the spot, turning from a slow look round to a spin, on flat ground, both slopes and the
// rock: each foot's clip steps it round over ground that rises and falls under it the faster the steeper the ground and
// the quicker the turn, and the table shows how deep the toes stand in the ground at each. Beside them, the handgun's
// turns at the edge of a step, where the ground under a foot stepping round jumps as the foot passes the edge: the
// holds pose the legs alike, so one stands for them all there.
TEST_F(LegSweepTest, TurningOnTheSpotKeepsTheLegsWithinTheChecksLimits) {
    constexpr Turn HalfTurn{.Rate = 180.0f};
    constexpr Turn SpotTurns[]{Turn{}, QuarterTurn, HalfTurn, FullTurn, DoubleTurn};
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    for (const Ground& ground : Grounds) {
        for (const Turn& turn : SpotTurns) sweep.Walk(StandingCases(0.0f, turn), ground);
    }
    for (const Ground& step : Steps) {
        for (const Turn& turn : {QuarterTurn, HalfTurn, FullTurn}) {
            std::vector<Case> cases = StandingCases(0.0f, turn);
            std::erase_if(cases, [](const Case& spec) { return spec.Held != &Holds[1]; });
            sweep.Walk(cases, step);
        }
    }
    sweep.Judge();
    std::printf("%s", sweep.ToeDepthText().c_str());
    std::printf("%s", sweep.KneeStepText().c_str());
}

TEST_F(LegSweepTest, FlickingTheViewKeepsTheLegsWithinTheChecksLimits) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    for (const float angle : FlickAngles) sweep.Walk(FlickCases(angle), Grounds[0]);
    sweep.Judge();
    std::printf("%s", sweep.FlickTableText().c_str());
    std::printf("%s", sweep.KneeStepText().c_str());
}

// The own body crouched with the spear, walking diagonally ahead-left and flicked a quarter turn left: the aim turns at
// once and the hips follow it round over the next few frames, pushing the spear out of the body by 3-4 cm a frame as
// they turn under it. Held out there as a stride's throw is, 25 cm off its hold, it kept one of the walks' bones
// snapping 9.1 times a second; and met by a thigh while still easing back 11 cm out, it was thrown out to 23-30 cm and
// held there to the end of the walk, its hands snapping 12.1 times a second. The flick sweep walks this case among
// many; here it walks alone.
TEST_F(LegSweepTest, ACrouchedSpearThatTheBodyTurnsUnderEasesBackToItsHold) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    sweep.Walk({{&Holds[3], -45.0f, Stance::Crouch, false, {.Flick = -90.0f}}}, Grounds[0]);
    sweep.Judge();
}

// A crouched foot whose clip lifts its toe only just past the lock's lift and then hovers or skims on along the
// ground: the crouched long gun walked aside and changed to straight ahead or diagonally, its keys turning as the foot
// let go, or another's crouched body walking aside and back across the rock's flank, whose clip holds the toe 10 cm
// inside the rock. Following its clip's toe as soon as it let go, the foot slid 1.3-3.5 cm along the ground.
TEST_F(LegSweepTest, ACrouchedFootLiftedOnlyJustOffItsSpotStaysThereUntilItRisesClear) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    sweep.Walk({{&Holds[0], -90.0f, Stance::Crouch, true, {}, 0.0f, Change{-45.0f, 20}},
                {&Holds[0], -90.0f, Stance::Crouch, false, {}, 0.0f, Change{0.0f, 20}},
                {&Holds[0], -90.0f, Stance::Crouch, false, {}, 0.0f, Change{135.0f, 0}}},
               Grounds[0]);
    sweep.Walk({{&Holds[1], 112.5f, Stance::Crouch, true}}, Grounds[3]);
    sweep.Judge();
}

// The own crouched body walked diagonally back and changed to straight ahead swings its hips round at once as the keys
// turn, over a foot that lets go rather than turn about its toe: kept as it stood in the world on the pass before, the
// foot lagged the hips by all they swung on this one and pointed 11.7 degrees off the body's forward (p95, limit 10 for
// the straight walk the check reads). The change sweep walks this case among many.
TEST_F(LegSweepTest, AFootLetGoAsTheHipsSwingRoundPointsAlongTheNewWay) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    sweep.Walk({{&Holds[1], 135.0f, Stance::Crouch, false, {}, 0.0f, Change{0.0f, 30}}}, Grounds[0]);
    sweep.Judge();
}

// Crouched aside and a little back to the left with the pickaxe, the thighs come up against the tool twice a stride and
// throw it out by 3-4 cm over two frames, both hands with it. Eased back into their way between the throws, it was
// thrown out again at every one, and the elbows snapped 8.1-9.6 times a second. The sweep between the main directions
// walks these cases among many; here they walk alone.
TEST_F(LegSweepTest, ACrouchedPickaxeThatTheThighsThrowOutStaysOutThroughTheStrides) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    sweep.Walk({{&Holds[5], -103.5f, Stance::Crouch, false}, {&Holds[5], -103.5f, Stance::Crouch, true}}, Grounds[0]);
    sweep.Judge();
}

// Walking aside and back with the spear, the second hand slides along the shaft to keep within its arm's reach as the
// stride swings the spear away, and back out to its hold as the spear comes in again. Where the slide that the arm
// needed came back to nothing in the middle of a step, the hand stopped riding at the arm's full reach and went with
// the spear, which the swing carried the other way: once a step the hand turned straight back, and another's body
// snapped 9.6 times a second. The sweep between the main directions walks these cases among many; here they walk alone.
TEST_F(LegSweepTest, ASpearWalkedAsideAndBackKeepsItsSecondHandSteadyOnTheShaft) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    sweep.Walk({{&Holds[3], 121.5f, Stance::Walk, false}, {&Holds[3], 121.5f, Stance::Walk, true}}, Grounds[0]);
    sweep.Judge();
}

// The way of travel changed at once, by every turn of the compass either way and at several moments of the stride, the
// aim held still: the keys of another way pressed, as a player dodging does. One test for each stance, so that they
// run side by side: every entry of the unmet cases names its stance, so each is judged over all of its cases within
// one of them, and the rows of the tables of changes and knee steps are each a stance's own.
class LegChangeSweepTest : public LegSweepTest, public testing::WithParamInterface<Stance> {};

TEST_P(LegChangeSweepTest, ChangingTheWayOfTravelKeepsTheLegsWithinTheChecksLimits) {
    InstallHeldModels();
    AddCamera({0.0f, 120.0f, 0.1f}, {});
    Sweep sweep;
    for (const float angle : ChangeAngles) {
        for (const int after : ChangeMoments) sweep.Walk(ChangeCases(angle, after, GetParam()), Grounds[0]);
    }
    sweep.Judge();
    std::printf("%s", sweep.ChangeTableText().c_str());
    std::printf("%s", sweep.KneeStepText().c_str());
}

INSTANTIATE_TEST_SUITE_P(EachStance, LegChangeSweepTest, testing::ValuesIn(Stances),
                         [](const testing::TestParamInfo<Stance>& info) { return std::string(NameOf(info.param)); });

// The motor lets a body walk only where its foot circle stands on ground no steeper than it walks: on steeper ground
// it slides the body downhill. So every way that the sweep walks a body over the rock keeps to ground that the motor
// walks, to the end of the longest walk.
TEST(LegSweepGround, EveryWayOverTheRockKeepsToGroundThatTheMotorWalks) {
    constexpr float Step = 0.5f;  // Metres along each way.
    const Ground& rock = Grounds[3];
    const std::unique_ptr<BareWorld> world = WorldOf(rock);
    for (int way = 0; way < Directions; ++way) {
        const float yaw = 360.0f / static_cast<float>(Directions) * static_cast<float>(way);
        const Vector3 heading = Vector3::FromYaw(yaw);
        for (float along = 0.0f; along <= LongestWalk; along += Step) {
            const Vector3 at = heading * along;
            const float height = StandingHeight(*world, at.X, at.Z);
            const Shared::SurfacePoint support = world->World.Ground(
                at.X, at.Z, height, Shared::GameConfig::PlayerRadius, Shared::CollisionWorld::DomeStep);
            EXPECT_FALSE(Shared::PlayerMotor::Steep(support.Slope))
                << along << " m along the way " << yaw << "° off uphill, rising "
                << support.Slope.Length() / Shared::CollisionWorld::SteepSlope * rock.Rise;
        }
    }
}

// The diagonal walk and the crouched diagonal with the long gun on flat ground, the own body's and another player's,
// and a sideways step there, upright and crouched; walking straight and diagonally up the steepest slope, backwards
// and aside down it, and crouched across it and aside down it; each through one stride, from the front, from the side
// and close at the legs.
class LegPictures : public AvatarFixture<RenderTest> {
protected:
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP();
    }
};

// Walks one body on alone for `count` frames, counting them on from `frame`.
void WalkOn(Walker& walker, int& frame, int count) {
    for (const int end = frame + count; frame < end; ++frame) {
        walker.Drive(frame * static_cast<double>(Frame));
        StepFrame(Frame);
    }
}

// The hillside under a walker, for its pictures only: the bare world's ground is not drawn.
Node* HillsideUnder(Node& model) {
    const MaterialPtr material = Material::Create("OstrelLit");
    material->SetColor("_BaseColor", {0.36f, 0.37f, 0.33f});
    Node* hill = MeshRenderer::Create("Hillside", &model, Primitives::Plane(), material)->GetNode();
    hill->SetLocalScale(Vector3::Uniform(0.2f));
    return hill;
}

TEST_F(LegPictures, DiagonalWalkAndCrouchedDiagonal) {
    constexpr int Phases = 8;
    constexpr int FramesApart = 5;  // A walking stride at 4.5 m/s takes about 40 frames.
    InstallHeldModels();
    ContactSheet sheet(Phases);
    // Yaws of the camera's look against the way the body walks, which its hips follow.
    struct View {
        const char* Name;
        float Yaw, Pitch, Low, High;  // Metres of the figure framed.
    };
    constexpr View Views[]{
        {"front", 180.0f, 8.0f, 0.0f, 1.9f}, {"side", 270.0f, 8.0f, 0.0f, 1.9f}, {"legs", 200.0f, 20.0f, -0.05f, 1.0f}};
    struct Shot {
        Stance Way;
        float Direction;
        const Ground& On;
        bool Remote = false;
        float Facing = 0.0f;
    };
    const Shot shots[]{{Stance::Walk, 45.0f, Grounds[0]},
                       {Stance::Walk, 45.0f, Grounds[0], true},
                       {Stance::Crouch, 45.0f, Grounds[0]},
                       {Stance::Crouch, 45.0f, Grounds[0], true},
                       {Stance::Walk, 90.0f, Grounds[0]},
                       {Stance::Crouch, 90.0f, Grounds[0]},
                       {Stance::Walk, 0.0f, Grounds[2]},
                       {Stance::Walk, 45.0f, Grounds[2]},
                       {Stance::Walk, 135.0f, Grounds[2]},
                       {Stance::Crouch, 90.0f, Grounds[2]},
                       {Stance::Walk, 90.0f, Grounds[2], false, 90.0f},
                       {Stance::Crouch, 90.0f, Grounds[2], false, 90.0f},
                       {Stance::Crouch, 90.0f, Grounds[2], true, -45.0f}};
    for (const Shot& shot : shots) {
        const BareWorld world([rise = shot.On.Rise](float, float z) { return z * rise; });
        const Case spec{&Holds[0], shot.Direction, shot.Way, shot.Remote, {}, shot.Facing};
        for (const View& view : Views) {
            ResetScene();
            AddCamera({0.0f, 120.0f, 0.1f}, {});
            Walker walker(spec, 1, world);
            Node* hill = shot.On.Rise > 0.0f ? HillsideUnder(walker.Model()) : nullptr;
            int frame = 0;
            WalkOn(walker, frame, 60);
            for (int phase = 0; phase < Phases; ++phase) {
                WalkOn(walker, frame, FramesApart);
                const Vector3 at = walker.Position();
                if (hill) {
                    // Turned in the world, whichever way the body faces.
                    hill->SetPosition(at);
                    hill->SetRotation(Quaternion::FromTo(Vector3::Up, Vector3{0.0f, 1.0f, -shot.On.Rise}.Normalized()));
                }
                sheet.Add(
                    phase == 0 ? fmt::format("{} {}° {} {}{}", NameOf(shot.Way), shot.Direction,
                                             GroundLabel(spec, shot.On), view.Name, shot.Remote ? ", another's" : "")
                               : "",
                    Photograph(walker.Model(), {.Width = 160,
                                                .Height = 200,
                                                .Yaw = spec.Direction + spec.Facing + view.Yaw,
                                                .Pitch = view.Pitch,
                                                .Frame = Bounds(at + Vector3{0.0f, 0.5f * (view.Low + view.High), 0.0f},
                                                                {0.5f, view.High - view.Low, 0.5f}),
                                                .Ground = !hill}));
            }
        }
    }
    sheet.Save("legs-diagonals");
}

// The cases where a planted foot used to slide, frame by frame through a step, low at the legs and framed still in the
// world, so that a foot that slides, pops when it lets go or turns on its toe shows against the frame's edges; and
// walking down both slopes close at the feet from the side, where a foot that digs its toe in or points down past the
// ground's line shows against the hillside.
TEST_F(LegPictures, PlantedFeetFrameByFrame) {
    constexpr int Frames = 8, Columns = 8;
    InstallHeldModels();
    ContactSheet sheet(Columns);
    struct Shot {
        Stance Way;
        float Direction;
        const Ground& On;
        bool Remote;
        int Settle;  // Frames walked before the strip, to bring a foot down within it.
        Turn Turning = {};
        const Hold* Held = &Holds[0];
        float Facing = 0.0f;
        bool Close = false;  // Low at the feet and from the side, so that a foot's pitch against the hillside shows.
    };
    const Shot shots[]{{Stance::Sprint, 67.5f, Grounds[0], true, 64},
                       {Stance::Walk, 67.5f, Grounds[0], true, 60},
                       {Stance::Walk, 90.0f, Grounds[1], false, 60},
                       {Stance::Walk, 90.0f, Grounds[2], false, 96},
                       {Stance::Crouch, 67.5f, Grounds[1], false, 60},
                       {Stance::Crouch, 90.0f, Grounds[2], false, 72},
                       {Stance::Walk, 0.0f, Grounds[0], false, 80, QuarterTurn},
                       {Stance::Walk, 0.0f, Grounds[0], false, 80, FullTurn},
                       {Stance::Walk, 45.0f, Grounds[0], false, 80, DoubleTurn},
                       {Stance::Walk, 0.0f, Grounds[0], false, 86, Flicked},
                       {Stance::Walk, -135.0f, Grounds[0], false, 80, FullTurn},
                       {Stance::Sprint, -45.0f, Grounds[0], true, 90, Flicked},
                       {Stance::Walk, 0.0f, Grounds[0], true, 90, Flicked},
                       {Stance::Walk, 0.0f, Grounds[0], true, 80, DoubleTurn},
                       {Stance::Walk, -45.0f, Grounds[0], false, 92, Flicked, &Holds[1]},
                       {Stance::Walk, 45.0f, Grounds[0], false, 92, Flicked, &Holds[1]},
                       {Stance::Crouch, -45.0f, Grounds[0], false, 92, Flicked, &Holds[1]},
                       {Stance::Walk, 0.0f, Grounds[1], false, 60, {}, &Holds[0], 180.0f},
                       {Stance::Walk, 0.0f, Grounds[2], false, 60, {}, &Holds[0], 180.0f},
                       {Stance::Walk, 0.0f, Grounds[2], false, 60, {}, &Holds[0], 90.0f},
                       {Stance::Walk, 0.0f, Grounds[1], false, 60, {}, &Holds[0], 180.0f, true},
                       {Stance::Walk, 0.0f, Grounds[2], false, 60, {}, &Holds[0], 180.0f, true}};
    for (const Shot& shot : shots) {
        const BareWorld world([rise = shot.On.Rise](float, float z) { return z * rise; });
        const Case spec{shot.Held, shot.Direction, shot.Way, shot.Remote, shot.Turning, shot.Facing};
        ResetScene();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
        Walker walker(spec, 1, world);
        Node* hill = shot.On.Rise > 0.0f ? HillsideUnder(walker.Model()) : nullptr;
        int frame = 0;
        WalkOn(walker, frame, shot.Settle);
        // Framed round the whole way that the strip walks, so that a sprint or a flick stays in the picture, where the
        // body is drawn: another player's body where the server had it a moment ago.
        const double drawnLate = shot.Remote ? Shared::InterpolationDelay : 0.0;
        const auto legsAt = [&](int step) {
            const Vector3 at = walker.At((frame + step) * Frame - drawnLate);
            const Vector3 ground{at.X, world.Field.Sample(at.X, at.Z), at.Z};
            if (shot.Close) return Bounds(ground + Vector3::Up * 0.25f, {0.4f, 0.7f, 0.4f});
            return Bounds(ground + Vector3::Up * 0.3f, {0.5f, 0.6f, 0.5f});
        };
        const float heading = shot.Direction + shot.Turning.Flick + shot.Facing;
        Bounds framed = legsAt(0);
        framed.Encapsulate(legsAt(Frames / 2));
        framed.Encapsulate(legsAt(Frames));
        for (int step = 0; step < Frames; ++step) {
            WalkOn(walker, frame, 1);
            if (hill) {
                hill->SetPosition(walker.Position());
                hill->SetRotation(Quaternion::FromTo(Vector3::Up, Vector3{0.0f, 1.0f, -shot.On.Rise}.Normalized()));
            }
            sheet.Add(step == 0 ? fmt::format("{} {}° {}{} {} {}{}", NameOf(shot.Way), shot.Direction,
                                              GroundLabel(spec, shot.On), shot.Remote ? ", another's" : "",
                                              NameOf(shot.Turning), shot.Held->Name, shot.Close ? ", feet" : "")
                                : "",
                      Photograph(walker.Model(), {.Width = 190,
                                                  .Height = 150,
                                                  .Yaw = heading + (shot.Close ? 90.0f : 200.0f),
                                                  .Pitch = shot.Close ? 5.0f : 15.0f,
                                                  .Frame = framed,
                                                  .Ground = !hill}));
        }
    }
    sheet.Save("planted-feet");
}

// Another player's body flicked round by 90° and by 180°, standing, crouched on the spot, and walking and crouching
// diagonally ahead, every other frame from just before the flick is drawn until the body has settled on its new way;
// seen from above and behind the way it ends up facing, so that a foot that crosses the body's line or slides shows.
TEST_F(LegPictures, AnothersBodyFlickedRound) {
    constexpr int Cells = 16, FramesApart = 2;
    // The flick is drawn from `FlickAfter` into the watch, as late as the client draws another's body.
    const int drawnFrom = static_cast<int>((SettleSeconds + FlickAfter + Shared::InterpolationDelay) / Frame) - 4;
    InstallHeldModels();
    ContactSheet sheet(Cells / 2);  // Two rows for each case, large enough to see the feet.
    const BareWorld world([](float, float) { return 0.0f; });
    struct Shot {
        Stance Way;
        float Direction;
    };
    for (const float flick : {90.0f, 180.0f}) {
        for (const Shot shot : {Shot{Stance::Stand, 0.0f}, Shot{Stance::CrouchStill, 0.0f}, Shot{Stance::Walk, -45.0f},
                                Shot{Stance::Crouch, -45.0f}}) {
            const Case spec{&Holds[0], shot.Direction, shot.Way, true, {.Flick = flick}};
            ResetScene();
            AddCamera({0.0f, 120.0f, 0.1f}, {});
            Walker walker(spec, 1, world);
            int frame = 0;
            WalkOn(walker, frame, drawnFrom);
            for (int cell = 0; cell < Cells; ++cell) {
                WalkOn(walker, frame, FramesApart);
                const Vector3 at = walker.Position();
                sheet.Add(cell == 0 ? fmt::format("another's, {} {}°, flicked {:.0f}°", NameOf(shot.Way),
                                                  shot.Direction, flick)
                                    : "",
                          Photograph(walker.Model(), {.Width = 150,
                                                      .Height = 190,
                                                      .Yaw = shot.Direction + flick + 200.0f,
                                                      .Pitch = 30.0f,
                                                      .Frame = Bounds(at + Vector3::Up * 0.9f, {1.0f, 1.9f, 1.0f}),
                                                      .Ground = true}));
            }
        }
    }
    sheet.Save("flicked-round");
}

// Another player's body walking ahead and diagonally ahead-left with the bow while the view turns twice a second, every
// other frame through two of the server's samples, seen from the side of the way it faces: drawn on the straight lines
// between the samples, it turns its way at each one, and a head that rocks into the turn or hips that swing about
// their angle to the aim show against the frame.
TEST_F(LegPictures, AnothersBodyTurningTwiceASecond) {
    constexpr int Cells = 12, FramesApart = 2, Settle = 90;
    InstallHeldModels();
    ContactSheet sheet(Cells);
    const BareWorld world([](float, float) { return 0.0f; });
    for (const float direction : {0.0f, -45.0f}) {
        const Case spec{&Holds[2], direction, Stance::Walk, true, DoubleTurn};
        ResetScene();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
        Walker walker(spec, 1, world);
        int frame = 0;
        WalkOn(walker, frame, Settle);
        for (int cell = 0; cell < Cells; ++cell) {
            WalkOn(walker, frame, FramesApart);
            const Vector3 at = walker.Position();
            const float aim = DoubleTurn.Rate * static_cast<float>(frame * Frame - Shared::InterpolationDelay);
            sheet.Add(cell == 0 ? fmt::format("another's, walk {}° with the bow, turning 720°/s", direction) : "",
                      Photograph(walker.Model(), {.Width = 120,
                                                  .Height = 190,
                                                  .Yaw = aim + 270.0f,
                                                  .Pitch = 8.0f,
                                                  .Frame = Bounds(at + Vector3::Up * 0.95f, {0.8f, 1.9f, 0.8f}),
                                                  .Ground = true}));
        }
    }
    sheet.Save("turning-twice-a-second");
}

// The own body's way of travel changed at once, from just before the change until the hips have come round to the new
// way, every other frame: from back-right to back-left and from ahead to back-right with the long gun, from ahead to
// diagonally ahead with the handgun, from a sidestep to ahead, which does not meet the checks yet, and crouched from
// ahead to back-right and, with empty hands, from a sidestep to ahead. Seen from above and behind the new way, so that
// a foot that crosses the body's line or slides shows.
TEST_F(LegPictures, WayOfTravelChanged) {
    constexpr int Cells = 16, FramesApart = 2;
    InstallHeldModels();
    ContactSheet sheet(Cells / 2);
    const BareWorld world([](float, float) { return 0.0f; });
    struct Shot {
        const Hold& Held;
        Stance Way;
        float From, To;
        int After;
        bool Remote = false;
    };
    // Another's body is drawn a little in the past, so its change shows that much later.
    const int drawnLate = static_cast<int>(Shared::InterpolationDelay / Frame);
    const Shot shots[]{
        {Holds[0], Stance::Walk, 135.0f, -135.0f, 20},     {Holds[0], Stance::Walk, 0.0f, 135.0f, 30},
        {Holds[1], Stance::Walk, 0.0f, 45.0f, 0},          {Holds[0], Stance::Walk, 90.0f, 0.0f, 20},
        {Holds[0], Stance::Crouch, 0.0f, 135.0f, 10},      {Holds[7], Stance::Crouch, 90.0f, 0.0f, 10},
        {Holds[1], Stance::Walk, -90.0f, 0.0f, 10},        {Holds[1], Stance::Crouch, 135.0f, 0.0f, 30},
        {Holds[1], Stance::Walk, 90.0f, 180.0f, 30, true},
    };
    for (const Shot& shot : shots) {
        const Case spec{&shot.Held, shot.From, shot.Way, shot.Remote, {}, 0.0f, Change{shot.To, shot.After}};
        ResetScene();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
        Walker walker(spec, 1, world);
        int frame = 0;
        WalkOn(walker, frame, static_cast<int>(SettleSeconds / Frame) + shot.After - 4 + (shot.Remote ? drawnLate : 0));
        for (int cell = 0; cell < Cells; ++cell) {
            WalkOn(walker, frame, FramesApart);
            const Vector3 at = walker.Position();
            sheet.Add(cell == 0 ? fmt::format("{}{} {} {:.0f}° to {:.0f}°", shot.Remote ? "another's " : "",
                                              shot.Held.Name, NameOf(shot.Way), shot.From, shot.To)
                                : "",
                      Photograph(walker.Model(), {.Width = 150,
                                                  .Height = 190,
                                                  .Yaw = shot.To + 200.0f,
                                                  .Pitch = 30.0f,
                                                  .Frame = Bounds(at + Vector3::Up * 0.9f, {1.0f, 1.9f, 1.0f}),
                                                  .Ground = true}));
        }
    }
    sheet.Save("way-changed");
}

// The bow at low ready and drawn, and the spear, walking and crouched on flat ground, each through a stride, from the
// front and from the side.
TEST_F(LegPictures, BowAndSpearInTheHands) {
    constexpr int Phases = 6;
    constexpr int FramesApart = 7;
    InstallHeldModels();
    ContactSheet sheet(Phases);
    struct Shot {
        const Hold& Held;
        Stance Way;
        bool Aiming;
    };
    const Shot shots[]{{Holds[2], Stance::Walk, false},
                       {Holds[2], Stance::Walk, true},
                       {Holds[2], Stance::Crouch, false},
                       {Holds[3], Stance::Walk, false},
                       {Holds[3], Stance::Crouch, false}};
    const BareWorld world([](float, float) { return 0.0f; });
    for (const Shot& shot : shots) {
        for (const float viewYaw : {180.0f, 270.0f}) {
            ResetScene();
            AddCamera({0.0f, 120.0f, 0.1f}, {});
            const Case spec{&shot.Held, 0.0f, shot.Way, false};
            Walker walker(spec, 1, world);
            walker.Aim(shot.Aiming);
            int frame = 0;
            WalkOn(walker, frame, 90);
            for (int phase = 0; phase < Phases; ++phase) {
                WalkOn(walker, frame, FramesApart);
                const Vector3 at = walker.Position();
                sheet.Add(
                    phase == 0 ? fmt::format("{} {}{} {}", shot.Held.Name, NameOf(shot.Way),
                                             shot.Aiming ? " drawn" : "", viewYaw == 180.0f ? "front" : "side")
                               : "",
                    Photograph(walker.Model(), {.Width = 160,
                                                .Height = 200,
                                                .Yaw = viewYaw,
                                                .Pitch = 8.0f,
                                                .Frame = Bounds(at + Vector3{0.0f, 0.95f, 0.0f}, {0.6f, 1.9f, 0.6f}),
                                                .Ground = true}));
            }
        }
    }
    sheet.Save("bow-spear-hands");
}

// Bodies on the flank of the steepest rock that the motor walks, seen across it, each through one stride: up it, along
// it and down it with the long gun, crouched up it, and up and along it with the spear held ahead; and standing on it
// facing up and along it. The rock is drawn under each body where its middle stands, at the rock's own slope there.
TEST_F(LegPictures, OnTheFlankOfASteepRock) {
    constexpr int Phases = 8, FramesApart = 5;
    InstallHeldModels();
    ContactSheet sheet(Phases);
    struct Shot {
        Stance Way;
        float Direction;
        float Facing;
        const Hold& Held;
    };
    const Shot shots[]{{Stance::Walk, 0.0f, 0.0f, Holds[0]},   {Stance::Walk, 90.0f, 0.0f, Holds[0]},
                       {Stance::Walk, 0.0f, 180.0f, Holds[0]}, {Stance::Crouch, 0.0f, 0.0f, Holds[0]},
                       {Stance::Walk, 0.0f, 0.0f, Holds[3]},   {Stance::Crouch, 90.0f, 0.0f, Holds[3]},
                       {Stance::Stand, 0.0f, 0.0f, Holds[0]},  {Stance::Stand, 0.0f, 90.0f, Holds[0]}};
    const std::unique_ptr<BareWorld> world = WorldOf(Grounds[3]);
    for (const Shot& shot : shots) {
        const Case spec{&shot.Held, shot.Direction, shot.Way, false, {}, shot.Facing};
        ResetScene();
        AddCamera({0.0f, 120.0f, 0.1f}, {});
        Walker walker(spec, 1, *world);
        Node* rock = HillsideUnder(walker.Model());
        int frame = 0;
        WalkOn(walker, frame, 60);
        for (int phase = 0; phase < Phases; ++phase) {
            WalkOn(walker, frame, FramesApart);
            const Vector3 at = walker.Position();
            const Shared::SurfacePoint under = world->World.RockUnder(at.X, at.Z, 0.0f, at.Y);
            rock->SetPosition({at.X, under.Height, at.Z});
            rock->SetRotation(
                Quaternion::FromTo(Vector3::Up, Vector3{-under.Slope.X, 1.0f, -under.Slope.Z}.Normalized()));
            sheet.Add(phase == 0 ? fmt::format("{} {}° facing {}° off uphill, {}", NameOf(shot.Way), shot.Direction,
                                               shot.Facing, shot.Held.Name)
                                 : "",
                      // Seen across the rock, uphill to the right.
                      Photograph(walker.Model(), {.Width = 200,
                                                  .Height = 220,
                                                  .Yaw = 270.0f,
                                                  .Pitch = 5.0f,
                                                  .Frame = Bounds(at + Vector3{0.0f, 0.4f, 0.0f}, {1.2f, 2.4f, 1.2f}),
                                                  .Ground = false}));
        }
    }
    sheet.Save("legs-on-a-rock");
}

}  // namespace
}  // namespace OstrelKethra::Testing
