/*
 * Decides who may open a door and runs the code locks. A door has an entry in the lock map only
 * while a code is set; without one it opens to anybody. The owner's DoorCode sets or clears the
 * code, while other players' codes, and those from a finished keypad hold, go through TryCode.
 * Answer reports the resulting rights to one player, and Tick shows the lock's state to everyone.
 */
#include "devserver/building/Doors.h"

#include "shared/core/Interaction.h"
#include "shared/world/building/DoorLocks.h"
#include "shared/world/building/StructureDefs.h"

namespace OstrelKethra::DevServer {

Doors::Doors(Realm& realm, Estate& estate) : _realm(realm), _estate(estate) {
    _subscriptions.push_back(
        estate.Removed.Subscribe([this](const Structure& gone, const Inventory&) { _locks.erase(gone.Id); }));
    // A joining player is told again of the doors that already admit them. The lookup cannot fail,
    // because a removed door takes its lock along.
    _subscriptions.push_back(realm.PlayerJoined.Subscribe([this](const Player& player) {
        for (const auto& [door, lock] : _locks) {
            if (lock.Admitted.contains(player.Id)) Answer(player, *_estate.Find(door), 0);
        }
    }));
}

Structure* Doors::DoorNear(const Player& player, int id) const {
    Structure* door = _estate.Find(id);
    // The id comes from the client, so existence, kind and distance are all checked here before
    // either handler touches the door.
    const bool usable = door && StructureDefs::HasLock(door->Kind) &&
                        Within(door->Position(), player.Feet(), GameConfig::BuildReach + 3.0f);
    return usable ? door : nullptr;
}

bool Doors::MayPass(const Player& player, const Structure& door) const {
    const auto lock = _locks.find(door.Id);
    return lock == _locks.end() || door.Owner == player.Id || lock->second.Admitted.contains(player.Id);
}

void Doors::Answer(const Player& player, const Structure& door, int flags) {
    const auto lock = _locks.find(door.Id);
    // A lockout that is over, or never began, would give a negative number, hence the floor at
    // zero. Callers pass only the prompt and result flags; rights and lockout are worked out here
    // from the current state.
    const double lockout = lock == _locks.end() ? 0.0 : Max(0.0, lock->second.LockedOutUntil - _realm.Now);
    if (MayPass(player, door)) flags |= DoorLocks::FlagAuthorized;
    if (lockout > 0.0) flags |= DoorLocks::FlagLockedOut;
    _realm.Out.Send(player, ToClient::DoorLock{.Door = door.Id,
                                               .Flags = static_cast<std::uint8_t>(flags),
                                               .LockoutSeconds = static_cast<float>(lockout)});
}

void Doors::OfferLock(const Player& builder, const Structure& door) {
    Answer(builder, door, DoorLocks::FlagPromptSet);
}

void Doors::Use(Player& player, Structure& door) {
    const bool mayPass = MayPass(player, door);
    _realm.Out.Fx(FxKind::Interact, Interaction::ForDoor(door, player.Actor(), mayPass), player.Id);
    if (!mayPass) return Answer(player, door, DoorLocks::FlagPromptEnter);
    _estate.SetOpen(door, !door.Open);
}

void Doors::Handle(Player& player, const ToServer::DoorCode& request) {
    Structure* door = DoorNear(player, request.Door);
    if (!door || request.Code > DoorLocks::MaxCode) return;
    if (door->Owner != player.Id) return TryCode(player, *door, request.Code);

    // Taking out the whole entry also drops the admitted players, the wrong tries and a running
    // lockout, so a new code starts afresh. The extracted node keeps the old list alive for the
    // loop below. A negative code removes the lock.
    const auto old = _locks.extract(door->Id);
    if (request.Code >= 0) _locks[door->Id].Code = request.Code;
    door->Lock = request.Code >= 0 ? DoorLocks::HasCode : 0;
    _estate.Announce(*door);
    _realm.Out.Toast(player, request.Code >= 0 ? "Код установлен" : "Код снят");
    if (!old) return;
    // This comes after the change, so a former guest is told the new result: free passage if the
    // code is gone, otherwise a need to enter the new one.
    for (const int admitted : old.mapped().Admitted) Answer(*_realm.Players.Find(admitted), *door, 0);
}

void Doors::Handle(Player& player, const ToServer::DoorHold& request) {
    // Any hold message uses up the stored hold, so one start serves at most one finish. A finish
    // without a start finds door 0, which matches nothing because structure ids begin at 1.
    const Hold hold = std::exchange(_holds[player.Id], {});
    Structure* door = DoorNear(player, request.Door);
    if (!door) return;
    if (request.Phase == DoorHoldPhase::Start) {
        _holds[player.Id] = {door->Id, _realm.Now};
        _realm.Out.Fx(FxKind::Interact, Interaction::ForKeypad(*door, player.Actor()), player.Id);
    } else if (request.Phase == DoorHoldPhase::Finish && hold.Door == door->Id &&
               _realm.Now - hold.Since >= DoorLocks::ServerMinHold - Realm::Dt) {
        // The hold is timed by the server's own clock, with one tick of slack.
        TryCode(player, *door, request.Code);
    }
}

void Doors::TryCode(Player& player, Structure& door, int code) {
    const auto found = _locks.find(door.Id);
    if (found == _locks.end()) return Answer(player, door, DoorLocks::FlagOpened);
    Lock& lock = found->second;
    // During a lockout the code is not even compared: a right one is refused and a wrong one is
    // not counted.
    if (_realm.Now < lock.LockedOutUntil) return Answer(player, door, DoorLocks::FlagPromptEnter);
    if (code == lock.Code) {
        lock.Admitted.insert(player.Id);
        lock.WrongTries = 0;
        _estate.SetOpen(door, true);
        return Answer(player, door, DoorLocks::FlagOpened);
    }
    // Tries are counted per door, so those of different players add up. The count restarts with
    // the lockout, and the answer below already includes the time left.
    if (++lock.WrongTries >= DoorLocks::MaxTries) {
        lock.WrongTries = 0;
        lock.LockedOutUntil = _realm.Now + DoorLocks::LockoutSeconds;
    }
    Answer(player, door, DoorLocks::FlagPromptEnter | DoorLocks::FlagWrong);
}

void Doors::Tick() {
    for (const auto& [id, lock] : _locks) {
        Structure& door = *_estate.Find(id);
        const auto shown = static_cast<std::uint8_t>(DoorLocks::HasCode |
                                                     (_realm.Now < lock.LockedOutUntil ? DoorLocks::Blinking : 0));
        // A lockout ends without any event, so the state is compared on each tick and broadcast
        // only when it flips.
        if (std::exchange(door.Lock, shown) != shown) _estate.Announce(door);
    }
}

}  // namespace OstrelKethra::DevServer
