/*
 * Holds the fixed data of the buggy and the minicopter and answers questions about any vehicle
 * kind by looking up its definition. Get is the centre: slots, seats and storage all go through
 * it, and it fetches the truck's definition from TruckSim. The definitions are built on first use
 * and never change, so references to them stay valid. Since Get answers for every kind, only
 * IsValid tells a real kind from an unknown one.
 */
#include "shared/vehicles/VehicleDefs.h"

#include "base/Math.h"
#include "shared/vehicles/BuggySim.h"
#include "shared/vehicles/CopterSim.h"
#include "shared/vehicles/TruckSim.h"

namespace OstrelKethra::Shared::VehicleDefs {
namespace {

// clang-format off
VehicleDef MakeBuggy() {
    // Has no Shape, so SolidShape falls back to these circles. The positive BoxHalfW is what makes
    // HasBox true and brings in the car-to-car test.
    return {
        .Kind = VehicleKind::Buggy, .Name = "Багги", .Mass = BuggySim::Mass, .Inertia = {800, 860, 470}, .MaxHp = 6000,
        .Seats = {{-0.36f, -0.08f, -0.12f}, {0.36f, -0.08f, -0.12f}},
        .RideHeight = 0.72f,
        .Circles = {{0, 0.82f, 1}, {0, -0.78f, 1},                       // Body.
                    {-0.84f, 1.2f, 0.44f}, {0.84f, 1.2f, 0.44f},         // Front wheels.
                    {-0.84f, -1.12f, 0.44f}, {0.84f, -1.12f, 0.44f}},    // Rear wheels.
        .BandBottom = BuggySim::Buggy.BandBottom, .BandTop = 0.95f,
        .Hull = {{-0.75f, 0.95f, 0.65f}, {0.75f, 0.95f, 0.65f}, {-0.75f, 0.95f, -0.9f}, {0.75f, 0.95f, -0.9f},  // Cage.
                 {-0.85f, -0.3f, 1.65f}, {0.85f, -0.3f, 1.65f}, {-0.85f, -0.3f, -1.6f}, {0.85f, -0.3f, -1.6f},  // Floor.
                 {-1, 0.3f, 0}, {1, 0.3f, 0}},                                                                  // Sides.
        .SolidRadius = 1.15f, .SolidBottom = -0.55f, .SolidTop = 1,
        .ImpactThreshold = 4.5f, .ImpactDamage = 9,
        .StorageLocal = {0.18f, -0.15f, -1.5f}, .StorageSize = {0.36f, 0.26f, 0.24f}, .Slots = StorageSlots,
        .BoxHalfW = 1.05f, .BoxFront = 1.72f, .BoxBack = -1.66f,
    };
}

// Five numbers make a capsule from (x, z) to (x2, z2) with a radius, three a plain circle. Heights
// play no part here.
std::vector<CircleShape> CopterShape() {
    return {
        {0,      -0.35f, 0,      0.75f,  0.5f},   // Cabin.
        {-0.68f, -0.98f, -0.68f, 1.34f,  0.07f},  // Skids.
        {0.68f,  -0.98f, 0.68f,  1.34f,  0.07f},
        {0,      -1,     0,      -1.22f, 0.1f},   // Root of the boom.
        {0,      -0.62f, 0,      -3.5f,  0.08f},  // Boom.
        {-0.47f, -0.76f, 0,      -2.2f,  0.05f},  // Struts.
        {0.47f,  -0.76f, 0,      -2.2f,  0.05f},
        {-0.36f, -3,     0.36f,  -3,     0.1f},   // Tailplane.
        {0,      -3.3f,  0,      -3.57f, 0.1f},   // Fin.
        {0.08f,  CopterSim::TailRotorZ,  0.08f},  // Tail rotor.
    };
}

VehicleDef MakeMinicopter() {
    // Leaves the box at zero, so HasBox is false and Collide never calls CarBodies for it. The
    // band starts at -0.6, above the skids at -0.88: what they stand on is handled by CopterSkids,
    // not by the footprint.
    return {
        .Kind = VehicleKind::Minicopter, .Name = "Стрекоза", .Mass = CopterSim::Mass, .Inertia = {520, 480, 300},
        .MaxHp = 4500,
        .Seats = {{-0.3f, -0.28f, 0.25f}, {0.3f, -0.28f, 0.25f}},
        .RideHeight = 0.93f,
        .Circles = {{0, 0.25f, 0.95f}, {0, -1.6f, 0.45f}, {0, -3.1f, 0.45f}},
        .BandBottom = -0.6f, .BandTop = 1.1f,
        .Shape = CopterShape(),
        .Hull = {{0, 1.45f, 0}, {-0.7f, 0.85f, 0.4f}, {0.7f, 0.85f, 0.4f},         // Mast and roof.
                 {0, 0.2f, 1.25f}, {-0.75f, -0.2f, -0.5f}, {0.75f, -0.2f, -0.5f},  // Nose and flanks.
                 {0, 0.35f, -3.55f}, {0, -0.1f, -2}, {0, 0.9f, -3.5f}},            // Tail.
        .SolidRadius = 1.1f, .SolidBottom = -0.92f, .SolidTop = 1.38f,
        .ImpactThreshold = 3.2f, .ImpactDamage = 14,
        .StorageLocal = {-0.36f, -0.415f, -0.5f}, .StorageSize = {0.24f, 0.24f, 0.34f}, .Slots = StorageSlots,
    };
}
// clang-format on

}  // namespace

const VehicleDef& Buggy() {
    // Waits for the first call, so it does not depend on the order in which globals of other
    // source files are initialised.
    static const VehicleDef def = MakeBuggy();
    return def;
}

const VehicleDef& Minicopter() {
    static const VehicleDef def = MakeMinicopter();
    return def;
}

const VehicleDef& Get(VehicleKind kind) {
    switch (kind) {
        case VehicleKind::Minicopter: return Minicopter();
        case VehicleKind::Truck: return TruckSim::Def();
        // Takes in None and unknown values too, so callers that must reject those have to ask
        // IsValid first.
        default: return Buggy();
    }
}

bool IsValid(VehicleKind kind) {
    return kind == VehicleKind::Minicopter || IsCar(kind);
}

bool IsCar(VehicleKind kind) {
    return kind == VehicleKind::Buggy || kind == VehicleKind::Truck;
}

int SlotsOf(VehicleKind kind) {
    // An unknown kind gets the buggy's count.
    return Get(kind).Slots;
}

float Reach(const VehicleDef& def) {
    // Starts from the solid's radius, so the result is never smaller than that.
    float reach = def.SolidRadius;
    // The farthest point of a capsule lies around one of its ends, so checking both is enough. On
    // the minicopter the fin decides: 3.57 + 0.1 = 3.67; on the buggy a front wheel does, at about
    // 1.9.
    for (const CircleShape& shape : def.SolidShape())
        reach = Max(reach, shape.R + Max(shape.Start().Length(), shape.End().Length()));
    return reach;
}

Vec3 SeatPos(const VehicleState& state, VehicleKind kind, int seat) {
    const std::vector<Vec3>& seats = Get(kind).Seats;
    // With two seats, -1 becomes 0, the driver's, and 5 becomes 1. Each definition must list at
    // least one seat for this to hold.
    return state.ToWorld(seats[Clamp(seat, 0, static_cast<int>(seats.size()) - 1)]);
}

Vec3 StoragePos(const VehicleState& state, VehicleKind kind) {
    // The storage point turns and tilts with the vehicle.
    return state.ToWorld(Get(kind).StorageLocal);
}

bool MayOpenStorage(int owner, int player, bool mate) {
    // Storage without an owner opens for everyone.
    return owner == 0 || owner == player || mate;
}

}  // namespace OstrelKethra::Shared::VehicleDefs
