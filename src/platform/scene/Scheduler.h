// The state behind `Scene`: the roots, who wants which frame hook, and what is due to be destroyed.
// Internal to the scene.
#pragma once

#include <memory>
#include <vector>

#include "base/Tasks.h"
#include "platform/scene/Component.h"
#include "platform/scene/RoutineRunner.h"

namespace OstrelKethra::Platform {

class Scheduler {
public:
    using Hook = void (Component::*)();

    // The components that override one hook, in the order they run.
    class Phase {
    public:
        explicit Phase(Hook hook) : _hook(hook) {}

        // Takes effect the next time the phase runs.
        void Add(Component& component) { _joining.emplace_back(&component); }
        void Run();
        // Starts the members that have not started, then runs the hook of all at once on the worker pool.
        void RunConcurrently();
        const std::vector<Handle<Component>>& Members();

    private:
        Hook _hook;
        std::vector<Handle<Component>> _members;
        std::vector<Handle<Component>> _joining;
        std::vector<Component*> _running;  // Scratch of RunConcurrently.
        std::unique_ptr<ParallelLoop> _loop;
    };

    Phase Updates{&Component::Update};
    Phase Animations{&Component::Animate};
    Phase ConcurrentLateUpdates{&Component::ConcurrentLateUpdate};
    Phase LateUpdates{&Component::LateUpdate};
    Phase GuiPasses{&Component::OnGui};

    static Scheduler& Instance();
    // One failing component is logged, and does not take the frame down with it.
    static void RunGuarded(Component& component, Hook hook);

    std::vector<Node*>& Roots() { return _roots; }
    RoutineRunner& Routines() { return _routines; }

    void Register(Component& component);
    void StartNewComponents();

    void DestroyLater(Node* node, float gameSeconds);
    void DestroyLater(Component* component) { _doomedComponents.emplace_back(component); }
    void DestroyDue();
    // Takes over a tree that has been told of its end, to delete it over the coming frames.
    void DeleteOverFrames(Node& root);
    // Deletes of those trees for this frame's share of time, from the frame after each was taken over, which has
    // already spent its time on telling the tree's components.
    void DeleteSome();
    void DeleteAll();
    void DestroyAllButTemplates();

private:
    struct DoomedNode {
        Handle<Node> Target;
        double DueAt = 0.0;
    };

    static void StartOnce(Component& component);

    std::vector<Node*> _roots;
    std::vector<Handle<Component>> _unstarted;
    std::vector<DoomedNode> _doomedNodes;
    std::vector<Handle<Component>> _doomedComponents;
    struct DeletedTree {
        Handle<Node> Root;
        int TakenInFrame = 0;
    };

    std::vector<DeletedTree> _deleting;  // Oldest first.
    RoutineRunner _routines;
};

}  // namespace OstrelKethra::Platform
