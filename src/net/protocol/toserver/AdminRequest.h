// An administrator's command. Only the arguments that its operation takes travel.
#pragma once

#include "net/protocol/Operations.h"
#include "net/protocol/Protocol.h"
#include "net/protocol/Wire.h"
#include "shared/combat/animals/AnimalKind.h"
#include "shared/vehicles/VehicleKind.h"

namespace OstrelKethra::Shared::ToServer {

// Op travels first and both ends choose the same branch from it. Arguments that the operation does
// not take are not sent, and a freshly made message keeps their defaults.
struct Admin {
    static constexpr C2S Type = C2S::Admin;
    AdminOp Op = AdminOp::Heal;
    VehicleKind Vehicle = VehicleKind::None;
    ItemId Item = ItemId::None;
    int Count = 0;
    float X = 0.0f, Z = 0.0f;  // For an airdrop, NaN in both leaves the place to the server.
    AdminPlace Place = AdminPlace::Spawn;
    float DayTime = 0.0f;
    AnimalKind Animal = AnimalKind::Boar;
    std::uint8_t Slot = 0;
    float Health = 0.0f;  // Of the item in `Slot`.

    // Both must be NaN; a single one does not count as leaving the place open.
    bool NamesNoPoint() const { return std::isnan(X) && std::isnan(Z); }

    void Transfer(Wire& wire) {
        wire(Op);
        switch (Op) {
            case AdminOp::SpawnVehicle:
            case AdminOp::ToggleDonation: return wire(Vehicle);
            case AdminOp::GiveItem: return wire(Item, Count);
            case AdminOp::TeleportTo:
            case AdminOp::CallAirdrop:
                wire.Raw(X);
                wire.Raw(Z);
                // An airdrop may name a near point or none at all, so NaN in both passes. A
                // teleport has only the first choice, since it needs a real destination.
                return wire.Require((Wire::IsNear(X) && Wire::IsNear(Z)) ||
                                    (Op == AdminOp::CallAirdrop && NamesNoPoint()));
            case AdminOp::TeleportPlace: return wire(Place);
            case AdminOp::SetTime: return wire(DayTime);
            case AdminOp::SpawnAnimal: return wire(Animal);
            case AdminOp::SetCondition: return wire(Slot, Health);
            // The other operations take no arguments, so the message ends after Op. A new
            // operation with arguments needs its own case.
            default: return;
        }
    }
};

}  // namespace OstrelKethra::Shared::ToServer
