// How the development server is set up, from its command line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "net/transport/BadLink.h"
#include "shared/core/GameConfig.h"

namespace OstrelKethra::DevServer {

using namespace Shared;

struct ServerOptions {
    int Port = GameConfig::DefaultPort;
    std::string Bind = "127.0.0.1";
    int Seed = 12345;
    bool Unlocked = false;
    bool Peaceful = false;
    bool EchoVoice = false;
    LinkConditions Link;
    int Crowd = 0;
    int BasePieces = 0;
    bool Digest = false;
    bool Help = false;

    // Throws std::invalid_argument with a line fit to print.
    static ServerOptions Parse(std::span<const std::string_view> arguments);
    static std::string_view Usage();
};

}  // namespace OstrelKethra::DevServer
