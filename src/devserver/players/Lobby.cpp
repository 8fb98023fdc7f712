/*
 * Brings players online and takes them offline. Admit goes through Refusal, Enrol and Enter in
 * turn, while AddScripted skips the checks and uses only the last two. A player record is found
 * again by its token, so Leave clears just the connection, the open container and the velocity,
 * then marks the record offline. PlayerJoined and PlayerGone tell the other systems of each
 * change.
 */
#include "devserver/players/Lobby.h"

#include <fmt/format.h>

#include "base/Log.h"
#include "base/SecureRandom.h"
#include "base/Utf8.h"
#include "shared/social/SocialText.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr std::string_view ServerFull = "Сервер заполнен";

}  // namespace

std::optional<std::string> Lobby::Refusal(const ToServer::Hello& hello) const {
    if (hello.Version != GameConfig::ProtocolVersion)
        return fmt::format("Другая версия игры: у сервера {}, у вас {}", GameConfig::ProtocolVersion, hello.Version);
    if (hello.Token.empty() || std::ssize(hello.Token) > Protocol::MaxTokenLength) return "Неверный ключ игрока";
    // A bot takes a place like anyone: a client keeps no more players than the game holds, and would refuse the world
    // of one more.
    if (std::ssize(_realm.Players.Online()) >= GameConfig::MaxPlayers) return std::string(ServerFull);
    return std::nullopt;
}

// A known token returns its record untouched, so somebody who comes back is not woken again and
// gets no second starting kit. Only a new record has its knowledge set from the Unlocked option
// and goes through Wake. Null means that no record could be added, which Admit answers as a full
// server.
Player* Lobby::Enrol(const std::string& token) {
    if (Player* known = _realm.Players.FindByToken(token)) return known;
    Player* player = _realm.Players.Add(token);
    if (!player) return nullptr;
    player->Known.SetOpen(_realm.Options.Unlocked);
    _vitals.Wake(*player);
    return player;
}

void Lobby::Admit(PeerId peer, const ToServer::Hello& hello, bool admin) {
    if (const auto refusal = Refusal(hello)) return _realm.Out.Reject(peer, *refusal);
    Player* player = Enrol(hello.Token);
    if (!player) return _realm.Out.Reject(peer, std::string(ServerFull));
    // The same token is already playing over another connection. The refusal has to go out before
    // Leave, which zeroes the old Peer, and both must come before the new peer is stored below.
    if (player->Online) {
        _realm.Out.Reject(player->Peer, "Вы вошли в игру из другого места");
        Leave(*player);
    }
    // Cut by graphemes rather than bytes, so a letter of several bytes is never split. A name with
    // nothing left after cleaning falls back to the id: player 7 becomes "Игрок 7".
    player->Name = Utf8::LeftGraphemes(SocialText::CleanChat(hello.Name), Protocol::MaxNameLength);
    if (player->Name.empty()) player->Name = fmt::format("Игрок {}", player->Id);
    player->Bot = hello.Bot;
    player->IsAdmin = admin;
    player->Peer = peer;
    Enter(*player);
    Log::Info("{} joined as player {}", player->Name, player->Id);
}

Player& Lobby::AddScripted(std::string name) {
    Player& player = *Enrol(SecureRandomHex(Protocol::MaxTokenLength / 2));
    player.Name = std::move(name);
    Enter(player);
    return player;
}

// The order matters: the player is online before WelcomeFor runs, so the welcome's player list
// includes the newcomer too, and PlayerJoined comes last, so whatever its listeners send follows
// the welcome.
void Lobby::Enter(Player& player) {
    _realm.Out.Broadcast(ToClient::PlayerJoin{.Id = player.Id, .Name = player.Name, .Bot = player.Bot});
    _realm.Players.SetOnline(player, true);
    _realm.Out.Forget(player);
    // Peer 0 means that there is no connection to welcome.
    if (player.Peer != 0) _realm.Out.Send(player, WelcomeFor(player));
    _realm.PlayerJoined.Raise(player);
}

ToClient::Welcome Lobby::WelcomeFor(const Player& player) const {
    ToClient::Welcome welcome{.MyId = player.Id,
                              .Seed = _realm.Options.Seed,
                              .DayTime = _realm.DayTime,
                              .Spawn = player.Feet(),
                              .Ack = player.Ack,
                              .Dead = player.Dead,
                              .Nodes = _nodes.Entries()};
    for (const auto& [id, structure] : _realm.Land.Structures.All)
        welcome.Structures.push_back(_estate.RecordOf(*structure));
    for (const Player* present : _realm.Players.Online())
        welcome.Players.push_back({.Id = present->Id, .Name = present->Name, .Bot = present->Bot});
    for (const MonumentLayout& monument : _realm.Land.Monuments) welcome.Monuments.push_back(monument.Place);
    return welcome;
}

void Lobby::Leave(Player& player) {
    player.Peer = 0;
    player.OpenContainer = 0;
    player.Velocity = {};
    // Raised while the player still counts as online. Vitals::Kill raises the same event, so a
    // listener can't take it to mean that the player has left.
    _realm.PlayerGone.Raise(player);
    _realm.Players.SetOnline(player, false);
    _realm.Out.Broadcast(ToClient::PlayerLeave{.Id = player.Id});
    Log::Info("{} left", player.Name);
}

}  // namespace OstrelKethra::DevServer
