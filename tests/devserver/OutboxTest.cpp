// What the server says again, of the states it offers every tick.
#include <gtest/gtest.h>

#include "devserver/realm/Outbox.h"

namespace OstrelKethra::DevServer {
namespace {

// Counts what goes out, and sends it nowhere.
class CountingTransport : public ServerTransport {
public:
    void Poll(Shared::TransportListener&) override {}
    void Send(PeerId, Packet, Delivery) override { ++Sent; }
    void Flush() override {}
    void Disconnect(PeerId) override {}
    int PingMs(PeerId) const override { return 0; }
    int Port() const override { return 0; }
    bool IsLoopback(PeerId) const override { return true; }

    int Sent = 0;
};

TEST(Outbox, SendsAStateOnlyWhenItChangedOrWasForgotten) {
    CountingTransport transport;
    Roster players;
    Outbox out(transport, players);
    Player& anna = *players.Add("anna");
    anna.Peer = 1;
    const auto offer = [&] { out.SendIfChanged(anna, ToClient::Inventory{.Pack = anna.Pack, .Wear = anna.Wear}); };

    offer();
    offer();
    EXPECT_EQ(transport.Sent, 1);

    anna.Pack.Add(ItemId::Rock, 3);
    offer();
    offer();
    EXPECT_EQ(transport.Sent, 2);

    // A gun's rounds travel, a rock's do not: state that never reaches the wire sends nothing new.
    anna.Pack.Slots[0].Ammo = 7;
    offer();
    EXPECT_EQ(transport.Sent, 2);

    out.Forget(anna, S2C::Inventory);
    offer();
    EXPECT_EQ(transport.Sent, 3);
    out.Forget(anna);
    offer();
    EXPECT_EQ(transport.Sent, 4);
}

}  // namespace
}  // namespace OstrelKethra::DevServer
