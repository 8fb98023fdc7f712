/*
 * Passes each phase of the frame on to the one Scheduler, which keeps the roots, the hook lists
 * and the doomed, and to Time for the clocks. Order within a phase matters: new components start
 * before the hooks run, and the doomed go after them. Focus and quit notices bypass the phases and
 * walk the tree instead.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/Scheduler.h"

namespace OstrelKethra::Platform::Scene {
namespace {

template <typename Visitor>
void ForEachRunningComponent(Visitor visit) {
    const std::vector<Component*> all = FindAll<Component>();
    // The pointers become handles before the first visit, so a component that an earlier visit
    // destroyed is skipped, not called.
    for (const Handle<Component>& component : std::vector<Handle<Component>>(all.begin(), all.end())) {
        if (component && component->IsActiveAndEnabled()) visit(*component);
    }
}

// Depth first: a node's whole subtree is searched before its next sibling. An inactive node hides
// everything below it, even an active match.
Node* FindActive(const std::vector<Node*>& nodes, std::string_view name) {
    for (Node* node : nodes) {
        if (!node->ActiveSelf()) continue;
        if (Node* found = node->Name() == name ? node : FindActive(node->Children(), name)) return found;
    }
    return nullptr;
}

}  // namespace

const std::vector<Node*>& Roots() {
    return Scheduler::Instance().Roots();
}

Node* Find(std::string_view name) {
    return FindActive(Roots(), name);
}

void StartRoutine(Routine routine) {
    Scheduler::Instance().Routines().Start(std::move(routine), nullptr);
}

void BeginFrame(float seconds, float wallSeconds) {
    Time::Advance(seconds, wallSeconds);
}

void Update() {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.StartNewComponents();
    scheduler.Updates.Run();
    scheduler.Routines().ResumeAfterUpdate();
}

void Animate() {
    Scheduler::Instance().Animations.Run();
}

void LateUpdate() {
    Scheduler& scheduler = Scheduler::Instance();
    // Components may have registered since Update did this, and they must start before their first
    // late update.
    scheduler.StartNewComponents();
    scheduler.ConcurrentLateUpdates.RunConcurrently();
    scheduler.LateUpdates.Run();
    scheduler.DestroyDue();
}

const std::vector<Handle<Component>>& GuiComponents() {
    return Scheduler::Instance().GuiPasses.Members();
}

void EndFrame() {
    Scheduler& scheduler = Scheduler::Instance();
    scheduler.Routines().ResumeAtEndOfFrame();
    scheduler.DestroyDue();
    scheduler.DeleteSome();
}

void FinishDestroying() {
    Scheduler::Instance().DeleteAll();
}

void Step(float seconds) {
    BeginFrame(seconds);
    Update();
    Animate();
    LateUpdate();
    EndFrame();
}

void NotifyFocusChanged(bool focused) {
    ForEachRunningComponent([focused](Component& component) { component.OnFocusChanged(focused); });
}

void NotifyQuit() {
    // Guarded, so a component that throws a std::exception does not keep the rest from hearing of
    // the quit.
    ForEachRunningComponent([](Component& component) { Scheduler::RunGuarded(component, &Component::OnQuit); });
}

void Clear() {
    Scheduler::Instance().DestroyAllButTemplates();
}

}  // namespace OstrelKethra::Platform::Scene
