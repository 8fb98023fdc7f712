// Every vehicle, every seat and every way a vehicle may come to rest: getting in and out again must leave the player
// standing free, not in the ground, a wall or the vehicle, and on the vehicle's side of a wall beside it; walled in
// with no room to stand, the rider stays in the seat.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "devserver/building/Estate.h"
#include "devserver/items/Drops.h"
#include "devserver/vehicles/Fleet.h"
#include "net/transport/MemoryNetwork.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/VehicleSolids.h"
#include "support/LocalServer.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float Deg = Aim::Deg2Rad;
constexpr float WallHalfLength = 1.5f;  // Half the building grid's cell.
constexpr float HighestStep = 1.0f;     // Metres of fall that a player takes as stepping down, unhurt.

enum class Rest {
    Upright,
    OnLeftSide,
    OnRightSide,
    UpsideDown,
    NoseDown,
    OnSlope,
    InWater,
    BesideWalls,
    WalledIn,
    InTheAir
};
constexpr std::array Rests{Rest::Upright, Rest::OnLeftSide, Rest::OnRightSide, Rest::UpsideDown, Rest::NoseDown,
                           Rest::OnSlope, Rest::InWater,    Rest::BesideWalls, Rest::WalledIn,   Rest::InTheAir};

std::string_view NameOf(Rest rest) {
    static constexpr std::array Names{
        "upright",    "on its left side", "on its right side", "upside down", "nose down", "on the steepest slope",
        "in the sea", "between walls",    "walled in",         "2.5 m up"};
    return Names[static_cast<std::size_t>(rest)];
}

Quat Turned(Rest rest, float yaw) {
    const Quat facing = Quat::FromYaw(yaw);
    switch (rest) {
        case Rest::OnLeftSide: return facing * Quat::AxisAngle(Vec3::Forward, 90.0f * Deg);
        case Rest::OnRightSide: return facing * Quat::AxisAngle(Vec3::Forward, -90.0f * Deg);
        case Rest::UpsideDown: return facing * Quat::AxisAngle(Vec3::Forward, 180.0f * Deg);
        case Rest::NoseDown: return facing * Quat::AxisAngle(Vec3::Right, 60.0f * Deg);
        default: return facing;
    }
}

struct Exit {
    Vec3 Feet;
    bool Boarded = false;
    bool Seated = false;  // The exit was refused.
};

class VehicleExitSweep : public testing::Test {
protected:
    VehicleExitSweep() { Realm.Players.SetOnline(Anna, true); }

    // The steepest ground within reach of the spawn that a vehicle might stop on.
    Vec3 SteepestSpot() const {
        const Vec3 spawn = Realm.Land.Spawn;
        Vec3 steepest = spawn;
        float steepestSlope = 0.0f;
        for (float x = -60.0f; x <= 60.0f; x += 2.0f) {
            for (float z = -60.0f; z <= 60.0f; z += 2.0f) {
                const float slope = Realm.Land.Field.Gradient(spawn.X + x, spawn.Z + z).Length();
                const Vec3 spot = Realm.Land.Below({spawn.X + x, 200.0f, spawn.Z + z});
                if (slope > steepestSlope && spot.Y > 1.0f) steepestSlope = slope, steepest = spot;
            }
        }
        return steepest;
    }

    Vec3 SeaSpot() const {
        for (float z = Realm.Land.Spawn.Z; z > -GameConfig::WorldHalfSize; z -= 4.0f) {
            if (Realm.Land.Field.Sample(Realm.Land.Spawn.X, z) < -3.0f) return {Realm.Land.Spawn.X, 0.0f, z};
        }
        return {};
    }

    Vehicle& Place(VehicleKind kind, Rest rest) {
        const bool walled = rest == Rest::BesideWalls || rest == Rest::WalledIn;
        const float yaw = walled ? 0.0f : 30.0f;  // Walls stand on the building grid.
        Vec3 ground = rest == Rest::OnSlope ? SteepestSpot() : Realm.Land.Below(Realm.Land.Spawn + Vec3::Right * 6.0f);
        if (rest == Rest::InWater) ground = SeaSpot();
        if (rest == Rest::InTheAir) ground += Vec3::Up * 2.5f;
        Vehicle& vehicle = *_fleet.Spawn(kind, ground, yaw);
        vehicle.State.Rot = Turned(rest, yaw);
        VehicleSolids::MoveSolid(Realm.Land.Collision, vehicle.Body, kind, vehicle.State);
        if (rest == Rest::BesideWalls) RaiseWalls(vehicle);
        if (rest == Rest::WalledIn) WallIn(vehicle);
        return vehicle;
    }

    static float RingHalfWidth(const Vehicle& vehicle) { return vehicle.Def().SolidRadius + 0.4f; }
    static float RingHalfLength(const Vehicle& vehicle) { return VehicleDefs::Reach(vehicle.Def()) + 0.3f; }

    // Walls close round every side and end, overlapping at the corners. Only a vehicle narrower than its solid's
    // circle in places, as the helicopter's tail and the truck's nose are, leaves room inside for a player.
    void WallIn(const Vehicle& vehicle) {
        const float halfWidth = RingHalfWidth(vehicle), halfLength = RingHalfLength(vehicle);
        const auto raise = [&](float x, float z, int facing) {
            const Vec3 at = Realm.Land.Below(vehicle.State.Pos + Vec3::Right * x + Vec3::Forward * z);
            _walls.push_back(_estate.Place(StructureKind::Wall, at, facing).Id);
        };
        for (const float x : {-halfWidth, halfWidth}) {
            for (const float z : {WallHalfLength - halfLength, 0.0f, halfLength - WallHalfLength}) raise(x, z, 1);
        }
        for (const float z : {-halfLength, halfLength}) {
            for (const float x : {-0.8f, 0.8f}) raise(x, z, 0);
        }
    }

    // A wall close along each side, where the doors are. The vehicle faces along z, as a wall on edge 1 runs.
    void RaiseWalls(const Vehicle& vehicle) {
        const float halfWidth = vehicle.Def().SolidRadius + 0.4f;
        for (const Vec3 side : {Vec3::Right, Vec3::Right * -1.0f}) {
            const Vec3 middle = Realm.Land.Below(vehicle.State.Pos + side * halfWidth);
            _walls.push_back(_estate.Place(StructureKind::Wall, middle, 1).Id);
            const Vec3 along = middle + Vec3::Forward * 1.2f;
            EXPECT_FALSE(Realm.Land.Collision.FitsPlayer(along.X, along.Y, along.Z)) << "no wall along the vehicle";
        }
    }

    Exit GetInAndOut(Vehicle& vehicle, int seat) {
        Anna.PlaceAt(Realm.Land.FreeSpotNear(vehicle.State.Pos + Vec3::Forward * -3.0f));
        _fleet.Handle(Anna, ToServer::VehicleEnter{.Id = vehicle.Id, .Seat = static_cast<std::int8_t>(seat)});
        if (Anna.VehicleId != vehicle.Id) return {Anna.Feet()};
        _fleet.Handle(Anna, ToServer::VehicleExit{});
        const Exit exit{Anna.Feet(), true, Anna.VehicleId != 0};
        if (exit.Seated) _fleet.Unseat(Anna);
        return exit;
    }

    // Only the pilot of a helicopter in the air, and a rider with no way out, are kept in the seat.
    std::string Verdict(const Vehicle& vehicle, int seat, Rest rest, const Exit& exit) const {
        const bool flying = vehicle.Kind == VehicleKind::Minicopter && seat == 0 &&
                            !CopterSim::CanDismount(vehicle.State, Realm.Land.Collision);
        if (!exit.Boarded) return "could not get in";
        if (rest == Rest::WalledIn) return exit.Seated ? "" : Fault(vehicle, rest, exit);
        if (exit.Seated != flying) return exit.Seated ? "kept in the seat" : "let out in the air";
        return exit.Seated ? "" : Fault(vehicle, rest, exit);
    }

    // The first thing wrong with where the player stands, or nothing.
    std::string Fault(const Vehicle& vehicle, Rest rest, const Exit& exit) const {
        const Vec3 feet = exit.Feet;
        const CollisionWorld& world = Realm.Land.Collision;
        if (!feet.IsFinite()) return "nowhere";
        if (!world.FitsPlayer(feet.X, feet.Y, feet.Z)) return "inside something";
        if (feet.Y < Realm.Land.Field.Sample(feet.X, feet.Z) - 0.05f) return "under the ground";
        const bool aground = rest != Rest::InWater && rest != Rest::InTheAir;  // Where a player may fall or swim.
        if (aground && feet.Y - world.GroundHeight(feet.X, feet.Z, feet.Y) > HighestStep)
            return fmt::format("{:.1f} m above the ground", feet.Y - world.GroundHeight(feet.X, feet.Z, feet.Y));
        if (PlanDistance(feet, vehicle.State.Pos) > vehicle.Def().SolidRadius + 4.0f) return "far from the vehicle";
        if (rest == Rest::BesideWalls && !BetweenWalls(vehicle, feet)) return "beyond a wall";
        if (rest == Rest::WalledIn && !InsideWalls(vehicle, feet)) return "beyond a wall";
        return {};
    }

    // Or round the end of one.
    static bool BetweenWalls(const Vehicle& vehicle, Vec3 feet) {
        return std::abs(feet.X - vehicle.State.Pos.X) < vehicle.Def().SolidRadius + 0.4f ||
               std::abs(feet.Z - vehicle.State.Pos.Z) > WallHalfLength + GameConfig::PlayerRadius;
    }

    static bool InsideWalls(const Vehicle& vehicle, Vec3 feet) {
        return std::abs(feet.X - vehicle.State.Pos.X) < RingHalfWidth(vehicle) &&
               std::abs(feet.Z - vehicle.State.Pos.Z) < RingHalfLength(vehicle);
    }

    void Clear(const Vehicle& vehicle) {
        _fleet.Remove(vehicle.Id);
        for (const int wall : std::exchange(_walls, {})) _estate.Remove(wall);
    }

    MemoryNetwork Network;
    std::unique_ptr<ServerTransport> Transport = Network.Listen();
    DevServer::Realm Realm{{.Peaceful = true}, *Transport};
    Estate _estate{Realm};
    Drops _drops{Realm, _estate};
    Fleet _fleet{Realm, _drops};
    Player& Anna = *Realm.Players.Add("Anna");
    std::vector<int> _walls;
};

TEST_F(VehicleExitSweep, EveryVehicleSeatAndRestLetsThePlayerOutOntoFreeGround) {
    std::vector<std::string> faults;
    int cases = 0, keptIn = 0;
    std::printf("%-11s %-22s %5s  %s\n", "vehicle", "rest", "seats", "worst");
    for (const VehicleKind kind : {VehicleKind::Buggy, VehicleKind::Minicopter, VehicleKind::Truck}) {
        for (const Rest rest : Rests) {
            Vehicle& vehicle = Place(kind, rest);
            std::string worst = "ok";
            for (int seat = 0; seat < std::ssize(vehicle.Seats); ++seat, ++cases) {
                const Exit exit = GetInAndOut(vehicle, seat);
                keptIn += rest == Rest::WalledIn && exit.Seated;
                const std::string fault = Verdict(vehicle, seat, rest, exit);
                if (fault.empty()) continue;
                worst = fmt::format("seat {}: {}", seat, fault);
                faults.push_back(
                    fmt::format("{} {} seat {}: {}", OstrelKethra::NameOf(kind), NameOf(rest), seat, fault));
            }
            fmt::print("{:<11} {:<22} {:>5}  {}\n", OstrelKethra::NameOf(kind), NameOf(rest), vehicle.Seats.size(),
                       worst);
            Clear(vehicle);
        }
    }
    std::printf("%d cases, %d riders kept in for want of room, %zu faults\n", cases, keptIn, faults.size());
    EXPECT_GT(keptIn, 0) << "no rider was walled in tightly enough to be kept in the seat";
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// The client's side of it: out of every seat of every vehicle the player stands where the server put them, and walks.
TEST(VehicleExitOnTheClient, EverySeatLeavesThePlayerOnFootWhereTheServerPutThem) {
    LocalServer game;
    Guest& anna = game.Join("Anna");
    GameClient& client = anna.Client;
    for (const VehicleKind kind : {VehicleKind::Buggy, VehicleKind::Minicopter, VehicleKind::Truck}) {
        const std::size_t before = client.Vehicles.size();
        client.SendAdminVehicle(kind);
        ASSERT_TRUE(game.RunUntil([&] { return client.Vehicles.size() > before; }));
        const int vehicle = client.Vehicles.rbegin()->first;
        game.Run(1.5f);  // Settles on its wheels or skids.
        for (int seat = 0; seat < std::ssize(VehicleDefs::Get(kind).Seats); ++seat) {
            const std::string where = fmt::format("{} seat {}", OstrelKethra::NameOf(kind), seat);
            client.SendEnterVehicle(vehicle, seat);
            ASSERT_TRUE(game.RunUntil([&] { return client.MyVehicleId == vehicle; }, 3.0f)) << where << anna.LastToast;
            client.SendExitVehicle();
            ASSERT_TRUE(game.RunUntil([&] { return !client.InVehicle(); }, 3.0f)) << where << anna.LastToast;
            game.Run(0.5f);
            const Vec3 feet = game.PlayerOf(anna).Feet();
            EXPECT_LT((client.RenderPos() - feet).Length(), 0.05f) << where;

            const Vec3 start = client.RenderPos();
            const float away = YawTowards(client.Vehicles.at(vehicle)->State.Pos, start);
            client.SetInput(0.0f, 1.0f, away, 0.0f, false, false, false, false);
            game.Run(0.6f);
            client.SetInput(0.0f, 0.0f, client.Yaw, 0.0f, false, false, false, false);
            EXPECT_GT(PlanDistance(client.RenderPos(), start), 1.0f) << where << ": does not walk";
            game.Approach(anna, client.Vehicles.at(vehicle)->State.Pos, 3.0f);
        }
    }
}

}  // namespace
}  // namespace OstrelKethra::DevServer
