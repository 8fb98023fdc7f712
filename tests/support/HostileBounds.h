// What a server of ill will sends at the bounds: every list of the welcome and of each message filled to as many as
// the wire carries, or as the client keeps where that is fewer, and one past it; every text as long as the message
// leaves room for.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "base/EnumNames.h"
#include "net/client/ClientLimits.h"
#include "net/transport/Transport.h"
#include "shared/core/Items.h"
#include "support/HostileCases.h"

namespace OstrelKethra::Shared::Hostile {

// As many as a list whose count is a byte can carry.
inline constexpr int ByteCount = 255;

// Text as long as a string carries, or as `inOneMessage` such texts leave room for in one message, whichever is less.
inline std::string LongText(std::size_t inOneMessage = 1) {
    constexpr std::size_t Headroom = 4096;  // For the rest of the message.
    const std::size_t bytes = std::min(ByteWriter::LongestString, (MaxMessageBytes - Headroom) / inOneMessage - 2);
    std::string text;
    while (text.size() + 2 <= bytes) text += "ж";
    return text;
}

// A welcome that lists as much as the client keeps of everything: every player present with the longest name the wire
// carries, every kind of structure and of resource node over the island, and the monuments piled up on one site.
inline ToClient::Welcome AtEveryLimit() {
    ToClient::Welcome full = Welcome(ScriptedServer::Seed);
    const std::string longest = LongText();
    for (int id = 1; full.Players.size() < ClientLimits::Players; ++id)
        if (id != full.MyId) full.Players.push_back({id, longest, id % 2 == 0});
    const std::span<const StructureKind> kinds = EnumValues<StructureKind>().subspan(1);
    const std::span<const BuildGrade> grades = EnumValues<BuildGrade>();
    for (int id = 1; id <= static_cast<int>(ClientLimits::Structures); ++id) {
        const auto at = static_cast<std::size_t>(id);
        full.Structures.push_back(
            {.Id = id, .Kind = kinds[at % kinds.size()], .Grade = grades[at % grades.size()], .Pos = Apart(id, 3.0f)});
    }
    const std::span<const NodeKind> nodeKinds = EnumValues<NodeKind>();
    for (int id = 1; id <= static_cast<int>(ClientLimits::Nodes); ++id) {
        const Vec3 between = Apart(id, 3.0f) + Vec3{1.5f, 0.0f, 1.5f};
        full.Nodes.push_back(
            {.Id = id, .Kind = nodeKinds[static_cast<std::size_t>(id) % nodeKinds.size()], .Pos = between});
    }
    for (std::size_t i = 0; i < ClientLimits::Monuments; ++i)
        full.Monuments.push_back(
            {i % 2 ? MonumentKind::Showcase : MonumentKind::Warehouse, 60.0f, full.Spawn.Y, 60.0f});
    return full;
}

// `count` of a record, each made from its number, counting from 1.
template <typename Record, typename Make>
std::vector<Record> Listed(int count, Make make) {
    std::vector<Record> records;
    for (int i = 1; i <= count; ++i) records.push_back(make(i));
    return records;
}

// The counts to fill a list to: the wire's bound, and the client's and one past it where the client keeps fewer.
inline std::vector<int> CountsUpTo(std::size_t kept) {
    if (kept >= ByteCount) return {ByteCount};
    return {static_cast<int>(kept), static_cast<int>(kept) + 1, ByteCount};
}

// The players present and what they show: joined to the client's bound and one past it, each with the longest name.
inline std::vector<PacketBytes> PlayersAtTheirBounds() {
    std::vector<PacketBytes> packets;
    const std::string name = LongText();
    for (int id = 1; id <= static_cast<int>(ClientLimits::Players) + 1; ++id) {
        packets.push_back(BytesOf(ToClient::PlayerJoin{id, name, id % 2 == 0}));
        packets.push_back(
            BytesOf(ToClient::Gear{id, std::vector<ItemId>(Items::WearSlots, EnumValues<ItemId>().back())}));
    }
    const Vec3 spawn = Welcome(ScriptedServer::Seed).Spawn;
    for (const int count : CountsUpTo(ClientLimits::Players)) {
        packets.push_back(BytesOf(ToClient::Snapshot{.Players = Listed<ToClient::PlayerEntry>(count, [&](int id) {
                                                         return ToClient::PlayerEntry{.Id = id, .Pos = spawn};
                                                     })}));
        packets.push_back(BytesOf(ToClient::Mates{Listed<ToClient::MateEntry>(
            count, [&](int id) { return ToClient::MateEntry{.Id = id, .Pos = spawn + Apart(id, 2.0f)}; })}));
    }
    return packets;
}

// Animals, guards, turrets and vehicles, as many as a snapshot carries: the animals spread around the player, as the
// client keeps only so many in one place, and the guards and vehicles piled on the spot where the player stands.
inline std::vector<PacketBytes> BodiesAtTheirBounds() {
    const Vec3 spawn = Welcome(ScriptedServer::Seed).Spawn;
    const VehicleState parked = VehicleState::At(spawn.X, spawn.Y, spawn.Z, 0.0f);
    std::vector<int> seats(ByteCount);
    std::ranges::generate(seats, [id = 0]() mutable { return ++id; });
    return {
        BytesOf(ToClient::Animals{
            .Entries = Listed<ToClient::AnimalEntry>(
                ByteCount, [&](int id) { return ToClient::AnimalEntry{.Id = id, .Pos = spawn + Apart(id, 8.0f)}; })}),
        BytesOf(ToClient::Guards{.Entries = Listed<ToClient::GuardEntry>(
                                     ByteCount, [&](int id) { return ToClient::GuardEntry{.Id = id, .Pos = spawn}; })}),
        BytesOf(ToClient::Turrets{
            Listed<ToClient::TurretEntry>(ByteCount, [](int id) { return ToClient::TurretEntry{id}; })}),
        BytesOf(ToClient::VehicleAdd{.Id = 1, .Kind = VehicleKind::Truck, .Hp = 300.0f, .State = parked}),
        BytesOf(ToClient::VehicleStatus{.Id = 1, .Brought = std::vector<int>(ByteCount, INT16_MAX)}),
        BytesOf(ToClient::VehicleSnapshot{
            .Entries = Listed<ToClient::VehicleEntry>(
                ByteCount, [&](int id) { return ToClient::VehicleEntry{.Id = id, .State = parked, .Seats = seats}; })}),
    };
}

// A box beside the player opened with every slot that a container's count carries, each stack at its highest, and a
// crafting queue as long as its count carries.
inline std::vector<PacketBytes> ItemsAtTheirBounds() {
    constexpr int BoxId = 1;
    const Vec3 beside = Welcome(ScriptedServer::Seed).Spawn + Vec3{1.5f, 0.0f, 1.5f};
    std::vector<ItemId> items;
    std::ranges::copy_if(EnumValues<ItemId>(), std::back_inserter(items), &Items::IsValid);
    Inventory full(ByteCount);
    for (std::size_t slot = 0; slot < full.Slots.size(); ++slot)
        full.Slots[slot] = {
            .Item = items[slot % items.size()], .Count = UINT16_MAX, .Ammo = UINT8_MAX, .Worn = UINT16_MAX};
    std::vector<int> queue(ByteCount);
    std::ranges::generate(queue, [recipe = 0]() mutable { return recipe++ % Items::RecipeCount; });
    return {
        BytesOf(ToClient::StructureAdd{{.Id = BoxId, .Kind = StructureKind::Box, .Pos = beside}}),
        BytesOf(ToClient::Container{BoxId, full}),
        BytesOf(ToClient::Stats{.Hp = 100.0f, .CraftQueued = ByteCount, .CraftRecipe = 0, .CraftQueue = queue}),
    };
}

// A team, a clan and invitations, each of as many as their counts carry; a cupboard's list of the authorised, map
// marks, and every text of the messages that carry one.
inline std::vector<PacketBytes> SocialAtTheirBounds() {
    constexpr int TextsInTheGroup = 5 * ByteCount;
    const std::string inGroup = LongText(TextsInTheGroup), inCupboard = LongText(ByteCount), longest = LongText();
    const auto members = [&] {
        return Listed<GroupMember>(ByteCount, [&](int id) { return GroupMember{id, inGroup, id % 2 == 0}; });
    };
    const ToClient::Group group{GroupView{1, "", "", ScriptedServer::OwnId, members()},
                                GroupView{2, inGroup, inGroup, ScriptedServer::OwnId, members()},
                                Listed<ToClient::InviteEntry>(ByteCount, [&](int id) {
                                    return ToClient::InviteEntry{id % 2 == 0, id, id, inGroup, inGroup, 60.0f};
                                })};
    return {
        BytesOf(group),
        BytesOf(ToClient::Cupboard{
            .Id = 1,
            .Authorized = true,
            .Authed = Listed<ToClient::ListedPlayer>(ByteCount,
                                                     [&](int id) {
                                                         return ToClient::ListedPlayer{id, inCupboard};
                                                     })}),
        BytesOf(ToClient::MapMarks{Listed<MapMark>(ByteCount,
                                                   [](int id) {
                                                       return MapMark{id, Apart(id, 2.0f).X, Apart(id, 2.0f).Z};
                                                   })}),
        BytesOf(ToClient::Chat{ChatChannel::Global, 1, longest, longest, 0, longest}),
        BytesOf(ToClient::Toast{longest}),
        BytesOf(ToClient::Died{longest}),
        BytesOf(ToClient::Respawned{Welcome(ScriptedServer::Seed).Spawn}),
    };
}

inline HostileCase AtTheirBounds() {
    HostileCase bounds{"every list and text at its bound, and one past", {}};
    for (auto part : {PlayersAtTheirBounds, BodiesAtTheirBounds, SocialAtTheirBounds, ItemsAtTheirBounds})
        std::ranges::move(part(), std::back_inserter(bounds.Packets));
    return bounds;
}

}  // namespace OstrelKethra::Shared::Hostile
