/*
 * Gives the player's wording for a disconnect reason, and reads the connection key from the
 * environment anew at each call.
 */
#include "net/transport/Transport.h"

#include <cstdlib>

namespace OstrelKethra::Shared {

std::string_view ReasonText(DisconnectReason reason) {
    switch (reason) {
        case DisconnectReason::Closed: return "сервер отключил вас";
        case DisconnectReason::ConnectionRejected: return "сервер не принял подключение";
        case DisconnectReason::Overloaded: return "слишком много данных ждут отправки";
        case DisconnectReason::ConnectionFailed: return "сервер не ответил";
        case DisconnectReason::Timeout: return "истекло время ожидания";
        case DisconnectReason::NoSuchHost: return "сервер не найден";
    }
    // Reached only by a value that matches no case above.
    return "причина неизвестна";
}

std::string ConnectionKey() {
    const char* configured = std::getenv("OSTREL_CONNECTION_KEY");
    // A variable that is set but empty counts as unset.
    return configured && *configured ? configured : "ostrel";
}

}  // namespace OstrelKethra::Shared
