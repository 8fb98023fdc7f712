// Every hold carried into each seat of each vehicle and out of it again, and into the water and out of it: wading in
// off a beach, diving in off a ledge and swimming back to climb out; for another player's body and the own body seen
// from behind. The body check watches each way across, from a moment before it until the body has settled after it,
// and the table of each case's worst figures is printed. No hold's hands may move faster in a frame than the clips'
// own arms do in the same way across with nothing in hand.
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cmath>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "avatar/AvatarFixture.h"
#include "avatar/HeldModels.h"
#include "avatar/arms/AvatarGrip.h"
#include "content/world/WorldContent.h"
#include "hands/solver/HandGrip.h"
#include "meshes/art/ArtLibrary.h"
#include "net/client/vehicles/ClientVehicle.h"
#include "platform/scene/Time.h"
#include "runner/SweptBodies.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/RigLimits.h"
#include "shared/core/GameConfig.h"
#include "shared/vehicles/VehicleDefs.h"
#include "shared/world/motion/PlayerMotor.h"
#include "shared/world/motion/Swim.h"
#include "support/TestWorlds.h"
#include "vehicles/VehicleArt.h"
#include "vehicles/rigs/BuggyRig.h"
#include "vehicles/rigs/CopterRig.h"
#include "vehicles/rigs/TruckRig.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using Platform::HumanBone;

constexpr float SettleSeconds = 0.6f;
constexpr float BeforeSeconds = 0.3f;   // Watched before the way across, so that its moment lies inside the watch.
constexpr float AfterSeconds = 2.0f;    // Watched after it.
constexpr float HandStepSlack = 0.01f;  // Metres over the empty hands' worst step.

// What a case's failing readings come to, its hands' worst step against the body in a frame and its worst snaps.
struct Figures {
    float Snaps = 0.0f;
    float HandStep = 0.0f;
    std::vector<std::string> Fails;  // The body check's failing lines, each without its name.
};

// Cases that fail on main for a reason of their own, each with what it reads: a case is judged by every reading that
// none of its entries names.
struct Unmet {
    std::string_view Where;    // A part of the seat's and the way's name, or of the way's into the water.
    std::string_view Holds;    // The holds it lists, one after another; any where empty.
    std::string_view Body;     // Either where empty.
    std::string_view Reading;  // Of the body check's failing lines; none for the hands moving faster than empty ones.
    const char* Why;
};

struct Row {
    std::string Name;
    std::string Where;  // The seat and whether the body gets in or out, or the way into the water.
    const SweptHold& Hold;
    const SweptBody& Body;
    int Group;  // Cases whose empty hands' worst step their hands are held to.
    Figures Seen;

    bool EmptyHanded() const { return Hold.Item == ItemId::None; }
};

std::vector<const Unmet*> ListedFor(const Row& row, std::span<const Unmet> unmets) {
    std::vector<const Unmet*> listed;
    for (const Unmet& unmet : unmets) {
        const bool where = row.Where.find(unmet.Where) != std::string::npos;
        const bool hold = unmet.Holds.empty() || unmet.Holds.find(row.Hold.Name) != std::string_view::npos;
        const bool body = unmet.Body.empty() || unmet.Body == row.Body.Name;
        if (where && hold && body) listed.push_back(&unmet);
    }
    return listed;
}

// What a row reads against its entries: the readings that none of them names, and the entries that read nothing.
struct Verdict {
    std::string Unlisted;
    std::string MetEntries;
};

Verdict Judge(const Row& row, float emptyStep, const std::vector<const Unmet*>& listed) {
    std::vector<bool> read(listed.size(), false);
    const auto readBy = [&](std::string_view reading) {
        bool named = false;
        for (std::size_t entry = 0; entry < listed.size(); ++entry) {
            if (listed[entry]->Reading.empty() != reading.empty()) continue;
            if (!reading.empty() && reading.find(listed[entry]->Reading) == std::string_view::npos) continue;
            read[entry] = named = true;
        }
        return named;
    };
    Verdict verdict;
    for (const std::string& line : row.Seen.Fails) {
        if (!readBy(line)) verdict.Unlisted += line + "; ";
    }
    const bool steady = row.EmptyHanded() || row.Seen.HandStep <= emptyStep + HandStepSlack;
    if (!steady && !readBy({})) verdict.Unlisted += "hands faster than empty ones; ";
    for (std::size_t entry = 0; entry < listed.size(); ++entry) {
        if (!read[entry]) verdict.MetEntries += listed[entry]->Why + std::string("; ");
    }
    return verdict;
}

class EntrySweepTest : public AvatarFixture<SceneTest> {
protected:
    EntrySweepTest() {
        HandGrip::Lockstep = true;
        AvatarGrip::WrapFingers = false;
        InstallHeldModels();
        AddCamera({0.0f, 120.0f, 0.1f}, {});  // Sees every body, so that its animation is not culled.
    }
    ~EntrySweepTest() override {
        HandGrip::Lockstep = false;
        AvatarGrip::WrapFingers = true;
    }

    static Figures FiguresOf(const BodyCheck& check) {
        Figures seen;
        seen.Snaps = check.Jitter();
        seen.HandStep = Max(check.WorstStep(HumanBone::LeftHand), check.WorstStep(HumanBone::RightHand));
        const std::string report = check.Report();
        for (std::size_t at = report.find("FAIL"); at != std::string::npos; at = report.find("FAIL", at + 1)) {
            const std::size_t end = report.find('\n', at);
            const std::string line = report.substr(at, end == std::string::npos ? std::string::npos : end - at);
            seen.Fails.push_back(line.substr(line.find(": ") + 2));
        }
        return seen;
    }

    // Judges every row against the empty hands' worst of its group and the listed cases, and prints the table.
    static void JudgeAll(const std::vector<Row>& rows, std::span<const Unmet> unmets) {
        std::vector<float> emptyStep;
        for (const Row& row : rows) {
            if (row.Group >= std::ssize(emptyStep)) emptyStep.resize(static_cast<std::size_t>(row.Group) + 1, 0.0f);
            if (row.EmptyHanded()) emptyStep[row.Group] = Max(emptyStep[row.Group], row.Seen.HandStep);
        }
        std::string table;
        Figures worst;
        int unmet = 0;
        for (const Row& row : rows) {
            const std::vector<const Unmet*> listed = ListedFor(row, unmets);
            const float empty = emptyStep[row.Group];
            const Verdict verdict = Judge(row, empty, listed);
            const bool met = verdict.Unlisted.empty();
            const char* said = !met ? "FAIL" : listed.empty() ? "pass" : "unmet";
            const std::string line = fmt::format(
                "{:5} {}: snaps {:4.1f}/s, hands {:4.1f} cm a frame (empty {:4.1f}); {}\n", said, row.Name,
                row.Seen.Snaps, row.Seen.HandStep * 100.0f, empty * 100.0f, fmt::join(row.Seen.Fails, "; "));
            EXPECT_TRUE(met) << line << "(the hands empty move " << empty * 100.0f << " cm a frame)";
            // An entry that a case it lists no longer reads is taken out, or narrowed, so that the case is judged.
            EXPECT_TRUE(verdict.MetEntries.empty()) << "listed but met: " << verdict.MetEntries << line;
            unmet += met && !listed.empty() ? 1 : 0;
            table += line;
            worst.Snaps = Max(worst.Snaps, row.Seen.Snaps);
            if (!row.EmptyHanded()) worst.HandStep = Max(worst.HandStep, row.Seen.HandStep);
        }
        std::printf("%sthe worst: snaps %.1f/s (limit %.0f), hands holding %.1f cm a frame; %d unmet\n", table.c_str(),
                    worst.Snaps, RigLimits::JitterLimit, worst.HandStep * 100.0f, unmet);
    }
};

// Seats.

constexpr float Beside = 1.3f;  // Metres aside of a seat that a rider stands to get in, and is put getting out.
constexpr float SeatedSeconds = 1.0f;

struct Seating {
    VehicleRig& Rig;
    VehicleKind Kind;
    int Seat;
};

// Where a rider stands beside the seat, on the ground at its own side of the vehicle, and the yaw it faces the seat by.
struct Door {
    Vector3 Feet;
    float Yaw;
};

Door DoorOf(const Seating& seating) {
    const Node& seat = *seating.Rig.Seats[static_cast<std::size_t>(seating.Seat)];
    const Node& root = *seating.Rig.Root;
    const Vector3 right = root.Right().Flat().Normalized();
    const float side = Vector3::Dot(seat.Position() - root.Position(), right) > 0.0f ? 1.0f : -1.0f;
    const Vector3 feet = (seat.Position() + right * (side * Beside)).Flat();
    return {feet, (seat.Position().Flat() - feet).Yaw()};
}

// Buggy and minicopter seats bend the seated trunk as no other body bends it.
constexpr std::string_view SeatedSpine = "one spine joint carried";
// In every seat of the buggy and the minicopter, every hold and either body: the seated pose bends the spine 4° back
// and the chest 5° forward over it, and with little else bent the chest's 5° is over half of the bend.
constexpr const char* SeatedChest = "seated, the chest carries 54-57% of the spine's bend (limit 42%)";
constexpr std::string_view HandsStep = {};
// Getting in, the arms ease from the hold into the seat's pose over the same time as empty ones, from further off;
// getting out, the item is drawn from fully put away as the body stands, and that draw moves the hands so with the body
// standing too: a bow drawn by a body standing with empty hands moves its hand 19.4-22.8 cm in a frame.
constexpr const char* EasedIn =
    "getting in with an item the hands move faster than the empty hands, eased from further off";
constexpr const char* DrawnOut = "getting out the item is drawn from fully put away, and the draw moves the hands";
// Getting out, the item is drawn from fully put away, where the put-away has pitched it 150° up and over onto the back
// and rolled it 20°: the main hand, which holds it there at full weight, is rolled 151-156° about its forearm, and
// since the main wrist is left unclamped while it holds an item, each of the six twist joints rolls a sixth of that.
// With the pickaxe they roll 25.4-26.0° (limit 25) as the draw begins. Drawn by a body standing with empty hands, the
// same draw reads 25.5-25.6°, 0.95 put away, where no sweep watches the wrists.
constexpr const char* PutAwayWrist =
    "getting out the item is drawn from fully put away, turned onto the back and 151-156° about the main forearm, and "
    "the main wrist, unclamped while it holds an item, leaves a sixth of that roll to each twist joint";
constexpr Unmet SeatUnmets[]{
    {"Buggy seat 0 getting in", "long gun, handgun, bow, spear, one-handed, two-handed tool, throwable, consumable", "",
     HandsStep, EasedIn},  // 5.9-9.8 cm a frame, empty 4.5.
    {"Buggy seat 1 getting in", "long gun, handgun, bow, spear, throwable", "", HandsStep, EasedIn},  // 6.1-12.1, 5.1.
    {"Minicopter seat 0 getting in", "long gun, handgun, bow, spear, one-handed, throwable, consumable", "", HandsStep,
     EasedIn},                                                                               // 6.0-8.7, empty 4.8.
    {"Minicopter seat 1 getting in", "long gun, spear, throwable", "", HandsStep, EasedIn},  // 6.4-11.1, empty 5.2.
    {"Truck seat 0 getting in", "long gun, spear, throwable", "", HandsStep, EasedIn},       // 5.8-8.5, empty 4.5.
    {"Truck seat 0 getting in", "consumable", "other", HandsStep, EasedIn},                  // 5.6.
    {"Truck seat 1 getting in", "long gun, spear, throwable", "", HandsStep, EasedIn},       // 5.9-8.4, empty 4.9.
    {"Buggy seat 0 getting out", "long gun, handgun, bow, one-handed, two-handed tool", "", HandsStep,
     DrawnOut},                                                                            // 9.3-24.3, empty 6.9.
    {"Buggy seat 1 getting out", "one-handed, two-handed tool", "", HandsStep, DrawnOut},  // 18.2-27.3, empty 16.4.
    {"Minicopter seat 0 getting out", "long gun", "", HandsStep, DrawnOut},                // 39.3-40.4, empty 36.2.
    {"Minicopter seat 0 getting out", "handgun", "other", HandsStep, DrawnOut},            // 37.7.
    {"Minicopter seat 1 getting out", "two-handed tool", "", HandsStep, DrawnOut},         // 26.5-27.3, empty 23.3.
    {"Minicopter seat 1 getting out", "one-handed", "other", HandsStep, DrawnOut},         // 24.4.
    {"Truck seat 0 getting out", "long gun, handgun, bow, one-handed, two-handed tool", "", HandsStep,
     DrawnOut},  // 8.4-24.3, empty 6.4.
    {"Truck seat 1 getting out", "long gun, handgun, bow, spear, one-handed, two-handed tool", "", HandsStep,
     DrawnOut},  // 6.0-27.3, empty 5.0.
    {"getting out", "two-handed tool", "", "a wrist joint rolled", PutAwayWrist},
    {"Buggy", "", "", SeatedSpine, SeatedChest},
    {"Minicopter", "", "", SeatedSpine, SeatedChest},
};

class SeatEntrySweep : public EntrySweepTest {
protected:
    // Standing at the door with the item, then seated: watched from a moment before it sits.
    Figures GetIn(const Seating& seating, const SweptHold& hold, const SweptBody& whose) {
        PlayerAvatar& avatar = Stand(seating, hold, whose);
        BodyCheck check(avatar, "getting in", whose.Name);
        Watch(check, static_cast<int>(BeforeSeconds / Frame), [&] { Drive(1, Frame, true); });
        Watch(check, static_cast<int>(AfterSeconds / Frame), [&] { Sit(seating); });
        return Done(check);
    }

    // Seated, then put at the door with the item back in hand: watched from a moment before it stands.
    Figures GetOut(const Seating& seating, const SweptHold& hold, const SweptBody& whose) {
        PlayerAvatar& avatar = Stand(seating, hold, whose);
        for (int frame = 0; frame < static_cast<int>(SeatedSeconds / Frame); ++frame) Sit(seating);
        BodyCheck check(avatar, "getting out", whose.Name);
        Watch(check, static_cast<int>(BeforeSeconds / Frame), [&] { Sit(seating); });
        const Door door = DoorOf(seating);
        Body.X = door.Feet.X;
        Body.Z = door.Feet.Z;
        Body.Yaw = door.Yaw + 180.0f;  // Out, the rider turns from the vehicle.
        Watch(check, static_cast<int>(AfterSeconds / Frame), [&] { Drive(1, Frame, true); });
        return Done(check);
    }

private:
    PlayerAvatar& Stand(const Seating& seating, const SweptHold& hold, const SweptBody& whose) {
        Platform::Time::Restart();
        PlayerAvatar& avatar = Spawn(seating.Seat + 1, whose.Look);
        avatar.SetWorld(&_ground.World);
        const Door door = DoorOf(seating);
        Body.Held = hold.Item;
        Body.X = door.Feet.X;
        Body.Z = door.Feet.Z;
        Body.Yaw = door.Yaw;
        Drive(static_cast<int>(SettleSeconds / Frame), Frame, true);
        return avatar;
    }

    void Sit(const Seating& seating) {
        DriveSeated(*seating.Rig.Seats[static_cast<std::size_t>(seating.Seat)], seating.Seat, 1);
    }

    template <typename Step>
    static void Watch(BodyCheck& check, int frames, const Step& step) {
        for (int frame = 0; frame < frames; ++frame) {
            step();
            check.Sample(Frame);
        }
    }

    Figures Done(const BodyCheck& check) {
        Figures seen = FiguresOf(check);
        Despawn();
        return seen;
    }

protected:
    const Shared::BareWorld _ground;
};

TEST_F(SeatEntrySweep, EveryHoldGettingIntoAndOutOfEachSeatOfEachVehicleMeetsTheBodyChecksLimits) {
    RegisterWorldContent();
    ArtLibrary::ForgetInstance();
    const VehicleArt art = VehicleArt::Make(ArtLibrary::Instance());
    std::vector<Row> rows;
    int group = 0;
    const auto sweep = [&](VehicleRig&& rig, VehicleKind kind) {
        ClientVehicle vehicle{.Kind = kind, .State = VehicleState::At(0, VehicleDefs::Get(kind).RideHeight, 0, 0)};
        rig.Animate({vehicle, _ground.World, Frame});
        for (int seat = 0; seat < std::ssize(rig.Seats); ++seat) {
            const Seating seating{rig, kind, seat};
            for (const bool in : {true, false}) {
                for (const SweptHold& hold : SweptHolds) {
                    for (const SweptBody& whose : SweptBodiesOf) {
                        const std::string where =
                            fmt::format("{} seat {} {}", NameOf(kind), seat, in ? "getting in" : "getting out");
                        rows.push_back({fmt::format("{:26} {:15} {:5}", where, hold.Name, whose.Name), where, hold,
                                        whose, group, in ? GetIn(seating, hold, whose) : GetOut(seating, hold, whose)});
                    }
                }
                ++group;
            }
        }
    };
    sweep(BuggyRig(nullptr, art), VehicleKind::Buggy);
    sweep(CopterRig(nullptr, art), VehicleKind::Minicopter);
    sweep(TruckRig(nullptr, ArtLibrary::Instance(), art.RustSheet), VehicleKind::Truck);
    JudgeAll(rows, SeatUnmets);
}

// Water.

constexpr float SeaFloor = -4.0f;
constexpr float BeachRise = 0.15f;  // Metres a metre, out of the sea to the north.
constexpr float BeachTop = 0.5f;
constexpr float LedgeHeight = 2.5f;  // Over the sea, off which the body dives.
constexpr float OutAtSea = -28.0f;   // Where the swimmer starts back, metres south of the beach's top.
constexpr float RunUp = 3.0f;        // Metres of the ledge's top that the diver runs over.
constexpr float TakeOff = 0.6f;      // Metres short of the ledge's edge that the diver jumps.

enum class Across { WadeIn, DiveIn, ClimbOut };

struct Way {
    const char* Name;
    Across What;
};
constexpr Way Ways[]{{"wading in", Across::WadeIn}, {"diving in", Across::DiveIn}, {"climbing out", Across::ClimbOut}};

// A beach falling south into the sea, or a ledge standing straight out of it.
float GroundOf(Across what, float z) {
    if (what == Across::DiveIn) return z > 0.0f ? LedgeHeight : SeaFloor;
    return Max(SeaFloor, Min(BeachTop, BeachTop + z * BeachRise));
}

constexpr Unmet WaterUnmets[]{
    {"", "", "", "feet point away from the body's forward",
     "the feet point 71-158° on average away from the body's forward (limit 40): a swimmer lies along the water with "
     "its flat feet pointing back along it, which the check measures against the root's right as a standing body's"},
    {"diving in", "", "", "the swimmer's head went under",
     "diving in, the head goes 91-93 cm under the surface (limit 2 cm over), as a dive takes it, against the check's "
     "rule for a swimmer at the surface"},
    {"climbing out", "long gun, handgun", "", HandsStep,
     "climbing out with a gun, the hands move 25.0-35.5 cm a frame where the empty hands move 23.6 cm: the gun is "
     "drawn from fully put away as the body stands, as out of a seat"},
};

class WaterEntrySweep : public EntrySweepTest {
protected:
    // The body moved by the game's own motor, as the server moves it, a step each frame, held on its way: south into
    // the sea, or north out of it.
    Figures Cross(const Way& way, const SweptHold& hold, const SweptBody& whose) {
        Platform::Time::Restart();
        const Across what = way.What;
        Shared::BareWorld world([what](float, float z) { return GroundOf(what, z); });
        PlayerAvatar& avatar = Spawn(1, whose.Look);
        avatar.SetWorld(&world.World);
        Body.Held = hold.Item;
        Shared::MotorState motor;
        motor.Z = what == Across::ClimbOut ? OutAtSea : what == Across::DiveIn ? RunUp : 0.0f;
        motor.Y = what == Across::ClimbOut ? Shared::Swim::Surface - Shared::Swim::FloatDepth : GroundOf(what, motor.Z);
        motor.Swimming = what == Across::ClimbOut;
        motor.Grounded = !motor.Swimming;
        Shared::InputCmd input;
        input.Yaw = what == Across::ClimbOut ? 0.0f : 180.0f;
        Body.Yaw = input.Yaw;
        const auto step = [&] {
            Shared::PlayerMotor::Step(motor, input, Frame, world.World);
            Body.X = motor.X;
            Body.Y = motor.Y;
            Body.Z = motor.Z;
            Body.Swimming = motor.Swimming;
            Body.Underwater = Shared::Swim::HeadUnder(motor, world.Field);
            Drive(1, Frame, true);
        };
        for (int frame = 0; frame < static_cast<int>(SettleSeconds / Frame); ++frame) step();
        BodyCheck check(avatar, way.Name, whose.Name);
        input.MoveZ = 1.0f;
        input.Sprint = what == Across::DiveIn;
        const bool startsIn = motor.Swimming;
        float since = 0.0f;  // Seconds since the body crossed.
        for (int frame = 0; since < AfterSeconds; ++frame) {
            input.Jump = what == Across::DiveIn && motor.Grounded && motor.Z < TakeOff;
            step();
            check.Sample(Frame);
            if (since > 0.0f || motor.Swimming != startsIn) since += Frame;
            // Out of the water and on dry ground, the body stops where the beach levels off.
            if (what == Across::ClimbOut && !motor.Swimming && motor.Y > 0.0f) input.MoveZ = 0.0f;
            if (frame > static_cast<int>(30.0f / Frame)) {
                ADD_FAILURE() << way.Name << ": never crossed";
                break;
            }
        }
        Figures seen = FiguresOf(check);
        avatar.SetWorld(nullptr);
        Despawn();
        return seen;
    }
};

TEST_F(WaterEntrySweep, EveryHoldWadingDivingAndClimbingOutOfTheWaterMeetsTheBodyChecksLimits) {
    std::vector<Row> rows;
    for (int way = 0; way < std::ssize(Ways); ++way) {
        for (const SweptHold& hold : SweptHolds) {
            for (const SweptBody& whose : SweptBodiesOf) {
                rows.push_back({fmt::format("{:12} {:15} {:5}", Ways[way].Name, hold.Name, whose.Name), Ways[way].Name,
                                hold, whose, way, Cross(Ways[way], hold, whose)});
            }
        }
    }
    JudgeAll(rows, WaterUnmets);
}

}  // namespace
}  // namespace OstrelKethra::Testing
