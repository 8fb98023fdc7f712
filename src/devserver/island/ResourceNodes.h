// Trees, rocks and bushes: what a blow yields, the weak spots, and their return after being gathered.
#pragma once

#include <map>

#include "devserver/items/Drops.h"

namespace OstrelKethra::DevServer {

class ResourceNodes {
public:
    ResourceNodes(Realm& realm, Drops& drops);

    void Strike(Player& player, int id, Vec3 point);
    // False unless the node is a bush.
    bool Pick(Player& player, int id, Vec3 point);
    NodeKind KindOf(int id) const { return _nodes.at(id).Spawn.Kind; }
    std::vector<ToClient::NodeEntry> Entries() const;
    void Tick();
    // Fells every node that a building stands in, for as long as the building stands: for buildings laid without
    // the placement rules, which would have kept them apart.
    void ClearBuilt();

private:
    struct Spot {
        int Seq = 0;  // 0 while the node shows none.
        float Angle = 0.0f, Height = 0.0f;
    };
    struct Node {
        NodeSpawn Spawn;
        SolidPtr Body;  // Null while the node is gone.
        float Hp = 0.0f;
        Spot Weak;
        double ReturnsAt = 0.0;
    };

    void Grow(Node& node);
    void SetLayer(Node& node, std::uint8_t layer);
    void Fell(Node& node);
    // Returns whether the blow landed on the weak spot, and moves the spot on.
    bool StrikeSpot(const Player& player, Node& node, Vec3 point);
    void MoveSpot(const Player& player, Node& node);
    bool HasRoom(const Node& node) const;
    bool StandsInBuilding(const Node& node) const;
    void Yield(Player& player, NodeKind kind, int amount, bool bonus);
    void PickBush(Player& player, Node& bush);

    Realm& _realm;
    Drops& _drops;
    std::map<int, Node> _nodes;
    std::map<int, float> _yieldCarry;  // By player id.
    Subscription _onJoined;
};

}  // namespace OstrelKethra::DevServer
