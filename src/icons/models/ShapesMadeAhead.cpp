/*
 * Makes item shapes and keeps the last two on one shared shelf. Keep makes a shape before it takes
 * the lock, so a slow shape does not hold up Find on another thread. Make can also be called
 * alone, which leaves the shelf untouched.
 */
#include "icons/models/ShapesMadeAhead.h"

#include <array>
#include <mutex>

#include <fmt/format.h>

#include "base/EnumNames.h"
#include "icons/shapes/ItemShapes.h"

namespace OstrelKethra::Client::IconModels::ShapesMadeAhead {
namespace {

class Shelf {
public:
    void Put(MadeShape shape) {
        auto kept = std::make_shared<const MadeShape>(std::move(shape));
        const std::lock_guard lock(_mutex);
        // The index alternates between 0 and 1, so it points at the slot filled longer ago.
        _kept[_older] = std::move(kept);
        _older = (_older + 1) % _kept.size();
    }

    std::shared_ptr<const MadeShape> Find(ItemId id) const {
        const std::lock_guard lock(_mutex);
        for (const auto& shape : _kept) {
            // Hands out a share, so the shape outlives a later Put or Clear for as long as the
            // caller holds it.
            if (shape && shape->Item == id) return shape;
        }
        return nullptr;
    }

    void Clear() {
        const std::lock_guard lock(_mutex);
        _kept = {};
    }

private:
    mutable std::mutex _mutex;
    std::array<std::shared_ptr<const MadeShape>, 2> _kept;
    std::size_t _older = 0;
};

Shelf& TheShelf() {
    static Shelf shelf;
    return shelf;
}

}  // namespace

std::string NodeName(ItemId id) {
    return id == ItemId::Crossbow ? "Crossbow icon" : fmt::format("Item {}", OstrelKethra::NameOf(id));
}

MadeShape Make(ItemId id) {
    IconMesh mesh;
    // ShapeItem fills the mesh as well as giving the turn, so it must run before the mesh is
    // tested.
    MadeShape shape{.Item = id, .Turn = ShapeItem(id, mesh)};
    if (!mesh.Empty()) shape.Built = mesh.ToMesh(NodeName(id));
    return shape;
}

void Keep(ItemId id) {
    TheShelf().Put(Make(id));
}

std::shared_ptr<const MadeShape> Find(ItemId id) {
    return TheShelf().Find(id);
}

void Forget() {
    TheShelf().Clear();
}

}  // namespace OstrelKethra::Client::IconModels::ShapesMadeAhead
