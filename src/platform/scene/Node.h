// A named place in the scene, with a transform, ordered children and components. The scene owns every
// node; refer to one with a `Handle<Node>`. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Matrix4.h"
#include "platform/math/Pose.h"
#include "platform/scene/Component.h"

namespace OstrelKethra::Platform {

// Which transform survives a change of parent.
enum class Keep : std::uint8_t { Local, World };

// Whether a search looks into inactive nodes.
enum class Inactive : std::uint8_t { Skip, Include };

class Node final : public SceneObject {
public:
    // An active node on layer 0, at its parent's origin unless placed.
    static Node* Create(std::string name, Node* parent = nullptr, Vector3 localPosition = {},
                        Quaternion localRotation = {}, Vector3 localScale = Vector3::One);
    // An inactive root to build a template under. It outlives `Scene::Clear`, so caches may keep it.
    static Node* CreateTemplate(std::string name);
    // A deep copy with the same name and local transform. References inside the hierarchy, such as a
    // skin's bones, are remapped. The copy of a `CreateTemplate` root is active.
    Node* Clone(Node* parent = nullptr) const;

    // Destroys the node and all below it once the frame's updates are over.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyNow();
    // For a tree too large to delete in one frame. As DestroyNow, every component below is told at once and the tree
    // is hidden; it is then deleted over the frames that follow, a few milliseconds a frame, in DestroyNow's order.
    // `Scene::FinishDestroying` deletes what is left at once.
    void DestroyOverFrames();
    // Destroys every child as `Destroy` does.
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // 0..31; cameras and lights choose by layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    // Hierarchy

    Node* Parent() const { return _parent; }
    Node* Root();
    // Becomes the last child; null makes it a root. A parent below this node is refused and logged.
    void SetParent(Node* parent, Keep keep = Keep::Local);
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(static_cast<std::size_t>(index)); }
    // True for the node itself too.
    bool IsChildOf(const Node* ancestor) const;
    // A direct child by name, or a deeper one by a path such as "Arm/Hand". Inactive nodes count.
    Node* Find(std::string_view path) const;
    // The first node of that name, depth first, starting with this one. Inactive nodes count.
    Node* FindDeep(std::string_view name);

    // Calls `visit(Node&)` on this node and all below it, parents first. Inactive nodes count.
    template <typename Visitor>
    void ForEachNode(Visitor&& visit) {
        visit(*this);
        for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->ForEachNode(visit);
    }

    // Transform in the parent's space

    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    Pose LocalPose() const { return {_localPosition, _localRotation}; }
    Matrix4 LocalMatrix() const { return Matrix4::TRS(_localPosition, _localRotation, _localScale); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3::Uniform(scale)); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPose(Vector3 position, Quaternion rotation);
    void SetLocalPose(const Pose& pose) { SetLocalPose(pose.Position, pose.Rotation); }

    // Transform in the world. A write shows in the children at once.

    Vector3 Position() const { return LocalToWorld().Position(); }
    Quaternion Rotation() const { return World().Rotation; }
    // Exact unless a rotated node sits under an unevenly scaled one.
    Vector3 LossyScale() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    Pose WorldPose() const { return {Position(), Rotation()}; }
    Vector3 Right() const { return Rotation().Right(); }
    Vector3 Up() const { return Rotation().Up(); }
    Vector3 Forward() const { return Rotation().Forward(); }
    const Matrix4& LocalToWorld() const { return World().Matrix; }
    // Asks the memory for the world transform and its flag, ahead of a loop's reaching them, without reading them.
    void PrefetchWorld() const {
        __builtin_prefetch(&_world.Matrix);
        __builtin_prefetch(&_world.ScaleSigns);
        __builtin_prefetch(&_worldStale);
    }
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // Negative scales have turned it inside out, so its triangles wind the other way.
    bool IsMirrored() const { return World().ScaleSigns.X * World().ScaleSigns.Y * World().ScaleSigns.Z < 0.0f; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetPose(Vector3 position, Quaternion rotation);
    void SetPose(const Pose& pose) { SetPose(pose.Position, pose.Rotation); }
    void Translate(Vector3 worldOffset) { SetPosition(Position() + worldOffset); }
    // Applies a world-space rotation on top of the current one.
    void Rotate(Quaternion worldTurn) { SetRotation(worldTurn * Rotation()); }
    // Turns about the node's own axes.
    void RotateLocal(Quaternion turn) { SetLocalRotation(_localRotation * turn); }
    void RotateAround(Vector3 pivot, Quaternion worldTurn);
    void LookAt(Vector3 target, Vector3 up = Vector3::Up);

    // Points take position, rotation and scale; vectors rotation and scale; directions rotation alone.

    Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorld().MultiplyVector(local); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformPoint(Vector3 world) const { return InverseTransformVector(world - Position()); }
    Vector3 InverseTransformVector(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // Whether this node's or an ancestor's transform was written since `ClearChanged`.
    bool HasChanged() const { return _changed; }
    void ClearChanged();

    // Components

    // Constructs the component from the arguments and wakes it.
    template <typename T, typename... Arguments>
    T* AddComponent(Arguments&&... arguments) {
        Component::ConstructOn(this);
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T* component = owned.get();
        Attach(std::move(owned), Component::HooksOf<T>());
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <typename T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <typename T>
    T* GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // On this node or the nearest ancestor that has one.
    template <typename T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !_parent ? own : _parent->GetComponentInParent<T>();
    }

    // The first on this node or below it, depth first. `Inactive::Skip` leaves out switched-off children.
    template <typename T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Include) const {
        if (T* own = GetComponent<T>()) return own;
        for (const Node* child : _children) {
            if (T* match = child->Searchable(inactive) ? child->GetComponentInChildren<T>(inactive) : nullptr)
                return match;
        }
        return nullptr;
    }

    // Calls `visit(T&)` on each one on this node or below it, depth first, without allocating.
    template <typename T, typename Visitor>
    void ForEachComponent(Visitor&& visit, Inactive inactive = Inactive::Include) const {
        for (std::size_t i = 0; i < _components.size(); ++i) {
            if (auto* match = dynamic_cast<T*>(_components[i].get())) visit(*match);
        }
        for (std::size_t i = 0; i < _children.size(); ++i) {
            if (_children[i]->Searchable(inactive)) _children[i]->ForEachComponent<T>(visit, inactive);
        }
    }

    template <typename T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Include) const {
        std::vector<T*> found;
        ForEachComponent<T>([&](T& component) { found.push_back(&component); }, inactive);
        return found;
    }

private:
    friend class Component;
    friend class Scheduler;

    struct WorldTransform {
        Matrix4 Matrix;
        Quaternion Rotation;
        Vector3 ScaleSigns = Vector3::One;  // The product of the signs of every scale from the root down.
    };

    explicit Node(std::string name) : _name(std::move(name)) {}
    ~Node() = default;

    const WorldTransform& World() const {
        if (_worldStale) RefreshWorld();
        return _world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    void NotifyChanged();
    void SetLossyScale(Vector3 scale);

    bool Searchable(Inactive inactive) const { return inactive == Inactive::Include || _activeSelf; }
    std::vector<Node*>& Siblings();
    void Link(Node* parent);
    void Unlink();
    void RefreshActive();
    Node* CloneNodes(Node* parent, CloneMap& map) const;
    void Attach(std::unique_ptr<Component> component, Component::Hooks hooks);
    void Delete(Component* component);
    void DeleteHierarchy();
    // Marks the tree as dying, then tells each of its components.
    void NotifyTree(bool hide = false);
    // One step of DeleteHierarchy: the components of one node, or one node whose children are gone. True once this
    // node itself has gone.
    bool DeleteStep();

    friend class Scheduler;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One;
    mutable WorldTransform _world;
    mutable bool _worldStale = true;  // When set, it is set on every descendant too.
    bool _changed = true;
    bool _hasChangeListener = false;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _isTemplate = false;
    bool _dying = false;
    int _layer = 0;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
};

}  // namespace OstrelKethra::Platform
