/*
 * Converts structures to and from their network form and lays out the larger world messages.
 * StructureRecord::Of and ToStructure are opposites, except that the end of the edit time travels
 * as seconds left and is put back on the receiver's clock. Welcome carries the whole world in
 * lists, with the monuments last because a reader accepts a message that ends before them.
 */
#include "net/protocol/toclient/WorldMessages.h"

#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared::ToClient {
namespace {

constexpr std::size_t MinPlayerBytes = 7;
// One byte of kind and three floats.
constexpr std::size_t PlacementBytes = 13;

void TransferPlacement(Wire& wire, MonumentPlacement& placement) {
    wire.Raw(placement.Kind);
    // An unknown kind becomes a warehouse, and its coordinates are still read, so the placements
    // after it stay aligned.
    if (wire.Reading() && !IsDefined(placement.Kind)) placement.Kind = MonumentKind::Warehouse;
    for (float* coordinate : {&placement.X, &placement.Y, &placement.Z}) wire.Near(*coordinate);
}

}  // namespace

StructureRecord StructureRecord::Of(const Structure& structure, float editSecondsLeft) {
    return {.Id = structure.Id,
            .Kind = structure.Kind,
            .Cx = structure.Cx,
            .Cz = structure.Cz,
            .Edge = structure.Edge,
            .Level = structure.Level,
            .Grade = structure.Grade,
            .Pos = {structure.X, structure.Y, structure.Z},
            .Hp = structure.Hp,
            .Owner = structure.Owner,
            .Open = structure.Open,
            .EditSecondsLeft = editSecondsLeft,
            .Lock = structure.Lock,
            .Variant = structure.Variant};
}

Structure StructureRecord::ToStructure(double now) const {
    Structure structure;
    structure.Id = Id;
    structure.Kind = Kind;
    structure.Cx = Cx;
    structure.Cz = Cz;
    structure.Edge = Edge;
    structure.Level = Level;
    structure.Grade = Grade;
    structure.X = Pos.X;
    structure.Y = Pos.Y;
    structure.Z = Pos.Z;
    structure.Hp = Hp;
    structure.Owner = Owner;
    structure.Open = Open;
    // With 30 seconds left and a local time of 500, editing ends at 530. The two ends need not
    // share a clock.
    structure.EditUntil = now + EditSecondsLeft;
    structure.Lock = Lock;
    structure.Variant = Variant;
    return structure;
}

void StructureRecord::Transfer(Wire& wire) {
    wire(Id, Kind, Cx, Cz, Edge, Level, Grade, Pos, Hp, Owner, Open, EditSecondsLeft, Lock, Variant);
    // The cells are integers, so they are checked as floats against the same limit as positions.
    wire.Require(Wire::IsNear(static_cast<float>(Cx)) && Wire::IsNear(static_cast<float>(Cz)));
}

void Welcome::Transfer(Wire& wire) {
    wire(MyId, Seed);
    wire.Near(DayTime);
    wire(Spawn, Ack, Dead);
    wire.List<std::int32_t>(Nodes, NodeEntry::Bytes);
    wire.List<std::int32_t>(Structures, StructureRecord::Bytes);
    wire.List<std::int32_t>(Players, MinPlayerBytes);
    // Clearing matters when the message object is reused, as it would otherwise keep its earlier
    // monuments.
    if (wire.Reading() && wire.Reader().BytesLeft() == 0) return Monuments.clear();
    wire.List<std::uint8_t>(Monuments, PlacementBytes,
                            [&](MonumentPlacement& placement) { TransferPlacement(wire, placement); });
}

// The values are matched by position, so they must follow the order in which StructureUpdate
// declares its fields. Edge and Lock are both bytes there, and swapping them would still compile.
StructureUpdate StructureUpdate::Of(const Structure& structure, float editSecondsLeft) {
    return {structure.Id,   structure.Hp,    structure.Open, structure.Grade,
            structure.Edge, editSecondsLeft, structure.Lock, structure.Kind};
}

}  // namespace OstrelKethra::Shared::ToClient
