/*
 * Relays datagrams between a UDP socket on loopback and a TCP stream, with one thread for each
 * direction. The up thread frames what the game sends and writes it to the current stream; the
 * down thread makes the connection, reads frames from it and sends them to the game's last known
 * address. They share that stream and address under one lock, which is not held during socket
 * calls that may block. When either direction fails, the stream is shut down and dropped, and the
 * down thread connects anew after a pause.
 */
#include "net/transport/UsbRelay.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <list>
#include <system_error>
#include <utility>
#include <vector>

#include "base/Log.h"

namespace OstrelKethra::Shared {
namespace {

constexpr std::size_t HeaderBytes = 2;
// The largest length that two header bytes can state, so a frame read from the stream always fits
// a buffer of this size.
constexpr std::size_t MaxDatagramBytes = 65535;
constexpr std::chrono::milliseconds UpRetryDelay(200), ReconnectDelay(500);

// Runs a system call, again when a signal interrupts it, and throws when it fails.
template <typename Call>
auto Checked(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

sockaddr_in Loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

sockaddr* Generic(sockaddr_in& address) {
    return reinterpret_cast<sockaddr*>(&address);
}

std::string Describe(const sockaddr_in& address) {
    char host[INET_ADDRSTRLEN] = {};
    return fmt::format("{}:{}", inet_ntop(AF_INET, &address.sin_addr, host, sizeof host), ntohs(address.sin_port));
}

}  // namespace

class UsbRelay::Socket {
public:
    explicit Socket(int type) : Handle(Checked([type] { return socket(AF_INET, type | SOCK_CLOEXEC, 0); })) {}
    Socket(const Socket&) = delete;
    // Closing waits for the last owner. ShutDown leaves the descriptor open, so its number cannot
    // be reused while another thread is still in a call on it.
    ~Socket() { close(Handle); }

    void ConnectWithoutDelay(sockaddr_in address) const {
        // Without this, a small frame could be held back until earlier data is acknowledged.
        const int on = 1;
        Checked([&] { return setsockopt(Handle, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on); });
        Checked([&] { return connect(Handle, Generic(address), sizeof address); });
    }

    // False when the stream ends first.
    bool ReadFull(std::span<std::uint8_t> bytes) const {
        // One recv may return only part of what was asked for. An empty span succeeds without a
        // call, so a datagram of length 0 is not taken for the end of the stream.
        while (!bytes.empty()) {
            const auto count = Checked([&] { return recv(Handle, bytes.data(), bytes.size(), 0); });
            if (count == 0) return false;
            bytes = bytes.subspan(count);
        }
        return true;
    }

    // Repeats after partial sends. MSG_NOSIGNAL turns a closed connection into an error to catch,
    // where SIGPIPE would end the process.
    void WriteFull(std::span<const std::uint8_t> bytes) const {
        while (!bytes.empty())
            bytes = bytes.subspan(Checked([&] { return send(Handle, bytes.data(), bytes.size(), MSG_NOSIGNAL); }));
    }

    // Ends the call of any thread that waits on it.
    void ShutDown() const { shutdown(Handle, SHUT_RDWR); }

    const int Handle;
};

int UsbRelay::Start(int tcpPort) {
    // A list builds each relay in place and never moves it, which matters because its threads hold
    // its address.
    static std::list<UsbRelay> relays;
    return relays.emplace_back(tcpPort).UdpPort();
}

UsbRelay::UsbRelay(int tcpPort) : _tcpPort(tcpPort), _udp(std::make_unique<Socket>(SOCK_DGRAM)) {
    // Port 0 lets the system pick a free port, which getsockname then reads back.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    Checked([&] { return bind(_udp->Handle, Generic(address), length); });
    Checked([&] { return getsockname(_udp->Handle, Generic(address), &length); });
    _udpPort = ntohs(address.sin_port);

    Log::Info("UsbRelay: UDP {} <-> TCP {}", Describe(address), Describe(Loopback(tcpPort)));
    // The threads start last, when the socket and port are ready. They are also the last members
    // declared, so they are joined before anything they use is destroyed.
    _up = std::jthread([this](std::stop_token stop) { RunUp(stop); });
    _down = std::jthread([this](std::stop_token stop) { RunDown(stop); });
}

UsbRelay::~UsbRelay() {
    // Stop is requested before the sockets are shut down, so that a thread woken by the shutdown
    // sees the request and leaves its loop.
    _up.request_stop();
    _down.request_stop();
    _udp->ShutDown();
    SetStream(nullptr);
}

void UsbRelay::RunUp(std::stop_token stop) {
    std::vector<std::uint8_t> frame(HeaderBytes + MaxDatagramBytes);
    while (!stop.stop_requested()) {
        try {
            ForwardToPc(frame);
        } catch (const std::system_error& error) {
            Log::Info("UsbRelay up: {}", error.what());
            // Also wakes the down thread from its read, so that it can reconnect.
            SetStream(nullptr);
            Pause(stop, UpRetryDelay);
        }
    }
}

void UsbRelay::RunDown(std::stop_token stop) {
    std::vector<std::uint8_t> buffer(MaxDatagramBytes);
    while (!stop.stop_requested()) {
        try {
            // Shared, because the up thread may still be writing to the stream when this thread
            // drops it.
            const auto stream = std::make_shared<Socket>(SOCK_STREAM);
            stream->ConnectWithoutDelay(Loopback(_tcpPort));
            SetStream(stream);
            Log::Info("UsbRelay: linked to the PC");
            // Checked after the stream is published: the destructor either finds the stream and
            // shuts it down, or has already requested the stop seen here.
            if (!stop.stop_requested()) ForwardToGame(*stream, buffer);
        } catch (const std::system_error& error) {
            Log::Info("UsbRelay link: {}", error.what());
        }
        SetStream(nullptr);
        Pause(stop, ReconnectDelay);
    }
}

// Waits for one datagram. Without a link it is dropped.
void UsbRelay::ForwardToPc(std::span<std::uint8_t> frame) {
    // Zeroed so that an untouched family reveals the shutdown. The length cannot tell, since an
    // empty datagram is valid too.
    sockaddr_in sender{};
    socklen_t senderLength = sizeof sender;
    const auto length = static_cast<std::size_t>(Checked([&] {
        return recvfrom(_udp->Handle, &frame[HeaderBytes], MaxDatagramBytes, 0, Generic(sender), &senderLength);
    }));
    if (sender.sin_family != AF_INET) return;  // Woken by the shutdown.

    std::unique_lock guard(_lock);
    if (!_game) Log::Info("UsbRelay: first datagram from the game, {} bytes, {}", length, Describe(sender));
    // The latest sender wins, so replies follow a game that comes back on another port.
    _game = sender;
    const std::shared_ptr<Socket> stream = _stream;
    // Released before the write, which may block; SetStream needs the lock to shut the stream down
    // and end that write.
    guard.unlock();

    // 300 bytes give the header 1, 44.
    frame[0] = static_cast<std::uint8_t>(length >> 8);
    frame[1] = static_cast<std::uint8_t>(length);
    if (stream) stream->WriteFull(frame.first(HeaderBytes + length));
}

// Until the stream ends. Frames are dropped while the game has not shown where it is.
void UsbRelay::ForwardToGame(const Socket& stream, std::span<std::uint8_t> buffer) {
    while (stream.ReadFull(buffer.first(HeaderBytes))) {
        // The header 1, 44 gives 256 + 44 = 300. The datagram then overwrites the header in the
        // same buffer.
        const std::span<std::uint8_t> datagram = buffer.first(buffer[0] << 8 | buffer[1]);
        if (!stream.ReadFull(datagram)) return;

        std::unique_lock guard(_lock);
        std::optional<sockaddr_in> game = _game;
        guard.unlock();
        if (game)
            Checked([&] {
                return sendto(_udp->Handle, datagram.data(), datagram.size(), MSG_NOSIGNAL, Generic(*game),
                              sizeof *game);
            });
        if (!std::exchange(_heardFromPc, true))
            Log::Info("UsbRelay: first datagram from the PC, {} bytes", datagram.size());
    }
}

// A stream that is given up is shut down as well: its reader must wake, or it would never connect again.
void UsbRelay::SetStream(std::shared_ptr<Socket> stream) {
    const std::scoped_lock guard(_lock);
    if (_stream) _stream->ShutDown();
    _stream = std::move(stream);
}

void UsbRelay::Pause(std::stop_token stop, std::chrono::milliseconds time) {
    std::unique_lock guard(_lock);
    // The predicate is never true, so only the timeout or a stop request ends the wait. The lock
    // is free meanwhile.
    _stopped.wait_for(guard, stop, time, [] { return false; });
}

}  // namespace OstrelKethra::Shared
