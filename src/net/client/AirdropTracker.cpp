/*
 * Turns the server's flare and airdrop messages into tables keyed by id and raises events as they
 * change. Where a flare or plane is, and how long a crate still smokes, is worked out from the
 * session's clock when asked. A crate is a structure too, so its messages also move the piece of
 * the same id in the client's world.
 */
#include "net/client/AirdropTracker.h"

#include "net/client/ClientLimits.h"
#include "net/client/ClientWorld.h"
#include "net/client/Session.h"
#include "net/protocol/toclient/AirdropMessages.h"
#include "shared/loot/Flares.h"
#include "shared/world/building/StructureTable.h"

namespace OstrelKethra::Shared {
namespace {

constexpr float MaxBurnSeconds = 30.0f;
constexpr float MaxSmokeSeconds = 3600.0f;
constexpr float FlareStep = 0.05f;
// Bounds the work on one flare: 2000 steps of 0.05 are 100 seconds, and time beyond that goes into
// one last step.
constexpr int MaxFlareSteps = 2000;

}  // namespace

Vec3 AirdropTracker::FlareAt(const ClientFlare& flare) const {
    if (flare.Landed) return flare.Pos;
    const auto elapsed = static_cast<float>(Max(0.0, _session.Clock - flare.Born));
    const int steps = Min(MaxFlareSteps, ToInt(elapsed / FlareStep));
    FlareFlight& flight = flare.Flight;
    // Starts over from the launch when nothing is worked out yet, or when the clock is behind the
    // kept flight, which cannot be stepped backwards.
    if (flight.Steps == 0 || flight.Steps > steps) flight = {0, flare.Pos, flare.Vel};
    for (; flight.Steps < steps; ++flight.Steps) Flares::Step(flight.Pos, flight.Vel, FlareStep);
    // The remainder is stepped on copies, so that the kept flight stays on whole steps however
    // often it is looked at. At 0.12 seconds that is two kept steps, then 0.02 on the copies.
    Vec3 position = flight.Pos, velocity = flight.Vel;
    const float rest = elapsed - static_cast<float>(steps) * FlareStep;
    if (rest > 0.0f) Flares::Step(position, velocity, rest);
    return position;
}

Vec3 AirdropTracker::PlaneAt(const ClientPlane& plane) const {
    return plane.Path.At(static_cast<float>(_session.Clock - plane.Start));
}

float AirdropTracker::SmokeLeft(int crateId) const {
    const auto crate = Crates.find(crateId);
    if (crate == Crates.end() || !crate->second.Landed) return 0.0f;
    return static_cast<float>(Max(0.0, crate->second.SmokeUntil - _session.Clock));
}

void AirdropTracker::ReadFlare(const ToClient::Flare& message) {
    using Stage = ToClient::Flare::Stage;
    if (message.What == Stage::Launched) {
        // Asked before the lookup below, which inserts, so that a refusal leaves the table as it
        // was.
        ClientLimits::RequireRoom(FlaresInAir, message.Id, ClientLimits::Flares, "flares");
        ClientFlare& flare = FlaresInAir[message.Id];
        // Clears Landed and the kept flight too, so that a reused id starts afresh.
        flare = {message.Id,  message.Owner,  message.Pos,
                 message.Vel, _session.Clock, Clamp(message.Burn, 0.0f, MaxBurnSeconds)};
        FlareLaunched.Raise(flare);
    } else if (message.What != Stage::Landed) {
        if (const auto out = FlaresInAir.extract(message.Id)) FlareOut.Raise(out.mapped());
    } else if (const auto found = FlaresInAir.find(message.Id); found != FlaresInAir.end()) {
        ClientFlare& flare = found->second;
        flare.Pos = message.Pos;
        flare.Vel = Vec3::Zero;
        flare.Landed = true;
        FlareLanded.Raise(flare);
    }
}

void AirdropTracker::ReadAirdrop(const ToClient::Airdrop& message) {
    using Stage = ToClient::Airdrop::Stage;
    if (message.What == Stage::Plane) {
        ClientLimits::RequireRoom(Planes, message.Id, ClientLimits::Planes, "planes");
        // Dated back by the path's age: read at clock 100 with an age of 12, it starts at 88.
        const ClientPlane plane{message.Id, message.Cause, message.Path, _session.Clock - message.Age};
        // A repeated plane has its path replaced without a second arrival.
        if (Planes.insert_or_assign(plane.Id, plane).second) PlaneArrived.Raise(plane);
    } else if (message.What == Stage::PlaneGone) {
        if (const auto gone = Planes.extract(message.Id)) PlaneGone.Raise(gone.mapped());
    } else if (message.What == Stage::Crate) {
        MoveCrate(message);
    }
}

void AirdropTracker::MoveCrate(const ToClient::Airdrop& message) {
    ClientLimits::RequireRoom(Crates, message.Id, ClientLimits::Crates, "crates");
    ClientCrate& crate = Crates[message.Id];
    const bool landed = (message.Flags & ToClient::Airdrop::FlagLanded) != 0;
    // Compared before Landed is set below, or the landing would go unreported.
    const bool landedNow = landed && !crate.Landed;
    crate.Id = message.Id;
    crate.Pos = message.Pos;
    crate.Chute = (message.Flags & ToClient::Airdrop::FlagChute) != 0;
    crate.LastMove = _session.Clock;
    if (landed || message.Smoke > 0.0f) {
        crate.Landed = true;
        crate.SmokeUntil = _session.Clock + Clamp(message.Smoke, 0.0f, MaxSmokeSeconds);
    }
    if (const StructurePtr structure = _world.Structures ? _world.Structures->Get(message.Id) : nullptr) {
        _world.Structures->MoveLoose(*structure, message.Pos);
        if (!Airdrops::Falling(*structure)) crate.Landed = true;
    }
    CrateMoved.Raise(crate, landedNow);
}

}  // namespace OstrelKethra::Shared
