// What the hit marker and the damage arcs read: that the own attack just hit someone (and whether in the head), whether
// the struck player or animal died within a second, and up to four recent directions that damage came from.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "base/Event.h"
#include "settings/Namespaces.h"
#include "shared/combat/FxKind.h"
#include "shared/core/Vec3.h"

namespace OstrelKethra::Shared {
class GameClient;
}

namespace OstrelKethra::Client {

class CombatFeedback {
public:
    static constexpr int MaxDirs = 4;
    static constexpr float DirSeconds = 1.6f;

    explicit CombatFeedback(GameClient& client);

    // The server confirmed the own hit at a world point.
    void OnMyHit(Vec3 at, bool head);
    void Update(float dt);

    // A live slot's source and its strength 0..1.
    bool Dir(int slot, Vec3& from, float& alpha) const;
    void AddDir(Vec3 from);
    void OnFx(FxKind kind, Vec3 at, int source);

    float Marker = 0.0f;  // 1 at a confirmed hit, fading to 0.
    bool Head = false;
    bool Kill = false;

    // Set by the view: the muzzle of a remote player.
    std::function<std::optional<Vec3>(int player)> Locate;

private:
    bool TargetDied() const;
    void AddBiter();

    GameClient& _c;
    int _target = -1;
    bool _targetAnimal = false;
    float _watch = 0.0f;
    std::array<Vec3, MaxDirs> _from{};
    std::array<float, MaxDirs> _age{DirSeconds, DirSeconds, DirSeconds, DirSeconds};
    int _nextDir = 0;
    Subscription _fx;
};

}  // namespace OstrelKethra::Client
