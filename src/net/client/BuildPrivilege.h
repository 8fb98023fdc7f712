// The tool cupboard that the player last opened, and the building zone that the player stands in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "net/protocol/Protocol.h"
#include "net/protocol/ToClientFwd.h"

namespace OstrelKethra::Shared {

class Session;

struct CupboardInfo {
    struct Listed {
        int Id = 0;
        std::string Name;
    };

    int Id = 0;  // Of its structure, and so of its container.
    bool Authorized = false;
    double ProtectedSeconds = -1.0;  // As of `Stamp`; negative is unlimited.
    int Pieces = 0;
    std::array<int, 4> Daily{};  // In the order of Upkeep::Resources.
    std::vector<Listed> Authed{};
    double Stamp = 0.0;
};

class BuildPrivilege {
public:
    // Both count down between messages; -1 is unlimited.
    double CupboardProtectedNow(const CupboardInfo& cupboard) const {
        return CountDown(cupboard.ProtectedSeconds, cupboard.Stamp);
    }
    double ZoneProtectedSeconds() const { return CountDown(_zoneProtection, _zoneStamp); }

    std::optional<CupboardInfo> Cupboard;
    std::uint8_t PrivilegeZone = Privilege::ZoneNone;
    bool DecayNear = false;

    // Each rises by one with every such notice.
    int CupboardPlacedCount = 0, BuildBlockedCount = 0;

protected:
    explicit BuildPrivilege(const Session& session) : _session(session) {}

    void ReadCupboard(const ToClient::Cupboard& message);
    void ReadPrivilege(const ToClient::Privilege& message);

private:
    double CountDown(double seconds, double stamp) const;

    const Session& _session;
    double _zoneProtection = -1.0, _zoneStamp = 0.0;
};

}  // namespace OstrelKethra::Shared
