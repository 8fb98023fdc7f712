// Behaviour attached to a node. Derive from it, override the hooks you need, and create it with
// `node->AddComponent<T>(arguments...)`. A hook that is not overridden costs nothing per frame.
#pragma once

#include <concepts>
#include <cstdint>

#include "platform/scene/Handle.h"

namespace OstrelKethra::Platform {

class CloneMap;
class Node;
class Routine;

class Component : public SceneObject {
public:
    // Runs when the component or its node is destroyed, after `OnDestroy`.
    virtual ~Component() = default;

    // Never null, and already valid in a derived constructor.
    Node* GetNode() const { return _node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active in the hierarchy: only then do the frame hooks run.
    bool IsActiveAndEnabled() const { return _running; }

    // Removes the component once the frame's updates are over.
    void Destroy();
    void DestroyNow();

    // Runs the routine up to its first wait. It is dropped when this component is destroyed.
    void StartRoutine(Routine routine);
    void StopRoutines();

    // As soon as it is added, whether or not the node is active.
    virtual void Awake() {}
    // Whenever `IsActiveAndEnabled` turns true, and false.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first frame hook.
    virtual void Start() {}
    virtual void Update() {}
    // Between the updates and the late updates: where animation poses skeletons.
    virtual void Animate() {}
    // After the animation and before the late updates, on the worker pool and at the same time as the other
    // components' own: it may write only nodes under its own and its own state, and read nothing that another
    // component writes in it. Its node and their parents are placed before it, so reading them is safe.
    // Nothing here is locked for it: it may not add, remove, enable or disable a component or renderer, destroy or
    // create a node, or fill a shared cache or a function-local static, unless that code takes a lock of its own.
    virtual void ConcurrentLateUpdate() {}
    virtual void LateUpdate() {}
    // Once for each pass of the interface.
    virtual void OnGui() {}
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnQuit() {}
    // While the whole dying hierarchy is still there.
    virtual void OnDestroy() {}
    // The node's layer changed or its world transform went stale. Only note it: do not read the
    // transform here. A move is not reported again until the world transform has been read.
    virtual void OnNodeChanged() {}

    // Within each phase larger numbers run later, and equal ones in the order they were added.
    virtual int UpdateOrder() const { return 0; }

    // What `Node::Clone` does with this component; by default it is left out. Usually
    // `return node.AddComponent<Self>(*this);`.
    virtual Component* CloneOnto(Node& /*node*/) const { return nullptr; }
    // Called on each copy once the whole hierarchy is cloned, to point its references at the copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

protected:
    Component();
    Component(const Component& original);

private:
    friend class Node;
    friend class Scheduler;

    // Which of the frequent hooks a type overrides.
    struct Hooks {
        bool Start : 1 = false;
        bool Update : 1 = false;
        bool Animate : 1 = false;
        bool ConcurrentLateUpdate : 1 = false;
        bool LateUpdate : 1 = false;
        bool OnGui : 1 = false;
        bool OnNodeChanged : 1 = false;
    };

    // An inherited hook is a member of `Component`; an overridden one has another type, or is private.
    template <typename T>
    static constexpr Hooks HooksOf() {
        using Inherited = void (Component::*)();
        return {.Start = !requires {requires std::same_as<decltype(&T::Start), Inherited>;
    }
    , .Update = !requires { requires std::same_as<decltype(&T::Update), Inherited>; }
    , .Animate = !requires { requires std::same_as<decltype(&T::Animate), Inherited>; }
    , .ConcurrentLateUpdate = !requires { requires std::same_as<decltype(&T::ConcurrentLateUpdate), Inherited>; }
    , .LateUpdate = !requires { requires std::same_as<decltype(&T::LateUpdate), Inherited>; }
    , .OnGui = !requires { requires std::same_as<decltype(&T::OnGui), Inherited>; }
    , .OnNodeChanged = !requires { requires std::same_as<decltype(&T::OnNodeChanged), Inherited>; }
    ,
};
}  // namespace OstrelKethra::Platform

// Names the node that the next component to be constructed belongs to.
static void ConstructOn(Node* node);
void RefreshRunning();
void NotifyDestroy();

Node* _node;
Hooks _hooks;
bool _enabled = true;
bool _awake = false;
bool _running = false;
bool _started = false;
bool _dying = false;
}
;

}  // namespace OstrelKethra::Platform
