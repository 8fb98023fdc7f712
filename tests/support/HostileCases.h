// What a server of ill will sends a client in the world: every message whole, out of order and cut short, poisoned
// with impossible numbers and bytes, and floods of the messages that make the client keep something.
#pragma once

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "net/SamplePackets.h"

namespace OstrelKethra::Shared {

struct HostileCase {
    std::string Kind;
    std::vector<PacketBytes> Packets;
};

namespace Hostile {

// A welcome or a rejection that is read ends the session, so these come on their own.
inline bool EndsTheSession(const PacketBytes& packet) {
    const auto type = static_cast<S2C>(packet.front());
    return type == S2C::Welcome || type == S2C::Rejected;
}

template <typename Change>
HostileCase Spoilt(std::string kind, Change change) {
    HostileCase spoilt{std::move(kind), {}};
    for (const SamplePacket& sample : SamplePackets())
        if (!EndsTheSession(sample.Written)) change(sample.Written, spoilt.Packets);
    return spoilt;
}

// Every message as a server sends it, one after another: a seat in a vehicle that is then removed, a container that is
// opened and its structure taken away, a death and a respawn, whatever the client was doing.
inline HostileCase Whole() {
    return Spoilt("every message whole, in turn",
                  [](const PacketBytes& whole, std::vector<PacketBytes>& into) { into.push_back(whole); });
}

// The same messages last first, each before those that make what it names, and then each twice in a row.
inline HostileCase OutOfOrder() {
    HostileCase whole = Whole();
    std::vector<PacketBytes> reversed(whole.Packets.rbegin(), whole.Packets.rend());
    for (const PacketBytes& packet : whole.Packets) reversed.insert(reversed.end(), 2, packet);
    return {"every message whole, last first, then each twice", std::move(reversed)};
}

inline HostileCase Cut() {
    return Spoilt("cut at every length", [](const PacketBytes& whole, std::vector<PacketBytes>& into) {
        for (std::size_t length = 1; length < whole.size(); ++length)
            into.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
    });
}

// Every four bytes after the type read as a float that no server sends.
inline HostileCase PoisonedNumbers() {
    return Spoilt("NaN, infinite and huge numbers", [](const PacketBytes& whole, std::vector<PacketBytes>& into) {
        const float poisons[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), 3.0e38f, -3.0e38f};
        for (std::size_t at = 1; at + sizeof(float) <= whole.size(); ++at) {
            for (const float poison : poisons) {
                std::memcpy(into.emplace_back(whole).data() + at, &poison, sizeof poison);
            }
        }
    });
}

// Every byte after the type set to values past any enumeration or count.
inline HostileCase WildBytes() {
    return Spoilt("out-of-range bytes", [](const PacketBytes& whole, std::vector<PacketBytes>& into) {
        for (std::size_t at = 1; at < whole.size(); ++at) {
            for (const std::uint8_t wild : {0x7f, 0x80, 0xff}) into.emplace_back(whole)[at] = wild;
        }
    });
}

template <typename MakeMessage>
HostileCase Flood(std::string kind, int count, MakeMessage make) {
    HostileCase flood{std::move(kind), {}};
    for (int i = 1; i <= count; ++i) flood.Packets.push_back(BytesOf(make(i)));
    return flood;
}

inline ToClient::Welcome Welcome(int seed) {
    static const float groundHeight = HeightField(seed).Sample(0.0f, 0.0f);
    return {.MyId = ScriptedServer::OwnId, .Seed = seed, .Spawn = {0.0f, groundHeight, 0.0f}};
}

// A spot of its own for each id, `spacing` metres from the next, all well within the collision grid.
inline Vec3 Apart(int id, float spacing) {
    constexpr float Side = 600.0f;
    const int row = static_cast<int>(Side / spacing);
    return {static_cast<float>(id % row) * spacing - Side / 2, 0.0f, static_cast<float>(id / row) * spacing - Side / 2};
}

// The floods, `structures` of them of new structures, each one the client has to build. Structures and vehicles come
// both spread out and piled up in one place; the vehicles and animals that snapshots move are piled up too.
inline std::vector<HostileCase> Floods(int structures) {
    return {
        Flood("PlayerJoin", 3000,
              [](int id) {
                  return ToClient::PlayerJoin{id, "<b>п</b>"};
              }),
        Flood("StructureAdd in one place", 2000,
              [structures](int id) {
                  return ToClient::StructureAdd{{.Id = structures + id, .Kind = StructureKind::Box}};
              }),
        Flood("StructureAdd", structures,
              [](int id) {
                  return ToClient::StructureAdd{{.Id = id, .Kind = StructureKind::Box, .Pos = Apart(id, 3.0f)}};
              }),
        Flood("VehicleAdd in one place", 500, [](int id) { return ToClient::VehicleAdd{.Id = 2000 + id}; }),
        Flood("VehicleAdd", 2000,
              [](int id) { return ToClient::VehicleAdd{.Id = id, .State = {.Pos = Apart(id, 8.0f)}}; }),
        Flood("VehicleSnapshot into one place", 500,
              [](int id) {
                  return ToClient::VehicleSnapshot{.Entries = {{.Id = id, .State = {.Pos = {100.0f, 0.0f, 100.0f}}}}};
              }),
        Flood("Animals in one place", 1000,
              [](int id) {
                  return ToClient::Animals{.Entries = {{.Id = id, .Pos = {-100.0f, 0.0f, 100.0f}}}};
              }),
        Flood("NodeSpot", 25000,
              [](int id) {
                  return ToClient::NodeSpot{id, 1, 0.5f, 0.4f};
              }),
        Flood("Chat", 5000,
              [](int id) { return ToClient::Chat{ChatChannel::Global, id, "п", "", id, "<size=200><b>крик</b>"}; }),
        Flood("Toast", 1000, [](int) { return ToClient::Toast{"<size=200><color=#ff0000>крик</color>"}; }),
        Flood("Voice", 5000,
              [](int id) {
                  return ToClient::Voice{id, VoiceChannel::Proximity, 1};
              }),
        Flood("Welcome", 30, [](int) { return Welcome(ScriptedServer::Seed); }),
    };
}

// A welcome that lists far more than the client keeps: the client refuses it and the session ends.
inline ToClient::Welcome Crowded() {
    ToClient::Welcome crowded = Welcome(ScriptedServer::Seed);
    for (int id = 1; id <= 60000; ++id) crowded.Players.push_back({id, "п"});
    crowded.Structures.resize(150000, {.Kind = StructureKind::Box});
    for (int id = 1; id <= 150000; ++id) crowded.Structures[static_cast<std::size_t>(id - 1)].Id = id;
    return crowded;
}

}  // namespace Hostile
}  // namespace OstrelKethra::Shared
