/*
 * Packs moving bodies into compact entries, narrowing angles and some ids and positions. The lists
 * pass their entry size to Wire, which bounds the count by the bytes left and drops an entry
 * holding an impossible value without losing its neighbours. An id sent in 16 bits must not exceed
 * 65535.
 */
#include "net/protocol/toclient/BodyMessages.h"

#include "shared/core/Items.h"
#include "shared/defenders/TurretRules.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

// Sets the floor for the count check: 10 claimed players need 130 bytes left, or Repeat throws
// before it resizes.
constexpr std::size_t PlayerEntryBytes = 13;
constexpr float MaxPitch = 90.0f;
constexpr float TurretPitchSteps = 100.0f;  // Per degree.

// Clamping first keeps the cast within a signed byte: 120 degrees is sent as 90.
void TransferWholePitch(Wire& wire, float& pitch) {
    wire.Packed(
        pitch, [](float degrees) { return static_cast<std::int8_t>(ToInt(Clamp(degrees, -MaxPitch, MaxPitch))); },
        [](std::int8_t degrees) { return static_cast<float>(degrees); });
}

}  // namespace

void PlayerJoin::Transfer(Wire& wire) {
    wire(Id);
    wire.Words(Name);
    wire(Bot);
}

void Gear::Transfer(Wire& wire) {
    wire.As<std::uint16_t>(Id);
    // No count travels: the bytes left stand in for it, so nothing can follow the list. ShownItem
    // refuses nothing, which keeps each index equal to its wear slot.
    const std::size_t offered = wire.Reading() ? wire.Reader().BytesLeft() : Wear.size();
    wire.Repeat(Wear, Min<std::size_t>(offered, Items::WearSlots), 1, [&](ItemId& item) { wire.ShownItem(item); });
}

void PlayerEntry::Transfer(Wire& wire) {
    wire.As<std::uint16_t>(Id);
    wire.QuantizedPos(Pos);
    wire.Yaw16(Yaw);
    TransferWholePitch(wire, Pitch);
    wire.ShownItem(Held);
    wire(Flags);
}

void Snapshot::Transfer(Wire& wire) {
    wire.Near(DayTime);
    wire(ServerTime, Ack);
    for (float* value : {&Own.X, &Own.Y, &Own.Z, &Own.VelY}) wire.Near(*value);
    wire(Own.Grounded, Own.Crouched, Own.Swimming, Own.BreathUsed);
    wire.List(Players, PlayerEntryBytes);
}

void AnimalEntry::Transfer(Wire& wire) {
    wire.As<std::uint16_t>(Id);
    wire(Kind);
    wire.QuantizedPos(Pos);
    wire.Yaw16(Yaw);
    wire(State, Flags);
    wire.Unit8(Health);
}

void Animals::Transfer(Wire& wire) {
    wire(ServerTime);
    wire.List(Entries, AnimalEntryBytes);
}

void GuardEntry::Transfer(Wire& wire) {
    wire.As<std::uint16_t>(Id);
    wire(Pos);
    wire.Yaw16(Yaw);
    TransferWholePitch(wire, Pitch);
    wire(State, Flags);
    wire.Unit8(Health);
}

void Guards::Transfer(Wire& wire) {
    wire(ServerTime);
    wire.List(Entries, GuardRules::EntryBytes);
}

void TurretEntry::Transfer(Wire& wire) {
    wire(Id);
    wire.Yaw16(Yaw);
    // 12.34 degrees travels as 1234, while 400 is clamped to 32767 and returns as 327.67.
    wire.Packed(
        Pitch,
        [](float degrees) {
            return static_cast<std::int16_t>(Clamp(RoundToInt(degrees * TurretPitchSteps), INT16_MIN, INT16_MAX));
        },
        [](std::int16_t steps) { return static_cast<float>(steps) / TurretPitchSteps; });
    wire(Flags);
}

void Turrets::Transfer(Wire& wire) {
    std::size_t count = Min<std::size_t>(Entries.size(), UINT8_MAX);
    wire.As<std::uint8_t>(count);
    // Repeat would throw on a short list, so the count is lowered first: 5 claimed with room for 2
    // reads 2.
    if (wire.Reading()) count = Min(count, wire.Reader().BytesLeft() / TurretRules::EntryBytes);
    wire.Repeat(Entries, count, TurretRules::EntryBytes, [&](TurretEntry& entry) { wire(entry); });
}

}  // namespace OstrelKethra::Shared::ToClient
