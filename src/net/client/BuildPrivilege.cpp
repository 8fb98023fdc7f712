/*
 * Keeps the last cupboard and zone messages with the clock at which each was read, so that the
 * protection left can be counted down between messages.
 */
#include "net/client/BuildPrivilege.h"

#include "net/client/Session.h"
#include "net/protocol/toclient/WorldMessages.h"

namespace OstrelKethra::Shared {

void BuildPrivilege::ReadCupboard(const ToClient::Cupboard& message) {
    // A fresh record replaces the last one, so the list of players filled below starts empty.
    Cupboard = CupboardInfo{.Id = message.Id,
                            .Authorized = message.Authorized,
                            .ProtectedSeconds = static_cast<double>(message.ProtectedSeconds),
                            .Pieces = message.Pieces,
                            .Daily = message.Daily,
                            .Stamp = _session.Clock};
    for (const ToClient::ListedPlayer& player : message.Authed) Cupboard->Authed.push_back({player.Id, player.Name});
}

void BuildPrivilege::ReadPrivilege(const ToClient::Privilege& message) {
    PrivilegeZone = message.Zone;
    _zoneProtection = message.ProtectedSeconds;
    _zoneStamp = _session.Clock;
    DecayNear = (message.Flags & Privilege::FlagDecayNear) != 0;
    if (message.Flags & Privilege::FlagPlaced) ++CupboardPlacedCount;
    if (message.Flags & Privilege::FlagBuildBlocked) ++BuildBlockedCount;
}

// Any negative time stays unlimited, as -1. 100 seconds stamped at clock 50 are 70 at clock 80,
// and 0 from 150 on.
double BuildPrivilege::CountDown(double seconds, double stamp) const {
    return seconds < 0.0 ? -1.0 : Max(0.0, seconds - (_session.Clock - stamp));
}

}  // namespace OstrelKethra::Shared
