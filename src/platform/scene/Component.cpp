/*
 * Runs a component's life from construction to removal. `ConstructOn` leaves the node for the
 * constructor to pick up, and `RefreshRunning` turns changes of state into `OnEnable` and
 * `OnDisable`.
 */
#include "platform/scene/Component.h"

#include <stdexcept>
#include <utility>

#include "platform/scene/Node.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scheduler.h"

namespace OstrelKethra::Platform {
namespace {

Node* NodeOfNextComponent = nullptr;

}  // namespace

void Component::ConstructOn(Node* node) {
    NodeOfNextComponent = node;
}

// Taking the node also clears it, so a component constructed without a preceding `ConstructOn`
// throws.
Component::Component() : _node(std::exchange(NodeOfNextComponent, nullptr)) {
    if (!_node) throw std::logic_error("Components are created with Node::AddComponent");
}

Component::Component(const Component& original) : Component() {
    _enabled = original._enabled;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    Scheduler::Instance().DestroyLater(this);
}

void Component::DestroyNow() {
    if (_dying) return;
    // The hooks may delete this component, so the handle is tested before any member is touched
    // again.
    const Handle<Component> self = this;
    NotifyDestroy();
    if (self) _node->Delete(this);
}

void Component::StartRoutine(Routine routine) {
    Scheduler::Instance().Routines().Start(std::move(routine), this);
}

void Component::StopRoutines() {
    Scheduler::Instance().Routines().StopAllOf(this);
}

void Component::RefreshRunning() {
    const bool running = _awake && _enabled && !_dying && _node->ActiveInHierarchy();
    // The new state is stored before the hook runs, so a nested call sees it and does not repeat
    // the hook.
    if (std::exchange(_running, running) == running) return;
    if (running) {
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::NotifyDestroy() {
    // Setting `_dying` first makes `RefreshRunning` call `OnDisable` on a running component before
    // `OnDestroy`.
    if (std::exchange(_dying, true)) return;
    RefreshRunning();
    Scheduler::RunGuarded(*this, &Component::OnDestroy);
}

}  // namespace OstrelKethra::Platform
