// Arrows, bolts and thrown spears, in flight and stuck in the world. The own shot is drawn at once, and slides onto the
// server's path when that is announced.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "platform/render/Fwd.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/combat/FxKind.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Shared {
class GameClient;
struct LaunchStats;
struct ProjectileInfo;
struct StuckInfo;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class WeaponFx;

class RangedView {
public:
    // The client and the effects, which are the gun view's, must outlive it.
    RangedView(Node* parent, const GameClient& client, const MaterialPtr& lit, bool highQuality, WeaponFx& fx);
    RangedView(const RangedView&) = delete;
    ~RangedView();

    void PredictOwn(ItemId launcher, Vector3 eye, Vector3 velocity);
    void Update(float dt);
    // True when the effect needs nothing more from anyone else.
    bool OnFx(FxKind kind, Vector3 at, Vector3 eye);

    // Where the own launcher visibly lets go of its projectile. The world view sets it.
    std::function<std::optional<Vector3>(ItemId launcher)> OwnLaunchPoint;
    int LastAnimalStop = 0;  // The animal that a projectile last stopped in; 0 until the first.
    Vector3 LastAnimalStopAt;
    int AnimalStops = 0;  // How many projectiles have stopped in an animal, so that two in one animal count twice.

private:
    struct Flying {
        int Id = 0;  // The server's; 0 for a prediction that it has not confirmed yet.
        ItemId Launcher = ItemId::None;
        Owned<Node> Body;
        Vector3 Position;
        Vector3 Velocity;
        float Gravity = 0.0f;
        float Age = 0.0f;
        Vector3 Offset;         // From the simulated position to the drawn one, fading out...
        float OffsetAt = 0.0f;  // ...from this age on.
        bool Stopped = false;
        bool Predicted = false;

        Vector3 Shown() const;
        void Place() const;
        void Confirm(const ProjectileInfo& info);
        bool Expired() const;
    };

    struct Stuck {
        Owned<Node> Body;
        Quaternion Rest;
        float Age = 0.0f;
        bool Quiver = false;

        void Wobble(float dt);
    };

    void OnProjectile(const ProjectileInfo& info);
    void OnEnded(int projectile);
    void OnStuck(const StuckInfo& info);

    Node* Model(ItemId launcher, std::string name) const;
    Flying& Launch(const LaunchStats& stats, std::string name, Vector3 from, Vector3 velocity, bool own);
    void Fly(Flying& flying, float dt);
    // How far it gets along this step before something stops it.
    std::optional<float> FindStop(const Flying& flying, Vector3 direction, float reach);

    const GameClient& _client;
    WeaponFx& _fx;
    Owned<Node> _root;
    std::vector<MaterialPtr> _materials;
    std::vector<Flying> _flying;  // Oldest first.
    std::map<int, Stuck> _stuck;
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::Client
