/*
 * Tells clients about players in two ways: a periodic snapshot of positions and poses, and
 * separate messages sent when gear, items, knowledge or rights change. Tick first announces
 * changed gear and builds one entry for each online player, then sends each player a selection of
 * those entries. The gear last announced is kept by player id, and a joining player is caught up
 * from it.
 */
#include "devserver/players/Snapshots.h"

#include "net/protocol/Operations.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::DevServer {

Snapshots::Snapshots(Realm& realm) : _realm(realm) {
    _onJoined = realm.PlayerJoined.Subscribe([this](const Player& newcomer) {
        // The newcomer is online by now, so this loop covers them too. Erasing their entry
        // afterwards makes the next AnnounceGear compare against an empty list and tell everyone
        // afresh what they wear.
        for (const Player* player : _realm.Players.Online())
            _realm.Out.Send(newcomer, ToClient::Gear{.Id = player->Id, .Wear = _gear[player->Id]});
        _gear.erase(newcomer.Id);
    });
}

void Snapshots::Report(Player& player) {
    Outbox& out = _realm.Out;
    out.SendIfChanged(player, ToClient::Inventory{.Pack = player.Pack, .Wear = player.Wear});
    out.SendIfChanged(player, ToClient::Blueprints{.Known = player.Known,
                                                   .ResearchRecipe = player.Study.Recipe,
                                                   .ResearchSecondsLeft = player.Study.SecondsLeft,
                                                   .Mode = player.Study.Mode});
    const std::uint8_t rights =
        PackBits({{player.IsAdmin, Admin::FlagAdmin}, {player.God, Admin::FlagGod}, {player.Fly, Admin::FlagFly}});
    out.SendIfChanged(player, ToClient::Admin{.Flags = rights});
}

void Snapshots::AnnounceGear(const Player& player) {
    std::vector<ItemId>& announced = _gear[player.Id];
    // Only the item ids are compared, so a change in a worn stack that keeps its item sends
    // nothing.
    if (std::ranges::equal(announced, player.Wear.Slots, {}, {}, &ItemStack::Item)) return;
    announced.clear();
    for (const ItemStack& stack : player.Wear.Slots) announced.push_back(stack.Item);
    _realm.Out.Broadcast(ToClient::Gear{.Id = player.Id, .Wear = announced});
}

ToClient::PlayerEntry Snapshots::EntryOf(const Player& player) const {
    using namespace SnapFlags;
    const MotorState& motor = player.Motor;
    // Knocked ends by itself once Now reaches KnockedUntil. Wounded is held back from the dead,
    // whose health of 0 would otherwise set it.
    const std::uint8_t flags = PackBits({{motor.Crouched, Crouched},
                                         {player.Dead, Dead},
                                         {motor.Swimming, Swimming},
                                         {Swim::HeadUnder(motor, _realm.Land.Field), Underwater},
                                         {_realm.Now < player.KnockedUntil, Knocked},
                                         {player.Aiming, Aiming},
                                         {!player.Dead && player.Hp < WoundedHp, Wounded}});
    return {player.Id, player.Feet(), player.Yaw, player.Pitch, player.Held(), flags};
}

void Snapshots::Tick() {
    if (!_realm.SnapshotDue()) return;
    // Entries are built once and shared by all receivers; only the choice by distance is repeated
    // for each of them.
    _everyone.clear();
    for (const Player* player : _realm.Players.Online()) {
        AnnounceGear(*player);
        _everyone.push_back(EntryOf(*player));
    }
    _snapshot.DayTime = _realm.DayTime;
    _snapshot.ServerTime = _realm.Now;
    for (const Player* player : _realm.Players.Online()) {
        // Ack and Own belong together: Own is the motor as it stands once command Ack has been
        // handled.
        _snapshot.Ack = player->Ack;
        _snapshot.Own = player->Motor;
        _snapshot.Players.clear();
        for (const ToClient::PlayerEntry& entry : _everyone) {
            // A player's own state travels in Own, so their entry is left out along with those
            // beyond the interest radius.
            if (entry.Id != player->Id && Within(entry.Pos, player->Feet(), GameConfig::InterestRadius))
                _snapshot.Players.push_back(entry);
        }
        // A lost snapshot does no lasting harm, since the next one carries the full state again
        // rather than a difference.
        _realm.Out.Send(*player, _snapshot, Delivery::Unreliable);
    }
}

}  // namespace OstrelKethra::DevServer
