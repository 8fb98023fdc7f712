/*
 * Copies each node's local pose and scale behind a handle, and lends that copy back to the model
 * for the length of one callback.
 */
#include "avatar/driver/RecordedPose.h"

namespace OstrelKethra::Client {

RecordedPose::RecordedPose(Node& model) {
    model.ForEachNode([this](Node& node) { _locals.push_back(Read(node)); });
}

void RecordedPose::Within(const std::function<void()>& measure) const {
    // Read in full before the first write, so that `measure` can be undone; a node already gone is
    // skipped both ways.
    std::vector<Local> now;
    now.reserve(_locals.size());
    for (const Local& recorded : _locals) {
        if (Node* node = recorded.Of.Get()) now.push_back(Read(*node));
    }
    for (const Local& recorded : _locals) Write(recorded);
    measure();
    for (const Local& local : now) Write(local);
}

RecordedPose::Local RecordedPose::Read(Node& node) {
    return {&node, node.LocalPosition(), node.LocalRotation(), node.LocalScale()};
}

void RecordedPose::Write(const Local& local) {
    Node* node = local.Of.Get();
    if (!node) return;
    node->SetLocalPose(local.Position, local.Rotation);
    node->SetLocalScale(local.Scale);
}

}  // namespace OstrelKethra::Client
