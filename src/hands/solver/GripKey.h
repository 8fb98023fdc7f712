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
    void AddPlacement(Pose pose, const Node* item, float positionStep, float directionStep) {
        pose = OnItem(pose, item);
        const Vector3 up = pose.Rotation.Up();
        Add(pose.Position, positionStep);
        Add(pose.Rotation.Forward(), directionStep);
        Add(up.X, directionStep);
        Add(up.Y, directionStep);
    }

    // The world pose that stands for the poses sharing its placement's key, near enough to each of them: what is worked
    // out for a key is then the same wherever in its cell the pose lay when the work began. The key leaves the up
    // direction's third part out, which the other two give only up to its sign and poorly near zero; it is rounded
    // here like the rest.
    static Pose CellPlacement(Pose pose, const Node* item, float positionStep, float directionStep) {
        const Pose onItem = OnItem(pose, item);
        const Quaternion rotation = Quaternion::LookRotation(Rounded(onItem.Rotation.Forward(), directionStep),
                                                             Rounded(onItem.Rotation.Up(), directionStep));
        const Pose cell{Rounded(onItem.Position, positionStep), rotation};
        if (!item) return cell;
        return {item->TransformPoint(cell.Position / item->LossyScale().X), item->Rotation() * cell.Rotation};
    }

private:
    static Pose OnItem(const Pose& pose, const Node* item) {
        if (!item) return pose;
        return {item->InverseTransformPoint(pose.Position) * item->LossyScale().X,
                item->Rotation().Inverse() * pose.Rotation};
    }

    static float Rounded(float value, float step) { return static_cast<float>(RoundToInt(value / step)) * step; }
    static Vector3 Rounded(Vector3 value, float step) {
        return {Rounded(value.X, step), Rounded(value.Y, step), Rounded(value.Z, step)};
    }

    std::uint64_t _value;
};

}  // namespace OstrelKethra::Client
