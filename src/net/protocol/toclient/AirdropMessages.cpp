/*
 * Lays out each message as a stage and an id, then just the fields which that stage uses. Reading
 * branches on the stage it has just read, so the stage must come first; an unlisted one ends after
 * the id and is still accepted.
 */
#include "net/protocol/toclient/AirdropMessages.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

// The receiver clamps these times, which gives even an infinite one a meaning.
void TransferClampedSeconds(Wire& wire, float& seconds) {
    // Raw skips the finite test that operator() makes, so only NaN is refused.
    wire.Raw(seconds);
    wire.Require(!std::isnan(seconds));
}

bool IsPossible(const PlanePath& path) {
    return Wire::IsNear(path.At(0.0f)) && Wire::IsNear(path.Velocity()) && Wire::IsNear(path.DropAt) &&
           Wire::IsNear(path.Duration);
}

}  // namespace

void Flare::Transfer(Wire& wire) {
    wire.Raw(What);
    wire(Id);
    if (What == Stage::Launched) {
        wire(Owner, Pos, Vel);
        TransferClampedSeconds(wire, Burn);
    } else if (What == Stage::Landed) {
        wire(Pos);
    }
}

void Airdrop::Transfer(Wire& wire) {
    wire.Raw(What);
    wire(Id);
    if (What == Stage::Plane) {
        wire(Cause);
        wire.Near(Age);
        wire.Foreign(Path);
        wire.Require(IsPossible(Path));
    } else if (What == Stage::Crate) {
        wire(Pos, Flags);
        TransferClampedSeconds(wire, Smoke);
    }
}

}  // namespace OstrelKethra::Shared::ToClient
