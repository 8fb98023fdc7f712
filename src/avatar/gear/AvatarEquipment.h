// What a third-person character wears and holds: for each worn item it hides the body regions the item covers,
// switches on a modelled clothing shell and hangs procedural armour pieces on the skeleton; it also builds the held
// item's model in the main hand, the quiver and the face mask, and keeps all these extra renderers in the
// character's shadow and detail settings. Guards are dressed by explicit gear lists. Main thread only.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "avatar/arms/HeldArms.h"
#include "avatar/gear/GearDef.h"
#include "avatar/gear/HeldModelFactory.h"
#include "avatar/gear/HeldShelf.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
class Animator;
class LodGroup;
class SkinnedMeshRenderer;
}  // namespace OstrelKethra::Platform

namespace OstrelKethra::Client {

struct CharacterEntry;

class AvatarEquipment {
public:
    // Hide bits: bit k hides body region k of the character model.
    static constexpr int RHead = 1;
    static constexpr int RNeck = 2;
    static constexpr int RTorso = 4;
    static constexpr int RHips = 8;
    static constexpr int RUpperArm = 16;
    static constexpr int RForeArm = 32;
    static constexpr int RHand = 64;
    static constexpr int RUpperLeg = 128;
    static constexpr int RLowerLeg = 256;
    static constexpr int RFoot = 512;
    static constexpr int RBottoms = 1024;
    static constexpr int RTops = 2048;
    static constexpr int RShoes = 4096;
    static constexpr int RHair = 8192;
    static constexpr int RGloves = 16384;

    // Builds an item's model under the node; the world view installs it.
    static inline HeldModelFactory HeldFactory;
    static inline bool ShowQuiver = false;
    static constexpr Vector3 QuiverOffset{0.07f, 0.01f, -0.17f};  // On the chest anchor.
    static constexpr Vector3 QuiverUp{0.36f, 0.92f, -0.15f};
    // Further gear whose bone anchors are made in advance: the guards' outfits.
    static inline std::vector<GearDef> ExtraBoneDefs;

    bool FaceMaskAllowed = true;
    float SoleLift = 0.0f;  // Metres: the thickest sole among the worn foot shells.
    int Version = -1;       // Of the replicated gear; -1 before the first.

    // `arms` are the avatar's own hand frames, into which the held model goes.
    AvatarEquipment(Node& model, Platform::Animator& animator, const CharacterEntry& entry, HeldArms& arms);
    ~AvatarEquipment();
    AvatarEquipment(const AvatarEquipment&) = delete;
    AvatarEquipment& operator=(const AvatarEquipment&) = delete;

    // `wear` holds up to five worn items in slot order.
    void SetWorn(std::span<const ItemId> wear, int version);
    // Exactly this gear, always rebuilt.
    void SetDefs(std::span<const GearDef> defs, int version);
    // Every material slot of every body renderer becomes this one: a guard's suit.
    void OverrideBody(const MaterialPtr& material);
    void SetShadows(ShadowMode mode);
    static MaterialPtr GearMaterial(GearSurface surface, Color tint);
    // "ShellWear" followed by the item's name.
    static std::string WrapName(ItemId item);

    // The held model: built under the main hand's grip frame so that the item's grip sits in the palm, the first time
    // the item is held; later it is the same model, kept hidden in between.
    void SetHeld(ItemId item);
    // Builds the item's model now, hidden on the shelf, so that its first switch finds it made.
    void KeepReady(ItemId item);
    Node* HeldObject() const { return _arms.HeldObject.Get(); }
    ItemId HeldItem() const { return HeldObject() ? _heldItem : ItemId::None; }
    const HoldSpec& HeldSpec() const { return _arms.HeldSpec; }
    void SetHeldSpec(const HoldSpec& spec) { _arms.HeldSpec = spec; }
    // Only the grip point the solvers read; the model stays where it is.
    void SetHeldGrip(Vector3 grip) { _arms.HeldSpec.Grip = grip; }
    HandFrame* RightHand() const { return _arms.RightHand.get(); }
    HandFrame* LeftHand() const { return _arms.LeftHand.get(); }
    // The quiver while a bow is held; it is kept hidden at other times.
    Node* QuiverObject() const;
    Node* QuiverDraw() const;

    bool FaceMaskShown() const;
    int PartsShown() const { return static_cast<int>(_worn.size()); }
    int HideMask() const { return _hideMask; }

private:
    void Apply(std::span<const GearDef* const> defs);
    void ApplyDef(const GearDef& def, int& mask);
    void MaskBody();
    Node* BuildPart(const GearPart& part);
    Platform::SkinnedMeshRenderer* WrapOf(const GearDef& def);
    Node* MakeAnchor(Node& bone, Vector3 centre) const;
    Node* BoneAnchor(Platform::HumanBone bone);
    void ApplyShadows(Node& object);
    void RebuildLods();
    Node* BuildHeld(ItemId item, const HoldSpec& spec);
    bool UpdateQuiver(ItemId item);
    void RemoveQuiver();
    void UpdateFaceMask();
    void BuildFaceMask();
    static void AddVisors();

    Node& _model;
    Platform::Animator& _animator;
    const CharacterEntry& _entry;
    HeldArms& _arms;
    std::vector<Handle<Platform::SkinnedMeshRenderer>> _body;
    std::map<std::string, Handle<Platform::SkinnedMeshRenderer>> _shells;
    std::map<std::string, Handle<Platform::SkinnedMeshRenderer>> _wraps;
    std::map<GearAnchor, Handle<Node>> _anchors;
    std::map<Platform::HumanBone, Handle<Node>> _boneAnchors;
    std::vector<Handle<Node>> _worn;
    std::vector<Handle<Renderer>> _gearRenderers;
    std::vector<Platform::LodLevel> _baseLods;
    bool _hasBaseLods = false;
    std::array<ItemId, 5> _wearing{};
    ShadowMode _shadows = ShadowMode::On;
    int _hideMask = 0;
    ItemId _heldItem = ItemId::None;
    HeldShelf _shelf;
    Handle<Node> _quiver;
    bool _faceMaskWanted = false;
    Handle<Node> _faceMask;
};

}  // namespace OstrelKethra::Client
