#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "net/client/Backlog.h"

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

}  // namespace
}  // namespace OstrelKethra::Shared
