// The pool of smoke puffs that all furnaces and smelters share. It is made when the first puff is.
#pragma once

#include <optional>

#include "effects/Puffs.h"
#include "vehicles/VehicleArt.h"

namespace OstrelKethra::Client {

class ChimneySmoke {
public:
    ChimneySmoke(Node* parent, const ArtLibrary* art) : _parent(parent), _art(art) {}

    void Spawn(Vector3 at, Vector3 velocity, Color color, float size, float life) {
        if (!_puffs) _puffs.emplace(_parent, VehicleArt::Get(_art).Puff, PoolSize);
        _puffs->Spawn(at, velocity, color, size, life);
    }

    void Update(float dt) {
        if (_puffs) _puffs->Update(dt);
    }

private:
    static constexpr int PoolSize = 90;

    Node* _parent;
    const ArtLibrary* _art;
    std::optional<Puffs> _puffs;
};

}  // namespace OstrelKethra::Client
