// Every structure in the world, with what it holds. All changes go through here, so that clients hear of each.
#pragma once

#include <map>
#include <unordered_map>

#include "devserver/realm/Realm.h"

namespace OstrelKethra::DevServer {

class Estate {
public:
    explicit Estate(Realm& realm) : _realm(realm) {}

    // Gives the draft an id, full hit points and, by its kind, an empty inventory.
    Structure& Place(Structure draft);
    Structure& Place(StructureKind kind, Vec3 position, int facing = 0);
    // Whatever rested on the structure falls with it.
    void Remove(int id);
    void Damage(Structure& structure, float amount);
    void SetOpen(Structure& structure, bool open);
    // Tells of changed hit points, lock or grade; `Reshape` also rebuilds the solids.
    void Announce(const Structure& structure);
    void Reshape(Structure& structure);
    // Removes the structure after that long.
    void ExpireIn(const Structure& structure, float seconds) { _expiry[structure.Id] = _realm.Now + seconds; }

    Structure* Find(int id) const { return _realm.Land.Structures.Get(id).get(); }
    Structure* Of(const Solid* solid) const {
        return solid && solid->Kind == SolidKind::Structure ? Find(solid->EntityId) : nullptr;
    }
    // Null for a structure that holds nothing.
    Inventory* Contents(int id);
    std::vector<int> Around(Vec3 point, float radius) const;
    // The ids of one kind, oldest first.
    const std::vector<int>& OfKind(StructureKind kind) const { return _byKind[static_cast<std::size_t>(kind)]; }
    ToClient::StructureRecord RecordOf(const Structure& structure) const;

    void Tick();

    // Raised once the structure is out of the world, with what was in it.
    Event<const Structure&, const Inventory&> Removed;

private:
    void RemoveOne(int id);
    void RemoveUnsupported();
    float EditSecondsLeft(const Structure& structure) const;

    Realm& _realm;
    std::unordered_map<int, Inventory> _contents;  // Looked up every tick, never walked in order.
    std::map<int, double> _expiry;
    std::array<std::vector<int>, 256> _byKind;
    int _nextId = 1;
};

}  // namespace OstrelKethra::DevServer
