/*
 * Pins the bytes of the network messages in both directions and checks how a payload is read when
 * it is short, odd or impossible. Server messages come from the shared sample list and are both
 * written and reread, while client requests are provoked through a game client and collected by a
 * scripted server. The later tests feed handwritten hex to the decoder. They draw the line between
 * a bad part that is dropped alone and one that makes the whole message throw, so a change of
 * layout has to be repeated in the hex here.
 */
#include <gtest/gtest.h>

#include <set>

#include "net/SamplePackets.h"
#include "net/protocol/NetQuant.h"
#include "net/protocol/RecordWriters.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Shared {
namespace {

// The payload starts after the type byte, because the template argument, not the data, picks the
// decoder. MalformedData passes straight through to the caller, which the throwing cases depend
// on.
template <typename Message>
Message DecodeHex(const std::string& payload) {
    const PacketBytes bytes = FromHex(payload);
    ByteReader reader(bytes);
    return Decode<Message>(reader);
}

TEST(Protocol, EveryServerMessageHasItsBytesAndReadsBack) {
    std::set<int> types;
    for (const SamplePacket& sample : SamplePackets()) {
        // Both sides go through ToHex, so a failure prints readable bytes and the spacing used in
        // the samples does not count.
        EXPECT_EQ(ToHex(sample.Written), ToHex(sample.Expected));
        EXPECT_EQ(ToHex(sample.Reread(sample.Expected)), ToHex(sample.Expected));
        types.insert(sample.Expected.front());
    }
    // The first byte is the message type, and a type with several samples, such as Seat, counts
    // once. A new server message needs a sample of its own and a higher number here.
    EXPECT_EQ(types.size(), 49u);
}

TEST(Protocol, EveryRequestHasItsBytes) {
    ScriptedServer server;
    // A string is led by two bytes holding its length in bytes plus one: the five bytes of "token"
    // give 0600, and the eight bytes of the Cyrillic name give 0900.
    EXPECT_EQ(ToHex(server.Heard().at(0)), ToHex(FromHex("01 27000000 0600746f6b656e 0900d0a2d0b5d181d182 00")));
    server.Welcome();
    GameClient& client = server.Client;
    // The view set here, 100 and 2, stays in the client and is written by the later requests that
    // carry look, so this call must come before the cases. The three true flags appear in the
    // input message as 45 hex, which is 1 + 4 + 64.
    client.SetInput(0.5f, 1.0f, 100.0f, 2.0f, true, false, true, true);
    const std::string look = " 0000c842 00000040 ";
    const std::uint8_t frame[] = {0xAA};

    // Numbers are little-endian: 258 becomes 0201 and 9999 becomes 0f27. An id of -1 fills the
    // width of its field, ffffffff or ffff, and the storage of vehicle 4 travels as the negative
    // id -1004, 14fcffff. What an operation has no use for is left out: TeamKick sends the 8 it is
    // given, ClanLeave does not.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { client.Update(0.05f); }, "02 01 01000000 0000003f 0000803f" + look + "45"},
        {[&] { client.SendAction(2, ActionFlags::Throw, 128); }, "03 02" + look + "04 80" + Zeros(24) + "00"},
        {[&] { client.SendInteract(); }, "04" + look},
        {[&] { client.SendCraft(9); }, "05 09"},
        {[&] {
             // The last argument, 5, goes out as 01, the same byte as in the next case, which
             // omits that argument.
             client.SendBuild(StructureKind::Wall, {1.0f, 2.0f, 3.0f}, 5);
         },
         "06 02 0000803f 00000040 00004040 01"},
        {[&] { client.SendBuild(StructureKind::Wall, {}); }, "06 02" + Zeros(12) + "01"},
        {[&] { client.SendMoveItem(-1, 3, Protocol::VehicleContainer(4), -1); }, "07 ffffffff 03 14fcffff ffff"},
        {[&] { client.SendCloseContainer(); }, "08"},
        {[&] { client.SendRespawn(true); }, "09 01"},
        {[&] { client.SendToggleOven(); }, "0a"},
        {[&] { client.SendCancelCraft(2); }, "0b 02"},
        {[&] { client.SendHammer(HammerOp::Upgrade, BuildGrade::Metal); }, "0c 01 03" + look},
        {[&] { client.SendResearch(9, ResearchMode::Scheme); }, "0d 09 01"},
        {[&] { client.SendCancelResearch(); }, "0e"},
        {[&] { client.SendReload(5); }, "0f 05"},
        {[&] { client.SendEquip(5); }, "10 05"},
        {[&] { client.SendEnterVehicle(4); }, "11 04000000 ff"},
        {[&] { client.SendExitVehicle(); }, "12"},
        {[&] { client.SendSpawnVehicle(VehicleKind::Truck); }, "13 03"},
        {[&] { client.SendAdmin(AdminOp::Die); }, "14 0e"},
        {[&] { client.SendAdminVehicle(VehicleKind::Minicopter); }, "14 00 02"},
        {[&] { client.SendAdminGive(ItemId{28}, 100); }, "14 01 1c 64000000"},
        {[&] { client.SendAdminTeleport(1.0f, 2.0f); }, "14 06 0000803f 00000040"},
        {[&] { client.SendAdminTeleport(AdminPlace::Showcase); }, "14 07 03"},
        {[&] { client.SendAdminTime(0.5f); }, "14 08 0000003f"},
        {[&] { client.SendAdminAnimal(AnimalKind::Bear); }, "14 09 03"},
        {[&] { client.SendAdminDonation(VehicleKind::Buggy); }, "14 0d 01"},
        {[&] { client.SendAdminCondition(4, 0.5f); }, "14 0f 04 0000003f"},
        {[&] { client.SendAdminAirdrop(NaN, NaN); }, "14 10 0000c07f 0000c07f"},
        {[&] { client.SendDropItem(9, 3); }, "15 09000000 03"},
        {[&] { client.SendPushVehicle(4); }, "16 04000000"},
        {[&] { client.SendTakeAll(9); }, "17 09000000"},
        {[&] { client.SendOpenBag(9); }, "18 09000000"},
        {[&] { client.SendDoorHold(9, DoorHoldPhase::Finish, 9999); }, "19 09000000 01 0f27"},
        {[&] { client.SendDoorCode(9, -1); }, "1a 09000000 ffff"},
        {[&] { client.SendCupboardOp(9, CupboardOp::ClearList); }, "1b 09000000 02"},
        {[&] { client.SendOpenVehicleStorage(4); }, "1c 04000000"},
        {[&] { client.SendGroupOp(GroupOp::TeamKick, 8); }, "1d 05 08000000"},
        {[&] { client.SendGroupOp(GroupOp::ClanLeave, 8); }, "1d 0b"},
        {[&] { client.SendCreateClan("A", ""); }, "1d 07 020041 0000"},
        {[&] { client.SendChat(ChatChannel::Clan, "A"); }, "1e 01 020041"},
        {[&] { client.SendVoice(VoiceChannel::Team, 258, frame); }, "1f 01 0201 aa"},
        {[&] { client.SendPickupStuck(2); }, "20 02000000"},
        {[&] { client.SendAttach(1, ItemId{28}); }, "21 01 1c"},
        {[&] { client.SendRepairVehicle(4); }, "22 04000000"},
        {[&] { client.SendTurretOp(9, TurretOp::Peaceful, true); }, "23 09000000 02 01"},
        {[&] { client.SendMapMark(1.0f, 2.0f); }, "24 00 0000803f 00000040"},
        {[&] { client.SendClearMapMark(); }, "24 01"},
        {[&] { client.SendTechUnlock(258); }, "25 0201"},
        {[&] { client.SendSalvage(20); }, "26 14"},
    };
    for (const auto& [send, hex] : cases) {
        send();
        const std::vector<PacketBytes> heard = server.Heard();
        // Heard has to return just what was sent since the previous call, or the count would grow
        // from case to case. The assertion ends the test before an empty list is indexed, and the
        // hex tells which case failed.
        ASSERT_EQ(heard.size(), 1u) << hex;
        EXPECT_EQ(ToHex(heard[0]), ToHex(FromHex(hex)));
    }
}

TEST(Protocol, VehicleBytesTravelOnlyWhenOneIsSet) {
    // The first command takes 21 bytes: 4 of sequence, 16 of floats and one of flags, where sprint
    // and aim make 2 + 8 = 0a. The second sets flag 80, which announces five more bytes, among
    // them -127 as 81.
    const ToServer::Input input{{{.Seq = 1, .Sprint = true, .Aim = true}, {.Seq = 2, .VSteer = -127, .VButtons = 1}}};
    const std::string payload = "02 01000000" + Zeros(16) + "0a 02000000" + Zeros(16) + "80 00 81 00 00 01";
    EXPECT_EQ(ToHex(BytesOf(input)), ToHex(FromHex("02" + payload)));
    EXPECT_EQ(DecodeHex<ToServer::Input>(payload).Commands, input.Commands);
}

TEST(Protocol, PositionsRoundHalvesToEven) {
    // A step is 1/64, so these inputs are exactly 0.5, 1.5 and -2.5 steps and go to the even
    // neighbours 0, 2 and -2. Below, 1.01 is 64.64 steps, rounded to 65, and 65 / 64 = 1.015625.
    EXPECT_EQ(NetQuant::Q(0.0078125f), 0);
    EXPECT_EQ(NetQuant::Q(0.0234375f), 2);
    EXPECT_EQ(NetQuant::Q(-0.0390625f), -2);
    EXPECT_EQ(NetQuant::Round(1.01f), 1.015625f);
}

TEST(Protocol, RecordsHaveTheirSizes) {
    ByteWriter writer;
    // Exchanging the writer for an empty one restarts the count, so each size is that of one
    // record alone.
    const auto taken = [&] { return std::exchange(writer, {}).Length(); };
    WriteStructure(writer, {}, 0.0f);
    EXPECT_EQ(taken(), 43u);
    WriteStructureUpdate(writer, {}, 0.0f);
    EXPECT_EQ(taken(), 17u);
    WriteAnimal(writer, {});
    EXPECT_EQ(taken(), 14u);
    // The number of seats changes the size: each seat takes two bytes, on top of 38 for the rest.
    WriteVehicleEntry(writer, {.Seats = {0, 0}});
    EXPECT_EQ(taken(), 42u);
    GuardRules::Write(writer, {});
    EXPECT_EQ(taken(), 20u);
    TurretRules::Write(writer, {});
    EXPECT_EQ(taken(), 9u);
}

TEST(Protocol, OptionalTailsAreToldByTheBytesLeft) {
    const std::string vitals = "0000c842 0000c842";
    // Three queue entries are announced but two bytes are left, so the queue is taken as absent
    // rather than cut to two.
    const auto shortQueue = DecodeHex<ToClient::Stats>(vitals + "03 04 00000000 02  0405");
    EXPECT_TRUE(shortQueue.CraftQueue.empty());
    EXPECT_FALSE(shortQueue.Thirst);
    EXPECT_FALSE(shortQueue.BagAvailable) << "only a 1 is true";
    EXPECT_EQ(DecodeHex<ToClient::Stats>(vitals + "00 ff 00000000 00  00000040").Thirst, 2.0f);

    // The target needs four bytes and three are left, so the motion is dropped along with it.
    EXPECT_EQ(DecodeHex<ToClient::Fx>("1a" + Zeros(16) + "09 01 090000").Motion, InteractMotion::None);
    EXPECT_EQ(DecodeHex<ToClient::Fx>("1a" + Zeros(16) + "00 ff 09000000").Target, 0);
    // Three turrets are announced, but 17 bytes hold one record of 9 and only part of a second.
    EXPECT_EQ(DecodeHex<ToClient::Turrets>("03" + Zeros(17)).Entries.size(), 1u);
    EXPECT_EQ(DecodeHex<ToClient::Gear>("0800 01 02 03 04 05 06").Wear.size(), 5u);
    // A mate takes 17 bytes and its heading two more, so 18 bytes are one short of a heading.
    EXPECT_FALSE(DecodeHex<ToClient::Mates>("01" + Zeros(18)).HasYaws);
    EXPECT_FALSE(DecodeHex<ToClient::Inventory>("18" + Zeros(72)).Wear);
    // The fixed fields take 29 bytes and three empty lists a four-byte count each, 41 in all, so
    // the data ends where the monuments would begin.
    EXPECT_TRUE(DecodeHex<ToClient::Welcome>(Zeros(41)).Monuments.empty());
}

TEST(Protocol, AnImpossibleRecordIsLeftOutAndTheNextIsRead) {
    // Kind 07 is refused, but its record still has the full 14 bytes, so the reader stands at the
    // start of the next one.
    const auto animals = DecodeHex<ToClient::Animals>(Zeros(8) + "02 0100 07" + Zeros(11) + "0200 03" + Zeros(11));
    ASSERT_EQ(animals.Entries.size(), 1u);
    EXPECT_EQ(animals.Entries[0].Id, 2);
    EXPECT_EQ(animals.Entries[0].Kind, AnimalKind::Bear);
}

TEST(Protocol, AnImpossiblePartOfTheOwnStatusIsLeftOutAlone) {
    // Five slots of three bytes are wrong for a pack but right for wear. The refused pack must
    // still be read to its end, or the wear would not be found.
    EXPECT_FALSE(DecodeHex<ToClient::Inventory>("05" + Zeros(15) + "05" + Zeros(15)).Pack);
    EXPECT_TRUE(DecodeHex<ToClient::Inventory>("05" + Zeros(15) + "05" + Zeros(15)).Wear);
    EXPECT_FALSE(DecodeHex<ToClient::Inventory>("18" + Zeros(72) + "01 000000").Wear);
    EXPECT_TRUE(DecodeHex<ToClient::Inventory>("18" + Zeros(72) + "01 000000").Pack);
    // Recipe 46 hex, 70, is out of range both as the current recipe and in the queue, where the
    // valid 3 after it survives.
    const ToClient::Stats stats = DecodeHex<ToClient::Stats>("0000c842 0000c842 02 46 00000000 00  4603");
    EXPECT_EQ(stats.CraftRecipe, -1);
    EXPECT_EQ(stats.CraftQueue, std::vector<int>{3});
    // Health and thirst are NaN (0000c07f) and the remaining time is infinite (0000807f). Each
    // becomes an empty optional, while the hunger and the bag byte between them are kept.
    const auto notFinite = DecodeHex<ToClient::Stats>("0000c07f 0000c842 00 ff 0000807f 01  0000c07f");
    EXPECT_EQ(std::tuple(notFinite.Hp, notFinite.Hunger, notFinite.CraftRemaining, notFinite.Thirst),
              std::tuple(std::nullopt, 100.0f, std::nullopt, std::nullopt));
    EXPECT_TRUE(notFinite.BagAvailable);
    EXPECT_THROW(DecodeHex<ToClient::Inventory>("05" + Zeros(5)), MalformedData) << "too short";
}

TEST(Protocol, ImpossibleValuesSpoilTheMessage) {
    // The node count stands after 29 bytes of fixed fields. Here it is the largest positive int
    // and below it is -1, and neither may be believed.
    EXPECT_THROW(DecodeHex<ToClient::Welcome>(Zeros(29) + "ffffff7f" + Zeros(40)), MalformedData);
    EXPECT_THROW(DecodeHex<ToClient::Welcome>(Zeros(29) + "ffffffff" + Zeros(40)), MalformedData);
    EXPECT_THROW(DecodeHex<ToClient::Gained>("ff 01000000 00"), MalformedData);
    EXPECT_THROW(DecodeHex<ToClient::Fx>("1d" + Zeros(16)), MalformedData);
    EXPECT_THROW(DecodeHex<ToClient::Respawned>("0000c07f" + Zeros(12)), MalformedData);
    EXPECT_THROW(DecodeHex<ToClient::Respawned>("00409c46" + Zeros(12)), MalformedData) << "20 km away";
    // Five commands of 21 bytes do fill 105 bytes, so it is their number that is refused, not a
    // lack of data.
    EXPECT_THROW(DecodeHex<ToServer::Input>("05" + Zeros(105)), MalformedData);
    EXPECT_THROW(DecodeHex<ToServer::Admin>("06 0000c07f 0000c07f"), MalformedData);
    // The same two NaNs that spoil a teleport are allowed for an airdrop, where they mean that no
    // point was chosen.
    EXPECT_TRUE(DecodeHex<ToServer::Admin>("10 0000c07f 0000c07f").NamesNoPoint());
}

}  // namespace
}  // namespace OstrelKethra::Shared
