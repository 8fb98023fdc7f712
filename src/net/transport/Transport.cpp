#include "net/transport/Transport.h"

#include <cstdlib>

namespace OstrelKethra::Shared {

std::string ConnectionKey() {
    const char* configured = std::getenv("OSTREL_CONNECTION_KEY");
    return configured && *configured ? configured : "ostrel";
}

}  // namespace OstrelKethra::Shared
