#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/client/Backlog.h"
#include "net/client/ClientLimits.h"

namespace OstrelKethra::Shared {
namespace {

std::vector<std::uint8_t> PacketOf(int number) {
    return {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8), 7};
}

// Through the reuse of emptied entries and the moving up of a long queue that is half taken, every packet comes out
// once, in the order it came, with its own bytes, and the events keep their place among them.
TEST(Backlog, KeepsTheOrderThroughReuseAndMovingUp) {
    Backlog backlog;
    std::vector<std::uint8_t> bytes;
    int added = 0, taken = 0;
    const auto takeOne = [&] {
        const Backlog::Event event = backlog.Take(bytes);
        ASSERT_EQ(event.What, Backlog::Kind::Received);
        EXPECT_EQ(bytes, PacketOf(taken++));
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000; ++i) {
            ASSERT_TRUE(backlog.AddPacket(PacketOf(added++)));
            if (i % 3 == 2) takeOne();
        }
        while (!backlog.Empty()) takeOne();
    }
    EXPECT_EQ(taken, added);

    backlog.AddPacket(PacketOf(1));
    backlog.Add(Backlog::Kind::Disconnected, DisconnectReason::Timeout);
    EXPECT_EQ(backlog.Take(bytes).What, Backlog::Kind::Received);
    const Backlog::Event last = backlog.Take(bytes);
    EXPECT_EQ(last.What, Backlog::Kind::Disconnected);
    EXPECT_EQ(last.Reason, DisconnectReason::Timeout);
    EXPECT_TRUE(backlog.Empty());
}

// The bytes that wait are bounded, whatever has been taken before them; what is over the bound is dropped alone.
TEST(Backlog, RefusesOnlyWhatWouldGoPastItsBytes) {
    Backlog backlog;
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(backlog.AddPacket(PacketOf(1)));
    EXPECT_EQ(backlog.Take(bytes).What, Backlog::Kind::Received);
    const std::vector<std::uint8_t> large(ClientLimits::WaitingBytes - 3, 9);
    EXPECT_TRUE(backlog.AddPacket(large));
    EXPECT_TRUE(backlog.AddPacket(PacketOf(2)));
    EXPECT_FALSE(backlog.AddPacket(PacketOf(3)));
    backlog.Take(bytes);
    EXPECT_EQ(bytes, large);
    EXPECT_TRUE(backlog.AddPacket(PacketOf(4)));
    backlog.Take(bytes);
    EXPECT_EQ(bytes, PacketOf(2));
    backlog.Take(bytes);
    EXPECT_EQ(bytes, PacketOf(4));
    EXPECT_TRUE(backlog.Empty());
}

}  // namespace
}  // namespace OstrelKethra::Shared
