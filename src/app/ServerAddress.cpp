/*
 * Splits the trimmed text at its last colon: "host:70000" keeps 70000 for `PortValid` to refuse,
 * while ":5000" stays whole, since its host would be empty.
 */
#include "app/ServerAddress.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::Client {

ServerAddress ServerAddress::Parse(std::string_view text) {
    text = Utf8::Trim(text);
    const std::size_t colon = text.rfind(':');
    if (colon != std::string_view::npos && colon > 0) {
        if (const auto port = ParseInt(text.substr(colon + 1))) return {std::string(text.substr(0, colon)), *port};
    }
    return {std::string(text), Shared::GameConfig::DefaultPort};
}

}  // namespace OstrelKethra::Client
