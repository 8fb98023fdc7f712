/*
 * Drives the player's vehicle into a target and collects what shows how the impact went: pictures,
 * a hitch report and a log line. Ram is a routine that steers frame by frame through the script
 * hooks of VehicleHud, and it reads the picture plan that "ramshots" left behind, so that word
 * must come before "ram". The crash events only set a flag, which the drive loop sees in its next
 * pass. Update feeds the hitch probe every frame, beside whatever routine is running.
 */
#include "runner/commands/CrashCommands.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "app/GameRoot.h"
#include "effects/WeaponFx.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "runner/stage/Finders.h"
#include "runner/stage/RamTarget.h"
#include "runner/stage/Stage.h"
#include "runner/stage/VehicleActions.h"
#include "runner/stage/VehicleLine.h"
#include "screens/Hud.h"
#include "screens/vehicle/VehicleHud.h"
#include "settings/Convert.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float OpenGroundRadius = 30.0f;
constexpr float TeleportSettle = 1.5f;  // Game seconds.
constexpr float RamSpeed = 12.0f;       // m/s.
constexpr float RamSeconds = 12.0f;

// The ram drive's steering.
constexpr float FullSteerAngle = 25.0f;  // Degrees off the target.
constexpr float CruiseThrottle = 0.15f;
constexpr float StuckSpeed = 0.6f;  // m/s forward.
constexpr float StuckSeconds = 0.8f;
constexpr float BackingSeconds = 1.1f;
constexpr float BrakeAfterHit = 1.2f;
constexpr float FinalBrake = 0.3f;  // Game seconds.

// The sizes are compared first because std::equal reads as many letters from b as a has. The casts
// matter too, since std::tolower is undefined for a negative char.
bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

AnimalKind AnimalNamed(const ScriptLine& line, int index) {
    for (const AnimalKind kind : EnumValues<AnimalKind>()) {
        if (SameLetters(NameOf(kind), line.Word(index))) return kind;
    }
    return line.Member<AnimalKind>(index);
}

// Where the drive's hooks stand after one frame of steering toward a target.
struct RamSteering {
    float Stuck = 0.0f, Backing = 0.0f;

    // Steering grows with the angle up to full lock: 10 degrees off gives 0.4, and 25 or more
    // gives 1. Below the wanted speed the throttle is full, above it just enough to keep rolling.
    void Steer(VehicleHud& hud, float angle, float forwardSpeed, float speed, float dt) {
        hud.ScriptSteer = Clamp(angle / FullSteerAngle, -1.0f, 1.0f);
        hud.ScriptThrottle = forwardSpeed < speed ? 1.0f : CruiseThrottle;
        // Reversing, the wheel turns the other way.
        const float back = angle >= 0.0f ? -1.0f : 1.0f;
        // After more than 0.8 s of hardly moving, 1.1 s of backing is set up, and the reversing
        // starts in the next frame. Stuck goes on counting while a slow vehicle backs, so one that
        // never gets free soon tries again.
        if (std::abs(forwardSpeed) < StuckSpeed) {
            Stuck += dt;
            if (Backing > 0.0f) {
                Reverse(hud, back, dt);
            } else if (Stuck > StuckSeconds) {
                Stuck = 0.0f;
                Backing = BackingSeconds;
            }
        } else {
            Stuck = 0.0f;
            // Backing faster than StuckSpeed lands in this branch, so the reversing has to be
            // carried on here or it would end as soon as the vehicle moved.
            if (Backing > 0.0f) Reverse(hud, back, dt);
        }
    }

    void Reverse(VehicleHud& hud, float back, float dt) {
        // Overwrites the throttle and steering that Steer has just set, so it must come after
        // them.
        Backing -= dt;
        hud.ScriptThrottle = -1.0f;
        hud.ScriptSteer = back;
    }

    // Returns the distance to the target across the ground, in metres.
    float SteerAt(VehicleHud& hud, const ClientVehicle& vehicle, Vector3 target, float speed, float dt) {
        const Vector3 forward = ToVector3(vehicle.State.Rot.Forward());
        const Vector3 toTarget = (target - ToVector3(vehicle.State.Pos)).Flat();
        // Both directions are flattened to the ground, so a target higher or lower than the
        // vehicle does not change the steering.
        const float angle = DeltaAngle(forward.Flat().Yaw(), toTarget.Yaw());
        const float forwardSpeed = Vector3::Dot(ToVector3(vehicle.State.Vel), forward);
        Steer(hud, angle, forwardSpeed, speed, dt);
        return toTarget.Length();
    }
};

// Takes the wheel from the player, with nothing held down.
void TakeWheel(VehicleHud& hud) {
    hud.Scripted = true;
    hud.ScriptRoll = hud.ScriptLift = 0.0f;
    hud.ScriptHandbrake = hud.ScriptDrift = false;
}

// Scripted stays as it is, so the handbrake holds until the caller gives the wheel back.
void Brake(VehicleHud& hud) {
    hud.ScriptThrottle = hud.ScriptSteer = 0.0f;
    hud.ScriptHandbrake = true;
}

}  // namespace

CrashCommands::CrashCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    // This word and "fpscap" each set both the vsync and the frame cap, so the later of the two
    // lines decides.
    table.Add("vsync", [](const ScriptLine& line) {
        Application::SetVSync(line.Is(1, "1"));
        Application::SetTargetFrameRate(-1);
    });
    table.Add("fpscap", [](const ScriptLine& line) {
        Application::SetVSync(false);
        Application::SetTargetFrameRate(line.Integer(1));
    });
    table.Add("openground", this, &CrashCommands::GoToOpenGround);
    table.Add("ram", [this](const ScriptLine& line) {
        return Ram(line.Word(1), line.Number(2, RamSpeed), line.Number(3, RamSeconds));
    });
    table.Add("ramshots", this, &CrashCommands::PlanImpactShots);
    table.Add("faceahead", [this](const ScriptLine&) { FaceAhead(); });
    table.Add("spawnv", [this](const ScriptLine& line) {
        return VehicleActions::CallUp(_stage, VehicleKindOf(line.Word(1)), true);
    });
    table.Add("spawna", [this](const ScriptLine& line) { _stage.Player().SendAdminAnimal(AnimalNamed(line, 1)); });
    table.Add("hitch", this, &CrashCommands::Hitch);
    table.Add("crashfx", [](const ScriptLine& line) { CrashFx(line); });
}

void CrashCommands::Update() {
    // The frame before this one: its length is this frame's delta.
    if (_probe) _probe->Step(Time::UnscaledDeltaTime());
}

Routine CrashCommands::GoToOpenGround(const ScriptLine& line) {
    const float radius = line.Number(1, OpenGroundRadius);
    const Vector3 feet = _stage.Feet();
    const std::optional<Vector3> found = OpenGround(_stage.Player(), feet, radius);
    if (!found) {
        _stage.Log("openground {}: none found", radius);
        co_return;
    }
    _stage.Log("openground {}: ({:.0f}, {:.0f}), {:.0f} m away", radius, found->X, found->Z,
               (*found - feet).Flat().Length());
    // Only the ground coordinates are sent. The wait after it keeps the next script line from
    // acting on the old position.
    _stage.Player().SendAdminTeleport(found->X, found->Z);
    co_await WaitSeconds(TeleportSettle);
}

// The target's name is taken by value because the routine lives on over many frames and needs its
// own copy.
Routine CrashCommands::Ram(std::string what, float speed, float seconds) {
    GameClient& client = _stage.Player();
    if (!client.Driving() || !client.MyVehicle()) {
        _stage.Log("ram: not driving");
        co_return;
    }
    // Declared before the subscriptions whose callbacks write to it, so it is destroyed after
    // them.
    bool hit = false;
    const Subscription crashed = client.VehicleCrashed.Subscribe([&hit](const VehicleCrash& crash) {
        if (crash.Mine) hit = true;
    });
    const Subscription knocked = client.KnockedDown.Subscribe([&hit](bool, int, float, float, float) { hit = true; });
    VehicleHud& hud = *_stage.Hud().Vehicle;
    TakeWheel(hud);

    RamSteering steering;
    // Raised before each use in the loop below, so the first pass that sees the hit is frame 0.
    int framesAfterHit = -1;
    float driven = 0.0f, afterHit = 0.0f, closest = std::numeric_limits<float>::max();
    while (driven < seconds) {
        // Fetched anew in each pass, as the vehicle can be gone after a wait. Nothing below uses
        // the pointer after a co_await.
        const ClientVehicle* vehicle = client.MyVehicle();
        if (!vehicle) break;
        if (hit) {
            // Only a planned picture starts a routine: one started every frame would allocate in the frames that the
            // hitch probe weighs.
            if (std::ranges::find(_impactFrames, ++framesAfterHit) != _impactFrames.end())
                co_await TakeImpactShot(framesAfterHit);
            Brake(hud);
            afterHit += Time::DeltaTime();
            // The drive's time limit still counts during this braking: a hit at 11.5 s of a 12 s
            // drive leaves half a second, not 1.2.
            if (afterHit > BrakeAfterHit) break;
        } else if (const std::optional<Vector3> target =
                       RamTarget(client, what, ToVector3(vehicle->State.Pos), vehicle->Id)) {
            closest = std::min(closest, steering.SteerAt(hud, *vehicle, *target, speed, Time::DeltaTime()));
        }
        driven += Time::DeltaTime();
        co_await NextFrame();
    }
    Brake(hud);
    co_await WaitSeconds(FinalBrake);
    // Each way out of the loop leads here, so the player gets the wheel back after a hit, a
    // timeout or a lost vehicle.
    hud.Scripted = false;
    SaveImpactShots();
    _stage.Log("ram {}: {} after {:.1f} s, closest {:.1f} m, {}", what, hit ? "hit" : "missed", driven, closest,
               VehicleLine(client));
}

void CrashCommands::PlanImpactShots(const ScriptLine& line) {
    _impactName = line.Name(1);
    _impactFrames.clear();
    for (int word = 2; word < line.Count(); ++word) _impactFrames.push_back(line.Integer(word));
    if (_impactFrames.empty()) _impactFrames.push_back(0);
}

// The picture shows the frame being drawn now, with the hit already reported to the view.
Routine CrashCommands::TakeImpactShot(int framesAfterHit) {
    co_await EndOfFrame();
    _impactShots.emplace_back(fmt::format("{}_{}.png", _impactName, framesAfterHit), Application::CaptureScreen());
}

void CrashCommands::SaveImpactShots() {
    for (const auto& [name, picture] : _impactShots) {
        const std::string path = _stage.Output.PathOf(name);
        picture.SavePng(path);
        _stage.Log("shot {}", path);
    }
    // The plan goes along with the pictures, so a later ram takes none until "ramshots" is given
    // again.
    _impactShots.clear();
    _impactFrames.clear();
}

void CrashCommands::FaceAhead() const {
    if (const ClientVehicle* vehicle = _stage.Player().MyVehicle()) _stage.Root.Controls.Yaw = vehicle->State.Rot.Yaw();
}

// The first "begin" makes the probe and lets it hear each script line; later ones start the same
// probe again. Any other word asks for a report, and before the first "begin" that does nothing.
void CrashCommands::Hitch(const ScriptLine& line) {
    if (line.Is(1, "begin")) {
        if (!_probe) {
            _probe = std::make_unique<CrashProbe>();
            _probe->Init(_stage.Player());
            // The callback uses _probe without a check. That holds because _probe is set just
            // above and, being declared before _lines, is destroyed after it.
            _lines = _stage.LineStarted.Subscribe([this](const std::string& text) { _probe->Command(text); });
        }
        return _probe->Begin();
    }
    if (_probe) _stage.Log("{}", _probe->Report(line.Name(2)));
}

// Only "1" switches an effect on; any other value switches it off. The switches are static, so
// they belong to no single world or view.
void CrashCommands::CrashFx(const ScriptLine& line) {
    const bool on = line.Is(2, "1");
    if (line.Is(1, "sparks")) WorldView::FxSparks = on;
    if (line.Is(1, "body")) WorldView::FxBody = on;
    if (line.Is(1, "sound")) WorldView::FxSound = on;
    if (line.Is(1, "light")) WeaponFx::CrashLight = on;
}

}  // namespace OstrelKethra::Client
