#include "platform/scene/Node.h"

#include <algorithm>

#include "base/Log.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Scheduler.h"

namespace OstrelKethra::Platform {

constexpr int LastLayer = 31;

Node* Node::Create(std::string name, Node* parent, Vector3 localPosition, Quaternion localRotation,
                   Vector3 localScale) {
    auto* node = new Node(std::move(name));
    node->SetLocalPose(localPosition, localRotation);
    node->SetLocalScale(localScale);
    node->Link(parent);
    return node;
}

Node* Node::CreateTemplate(std::string name) {
    Node* node = Create(std::move(name));
    node->_isTemplate = true;
    node->SetActive(false);
    return node;
}

Node* Node::Clone(Node* parent) const {
    // The copy stays switched off, and out of the hierarchy it may be copied from, until it is whole.
    CloneMap map;
    Node* copy = CloneNodes(nullptr, map);
    copy->ForEachComponent<Component>([&](Component& component) { component.RemapReferences(map); });
    copy->SetParent(parent);
    copy->SetActive(_activeSelf || _isTemplate);
    return copy;
}

Node* Node::CloneNodes(Node* parent, CloneMap& map) const {
    Node* copy = Create(_name, parent, _localPosition, _localRotation, _localScale);
    copy->_layer = _layer;
    copy->SetActive(parent && _activeSelf);
    map.Add(this, copy);
    for (const Node* child : _children) child->CloneNodes(copy, map);
    for (const auto& component : _components) {
        Component* componentCopy = component->CloneOnto(*copy);
        if (!componentCopy) continue;
        componentCopy->SetEnabled(component->Enabled());
        map.Add(component.get(), componentCopy);
    }
    return copy;
}

void Node::Destroy() {
    Scheduler::Instance().DestroyLater(this, 0.0f);
}

void Node::DestroyAfter(float gameSeconds) {
    Scheduler::Instance().DestroyLater(this, gameSeconds);
}

void Node::DestroyChildren() {
    for (Node* child : _children) child->Destroy();
}

void Node::DestroyNow() {
    if (_dying) return;
    const Handle<Node> self = this;
    NotifyTree();
    if (self) DeleteHierarchy();
}

void Node::DestroyOverFrames() {
    if (_dying) return;
    const Handle<Node> self = this;
    // Hidden in the walk that marks it: a dying component never runs again, so the hiding changes nothing for the
    // components that are then told, and the tree is walked once instead of twice.
    _activeSelf = false;
    NotifyTree(true);
    if (self) Scheduler::Instance().DeleteOverFrames(*this);
}

// In one walk of the tree, which for a whole world is tens of thousands of nodes scattered over the heap.
void Node::NotifyTree(bool hide) {
    std::vector<Handle<Component>> components;
    ForEachNode([&](Node& node) {
        node._dying = true;
        node._activeInHierarchy = node._activeInHierarchy && !hide;
        for (const auto& component : node._components) components.emplace_back(component.get());
    });
    for (const Handle<Component>& component : components) {
        if (component) component->NotifyDestroy();
    }
}

void Node::DeleteHierarchy() {
    // Destructors run top down, so an owner can still reach the nodes it built.
    _dying = true;
    while (!_components.empty()) {
        _components.back()->NotifyDestroy();
        Delete(_components.back().get());
    }
    while (!_children.empty()) _children.back()->DeleteHierarchy();
    Unlink();
    delete this;
}

// Down the last children to the first node that still has components, or to the bottom.
bool Node::DeleteStep() {
    Node* node = this;
    while (node->_components.empty() && !node->_children.empty()) node = node->_children.back();
    if (!node->_components.empty()) {
        while (!node->_components.empty()) {
            node->_components.back()->NotifyDestroy();
            node->Delete(node->_components.back().get());
        }
        return false;
    }
    const bool self = node == this;
    node->Unlink();
    delete node;
    return self;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + '/' + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

void Node::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (std::exchange(_activeInHierarchy, active) == active) return;
    // By index, since the hooks may add children and components.
    for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshRunning();
}

void Node::SetLayer(int layer) {
    layer = std::clamp(layer, 0, LastLayer);
    if (std::exchange(_layer, layer) != layer) NotifyChanged();
}

void Node::SetLayerRecursively(int layer) {
    ForEachNode([layer](Node& node) { node.SetLayer(layer); });
}

Node* Node::Root() {
    return _parent ? _parent->Root() : this;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) {
        Log::Error("Node {} cannot become a child of {}", Path(), parent->Path());
        return;
    }
    const Pose pose = WorldPose();
    const Vector3 scale = LossyScale();
    _dying = false;  // A destroy hook may move a child out to save it.
    Unlink();
    Link(parent);
    if (keep == Keep::Local) return;
    SetPose(pose);
    SetLossyScale(scale);
}

std::vector<Node*>& Node::Siblings() {
    return _parent ? _parent->_children : Scheduler::Instance().Roots();
}

void Node::Link(Node* parent) {
    _parent = parent;
    Siblings().push_back(this);
    MarkMoved();
    RefreshActive();
}

void Node::Unlink() {
    // From the back: that is where a fresh node and a dying parent's next child are.
    std::vector<Node*>& siblings = Siblings();
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

bool Node::IsChildOf(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Node* Node::Find(std::string_view path) const {
    for (Node* child : _children) {
        if (!path.starts_with(child->_name)) continue;
        const std::string_view rest = path.substr(child->_name.size());
        if (rest.empty()) return child;
        if (Node* found = rest.front() == '/' ? child->Find(rest.substr(1)) : nullptr) return found;
    }
    return nullptr;
}

Node* Node::FindDeep(std::string_view name) {
    if (_name == name) return this;
    for (Node* child : _children) {
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

void Node::Attach(std::unique_ptr<Component> owned, Component::Hooks hooks) {
    Component* component = _components.emplace_back(std::move(owned)).get();
    component->_hooks = hooks;
    _hasChangeListener = _hasChangeListener || hooks.OnNodeChanged;
    Scheduler::Instance().Register(*component);
    component->Awake();
    component->_awake = true;
    component->RefreshRunning();
}

void Node::Delete(Component* component) {
    const auto slot = std::ranges::find(_components, component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> doomed = std::move(*slot);
    _components.erase(slot);
    doomed->ExpireHandles();
    doomed->StopRoutines();
}

}  // namespace OstrelKethra::Platform
