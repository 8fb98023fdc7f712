// A hash of how a hand lies on an item, coarse enough that a trembling hand keeps the same one.
#pragma once

#include <cstdint>

#include "platform/math/Pose.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class GripSurface;

class GripKey {
public:
    explicit GripKey(std::uint64_t seed) : _value(seed) {}

    std::uint64_t Value() const { return _value; }

    void Add(int whole) { _value = _value * 31 + static_cast<std::uint64_t>(whole); }
    void Add(float value, float step) {
        _value = _value * 1000003 + static_cast<std::uint64_t>(RoundToInt(value / step));
    }

    void Add(Vector3 value, float step) {
        for (int axis = 0; axis < 3; ++axis) Add(value[axis], step);
    }

    // Items that are held alike still differ in shape.
    void AddItem(const GripSurface* surface) { _value = _value * 31 + reinterpret_cast<std::uintptr_t>(surface); }

    // A world pose as the item's node sees it, in world metres. Without a node, the pose itself.
    static Pose OnItem(const Pose& pose, const Node* item) {
        if (!item) return pose;
        return {item->InverseTransformPoint(pose.Position) * item->LossyScale().X,
                item->Rotation().Inverse() * pose.Rotation};
    }

    // Whether two placements lie within so many metres and degrees of each other.
    static bool LieNear(const Pose& a, const Pose& b, float metres, float degrees) {
        return Vector3::Distance(a.Position, b.Position) <= metres &&
               Quaternion::Angle(a.Rotation, b.Rotation) <= degrees;
    }

    void AddPlacement(const Pose& world, const Node* item, float positionStep, float directionStep) {
        const Pose pose = OnItem(world, item);
        const Vector3 up = pose.Rotation.Up();
        Add(pose.Position, positionStep);
        Add(pose.Rotation.Forward(), directionStep);
        Add(up.X, directionStep);
        Add(up.Y, directionStep);
    }

private:
    std::uint64_t _value;
};

}  // namespace OstrelKethra::Client
