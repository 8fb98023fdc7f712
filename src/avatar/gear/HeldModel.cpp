// The held item's model in the main hand, and the quiver on the back while a bow is held.
#include "avatar/body/AvatarBody.h"
#include "avatar/gear/AvatarEquipment.h"
#include "meshes/art/ArtLibrary.h"
#include "platform/render/Material.h"
#include "settings/Settings.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client {

void AvatarEquipment::SetHeld(ItemId item) {
    if (Node* held = _arms.HeldObject.Get()) held->DestroyNow();
    _arms.HeldObject = {};
    _arms.HeldSpec = HoldSpec::For(item);
    UpdateQuiver(item);
    const bool inCatalogue = item > ItemId::None && item < ItemId::Count;
    if (inCatalogue && HeldFactory) {
        const HandFrame* hand = _arms.HeldSpec.LeftMain ? _arms.LeftHand.get() : _arms.RightHand.get();
        Node* parent = hand && hand->Frame ? hand->Frame.Get() : &_model;
        // The item's grip point lands on the grip frame's origin, its axis and knuckle directions on the frame's own.
        const Quaternion toFrame = HandFrame::Basis(_arms.HeldSpec.Axis, _arms.HeldSpec.Knuckle).Inverse();
        Node* held = Node::Create("Held", parent, -(toFrame * _arms.HeldSpec.Grip), toFrame);
        HeldFactory(item, held);
        // The points that keep the item out of the body come with the model, not in a pose pass; every model of an
        // item is built alike, so they are measured once for the item.
        AvatarBody::HeldPointsOf(held, static_cast<std::int64_t>(held->InstanceId()), static_cast<std::int64_t>(item));
        _arms.HeldObject = Handle<Node>(held);
        _heldItem = item;
        ApplyShadows(*held);
    }
    RebuildLods();
}

Node* AvatarEquipment::QuiverDraw() const {
    Node* quiver = _quiver.Get();
    return quiver ? quiver->FindDeep("ArrowDraw") : nullptr;
}

void AvatarEquipment::UpdateQuiver(ItemId item) {
    if (item != ItemId::Bow || !ShowQuiver) return RemoveQuiver();
    Node* chest = _anchors[GearAnchor::Chest].Get();
    if (_quiver.Get() || !chest) return;
    const ArtLibrary* art = ArtLibrary::Instance();
    MaterialPtr lit = art && art->VertexLit ? art->VertexLit : Material::Create("OstrelLit");
    if (!lit || !lit->GetShader()) return;
    Node* quiver = DiyWeapons::SpawnQuiver(chest, lit, !Settings::IsMobile(), true);
    if (!quiver) return;
    quiver->SetLocalPosition(QuiverOffset);
    quiver->SetLocalRotation(Quaternion::LookRotation(Vector3::Back, QuiverUp.Normalized()));
    _quiver = Handle<Node>(quiver);
    ApplyShadows(*quiver);
}

void AvatarEquipment::RemoveQuiver() {
    if (Node* quiver = _quiver.Get()) quiver->DestroyNow();
    _quiver = {};
}

}  // namespace OstrelKethra::Client
