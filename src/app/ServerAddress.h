// The address that the player types: a host, or host:port.
#pragma once

#include <string>
#include <string_view>

namespace OstrelKethra::Client {

struct ServerAddress {
    std::string Host;
    int Port = 0;  // As typed, so not always a valid one.

    // Without a number after the last colon, the whole text is the host and the port is the default.
    static ServerAddress Parse(std::string_view text);

    bool PortValid() const { return Port >= 1 && Port <= 65535; }
    bool operator==(const ServerAddress&) const = default;
};

}  // namespace OstrelKethra::Client
