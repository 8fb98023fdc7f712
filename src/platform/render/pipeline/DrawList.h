// The draws of one pass: collected in any order, then sorted and joined into instanced calls.
#pragma once

#include <span>

#include "platform/render/Fwd.h"
#include "platform/render/pipeline/KeySort.h"
#include "platform/render/pipeline/ObjectRows.h"

namespace OstrelKethra::Platform {

// What the instances of one call have in common.
struct DrawState {
    const Mesh* Geometry = nullptr;
    const Material* Surface = nullptr;
    const PropertyBlock* Overrides = nullptr;
    int SubMesh = 0;
    int SubMeshes = 1;  // Drawn in one call from SubMesh on: consecutive submeshes lie together in the index buffer.
    int Triangles = 0;  // Of one instance, for the frame's counters.
    bool Mirrored = false;
    bool Skinned = false;
    bool Fading = false;

    // Whether going from one to the other takes no change of shader, values or render state.
    bool SamePass(const DrawState& other) const;
};

struct DrawItem {
    DrawState State;
    std::span<const Matrix4> Instances;
    Vector2 Parameters;  // The bits of its lights, and its level-of-detail fade.
    int BoneWindow = 0;  // When skinned, in place of the instances.
};

struct DrawCall {
    const DrawState* State;
    int Window;
    int Instances;
};

class DrawList {
public:
    void Clear();
    // Room for `items` draws, kept from then on.
    void Reserve(std::size_t items);
    void Add(const DrawItem& item, float distanceSq);
    // Appends the draws that `part` took from `first` up to `end`, in the order it took them. Both must be unbuilt.
    void Join(const DrawList& part, std::size_t first, std::size_t end);
    std::size_t Size() const { return _items.size(); }
    // Also adds to the frame's counters.
    void Build(ObjectRows& rows);

    std::span<const DrawCall> OpaqueCalls() const { return std::span(_calls).first(_opaqueCalls); }
    std::span<const DrawCall> TransparentCalls() const { return std::span(_calls).subspan(_opaqueCalls); }

private:
    void Append(const DrawItem& item, ObjectRows& rows);
    void Count() const;

    RoomyVector<DrawItem> _items;
    KeyedEntries _order;
    KeySort _sort;
    RoomyVector<DrawCall> _calls;
    std::size_t _opaqueCalls = 0;
    int _batches = 0;
};

}  // namespace OstrelKethra::Platform
