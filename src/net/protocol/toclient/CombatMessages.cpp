/*
 * Carries combat effects, projectiles, stuck objects and charges. Records with their own Read and
 * Write pass through Foreign, which checks nothing, so a Require afterwards judges their items and
 * vectors.
 */
#include "net/protocol/toclient/CombatMessages.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

constexpr std::size_t InteractionBytes = 6;
constexpr std::uint8_t ChargeExploded = 0, ChargeDefused = 1;

}  // namespace

void Fx::Transfer(Wire& wire) {
    wire(Kind, Pos, Source);
    // A reused message may still hold an old motion, and the tail can be absent.
    if (wire.Reading()) Motion = InteractMotion::None;
    // Without a motion the writer stops here, and a reader with fewer than 6 bytes left takes that
    // as none.
    if (wire.Reading() ? wire.Reader().BytesLeft() < InteractionBytes : Motion == InteractMotion::None) return;
    wire(Motion);
    if (Motion != InteractMotion::None) wire(Hand, Target);
}

void Projectile::Transfer(Wire& wire) {
    wire.Foreign(Info);
    wire.Require(Wire::IsKnown(Info.Item) && Wire::IsNear(Info.Position()) && Wire::IsNear(Info.Velocity()));
}

void StuckAdd::Transfer(Wire& wire) {
    wire.Foreign(Info);
    wire.Require(Wire::IsKnown(Info.Launcher) && Wire::IsNear(Info.Position()) && Wire::IsNear(Info.Direction()));
}

void ChargeAdd::Transfer(Wire& wire) {
    wire.Foreign(Info);
    wire.Require(Wire::IsKnown(Info.Item) && Wire::IsNear(Info.Position()) && Wire::IsNear(Info.Normal()));
    wire.Require(Wire::IsNear(Info.Spin) && Wire::IsNear(Info.Fuse) && Wire::IsNear(Info.Elapsed));
}

void ChargeRemove::Transfer(Wire& wire) {
    wire(Id);
    // Code 0 means a blast; another code, such as 7, reads as defused.
    wire.Packed(
        Blast, [](bool blast) { return blast ? ChargeExploded : ChargeDefused; },
        [](std::uint8_t code) { return code == ChargeExploded; });
}

}  // namespace OstrelKethra::Shared::ToClient
