/*
 * Turns what the server says of players, guards and turrets into what is drawn. The Read methods
 * file each message as timed samples or as a turret's next aim, making the record on demand; each
 * frame the Update methods then pose players and guards `InterpolationDelay` behind the session's
 * clock. Players are stamped by a smoothed schedule and guards by the clock as it is read, so each
 * has its own view clock, fed with the same stamps as the samples. Records that nothing else holds
 * are kept and refitted for later bodies, sparing allocations.
 */
#include "net/client/remote/RemoteBodies.h"

#include <algorithm>

#include "net/client/ClientLimits.h"
#include "net/client/Session.h"
#include "net/client/remote/DrawnMotion.h"
#include "net/client/remote/Samples.h"
#include "net/protocol/toclient/BodyMessages.h"

namespace OstrelKethra::Shared {
namespace {

using Sample = RemotePlayer::Sample;

constexpr double SnapshotInterval = 0.1;
constexpr double ReanchorSeconds = 0.25;  // A snapshot this far off its schedule starts a new one.
// The share of its lateness that a snapshot passes on to the schedule: one that is 50 ms late is
// stamped 5 ms past its expected time.
constexpr double DriftGain = 0.1;
constexpr double MaxExtrapolatedSpan = 0.45;  // Samples farther apart say too little of the present motion.

constexpr double TurretEaseSeconds = 0.1;
// Shorter eases count as finished, which also keeps a new turret, whose `T0` and `T1` are equal,
// from dividing by zero.
constexpr double MinTurretEase = 0.0001;
constexpr double TurretFreshSeconds = 2.0;

// A guard's samples carry GuardFlags in the byte that Apply reads as SnapFlags, so the two bits
// that are let through must mean the same in both.
static_assert(GuardFlags::Crouched == SnapFlags::Crouched && GuardFlags::Dead == SnapFlags::Dead);
constexpr std::uint8_t GuardBodyFlags = GuardFlags::Crouched | GuardFlags::Dead;

// A share above 1 runs on past `to` along the same line. Yaw goes the short way and is left
// unwrapped: halfway from 350 to 10 gives 360, not 0.
void Apply(RemotePlayer& body, const Sample& from, const Sample& to, float share) {
    const Vec3 feet = SampleTrack::Blend(from.Pos, to.Pos, share);
    body.X = feet.X;
    body.Y = feet.Y;
    body.Z = feet.Z;
    body.Yaw = SampleTrack::BlendYaw(from.Yaw, to.Yaw, share);
    body.Pitch = SampleTrack::Blend(from.Pitch, to.Pitch, share);

    // Flags cannot be blended, so they change over halfway; a body running on past its newest
    // sample keeps that sample's flags.
    const std::uint8_t flags = share < 0.5f ? from.Flags : to.Flags;
    body.Crouched = (flags & SnapFlags::Crouched) != 0;
    body.Dead = (flags & SnapFlags::Dead) != 0;
    body.Swimming = (flags & SnapFlags::Swimming) != 0;
    body.Underwater = (flags & SnapFlags::Underwater) != 0;
    body.Knocked = (flags & SnapFlags::Knocked) != 0;
    body.Aiming = (flags & SnapFlags::Aiming) != 0;
    body.Wounded = (flags & SnapFlags::Wounded) != 0;
}

// The body may run on for `overrun` seconds past its newest sample.
void Show(RemotePlayer& body, double now, double overrun) {
    // Clearing the samples hides the body and makes it start afresh when it is heard of again,
    // instead of gliding over from an old place. It also means that an empty list must leave
    // before Advance, which needs a sample.
    if (now - body.LastSeen >= SampleTrack::HideAfterSeconds) body.Samples.clear();
    body.Visible = !body.Samples.empty();
    body.Motion.reset();
    if (!body.Visible) return;

    const auto bracket = SampleTrack::Advance(body.Samples, now - InterpolationDelay, &body.Passed);
    // Turns seconds of overrun into progress: 0.12 s past samples 0.1 s apart allows 2.2. With no
    // overrun, or with samples too far apart, the body stops at its newest sample.
    const double farthest = bracket.Span > MaxExtrapolatedSpan ? 1.0 : 1.0 + overrun / bracket.Span;
    const float progress = static_cast<float>(Min(bracket.Progress, farthest));
    Apply(body, bracket.From, bracket.To, progress);
    // Held at one sample, or where it ran on to, it stands still.
    const bool held = &bracket.From == &bracket.To || bracket.Progress > farthest;
    if (!held) body.Motion = DrawnMotion::At(&body.Passed, bracket.From, bracket.To, progress);
}

RemotePlayerPtr NewGuardRecord() {
    auto record = std::make_shared<RemotePlayer>(RemotePlayer{.Name = std::string(GuardRules::Name)});
    record->Samples.reserve(SampleTrack::MaxSamples);
    return record;
}

// A kept record made a new player's, with the room that its name and samples took.
void Refit(RemotePlayer& record, int playerId) {
    std::string name = std::move(record.Name);
    std::vector<Sample> samples = std::move(record.Samples);
    name.clear();
    samples.clear();
    // Everything but the two buffers returns to its default, so no gear, pose or passed sample of
    // the former player lingers.
    record = RemotePlayer{.Id = playerId};
    record.Name = std::move(name);
    record.Samples = std::move(samples);
}

// A kept record made the new guard's, with the name that every guard shares and the room that its samples took.
void RefitAsGuard(RemotePlayer& record, int guardId) {
    std::string name = std::move(record.Name);
    std::vector<Sample> samples = std::move(record.Samples);
    samples.clear();
    record = RemotePlayer{.Id = guardId + GuardRules::FxSourceBase, .Held = GuardRules::Weapon};
    record.Name = std::move(name);
    record.Samples = std::move(samples);
}

}  // namespace

const RemotePlayer* RemoteBodies::FindPlayer(int id) const {
    const auto found = Players.find(id);
    return found == Players.end() ? nullptr : found->second.get();
}

// The share is clamped, so the aim rests on its target once the ease is over, however long the
// next message takes.
void RemoteBodies::TurretAim(RemoteTurret& turret) const {
    const double duration = turret.T1 - turret.T0;
    const float share =
        duration <= MinTurretEase ? 1.0f : Clamp01(static_cast<float>((_session.Clock - turret.T0) / duration));
    turret.Yaw = TurretRules::Wrap(turret.Yaw0 + share * TurretRules::DeltaAngle(turret.Yaw0, turret.Yaw1));
    turret.Pitch = SampleTrack::Blend(turret.Pitch0, turret.Pitch1, share);
}

bool RemoteBodies::TurretFresh(const RemoteTurret& turret) const {
    return _session.Clock - turret.LastSeen < TurretFreshSeconds;
}

// Takes off the same delay as Show does, so that the answer belongs to the moment on screen.
double RemoteBodies::PlayerViewTime() const {
    return _playerClock.At(_session.Clock - InterpolationDelay);
}

double RemoteBodies::GuardViewTime() const {
    return _guardClock.At(_session.Clock - InterpolationDelay);
}

void RemoteBodies::ReadPlayerJoin(const ToClient::PlayerJoin& join) {
    RemotePlayer& player = GetPlayer(join.Id);
    player.Name = join.Name;
    player.Bot = join.Bot;
}

void RemoteBodies::RemovePlayer(int id) {
    // Taking the node out leaves the record alive for the event, while a listener that looks the
    // id up already finds nothing. Whether it is still held is asked only afterwards, when
    // listeners have had the chance to let go.
    PlayerTable::node_type gone = Players.extract(id);
    if (!gone) return;
    PlayerGone.Raise(*gone.mapped());
    // One that a view still holds is left to it.
    if (gone.mapped().use_count() == 1 && _keptPlayerEntries.size() < KeptPlayerEntries) {
        _keptPlayerEntries.push_back(std::move(gone));
    }
}

void RemoteBodies::ReadGear(const ToClient::Gear& gear) {
    RemotePlayer& player = GetPlayer(gear.Id);
    std::ranges::copy(gear.Wear, player.Wear.begin());
    ++player.GearVersion;
}

void RemoteBodies::ReadPlayerEntries(const ToClient::Snapshot& snapshot) {
    // Asked once per message, since each call moves the schedule on, and before the clock is fed,
    // since a new schedule empties that clock.
    const double stamp = SnapshotTime();
    _playerClock.Add(stamp, snapshot.ServerTime);
    for (const ToClient::PlayerEntry& entry : snapshot.Players) {
        RemotePlayer& player = GetPlayer(entry.Id);
        player.Held = entry.Held;
        player.LastSeen = _session.Clock;
        // Advance relies on samples being oldest first. A stamp that has not risen, as can happen
        // when two snapshots are read at the same clock time, starts the track over.
        if (!player.Samples.empty() && player.Samples.back().Time >= stamp) player.Samples.clear();
        SampleTrack::Append(player.Samples, {stamp, entry.Pos, entry.Yaw, entry.Pitch, entry.Flags});
    }
}

// Snapshots are stamped by a schedule that only drifts towards their arrivals, so that jitter stays out of the motion.
double RemoteBodies::SnapshotTime() {
    const double now = _session.Clock;
    const double expected = _snapClock + SnapshotInterval;
    const double lateness = now - expected;
    // The first snapshot also lands here, as the initial minus infinity makes it infinitely late.
    if (std::abs(lateness) > ReanchorSeconds) {
        _playerClock.Clear();
        _snapClock = now;
    } else {
        // After a stamp of 5.00, an arrival at 5.14 is 0.04 late and gets 5.104. One at 5.06 would
        // get 5.096, but a stamp may not lie ahead of the clock, so it gets 5.06.
        _snapClock = Min(now, expected + DriftGain * lateness);
    }
    return _snapClock;
}

void RemoteBodies::ReadGuards(const ToClient::Guards& message) {
    const double now = _session.Clock;
    _guardClock.Add(now, message.ServerTime);
    for (const ToClient::GuardEntry& entry : message.Entries) {
        RemoteGuard& guard = GetGuard(entry.Id);
        // These take effect at once, ahead of the delayed pose; only the position, the angles and
        // the masked flags wait in the samples.
        guard.State = entry.State;
        guard.Aiming = (entry.Flags & GuardFlags::Aiming) != 0;
        guard.Hurt = (entry.Flags & GuardFlags::Hurt) != 0;
        guard.Health = entry.Health;
        guard.Body->LastSeen = now;
        SampleTrack::Append(guard.Body->Samples, {now, entry.Pos, entry.Yaw, entry.Pitch,
                                                  static_cast<std::uint8_t>(entry.Flags & GuardBodyFlags)});
    }
}

void RemoteBodies::ReadTurrets(const ToClient::Turrets& message) {
    const double now = _session.Clock;
    for (const ToClient::TurretEntry& entry : message.Entries) {
        ClientLimits::RequireRoom(Turrets, entry.Id, ClientLimits::Turrets, "turrets");
        const auto [found, isNew] =
            Turrets.try_emplace(entry.Id, RemoteTurret{.Id = entry.Id, .Yaw = entry.Yaw, .Pitch = entry.Pitch});
        RemoteTurret& turret = found->second;
        // The running ease is brought up to now first, so the new one starts from the aim as
        // drawn: halfway from 10 to 30 it sets out from 20. A new turret takes its aim without
        // easing.
        if (!isNew) TurretAim(turret);
        turret.Yaw0 = turret.Yaw;
        turret.Pitch0 = turret.Pitch;
        turret.Yaw1 = entry.Yaw;
        turret.Pitch1 = entry.Pitch;
        turret.T0 = now;
        turret.T1 = isNew ? now : now + TurretEaseSeconds;
        turret.Flags = entry.Flags;
        turret.LastSeen = now;
    }
}

void RemoteBodies::UpdateRemotes() {
    for (const auto& [id, player] : Players) {
        if (id != _session.MyId) Show(*player, _session.Clock, MaxExtrapolation);
    }
}

void RemoteBodies::UpdateGuards() {
    const double now = _session.Clock;
    for (const auto& [id, guard] : Guards) Show(*guard.Body, now, 0.0);
    for (auto entry = Guards.begin(); entry != Guards.end();) {
        // A guard not heard of is hidden after `HideAfterSeconds` but keeps its entry until this
        // longer limit.
        if (now - entry->second.Body->LastSeen <= SampleTrack::ForgetAfterSeconds) {
            ++entry;
            continue;
        }
        // Moved out before the erase, which would otherwise destroy the record.
        KeepGuardRecord(std::move(entry->second.Body));
        entry = Guards.erase(entry);
    }
}

void RemoteBodies::ResetGuards() {
    // This capacity is also the limit that KeepGuardRecord observes, so keeping a record never
    // reallocates the list.
    _keptGuardRecords.reserve(ClientLimits::Guards + GuardsAhead);
    for (auto& [id, guard] : Guards) KeepGuardRecord(std::move(guard.Body));
    Guards.clear();
    MakeRoomForEntries<GuardTable>(GuardsAhead);
    while (std::ssize(_keptGuardRecords) < GuardsAhead) _keptGuardRecords.push_back(NewGuardRecord());
}

RemotePlayer& RemoteBodies::GetPlayer(int id) {
    ClientLimits::RequireRoom(Players, id, ClientLimits::Players, "players");
    const auto found = Players.find(id);
    RemotePlayerPtr& player = found != Players.end() ? found->second : NewPlayerEntry(id);
    // An entry fresh from `Players[id]` has no record yet, while a reused one brings its own,
    // already refitted.
    if (!player) player = std::make_shared<RemotePlayer>(RemotePlayer{.Id = id});
    return *player;
}

// The entry and record of a player gone where one is kept, or a new entry without a record.
RemotePlayerPtr& RemoteBodies::NewPlayerEntry(int id) {
    if (_keptPlayerEntries.empty()) return Players[id];
    PlayerTable::node_type entry = std::move(_keptPlayerEntries.back());
    _keptPlayerEntries.pop_back();
    // A key may be changed only while its node is outside the map. The id must not be in `Players`
    // already, which GetPlayer has just made sure of, or the insert would not take the node.
    entry.key() = id;
    Refit(*entry.mapped(), id);
    return Players.insert(std::move(entry)).position->second;
}

RemoteGuard& RemoteBodies::GetGuard(int id) {
    ClientLimits::RequireRoom(Guards, id, ClientLimits::Guards, "guards");
    RemoteGuard& guard = Guards[id];
    if (!guard.Body) {
        guard.Id = id;
        guard.Body = TakeGuardRecord(id);
    }
    return guard;
}

RemotePlayerPtr RemoteBodies::TakeGuardRecord(int id) {
    if (_keptGuardRecords.empty()) _keptGuardRecords.push_back(NewGuardRecord());
    RemotePlayerPtr record = std::move(_keptGuardRecords.back());
    _keptGuardRecords.pop_back();
    // Kept records still hold their last guard's state, and are cleaned here, on the way out.
    RefitAsGuard(*record, id);
    return record;
}

// One that a view still holds is left to it.
void RemoteBodies::KeepGuardRecord(RemotePlayerPtr record) {
    // Callers must move their pointer in: a copy left behind would raise the count and the record
    // would not be kept.
    if (record && record.use_count() == 1 && _keptGuardRecords.size() < _keptGuardRecords.capacity()) {
        _keptGuardRecords.push_back(std::move(record));
    }
}

}  // namespace OstrelKethra::Shared
