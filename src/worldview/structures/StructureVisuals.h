// Gives every structure of the client's table a node in the scene, and keeps it built, placed and animated.
#pragma once

#include <functional>
#include <map>

#include "base/BlockPool.h"
#include "base/Event.h"
#include "worldview/airdrops/SupplyCrates.h"
#include "worldview/structures/DoorViews.h"
#include "worldview/structures/SackMotion.h"
#include "worldview/structures/StructureBatcher.h"
#include "worldview/structures/StructureEffects.h"
#include "worldview/structures/StructureMaterials.h"
#include "worldview/structures/TurretViews.h"
#include "worldview/structures/WallSides.h"
#include "worldview/structures/deployables/DeployableViews.h"

namespace OstrelKethra::Client {

class Decor;

class StructureVisuals {
public:
    // Builds the structures that are already there, and follows the client's events from then on.
    StructureVisuals(ViewContext& context, Decor& decor, WorldDebris& debris);
    StructureVisuals(const StructureVisuals&) = delete;

    // Leaves room in the pool for the nodes, renderers and entries of pieces that arrive later. Once the rest of the
    // world is built, which would take that room otherwise.
    void MakeRoomAhead();

    // The turrets and the supply crates are updated by their owner, in steps of their own.
    void Update(float dt);

    // Null when the structure is not drawn.
    Node* StructureObject(int id) const;
    // Poses the piece from its record and its door's swing.
    void Place(int id);
    // No piece waits to be merged with its neighbours.
    bool Settled() const { return _batcher.Settled(); }

    DoorViews& Doors() { return _doors; }
    StructureEffects& Effects() { return _effects; }
    TurretViews& Turrets() { return _turrets; }
    SupplyCrates& Crates() { return _crates; }

private:
    void AddStructure(int id);
    void UpdateStructure(const Structure& piece);
    void RemoveStructure(int id);
    void Forget(const StructVis& vis);

    static bool IsSmallLoot(StructureKind kind);
    void Build(StructVis& vis);
    bool BuildModels(StructVis& vis);
    MeshPtr ChooseMesh(StructVis& vis) const;
    void Dress(StructVis& vis, const MeshPtr& mesh);
    void ApplyWallSide(StructVis& vis) const;
    void RefreshWallSides(const Bounds& area);
    void RefreshRoofs();

    ViewContext& _context;
    Decor& _decor;
    StructureMaterials _materials;
    StructureEffects _effects;
    DoorViews _doors{_materials};
    DeployableViews _deployables{_context, _materials};
    TurretViews _turrets{_context};
    SupplyCrates _crates{_context};
    SackMotion _sacks;
    WallSides _wallSides;
    StructureBatcher _batcher;

    // Each entry in a block of the pool, as the records and nodes are, so that a piece arriving allocates nothing.
    using Pieces = std::map<int, StructVis, std::less<int>, PoolAllocator<std::pair<const int, StructVis>>>;
    Pieces _pieces;
    bool _roofsDirty = false;
    Subscriptions _subscriptions;
};

}  // namespace OstrelKethra::Client
