// At least one of every message that a server sends, each beside the bytes that it must become.
// As little-endian floats, 0000003f is 0.5, 0000803f is 1, 00000040 is 2, 00004040 is 3 and 0000c842 is 100.
#pragma once

#include "net/Hex.h"
#include "support/ScriptedServer.h"

namespace OstrelKethra::Shared {

// Pairs what the encoder made with what it should have made, and keeps a way to decode that
// message later. The message type is known only where the sample is built, so it is locked inside
// Reread and samples of different types fit into one list.
struct SamplePacket {
    PacketBytes Written;
    // Begins with the type byte, which the protocol test collects to see that each message type
    // has a sample. It must therefore not be empty.
    PacketBytes Expected;
    PacketBytes (*Reread)(Packet packet) = nullptr;  // Decodes and encodes again.
};

// Encodes the message at once and keeps only bytes, so nothing refers to the argument afterwards.
// The hex is the whole packet with its type byte, and spaces in it only group the fields. A string
// in it starts with its byte count plus one in two bytes: "A" is 020041 and an empty string 0000.
template <typename Message>
SamplePacket Sample(const Message& message, const std::string& hex) {
    // The lambda captures nothing, which is what lets it become the plain function pointer of the
    // struct. It knows the message type through the template alone.
    return {BytesOf(message), FromHex(hex), [](Packet packet) {
                // Decode expects the payload, so the type byte is skipped here; BytesOf puts it
                // back when the message is encoded again.
                ByteReader reader(packet.subspan(1));
                // Values cut or rounded on writing must give the same bytes a second time. In the
                // snapshot a height of -600 is limited to 0080, which is -32768 steps of 1/64 or
                // -512, and -512 is written as 0080 again.
                return BytesOf(Decode<Message>(reader));
            }};
}

inline std::string Zeros(int bytes) {
    // Two digits make a byte, so Zeros(3) is "000000". The count must not be negative, because it
    // becomes an unsigned length.
    return std::string(2 * static_cast<std::size_t>(bytes), '0');
}

// The welcome comes first, and later messages name what earlier ones made.
inline std::vector<SamplePacket> SamplePackets() {
    namespace To = ToClient;
    // Three different values, so that swapped axes show up in the bytes.
    const Vec3 point(1.0f, 2.0f, 3.0f);
    // Twelve bytes, for messages that carry full floats. Where positions are packed into 1/64
    // steps, as in Animals, the same point takes six: 64, 128 and 192, or 4000 8000 c000. The
    // spaces at both ends keep it apart from its neighbours when joined.
    const std::string pointHex = " 0000803f 00000040 00004040 ";
    // Filled by position, so the values follow the order of the record's fields and a field added
    // in the middle shifts the rest. They differ from their neighbours, which makes two exchanged
    // fields visible.
    const To::StructureRecord wall{
        9, StructureKind::Wall, -1, 2, 1, 3, BuildGrade::Stone, point, 100.0f, 7, true, 0.5f, 1, 4};
    // The 43 bytes of one structure record, used both in the welcome and in StructureAdd, so the
    // two messages must share one layout. The -1 takes four bytes, ffffffff, and the true flag
    // one.
    const std::string wallHex =
        " 09000000 02 ffffffff 02000000 01 03 02" + pointHex + "0000c842 07000000 01 0000003f 01 04 ";
    // The rotation is not set and keeps its default, which the bytes below show as 0, 0, 0, 1.
    const VehicleState car{
        .Pos = point, .Vel = {0.5f, 0.0f, 0.0f}, .AngVel = {0.0f, 2.0f, 0.0f}, .Steer = 0.5f, .Rotor = 1.0f};
    // The order on the wire is position, rotation, velocity, spin, steering, rotor and a last zero
    // of four bytes, 64 bytes in all. The zeros run across fields: the second group of 12 is the
    // last two parts of the velocity and the first of the spin.
    const std::string carHex =
        pointHex + Zeros(12) + "0000803f 0000003f" + Zeros(12) + "00000040" + Zeros(4) + "0000003f 0000803f 00000000";
    // Voice data has no length of its own in the message: it ends where the packet ends, so these
    // two bytes close the sample.
    const std::uint8_t frame[] = {0xAA, 0xBB};
    // What an empty blueprint state looks like: the two-byte numbers 70 and 71, each followed by
    // nine zero bytes, and a closing zero. It grows if either number needs more than nine bytes.
    const std::string blueprintsHex = "4600" + Zeros(9) + "4700" + Zeros(9) + "00";

    // Some samples pick values that show how packing works. An angle has 65535 steps a turn: -90
    // becomes 270, and 270 / 360 * 65535 = 49151 is written as ffbf. A turret's pitch is in
    // hundredths, so -40 is -4000, 60f0, and 400 is held at the largest value, ff7f. In the
    // vehicle entry the rotation (0, 0.6, 0, -0.8) is sent without its last part. The signs are
    // turned first so that this part is positive, which makes 0.6 into -0.6 * 32767 = -19660,
    // written 34b3. Health is rounded up there, from 99.1 to 100.
    return {
        Sample(To::Welcome{7,
                           12345,
                           0.5f,
                           point,
                           16,
                           false,
                           {{5, NodeKind::Stone, point, true}},
                           {wall},
                           {{8, "A", true}},
                           {{MonumentKind::Warehouse, 100.0f, 2.0f, 100.0f}}},
               "01 07000000 39300000 0000003f" + pointHex + "10000000 00  01000000 05000000 01" + pointHex +
                   "01  01000000" + wallHex + "01000000 08000000 020041 01  01 00 0000c842 00000040 0000c842"),
        Sample(To::Snapshot{0.5f,
                            2.0,
                            17,
                            {1.0f, 2.0f, 3.0f, 0.5f, true, false, true, 1.0f},
                            {{8, {1.0f, -600.0f, 600.0f}, -90.0f, -12.9f, ItemId{28}, 33}}},
               "03 0000003f 0000000000000040 11000000" + pointHex +
                   "0000003f 01 00 01 0000803f  01 0800 4000 0080 ff7f ffbf f4 1c 21"),
        Sample(To::PlayerJoin{300, "", false}, "04 2c010000 0000 00"),
        Sample(To::Gear{8, {ItemId{1}, ItemId{2}}}, "1a 0800 01 02"),
        Sample(To::Inventory{Inventory(24), Inventory(5)}, "06 18" + Zeros(72) + "05" + Zeros(15)),
        Sample(To::Stats{100.0f, 3.0f, 2, 4, 0.5f, true, {4, 6}, 2.0f},
               "07 0000c842 00004040 02 04 0000003f 01 04 06 00000040"),
        Sample(To::NodeSpot{5, 2, 1.0f, 0.5f}, "12 05000000 02000000 0000803f 0000003f"),
        Sample(To::NodeLayer{5, 2}, "21 05000000 02"),
        Sample(To::NodeState{5, false}, "08 05000000 00"),
        Sample(To::StructureAdd{wall}, "09" + wallHex),
        Sample(To::StructureUpdate{9, 2.0f, true, BuildGrade::Metal, 1, 0.5f, 3, StructureKind::Wall},
               "0b 09000000 00000040 01 03 01 0000003f 03 02"),
        Sample(To::SackMove{9, point, 2}, "1d 09000000" + pointHex + "02"),
        Sample(To::Container{9, Inventory(1)}, "0c 09000000 01 000000"),
        Sample(To::Container{}, "0c 00000000"),
        Sample(To::Fx{FxKind::Shot, point, 8}, "0d 01" + pointHex + "08000000"),
        Sample(To::Fx{FxKind::Interact, point, 8, InteractMotion::Keypad, InteractHand::Left, 9},
               "0d 1a" + pointHex + "08000000 09 01 09000000"),
        Sample(To::Toast{"Я"}, "10 0300 d0af"),
        Sample(To::Gained{ItemId{28}, 100, true}, "11 1c 64000000 01"),
        Sample(To::Blueprints{{}, -1, 2.0f, ResearchMode::Scheme}, "13" + blueprintsHex + "ffff 00000040 01"),
        Sample(To::Animals{2.0, {{3, AnimalKind::Wolf, point, 0.0f, AnimalState::Chase, 9, 0.5f}}},
               "14 0000000000000040 01 0300 02 4000 8000 c000 0000 05 09 80"),
        Sample(To::Guards{2.0, {{3, point, -90.0f, 120.0f, GuardState::Combat, 12, 1.0f}}},
               "1b 0000000000000040 01 0300" + pointHex + "ffbf 5a 02 0c ff"),
        Sample(To::Turrets{{{9, -90.0f, -40.0f, 9}, {10, 0.0f, 400.0f, 0}}},
               "2c 02 09000000 ffbf 60f0 09  0a000000 0000 ff7f 00"),
        Sample(To::Projectile{{1, 8, ItemId{28}, 1.0f, 2.0f, 3.0f, 1.0f, 2.0f, 3.0f}},
               "15 01000000 08000000 1c" + pointHex + pointHex),
        Sample(To::ProjectileEnd{1, point}, "28 01000000" + pointHex),
        Sample(To::StuckAdd{{2, 1, ItemId{28}, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 1.0f}},
               "26 02000000 01000000 1c" + pointHex + Zeros(8) + "0000803f"),
        Sample(To::StuckRemove{2}, "27 02000000"),
        Sample(To::ChargeAdd{{2, 1, 8, ItemId{28}, 1.0f, 2.0f, 3.0f, 0.0f, 0.0f, 1.0f, 0.5f, 3.0f, 2.0f}},
               "2e 02000000 01000000 08000000 1c" + pointHex + Zeros(8) + "0000803f 0000003f 00004040 00000040"),
        Sample(To::ChargeRemove{2, true}, "2f 02000000 00"),
        Sample(To::VehicleAdd{4, VehicleKind::Truck, 7, 100.0f, car}, "16 04000000 03 07000000 0000c842" + carHex),
        Sample(To::VehicleStatus{4, 1, 3, 50, {1, 300}}, "2b 04000000 01 0300 32 02 0100 2c01"),
        Sample(To::Seat{4, 1, 20, point}, "19 04000000 01 14000000" + pointHex),
        Sample(To::Seat{4, 0, 20, point, car}, "19 04000000 00 14000000" + pointHex + carHex),
        Sample(To::VehicleSnapshot{21,
                                   4,
                                   car,
                                   {{4,
                                     {.Pos = point,
                                      .Vel = {1.0f, -400.0f, 0.0f},
                                      .AngVel = {0.0f, 2.0f, 0.0f},
                                      .Rot = {0.0f, 0.6f, 0.0f, -0.8f},
                                      .Steer = -1.0f,
                                      .Rotor = 0.5f},
                                     99.1f,
                                     8,
                                     {7, 0}}}},
               "18 15000000 04000000" + carHex + "01 0400" + pointHex +
                   "0000 34b3 0000  6400 0180 0000  0000 d007 0000  81 80 6400 08 02 0700 0000"),
        Sample(To::Crash{5, point, {1.0f, 0.0f, 0.5f}, 3.0f, true},
               "29 05000000" + pointHex + "0000803f 0000003f 00004040 01"),
        Sample(To::Knockdown{true, 3, 1.0f, 0.5f, 1.0f, 2.0f, 3.0f}, "2a 01 03000000 0000803f 0000003f" + pointHex),
        Sample(To::VehicleRemove{4}, "17 04000000"),
        Sample(To::Admin{5}, "1c 05"),
        Sample(To::DoorLock{9, 17, 3.0f}, "1e 09000000 11 00004040"),
        Sample(To::Cupboard{9, true, -1, 300, {1, 2, 3, 4}, {{7, "A"}}},
               "1f 09000000 01 ffffffff 2c01 01000000 02000000 03000000 04000000 01 07000000 020041"),
        Sample(To::Privilege{2, 100, 6}, "20 02 64000000 06"),
        Sample(To::Group{std::nullopt, GroupView{2, "A", "B", 7, {{7, "C", true}}}, {{true, 3, 8, "D", "E", 2.0f}}},
               "22 00  01 02000000 020041 020042 07000000 01 07000000 020043 01  01 01 03000000 08000000 020044 020045 "
               "00000040"),
        Sample(To::Mates{{{8, point, true, 180.0f}}}, "25 01 08000000" + pointHex + "01 0080"),
        Sample(To::Chat{ChatChannel::Team, 8, "A", "", 256, "B"}, "23 02 08000000 020041 0000 0001000000000000 020042"),
        Sample(To::Voice{8, VoiceChannel::Clan, 258, frame}, "24 08000000 02 0201 aabb"),
        Sample(To::MapMarks{{{7, 1.0f, 2.0f}}}, "2d 01 07000000 0000803f 00000040"),
        Sample(To::Flare{To::Flare::Stage::Launched, 1, 8, point, point, 2.0f},
               "30 00 01000000 08000000" + pointHex + pointHex + "00000040"),
        Sample(To::Flare{.What = To::Flare::Stage::Landed, .Id = 1, .Pos = point}, "30 01 01000000" + pointHex),
        Sample(To::Flare{To::Flare::Stage::Out, 1}, "30 02 01000000"),
        Sample(To::Airdrop{To::Airdrop::Stage::Plane,
                           1,
                           AirdropCause::Admin,
                           0.5f,
                           {1.0f, 2.0f, 0.0f, 1.0f, 100.0f, 3.0f, 1.0f, 2.0f}},
               "31 00 01000000 02 0000003f 0000803f 00000040 00000000 0000803f 0000c842 00004040 0000803f 00000040"),
        Sample(To::Airdrop{To::Airdrop::Stage::PlaneGone, 1}, "31 01 01000000"),
        Sample(To::Airdrop{.What = To::Airdrop::Stage::Crate, .Id = 9, .Pos = point, .Flags = 3, .Smoke = 100.0f},
               "31 02 09000000" + pointHex + "03 0000c842"),
        Sample(To::StructureRemove{9}, "0a 09000000"),
        Sample(To::PlayerLeave{8}, "05 08000000"),
        Sample(To::Died{"A"}, "0e 020041"),
        Sample(To::Respawned{point, 30}, "0f" + pointHex + "1e000000"),
        Sample(To::Rejected{"A"}, "02 020041"),
    };
}

}  // namespace OstrelKethra::Shared
