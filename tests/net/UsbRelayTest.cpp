/*
 * Plays both ends of a relay that carries UDP datagrams over a TCP stream, each behind a two-byte
 * length with the high byte first. The relay dials the listening side itself, and must do so again
 * when the stream closes.
 */
#include "net/transport/UsbRelay.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace OstrelKethra::Shared {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Descriptor {
    ~Descriptor() { close(Handle); }

    bool Readable(int waitMs) const {
        pollfd request{Handle, POLLIN, 0};
        return poll(&request, 1, waitMs) > 0;
    }

    // MSG_NOSIGNAL turns a write to a closed stream into an error instead of a signal that ends
    // the run.
    void Send(const Bytes& bytes) const { send(Handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    Bytes Receive(std::size_t length) const {
        Bytes bytes(length);
        // MSG_WAITALL fills the whole length from a stream, but a datagram still comes alone. A
        // timeout or an error gives an empty result.
        bytes.resize(Readable(60000) ? std::max<ssize_t>(0, recv(Handle, bytes.data(), length, MSG_WAITALL)) : 0);
        return bytes;
    }

    int Handle;
};

TEST(UsbRelay, FramesDatagramsBothWaysAndLinksAgainAfterABreak) {
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}};
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t length = sizeof address;
    const Descriptor pc{socket(AF_INET, SOCK_STREAM, 0)};
    ASSERT_EQ(bind(pc.Handle, generic, length) | listen(pc.Handle, 1) | getsockname(pc.Handle, generic, &length), 0);

    const UsbRelay relay(ntohs(address.sin_port));
    const Descriptor game{socket(AF_INET, SOCK_DGRAM, 0)};
    address.sin_port = htons(static_cast<std::uint16_t>(relay.UdpPort()));
    ASSERT_EQ(connect(game.Handle, generic, length), 0);

    for (int link = 0; link < 2; ++link) {
        ASSERT_TRUE(pc.Readable(60000));
        const Descriptor stream{accept(pc.Handle, nullptr, nullptr)};
        // Repeated because a datagram may be sent before the relay has its link ready.
        for (int tries = 0; tries < 1000 && !stream.Readable(50); ++tries) game.Send(Bytes(300, 7));
        // 300 is 0x012C.
        EXPECT_EQ(stream.Receive(3), (Bytes{0x01, 0x2C, 7}));

        stream.Send({0, 2, 8, 9, 0, 5, 1});  // A whole frame, and one that the break cuts short.
        EXPECT_EQ(game.Receive(100), (Bytes{8, 9}));
    }
}

}  // namespace
}  // namespace OstrelKethra::Shared
