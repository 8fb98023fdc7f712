// Finding a server's address from its name. The system's resolver may wait seconds on a slow or absent name server,
// so a name is looked up on a thread of its own while the frames go on.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace OstrelKethra::Shared {

// The numeric IPv4 address of a name, such as "127.0.0.1", or nothing when the name is unknown.
using NameLookup = std::function<std::optional<std::string>(const std::string& name)>;

std::optional<std::string> SystemLookup(const std::string& name);

// A text that is already an IPv4 address needs no lookup.
bool IsNumericAddress(const std::string& host);

// A lookup under way. Dropping it does not wait: its thread ends by itself once the resolver answers, and what it
// found is thrown away.
class LookupUnderWay {
public:
    LookupUnderWay(const NameLookup& lookup, std::string name);

    bool Done() const;
    // Nothing until done, and nothing for an unknown name.
    std::optional<std::string> Address() const;

private:
    struct Answer;
    std::shared_ptr<Answer> _answer;
};

}  // namespace OstrelKethra::Shared
