// A node's transform. The world transform is a cache: a write marks the subtree stale, and a read
// rebuilds only the chain of ancestors that it needs.
#include "platform/scene/Node.h"

#include "platform/scene/Composition.h"

namespace OstrelKethra::Platform {
namespace {

// An axis that is scaled to nothing collapses to zero instead of dividing by it.
Vector3 Divided(Vector3 v, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] != 0.0f ? v[axis] / scale[axis] : 0.0f;
    return v;
}

}  // namespace

// Writing what a node holds already moves nothing: the views that set every pose each frame leave the still ones, their
// subtrees and their renderers' bounds alone.
void Node::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(Quaternion rotation) {
    const Quaternion settled = Settled(rotation);
    if (std::exchange(_localRotation, settled) != settled) MarkMoved();
}

void Node::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

void Node::SetLocalPose(Vector3 position, Quaternion rotation) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
}

Vector3 Node::LossyScale() const {
    const Matrix4& matrix = LocalToWorld();
    return {Vector3::Dot(matrix.Axis(0), Right()), Vector3::Dot(matrix.Axis(1), Up()),
            Vector3::Dot(matrix.Axis(2), Forward())};
}

void Node::SetLossyScale(Vector3 scale) {
    SetLocalScale(Vector3::One);
    SetLocalScale(Divided(scale, LossyScale()));
}

void Node::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? LocalRotationUnder(_parent->Rotation(), _parent->World().ScaleSigns, rotation)
                             : rotation);
}

void Node::SetPose(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::RotateAround(Vector3 pivot, Quaternion worldTurn) {
    SetPose(pivot + worldTurn * (Position() - pivot), worldTurn * Rotation());
}

void Node::LookAt(Vector3 target, Vector3 up) {
    if (!Vector3::Approximately(target, Position())) SetRotation(Quaternion::LookRotation(target - Position(), up));
}

Vector3 Node::InverseTransformVector(Vector3 world) const {
    const Matrix4& matrix = LocalToWorld();
    const float volume = matrix.Determinant3();
    if (!std::isnormal(volume)) return Divided(InverseTransformDirection(world), LossyScale());
    const auto along = [&](int first, int second) {
        return Vector3::Dot(world, Vector3::Cross(matrix.Axis(first), matrix.Axis(second)));
    };
    return Vector3(along(1, 2), along(2, 0), along(0, 1)) / volume;
}

void Node::ClearChanged() {
    World();  // Only a fresh node hears of its ancestors' next move.
    _changed = false;
}

void Node::RefreshWorld() const {
    if (_parent) {
        const WorldTransform& above = _parent->World();
        _world = {above.Matrix * LocalMatrix(), WorldRotationUnder(above.Rotation, above.ScaleSigns, _localRotation),
                  Vector3::Scale(above.ScaleSigns, SignsOf(_localScale))};
    } else {
        _world = {LocalMatrix(), _localRotation, SignsOf(_localScale)};
    }
    _worldStale = false;
}

void Node::MarkMoved() {
    if (_worldStale) return;
    _worldStale = true;
    _changed = true;
    NotifyChanged();
    // A moved body marks hundreds of bones and parts, scattered over the heap: ask for each child's flag before
    // visiting the first.
    for (const Node* child : _children) __builtin_prefetch(&child->_worldStale);
    for (Node* child : _children) child->MarkMoved();
}

void Node::NotifyChanged() {
    if (!_hasChangeListener) return;
    for (const auto& component : _components) component->OnNodeChanged();
}

}  // namespace OstrelKethra::Platform
