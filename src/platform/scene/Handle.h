// Weak references to nodes and components. Keep a `Handle` wherever a reference outlives the current
// call; plain pointers are fine as arguments and locals.
#pragma once

#include <cstdint>

#include "base/BlockPool.h"

namespace OstrelKethra::Platform {

// Identifies a node or a component. Never 0, and never given out twice.
using SceneId = std::uint64_t;

// What nodes and components have in common: an identity, and a lifetime that handles can watch. Both are made in
// blocks of the pool, so that what comes into the world and leaves it allocates nothing once the pool has room.
class SceneObject : public Pooled {
public:
    SceneObject& operator=(const SceneObject&) = delete;

    SceneId InstanceId() const { return _id; }
    // Nodes and components that exist now, in the scene or not.
    static int Living();

protected:
    SceneObject();
    // A copy is a new object with an identity of its own.
    SceneObject(const SceneObject&) : SceneObject() {}
    ~SceneObject();

    // From here on, every handle to this object tests false.
    void ExpireHandles() { *_lifeSlot = 0; }

private:
    template <typename T>
    friend class Handle;

    SceneId _id;
    SceneId* _lifeSlot;  // Holds `_id` while the object lives. Slots are recycled but never freed.
};

// Acts as a `T*` that turns null when its target is destroyed. `T` may be incomplete where it is declared.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : _target(target) {
        if (!target) return;
        const SceneObject* object = target;
        _lifeSlot = object->_lifeSlot;
        _id = object->_id;
    }
    template <typename Derived>
    requires requires(Derived* derived, T* base) { base = derived; }
    Handle(const Handle<Derived>& other) : Handle(other.Get()) {}

    T* Get() const { return _lifeSlot && *_lifeSlot == _id ? _target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // Asks the memory for what Get and the target's first fields will read, ahead of a loop's reaching them.
    void Prefetch() const {
        __builtin_prefetch(_lifeSlot);
        __builtin_prefetch(_target);
    }

    // Destroys the target, if it is still there, when the frame ends, and lets go of it.
    void DestroyAndReset() {
        if (T* target = Get()) target->Destroy();
        *this = {};
    }

private:
    T* _target = nullptr;
    const SceneId* _lifeSlot = nullptr;
    SceneId _id = 0;
};

// A handle that destroys its target when it dies or is reassigned, for objects that own a piece of the scene.
template <typename T>
class Owned : public Handle<T> {
public:
    Owned() = default;
    explicit Owned(T* target) : Handle<T>(target) {}
    Owned(Owned&& other) noexcept : Handle<T>(other.Release()) {}
    ~Owned() { this->DestroyAndReset(); }

    Owned& operator=(Owned&& other) noexcept { return *this = other.Release(); }
    Owned& operator=(T* target) {
        if (target != this->Get()) this->DestroyAndReset();
        Handle<T>::operator=(target);
        return *this;
    }

    // Gives up ownership without destroying.
    T* Release() {
        T* target = this->Get();
        Handle<T>::operator=({});
        return target;
    }
};

}  // namespace OstrelKethra::Platform
