// The process's one scene, and the phases of its frame. The frame loop calls, in this order: `BeginFrame`,
// `Update`, `Animate`, `LateUpdate`, then renders and runs the interface passes, then `EndFrame`.
#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

namespace OstrelKethra::Platform::Scene {

// Every node without a parent, oldest first, templates included.
const std::vector<Node*>& Roots();
// The first active node of that name. Slow: for tools and tests.
Node* Find(std::string_view name);

// Every component of that type. Slow: for tools and tests.
template <typename T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const Node* root : Roots()) {
        if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
        root->ForEachComponent<T>([&](T& component) { found.push_back(&component); }, inactive);
    }
    return found;
}

// Starts a routine that belongs to no component.
void StartRoutine(Routine routine);

// Advances the clocks by the length of the previous frame, which took so long on the wall clock.
void BeginFrame(float seconds, float wallSeconds);
inline void BeginFrame(float seconds) {
    BeginFrame(seconds, seconds);
}
// Starts new components, updates all, and resumes the routines that are due.
void Update();
void Animate();
// Runs the late updates, then destroys what was doomed, so that it is not drawn again.
void LateUpdate();
// The components that override `OnGui`, running or not; some may die while the list is in use.
const std::vector<Handle<Component>>& GuiComponents();
// Resumes the routines that wait for the end of the frame, destroys what was doomed since, and deletes some of what is
// deleted over frames.
void EndFrame();
// Deletes at once what `Node::DestroyOverFrames` left for later frames.
void FinishDestroying();
// A whole frame without rendering or interface, for tests.
void Step(float seconds = 1.0f / 60.0f);

// Tell every running component.
void NotifyFocusChanged(bool focused);
void NotifyQuit();
// Destroys every node but the templates, and drops every routine.
void Clear();

}  // namespace OstrelKethra::Platform::Scene
