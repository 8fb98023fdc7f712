/*
 * Sorts components into the phases whose hooks they have, starts each once, and works off what is
 * doomed. Newcomers wait in a phase's joining list until Members merges them by update order.
 * Doomed nodes and components queue for DestroyDue, while whole trees queue for DeleteSome, which
 * spreads the work over frames. The queues hold handles, which test false once their target is
 * gone, so stale entries are skipped and swept out later.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>
#include <chrono>

#include "base/Log.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform {
namespace {

// What a frame spends on deleting the trees that are deleted over frames. A step is one node or its components, well
// under a microsecond each, so the clock is read only now and then.
constexpr std::chrono::microseconds DeletingTimePerFrame{4000};
constexpr int StepsBetweenClockReads = 32;

}  // namespace

// The dead are erased first, because the search below reads UpdateOrder through every member. The
// upper bound puts a joiner behind its equals: with orders 0, 0, 5, a new 0 lands third, so equals
// run in the order they joined.
const std::vector<Handle<Component>>& Scheduler::Phase::Members() {
    std::erase_if(_members, [](const Handle<Component>& member) { return !member; });
    for (const Handle<Component>& joiner : _joining) {
        if (!joiner) continue;
        const auto orderOf = [](const Handle<Component>& member) { return member->UpdateOrder(); };
        _members.insert(std::ranges::upper_bound(_members, joiner->UpdateOrder(), {}, orderOf), joiner);
    }
    _joining.clear();
    return _members;
}

void Scheduler::Phase::Run() {
    // A component registered by a hook goes to the joining list, so this list does not grow under
    // the loop.
    for (const Handle<Component>& member : Members()) {
        if (member && member->_running) StartOnce(*member);
        // Checked again, since Start may have destroyed or disabled the component.
        if (member && member->_running) RunGuarded(*member, _hook);
    }
}

void Scheduler::Phase::RunConcurrently() {
    _running.clear();
    for (const Handle<Component>& member : Members()) {
        if (member && member->_running) StartOnce(*member);
        if (!member || !member->_running) continue;
        // Placing a node places its parents: done here, no two workers place a parent that they share.
        member->GetNode()->LocalToWorld();
        _running.push_back(member.Get());
    }
    if (_running.empty()) return;
    // Made on first use, so phases that never run concurrently have no loop of their own.
    if (!_loop) _loop = std::make_unique<ParallelLoop>();
    // Holding only `this`, the body fits in the function itself and allocates nothing.
    const std::function<void(int)> body = [this](int i) { RunGuarded(*_running[static_cast<std::size_t>(i)], _hook); };
    _loop->Run(static_cast<int>(_running.size()), body);
}

Scheduler& Scheduler::Instance() {
    // Never destroyed, so that static owners of nodes may die in any order.
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::RunGuarded(Component& component, Hook hook) {
    // Taken before the call, because the hook may destroy its own component, which the handler
    // could then no longer ask for its node.
    const Handle<Node> node = component.GetNode();
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error("A component of {} failed: {}", node ? node->Path() : "a destroyed node", error.what());
    }
}

void Scheduler::Register(Component& component) {
    const Component::Hooks hooks = component._hooks;
    // Without a Start hook it counts as started and never enters the waiting list.
    component._started = !hooks.Start;
    if (hooks.Start) _unstarted.emplace_back(&component);
    if (hooks.Update) Updates.Add(component);
    if (hooks.Animate) Animations.Add(component);
    if (hooks.ConcurrentLateUpdate) ConcurrentLateUpdates.Add(component);
    if (hooks.LateUpdate) LateUpdates.Add(component);
    if (hooks.OnGui) GuiPasses.Add(component);
}

void Scheduler::StartOnce(Component& component) {
    // The flag is set before the call, so a Start that throws is not tried again.
    if (!std::exchange(component._started, true)) RunGuarded(component, &Component::Start);
}

void Scheduler::StartNewComponents() {
    // By index, with the size read afresh: a Start may register more components, which then start
    // in this same pass.
    for (std::size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i];
        if (component && component->_running) StartOnce(*component);
    }
    // Components that are not running stay listed, to be started in a later pass once they run.
    std::erase_if(_unstarted, [](const Handle<Component>& component) { return !component || component->_started; });
}

void Scheduler::DestroyLater(Node* node, float gameSeconds) {
    // Due in game time: a delay of 2 at time 10 falls due at 12, and a time scale of 0 puts it off
    // for as long as it lasts.
    _doomedNodes.push_back({node, Time::NowPrecise() + static_cast<double>(gameSeconds)});
}

void Scheduler::DestroyDue() {
    // By index, since whatever dies may doom more.
    for (std::size_t i = 0; i < _doomedNodes.size(); ++i) {
        // A copy, since DestroyNow may append to the list and move its storage.
        const DoomedNode doomed = _doomedNodes[i];
        if (doomed.Target && doomed.DueAt <= Time::NowPrecise()) doomed.Target->DestroyNow();
    }
    std::erase_if(_doomedNodes, [](const DoomedNode& doomed) { return !doomed.Target; });
    for (std::size_t i = 0; i < _doomedComponents.size(); ++i) {
        if (Component* component = _doomedComponents[i]) component->DestroyNow();
    }
    _doomedComponents.clear();
}

void Scheduler::DeleteOverFrames(Node& root) {
    _deleting.push_back({&root, Time::FrameCount()});
}

void Scheduler::DeleteSome() {
    const auto until = std::chrono::steady_clock::now() + DeletingTimePerFrame;
    // Trees are queued in frame order, so if the front one was taken over in this frame, so were
    // all behind it.
    while (!_deleting.empty() && _deleting.front().TakenInFrame != Time::FrameCount()) {
        for (int step = 0; step < StepsBetweenClockReads; ++step) {
            // This reference dies with the erase below, so the break must follow at once; the
            // outer loop then takes the next tree.
            const Handle<Node>& root = _deleting.front().Root;
            if (!root || root->DeleteStep()) {
                _deleting.erase(_deleting.begin());
                break;
            }
        }
        // Read only after a batch, so at least one batch runs however little time there is.
        if (std::chrono::steady_clock::now() >= until) return;
    }
}

void Scheduler::DeleteAll() {
    for (const DeletedTree& tree : _deleting) {
        if (tree.Root) tree.Root->DeleteHierarchy();
    }
    _deleting.clear();
}

void Scheduler::DestroyAllButTemplates() {
    DeleteAll();
    _routines.StopAllOf(nullptr);
    const auto nextRoot = [this] { return std::ranges::find(_roots, false, &Node::_isTemplate); };
    // The search starts over each time, because destroying a root changes the list. The loop ends
    // only if DestroyNow takes the root out of it.
    for (auto root = nextRoot(); root != _roots.end(); root = nextRoot()) (*root)->DestroyNow();
    DestroyDue();
}

}  // namespace OstrelKethra::Platform
