/*
 * Keeps one zone per tool cupboard and decides from it who may build at a point, what upkeep falls
 * due and which pieces rot. Claim creates a zone and the estate's Removed event erases it; in
 * between, the tick surveys the pieces and, once per upkeep period, charges the stored resources
 * and then damages neglected pieces. PaidAt links those two steps: collecting moves it forward and
 * decay measures from it.
 */
#include "devserver/building/Cupboards.h"

#include "shared/world/building/Build.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr float SurveySeconds = 1.0f;

}  // namespace

Cupboards::Cupboards(Realm& realm, Estate& estate) : _realm(realm), _estate(estate) {
    // Zones leave the map together with their cupboards, which the lookups with at() and
    // Contents() elsewhere rely on. For any other structure the erase finds nothing and does no
    // harm.
    _onRemoved = estate.Removed.Subscribe([this](const Structure& gone, const Inventory&) { _zones.erase(gone.Id); });
}

void Cupboards::Claim(Player& builder, const Structure& cupboard) {
    // PaidAt starts at the present, so pieces around a new, still empty cupboard get the full
    // grace period. The survey runs at once because the notice below needs the daily cost.
    Survey(_zones[cupboard.Id] = {.Centre = cupboard.Position(), .Listed = {builder.Id}, .PaidAt = _realm.Now});
    ToClient::Privilege notice = PrivilegeOf(builder);
    notice.Flags |= Privilege::FlagPlaced;
    _realm.Out.Send(builder, notice);
}

bool Cupboards::AllowBuilding(Player& player, Vec3 point) {
    // Ground that no cupboard covers is open to everyone. The notice sent on a refusal describes
    // the zone at the player's feet, while the blocked flag speaks of the requested point.
    if (CupboardAt(point) == 0 || Lists(player.Id, point)) return true;
    ToClient::Privilege notice = PrivilegeOf(player);
    notice.Flags |= Privilege::FlagBuildBlocked;
    _realm.Out.Send(player, notice);
    return false;
}

bool Cupboards::Lists(int player, Vec3 point) const {
    const int cupboard = CupboardAt(point);
    return cupboard != 0 && _zones.at(cupboard).Listed.contains(player);
}

int Cupboards::CupboardAt(Vec3 point) const {
    int nearest = 0;
    float nearestDistance = GameConfig::CupboardRadius;
    for (const auto& [id, zone] : _zones) {
        const float distance = PlanDistance(zone.Centre, point);
        // Starting from the radius makes a point exactly on the edge count as outside. On a tie
        // the lower id wins, as the map is walked in order: with cupboards 3 and 8 equally far, 8
        // fails this test.
        if (distance >= nearestDistance) continue;
        nearest = id;
        nearestDistance = distance;
    }
    return nearest;
}

int Cupboards::ProtectedSeconds(int cupboard) const {
    return ToInt(Upkeep::ProtectedSeconds(_zones.at(cupboard).Daily, Upkeep::Stored(_estate.Contents(cupboard))));
}

ToClient::Privilege Cupboards::PrivilegeOf(const Player& player) const {
    const int cupboard = CupboardAt(player.Feet());
    if (cupboard == 0) return {};
    // An unlisted player learns only that the zone is foreign, not how long its upkeep will last.
    if (!_zones.at(cupboard).Listed.contains(player.Id)) return {.Zone = Privilege::ZoneForeign};
    const int seconds = ProtectedSeconds(cupboard);
    return {.Zone = Privilege::ZoneOwn,
            .ProtectedSeconds = seconds,
            .Flags = seconds == 0 ? Privilege::FlagDecayNear : std::uint8_t{0}};
}

void Cupboards::Handle(Player& player, const ToServer::CupboardOp& request) {
    const auto found = _zones.find(request.Cupboard);
    // The list can be changed only by a player who has this very cupboard open.
    if (found == _zones.end() || player.OpenContainer != request.Cupboard) return;
    std::set<int>& listed = found->second.Listed;
    switch (request.Op) {
        case CupboardOp::Authorize: listed.insert(player.Id); break;
        case CupboardOp::Deauthorize: listed.erase(player.Id); break;
        case CupboardOp::ClearList: listed.clear(); break;
    }
}

void Cupboards::Report(Player& player) {
    _realm.Out.SendIfChanged(player, PrivilegeOf(player));
    const auto open = _zones.find(player.OpenContainer);
    // Dropping the remembered message lets the next opening send a full one, even if nothing has
    // changed since.
    if (open == _zones.end()) return _realm.Out.Forget(player, S2C::Cupboard);
    const auto& [id, zone] = *open;
    ToClient::Cupboard message{.Id = id,
                               .Authorized = zone.Listed.contains(player.Id),
                               .ProtectedSeconds = ProtectedSeconds(id),
                               .Pieces = static_cast<int>(zone.Pieces.size()),
                               .Daily = zone.Daily};
    for (const int listed : zone.Listed) message.Authed.push_back({listed, _realm.Players.Find(listed)->Name});
    _realm.Out.SendIfChanged(player, message);
}

void Cupboards::Survey(Zone& zone) const {
    std::vector<const Structure*> pieces;
    zone.Pieces.clear();
    for (const int id : _estate.Around(zone.Centre, GameConfig::CupboardRadius)) {
        const Structure* piece = _estate.Find(id);
        if (piece->Owner == 0 || !Upkeep::Counts(piece->Kind)) continue;
        pieces.push_back(piece);
        zone.Pieces.push_back(id);
    }
    zone.Daily = Upkeep::DailyCost(pieces);
}

void Cupboards::Collect(int cupboard, Zone& zone) {
    // A cupboard that cannot pay keeps its old PaidAt, and from there the grace period runs out.
    if (ProtectedSeconds(cupboard) == 0) return;
    zone.PaidAt = _realm.Now;
    for (std::size_t resource = 0; resource < Upkeep::Resources.size(); ++resource) {
        float& owed = zone.Owed[resource];
        // Fractions are carried over, since only whole items can be taken. With 0.4 due per period
        // the debt goes 0.4, 0.8, 1.2; the third period takes 1 and leaves 0.2.
        owed += static_cast<float>(zone.Daily[resource] * (Upkeep::PeriodSeconds / Upkeep::DaySeconds));
        const int due = FloorToInt(owed);
        _estate.Contents(cupboard)->Remove(Upkeep::Resources[resource], due);
        owed -= static_cast<float>(due);
    }
}

void Cupboards::Decay() {
    std::vector<int> neglected;
    for (const auto& [id, piece] : _realm.Land.Structures.All) {
        if (piece->Owner == 0 || !Upkeep::Counts(piece->Kind)) continue;
        // Estate::Place sets EditUntil to the placing time plus the edit window, so subtracting
        // the window gives an uncovered piece's starting time.
        const int cupboard = CupboardAt(piece->Position());
        const double caredFor =
            cupboard != 0 ? _zones.at(cupboard).PaidAt : piece->EditUntil - Build::EditWindowSeconds;
        if (_realm.Now - caredFor > Upkeep::GraceSeconds) neglected.push_back(id);
    }
    // Damage can remove structures, so it waits until the walk over them is done. Each id is
    // looked up again because an earlier collapse may have taken it.
    for (const int id : neglected) {
        if (Structure* piece = _estate.Find(id))
            _estate.Damage(*piece, Upkeep::DecayDamage(piece->Kind, piece->Grade, Upkeep::PeriodSeconds));
    }
}

void Cupboards::Tick() {
    if (_realm.Every(SurveySeconds)) {
        for (auto& [id, zone] : _zones) Survey(zone);
    }
    if (!_realm.Every(Upkeep::PeriodSeconds)) return;
    for (auto& [id, zone] : _zones) Collect(id, zone);
    Decay();
}

}  // namespace OstrelKethra::DevServer
