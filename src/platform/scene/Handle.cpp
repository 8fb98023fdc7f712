/*
 * Keeps the life slots that handles compare with their stored id. A recycled slot gets a new id,
 * so old handles to it still test false.
 */
#include "platform/scene/Handle.h"

#include <deque>
#include <vector>

namespace OstrelKethra::Platform {
namespace {

class LifeSlots {
public:
    SceneId* Acquire() {
        if (_free.empty()) _free.push_back(&_slots.emplace_back());
        SceneId* slot = _free.back();
        _free.pop_back();
        *slot = ++_lastId;
        return slot;
    }

    void Release(SceneId* slot) {
        *slot = 0;
        _free.push_back(slot);
    }

    int InUse() const { return static_cast<int>(_slots.size() - _free.size()); }

private:
    // A deque, because growing it at the end leaves existing slots in place, and objects and
    // handles hold pointers to them.
    std::deque<SceneId> _slots;
    std::vector<SceneId*> _free;
    SceneId _lastId = 0;
};

// Never destroyed: handles in static caches may be tested while the process exits.
LifeSlots& Slots() {
    static auto* slots = new LifeSlots;
    return *slots;
}

}  // namespace

SceneObject::SceneObject() : _lifeSlot(Slots().Acquire()) {
    _id = *_lifeSlot;
}

int SceneObject::Living() {
    return Slots().InUse();
}

SceneObject::~SceneObject() {
    Slots().Release(_lifeSlot);
}

}  // namespace OstrelKethra::Platform
