/*
 * Add records the local pose and active flag of the model's nodes, Take replays them, and Stow
 * only deactivates the root. Handles are resolved before each use, because a node may have been
 * destroyed meanwhile.
 */
#include "avatar/gear/HeldShelf.h"

namespace OstrelKethra::Client {

HeldShelf::~HeldShelf() {
    for (auto& [item, model] : _kept) {
        if (Node* root = model.Root.Get()) root->DestroyNow();
    }
}

void HeldShelf::Add(ItemId item, Node& model) {
    // Adding the same node again records its pose afresh without destroying it.
    if (Node* old = _kept[item].Root.Get(); old && old != &model) old->DestroyNow();
    Model& kept = _kept[item];
    kept.Root = Handle<Node>(&model);
    kept.Parts.clear();
    model.ForEachNode([&kept](Node& part) {
        kept.Parts.push_back({Handle<Node>(&part), part.LocalPose(), part.ActiveSelf()});
    });
}

Node* HeldShelf::Take(ItemId item) {
    const auto found = _kept.find(item);
    if (found == _kept.end()) return nullptr;
    Model& kept = found->second;
    Node* root = kept.Root.Get();
    // The root is gone, so the stale entry goes too and the caller builds anew.
    if (!root) {
        _kept.erase(found);
        return nullptr;
    }
    for (const Part& part : kept.Parts) {
        Node* node = part.Target.Get();
        if (!node) continue;
        node->SetLocalPose(part.Rest);
        if (node->ActiveSelf() != part.Active) node->SetActive(part.Active);
    }
    // Comes last, so the root is shown whatever flag was recorded for it.
    root->SetActive(true);
    return root;
}

bool HeldShelf::Has(ItemId item) const {
    const auto found = _kept.find(item);
    return found != _kept.end() && found->second.Root.Get();
}

void HeldShelf::Stow(ItemId item) {
    const auto found = _kept.find(item);
    if (found == _kept.end()) return;
    if (Node* root = found->second.Root.Get()) root->SetActive(false);
}

}  // namespace OstrelKethra::Client
