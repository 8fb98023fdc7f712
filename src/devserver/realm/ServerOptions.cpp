/*
 * Turns the command line into ServerOptions and holds the help text. Parse goes through the
 * arguments once, from left to right: the cursor hands out a switch, and the branch for that
 * switch draws its value, if it takes one, from the same cursor. A missing value, a bad number or
 * an unknown switch throws, so the caller gets a complete set of options or none.
 */
#include "devserver/realm/ServerOptions.h"

#include <fmt/format.h>
#include <limits>
#include <stdexcept>

#include "base/Numbers.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr int MaxPort = 65535;
constexpr int MaxLagMs = 5000;
constexpr int MaxBasePieces = 20000;

// Reads the arguments in order and remembers the latest switch, so that an error about a value can
// name it. It holds views only, so the arguments must outlive it.
class ArgumentCursor {
public:
    explicit ArgumentCursor(std::span<const std::string_view> arguments) : _rest(arguments) {}

    bool AtEnd() const { return _rest.empty(); }
    // Check AtEnd first: with nothing left, Text throws and names the switch before.
    std::string_view NextSwitch() { return _switch = Text(); }

    std::string_view Text() {
        // Reached when a switch that takes a value comes last: "-port" alone gives "-port needs a
        // value".
        if (AtEnd()) throw std::invalid_argument(fmt::format("{} needs a value", _switch));
        const std::string_view text = _rest.front();
        _rest = _rest.subspan(1);
        return text;
    }

    int Number(int min, int max) {
        const std::optional<int> number = ParseInt(Text());
        // Both bounds are allowed. Text that is no number and a number out of range get the same
        // answer: "-port 70000" gives "-port takes a whole number from 0 to 65535".
        if (number && *number >= min && *number <= max) return *number;
        throw std::invalid_argument(fmt::format("{} takes a whole number from {} to {}", _switch, min, max));
    }

private:
    std::span<const std::string_view> _rest;
    std::string_view _switch;
};

}  // namespace

ServerOptions ServerOptions::Parse(std::span<const std::string_view> arguments) {
    using Limits = std::numeric_limits<int>;
    // Switches that are not given leave the defaults of ServerOptions in place. If one is given
    // twice, the later value wins.
    ServerOptions options;
    // The loop has no step of its own, because each read moves the cursor. For "-port 0 -peaceful"
    // the first round uses up two arguments and the second round one.
    for (ArgumentCursor cursor(arguments); !cursor.AtEnd();) {
        const std::string_view name = cursor.NextSwitch();
        // clang-format off
        if (name == "-port") options.Port = cursor.Number(0, MaxPort);
        else if (name == "-bind") options.Bind = cursor.Text();
        else if (name == "-seed") options.Seed = cursor.Number(Limits::min(), Limits::max());
        else if (name == "-unlocked") options.Unlocked = true;
        else if (name == "-peaceful") options.Peaceful = true;
        else if (name == "-echo-voice") options.EchoVoice = true;
        else if (name == "-lag") options.Link.LagMs = cursor.Number(0, MaxLagMs);
        else if (name == "-loss") options.Link.LossPercent = static_cast<float>(cursor.Number(0, 100));
        else if (name == "-crowd") options.Crowd = cursor.Number(0, GameConfig::MaxPlayers - 1);
        else if (name == "-base") options.BasePieces = cursor.Number(0, MaxBasePieces);
        else if (name == "-digest") options.Digest = true;
        else if (name == "-help") options.Help = true;
        else throw std::invalid_argument(fmt::format("unknown switch {}; -help lists them", name));
        // clang-format on
    }
    return options;
}

std::string_view ServerOptions::Usage() {
    // The default port and seed are written out in this text, so a change to them in ServerOptions
    // or GameConfig must be repeated here.
    return R"(A small server to play and test Ostrel Kethra against. It keeps nothing.

  -port N        listen on this port (default 7777; 0 takes a free one)
  -bind ADDRESS  listen on this address (default loopback; only loopback peers are admins)
  -seed N        the island (default 12345)
  -unlocked      everyone knows every recipe
  -peaceful      animals, guards and turrets attack nobody
  -lag MS        add this much to every round trip
  -loss PERCENT  lose this share of the unreliable packets
  -echo-voice    speakers hear their own voice as another player's
  -crowd N       scripted players near the spawn
  -base N        a base of N pieces near the spawn
  -digest        print the hashes of the seed's heights and nodes, and exit
  -help          this text
)";
}

}  // namespace OstrelKethra::DevServer
