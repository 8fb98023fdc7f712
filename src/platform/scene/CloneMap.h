// Which copy `Node::Clone` made of each node and component.
#pragma once

#include <unordered_map>

#include "platform/scene/Handle.h"

namespace OstrelKethra::Platform {

class CloneMap {
public:
    void Add(const SceneObject* original, SceneObject* copy) { _copies.emplace(original, copy); }

    // The copy, or the original itself when it lies outside the cloned hierarchy.
    template <typename T>
    T* CopyOf(T* original) const {
        const auto found = _copies.find(original);
        return found != _copies.end() ? static_cast<T*>(found->second) : original;
    }

    template <typename T>
    void Remap(Handle<T>& reference) const {
        reference = CopyOf(reference.Get());
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> _copies;
};

}  // namespace OstrelKethra::Platform
