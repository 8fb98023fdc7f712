// Carries the game's datagrams through a TCP connection to a local port, for a device that reaches the server's machine
// only by a port forwarded over a cable. On the stream each datagram follows its length: 16 bits, high byte first.
// The link comes back by itself when either side restarts.
#pragma once

#include <netinet/in.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>

namespace OstrelKethra::Shared {

class UsbRelay {
public:
    // Starts a relay that lasts as long as the process, and returns the loopback UDP port to point the game at.
    static int Start(int tcpPort);

    // Throws std::system_error when there is no socket to be had.
    explicit UsbRelay(int tcpPort);
    ~UsbRelay();

    int UdpPort() const { return _udpPort; }

private:
    class Socket;

    void RunUp(std::stop_token stop);
    void RunDown(std::stop_token stop);
    void ForwardToPc(std::span<std::uint8_t> frame);
    void ForwardToGame(const Socket& stream, std::span<std::uint8_t> buffer);
    void SetStream(std::shared_ptr<Socket> stream);
    void Pause(std::stop_token stop, std::chrono::milliseconds time);

    const int _tcpPort;
    const std::unique_ptr<Socket> _udp;
    int _udpPort = 0;
    bool _heardFromPc = false;  // The downward thread's own.

    std::mutex _lock;  // Guards the stream and the game's address.
    std::shared_ptr<Socket> _stream;
    std::optional<sockaddr_in> _game;
    std::condition_variable_any _stopped;

    std::jthread _up, _down;
};

}  // namespace OstrelKethra::Shared
