// Tool cupboards: who may build in their zones, the upkeep they pay, and the decay of what they do not keep up.
#pragma once

#include <map>
#include <set>

#include "devserver/building/Estate.h"
#include "net/protocol/ToServer.h"
#include "shared/core/Upkeep.h"

namespace OstrelKethra::DevServer {

class Cupboards {
public:
    Cupboards(Realm& realm, Estate& estate);

    void Claim(Player& builder, const Structure& cupboard);
    // A refusal also shows the player its banner.
    bool AllowBuilding(Player& player, Vec3 point);
    bool Lists(int player, Vec3 point) const;

    void Handle(Player& player, const ToServer::CupboardOp& request);
    void Report(Player& player);
    void Tick();

private:
    struct Zone {
        Vec3 Centre;
        std::set<int> Listed;
        std::vector<int> Pieces;
        Upkeep::Amounts Daily{};
        Upkeep::ExactAmounts Owed{};
        double PaidAt = 0.0;
    };

    // The cupboard nearest to a point in its zone; 0 for none.
    int CupboardAt(Vec3 point) const;
    int ProtectedSeconds(int cupboard) const;
    ToClient::Privilege PrivilegeOf(const Player& player) const;
    void Survey(Zone& zone) const;
    void Collect(int cupboard, Zone& zone);
    void Decay();

    Realm& _realm;
    Estate& _estate;
    std::map<int, Zone> _zones;  // By the cupboard's id.
    Subscription _onRemoved;
};

}  // namespace OstrelKethra::DevServer
