// The bodies of the players: made when first seen, hidden and shown, and driven from the replicated state.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "avatar/driver/AvatarQuota.h"
#include "avatar/driver/PlayerAvatar.h"
#include "base/Event.h"
#include "effects/DrawnMuzzle.h"
#include "net/client/remote/RemotePlayer.h"
#include "worldview/bodies/StandInFigure.h"
#include "worldview/nodes/Passer.h"

namespace OstrelKethra::Client {

class GuardView;
class VehicleView;
struct OccupiedSeat;

struct RemoteBody {
    Owned<Node> Root;  // At the feet, turned to the player's yaw.
    bool Bot = false;
    std::optional<Vector3> LastPos;  // None while it is hidden or seated.
    // With a usable character library the avatar takes the figure's place; it was built for that look version.
    Handle<PlayerAvatar> Avatar;
    const CharacterEntry* Look = nullptr;  // The avatar's.
    int LookVersion = -1;
    std::optional<StandInFigure> Figure;
};

class PlayerBodies {
public:
    // Bodies of players gone that are kept hidden for the next of the same look: a player that arrives then builds
    // nothing.
    static constexpr std::size_t MostSpares = 8;

    struct Frame {
        bool ThirdPerson = false;
        ItemId OwnHeld = ItemId::None;
        const std::set<int>& Hidden;  // By a script.
    };

    // The guards answer for their own gait phases.
    PlayerBodies(const ViewContext& context, VehicleView& vehicles, const GuardView& guards);
    PlayerBodies(const PlayerBodies&) = delete;
    ~PlayerBodies();

    void Update(const Frame& frame, float dt);
    void SwimmersToWater() const;

    // Null when the player has none.
    RemoteBody* Find(int playerId);
    Vector3 LabelPoint(const RemotePlayer& player) const;
    // None for a hidden body, or one that holds no weapon.
    std::optional<DrawnMuzzle> MuzzleOf(int playerId) const;
    // The drawn bodies, as of the last update.
    std::span<const Passer> Passers() const { return _passers; }
    // Every drawn body within `radius`, measured on the level.
    void FlinchNear(Vector3 at, bool head, bool heavy, float radius);

private:
    void UpdatePlayer(const RemotePlayer& player, const Frame& frame, float dt);
    using Bodies = std::map<int, RemoteBody>;

    RemoteBody& BodyFor(int playerId, bool bot);
    void Build(RemoteBody& body, int playerId, bool bot);
    // A spare of the look that the player would be built with, set up again for the player; null when there is none.
    RemoteBody* TakeSpare(int playerId, bool bot);
    void Spare(Bodies::node_type entry);
    static void Hide(RemoteBody& body);
    void Drive(RemoteBody& body, const RemotePlayer& player, float dt) const;
    void DriveSeated(RemoteBody& body, const RemotePlayer& player, const OccupiedSeat& seat, float dt) const;
    float GaitOf(int playerId) const;

    const ViewContext& _context;
    VehicleView& _vehicles;
    Bodies _bodies;
    std::vector<Bodies::node_type> _spares;
    AvatarQuota _newBodies;
    std::vector<Passer> _passers;
    RemotePlayer _selfProxy;
    Subscription _playerGone;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace OstrelKethra::Client
