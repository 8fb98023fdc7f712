/*
 * Turns a host name into dotted IPv4 text, either directly, which blocks in getaddrinfo, or on a
 * detached thread. That thread and the LookupUnderWay share one Answer, which lives until both
 * have let go of it. The thread stores the address and then raises Done, so an owner that sees
 * Done can read the result.
 */
#include "net/transport/NameLookup.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

namespace OstrelKethra::Shared {

struct LookupUnderWay::Answer {
    std::atomic<bool> Done = false;
    std::mutex Lock;
    std::optional<std::string> Address;
};

std::optional<std::string> SystemLookup(const std::string& name) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &wanted, &found) != 0 || !found) return std::nullopt;
    std::array<char, INET_ADDRSTRLEN> text{};
    // The AF_INET hint limits the results to IPv4, so the first one can be read as a sockaddr_in.
    const auto* address = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    const bool written = inet_ntop(AF_INET, &address->sin_addr, text.data(), text.size()) != nullptr;
    freeaddrinfo(found);
    return written ? std::optional<std::string>(text.data()) : std::nullopt;
}

bool IsNumericAddress(const std::string& host) {
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

LookupUnderWay::LookupUnderWay(const NameLookup& lookup, std::string name) : _answer(std::make_shared<Answer>()) {
    // Captures copies and no `this`, since the thread may outlive both the LookupUnderWay and the
    // caller's arguments.
    const auto look = [answer = _answer, lookup, name = std::move(name)] {
        std::optional<std::string> address = lookup(name);
        const std::scoped_lock guard(answer->Lock);
        answer->Address = std::move(address);
        answer->Done = true;
    };
    try {
        std::thread(look).detach();
    } catch (const std::system_error&) {
        _answer->Done = true;  // With no thread to be had, the name is not found.
    }
}

bool LookupUnderWay::Done() const {
    return _answer->Done;
}

std::optional<std::string> LookupUnderWay::Address() const {
    const std::scoped_lock guard(_answer->Lock);
    return _answer->Address;
}

}  // namespace OstrelKethra::Shared
