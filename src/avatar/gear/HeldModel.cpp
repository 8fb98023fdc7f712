// The held item's model in the main hand, and the quiver on the back while a bow is held.
#include "avatar/body/AvatarBody.h"
#include "avatar/gear/AvatarEquipment.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "settings/Settings.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client {

void AvatarEquipment::SetHeld(ItemId item) {
    if (_arms.HeldObject.Get()) _shelf.Stow(_heldItem);
    _arms.HeldObject = {};
    _arms.HeldSpec = HoldSpec::ForBody(item);
    bool built = UpdateQuiver(item);
    const bool inCatalogue = item > ItemId::None && item < ItemId::Count;
    if (inCatalogue && HeldFactory) {
        Node* held = _shelf.Take(item);
        if (!held) {
            held = BuildHeld(item, _arms.HeldSpec);
            built = true;
        }
        _arms.HeldObject = Handle<Node>(held);
        _heldItem = item;
    }
    // The levels already hold every kept model's renderers; a hidden one is simply not drawn.
    if (built) RebuildLods();
}

void AvatarEquipment::KeepReady(ItemId item) {
    const bool inCatalogue = item > ItemId::None && item < ItemId::Count;
    if (!inCatalogue || !HeldFactory || _shelf.Has(item)) return;
    BuildHeld(item, HoldSpec::ForBody(item));
    _shelf.Stow(item);
    RebuildLods();
}

Node* AvatarEquipment::BuildHeld(ItemId item, const HoldSpec& spec) {
    const HandFrame* hand = spec.LeftMain ? _arms.LeftHand.get() : _arms.RightHand.get();
    Node* parent = hand && hand->Frame ? hand->Frame.Get() : &_model;
    // The item's grip point lands on the grip frame's origin, its axis and knuckle directions on the frame's own.
    const Quaternion toFrame = HandFrame::Basis(spec.Axis, spec.Knuckle).Inverse();
    Node* held = Node::Create("Held", parent, -(toFrame * spec.Grip), toFrame);
    HeldFactory(item, held);
    // The points that keep the item out of the body come with the model, not in a pose pass; every model of an
    // item is built alike, so they are measured once for the item.
    AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()), static_cast<std::int64_t>(item));
    ApplyShadows(*held);
    _shelf.Add(item, *held);
    return held;
}

Node* AvatarEquipment::QuiverObject() const {
    Node* quiver = _quiver.Get();
    return quiver && quiver->ActiveSelf() ? quiver : nullptr;
}

Node* AvatarEquipment::QuiverDraw() const {
    Node* quiver = QuiverObject();
    return quiver ? quiver->FindDeep("ArrowDraw") : nullptr;
}

// Built the first time a bow is held and hidden while anything else is; true when it was built now.
bool AvatarEquipment::UpdateQuiver(ItemId item) {
    Node* kept = _quiver.Get();
    const bool shown = item == ItemId::Bow && ShowQuiver;
    if (kept) {
        if (kept->ActiveSelf() != shown) kept->SetActive(shown);
        return false;
    }
    Node* chest = _anchors[GearAnchor::Chest].Get();
    if (!shown || !chest) return false;
    const ArtLibrary* art = ArtLibrary::Instance();
    MaterialPtr lit = art && art->VertexLit ? art->VertexLit : Material::Create("OstrelLit");
    if (!lit || !lit->GetShader()) return false;
    Node* quiver = DiyWeapons::SpawnQuiver(chest, lit, !Settings::IsMobile(), true);
    if (!quiver) return false;
    quiver->SetLocalPosition(QuiverOffset);
    quiver->SetLocalRotation(Quaternion::LookRotation(Vector3::Back, QuiverUp.Normalized()));
    _quiver = Handle<Node>(quiver);
    ApplyShadows(*quiver);
    return true;
}

void AvatarEquipment::RemoveQuiver() {
    if (Node* quiver = _quiver.Get()) quiver->DestroyNow();
    _quiver = {};
}

}  // namespace OstrelKethra::Client
