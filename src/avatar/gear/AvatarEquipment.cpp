/*
 * Turns gear definitions into what is drawn on a character. SetWorn and SetDefs both reduce their
 * input to a list of definitions for Apply, which strips the old outfit, applies each definition
 * while gathering one hide mask, and then updates the body, the face mask and the detail levels in
 * that order. Modelled shells and fitted wraps are kept and switched on or off, while armour parts
 * are destroyed and built anew. The constructor prepares what all this relies on: the sorted
 * renderers, the authored detail levels and the anchors. Nodes and renderers are held by handle
 * and tested before use, since they can disappear on their own.
 */
#include "avatar/gear/AvatarEquipment.h"

#include <algorithm>

#include "avatar/driver/CharacterLibrary.h"
#include "avatar/gear/GearMaterials.h"
#include "avatar/gear/GearMeshes.h"
#include "avatar/gear/WearShells.h"
#include "base/EnumNames.h"
#include "platform/anim/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

using Platform::HumanBone;
using Platform::SkinnedMeshRenderer;

constexpr std::string_view ShellPrefix = "Shell";
const PropertyId HideMaskId{"_HideMask"};

// The node name alone decides whether a renderer is clothing to be switched or part of the body to
// be masked.
bool IsShell(const Node& node) {
    return node.Name().starts_with(ShellPrefix);
}

bool Alive(const Handle<Renderer>& renderer) {
    return renderer.Get() != nullptr;
}

}  // namespace

// The model, animator, entry and arms are kept by reference and must outlive this object; the
// destructor still uses the arms.
AvatarEquipment::AvatarEquipment(Node& model, Platform::Animator& animator, const CharacterEntry& entry, HeldArms& arms)
    : _model(model), _animator(animator), _entry(entry), _arms(arms) {
    _wearing.fill(ItemId::None);
    // Inactive nodes are included because a shell may start switched off and would otherwise never
    // be found.
    for (SkinnedMeshRenderer* renderer : model.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        if (IsShell(*renderer->GetNode())) {
            _shells[renderer->GetNode()->Name()] = Handle<SkinnedMeshRenderer>(renderer);
        } else {
            _body.emplace_back(renderer);
        }
    }
    if (const LodGroup* lods = model.GetComponent<LodGroup>()) {
        // Copied before any gear is added, so that later rebuilds can start from the authored
        // levels.
        _baseLods = lods->Levels();
        _hasBaseLods = true;
    }
    if (Node* head = animator.Bone(HumanBone::Head)) _anchors[GearAnchor::Head] = MakeAnchor(*head, entry.HeadCenter);
    Node* chest = animator.Bone(HumanBone::UpperChest);
    // The upper chest is an optional bone in a humanoid rig. With neither bone there is no chest
    // anchor, and parts meant for it are left out.
    if (!chest) chest = animator.Bone(HumanBone::Chest);
    if (chest) _anchors[GearAnchor::Chest] = MakeAnchor(*chest, entry.ChestCenter);
    if (Node* hips = animator.Bone(HumanBone::Hips)) _anchors[GearAnchor::Hips] = MakeAnchor(*hips, entry.HipsCenter);

    // Anchors made here take the model's orientation in the pose of this moment, whereas
    // BoneAnchor's late ones take the bone's. ExtraBoneDefs must therefore be filled before a
    // character is constructed for its parts to sit the same way.
    const auto prepare = [this](const GearDef& def) {
        for (const GearPart& part : def.Parts) {
            if (part.Anchor != GearAnchor::Bone || _boneAnchors.contains(part.Bone)) continue;
            if (Node* bone = _animator.Bone(part.Bone)) _boneAnchors[part.Bone] = MakeAnchor(*bone, {});
        }
    };
    for (const auto& [item, def] : GearTable::Defs()) prepare(def);
    for (const GearDef& def : ExtraBoneDefs) prepare(def);
    MaskBody();
}

AvatarEquipment::~AvatarEquipment() {
    if (Node* held = _arms.HeldObject.Get()) held->DestroyNow();
    // The arms belong to the avatar and live on, so they must not keep a handle to the destroyed
    // model.
    _arms.HeldObject = {};
    for (const Handle<Node>& part : _worn) {
        if (Node* node = part.Get()) node->DestroyNow();
    }
    if (Node* mask = _faceMask.Get()) mask->DestroyNow();
    RemoveQuiver();
}

// One anchor unit is one model unit, and the anchor follows its bone rigidly.
Node* AvatarEquipment::MakeAnchor(Node& bone, Vector3 centre) const {
    Node* anchor = Node::Create("Anchor", &bone);
    const Quaternion modelRotation = _model.Rotation();
    const Vector3 modelScale = _model.LossyScale();
    // The centre is given in model axes and units, hence the model's scale and rotation rather
    // than the bone's.
    anchor->SetPose(bone.Position() + modelRotation * Vector3::Scale(modelScale, centre), modelRotation);
    // Cancels the bone's own scale: under a bone of world scale 0.01 in a model of scale 1 the
    // anchor gets 100. Only X is read, so both scales are taken as uniform, and the lower bound
    // avoids a division by zero.
    anchor->SetLocalScale(modelScale.X / Max(bone.LossyScale().X, 1e-6f));
    return anchor;
}

Node* AvatarEquipment::BoneAnchor(HumanBone bone) {
    Node* node = _animator.Bone(bone);
    if (!node) return nullptr;
    // The lookup adds an empty entry for an unknown bone, which is filled below; an anchor that
    // has been destroyed is remade the same way.
    if (Node* anchor = _boneAnchors[bone].Get()) return anchor;
    // Made late: it keeps the bone's own orientation.
    Node* anchor = Node::Create("Anchor", node);
    anchor->SetLocalScale(_model.LossyScale().X / Max(node->LossyScale().X, 1e-6f));
    _boneAnchors[bone] = Handle<Node>(anchor);
    return anchor;
}

std::string AvatarEquipment::WrapName(ItemId item) {
    return std::string("ShellWear") + std::string(NameOf(item));
}

MaterialPtr AvatarEquipment::GearMaterial(GearSurface surface, Color tint) {
    return GearMaterials::SurfaceMaterial(surface, tint);
}

void AvatarEquipment::SetWorn(std::span<const ItemId> wear, int version) {
    Version = version;
    _faceMaskWanted = true;
    AddVisors();
    bool same = true;
    for (std::size_t i = 0; i < _wearing.size() && i < wear.size(); ++i) same = same && wear[i] == _wearing[i];
    // An outfit without built parts, such as one of shells only, is applied again even when
    // unchanged.
    if (same && !_worn.empty()) return;
    for (std::size_t i = 0; i < _wearing.size(); ++i) _wearing[i] = i < wear.size() ? wear[i] : ItemId::None;

    std::vector<const GearDef*> defs;
    const std::map<ItemId, GearDef>& table = GearTable::Defs();
    for (ItemId item : _wearing) {
        if (item == ItemId::None) continue;
        // Items without a definition are passed over. The pointers lead into the table itself,
        // which WrapOf needs to recognise an entry by its address.
        if (const auto found = table.find(item); found != table.end()) defs.push_back(&found->second);
    }
    Apply(defs);
}

void AvatarEquipment::SetDefs(std::span<const GearDef> defs, int version) {
    Version = version;
    _faceMaskWanted = false;
    std::vector<const GearDef*> pointers;
    for (const GearDef& def : defs) pointers.push_back(&def);
    Apply(pointers);
}

void AvatarEquipment::Apply(std::span<const GearDef* const> defs) {
    // Each part owns its mesh, so destroying the part frees it.
    for (const Handle<Node>& part : _worn) {
        if (Node* node = part.Get()) node->DestroyNow();
    }
    _worn.clear();
    // The old parts must already be destroyed here, so that their renderers' handles read null and
    // drop out.
    std::erase_if(_gearRenderers, [](const Handle<Renderer>& renderer) { return !Alive(renderer); });
    for (auto& [name, shell] : _shells) {
        if (shell) shell->SetEnabled(false);
    }
    for (auto& [name, wrap] : _wraps) {
        if (wrap) wrap->SetEnabled(false);
    }
    // ApplyDef only ever raises this value, so it has to start from zero for each outfit.
    SoleLift = 0.0f;
    int mask = 0;
    for (const GearDef* def : defs) ApplyDef(*def, mask);
    _hideMask = mask;
    MaskBody();
    UpdateFaceMask();
    // Comes last because it collects the shells and wraps that are enabled by now.
    RebuildLods();
}

// A model's own gloves lie a few millimetres over the skin of its hand, which the bent knuckles push through them; so
// while they are shown, the hand beneath them is not drawn.
void AvatarEquipment::MaskBody() {
    const bool ownGlovesShown = _entry.Gloved && (_hideMask & RGloves) == 0;
    // The hand bit is added to a local copy, so HideMask() still reports only what the gear hides.
    // On a gloved model with bare gear the body gets 64; once an item hides the gloves, the hand
    // shows again unless it is hidden too.
    const int mask = ownGlovesShown ? _hideMask | RHand : _hideMask;
    for (const auto& body : _body) {
        if (!body) continue;
        body->Properties.Clear();
        // All fifteen bits together make 32767, which a float holds exactly.
        body->Properties.SetFloat(HideMaskId, static_cast<float>(mask));
    }
}

void AvatarEquipment::ApplyDef(const GearDef& def, int& mask) {
    if (def.Wrap) {
        // Without its shell the item is left out whole, so the region it would hide stays shown.
        SkinnedMeshRenderer* wrap = WrapOf(def);
        if (!wrap) return;
        wrap->SetEnabled(true);
        wrap->FillMaterials(WearShells::CharacterMaterial(GearMaterial(def.ShellSurface, def.ShellTint), false));
        wrap->Shadows = _shadows;
        // The thickest sole wins rather than the sum: 0.02 and 0.03 give 0.03. Hand wraps do not
        // lift the body.
        if (!def.Wrap->Hands) SoleLift = Max(SoleLift, def.Wrap->Sole);
    }
    mask |= def.Hide;
    if (!def.Shell.empty()) {
        // Unlike a missing wrap, a missing modelled shell does not stop the item: its regions stay
        // hidden and its parts are still built.
        if (const auto found = _shells.find(def.Shell); found != _shells.end() && found->second) {
            SkinnedMeshRenderer* shell = found->second.Get();
            shell->SetEnabled(true);
            // The constructor also collects shells on inactive nodes, and enabling the renderer
            // alone would not show those.
            shell->GetNode()->SetActive(true);
            shell->FillMaterials(GearMaterial(def.ShellSurface, def.ShellTint));
            shell->Shadows = _shadows;
        }
    }
    for (const GearPart& part : def.Parts) {
        if (Node* object = BuildPart(part)) {
            _worn.emplace_back(object);
            ApplyShadows(*object);
        }
    }
}

// Made on first need and kept, also when it failed, so that a failed shell is not tried again on this body.
SkinnedMeshRenderer* AvatarEquipment::WrapOf(const GearDef& def) {
    // A definition outside the table is named by its address, so the same object finds its wrap
    // again, while a copy of it gets another.
    std::string name = "ShellWear" + std::to_string(reinterpret_cast<std::uintptr_t>(&def));
    for (const auto& [item, entry] : GearTable::Defs()) {
        if (&entry == &def) {
            name = WrapName(item);
            break;
        }
    }
    const auto [found, added] = _wraps.try_emplace(name);
    if (added) found->second = Handle<SkinnedMeshRenderer>(WearShells::Attach(&_model, &_animator, name, def.Wrap));
    return found->second.Get();
}

Node* AvatarEquipment::BuildPart(const GearPart& part) {
    Node* anchor = nullptr;
    // Offsets and sizes are in units of the body, so one definition fits different builds. Head
    // and bone parts use the head radius; with a hips half-size of 0.16, an offset of 0.5 lies
    // 0.08 from the anchor.
    Vector3 unit = Vector3::Uniform(_entry.HeadRadius);
    switch (part.Anchor) {
        case GearAnchor::Hips:
            anchor = _anchors[GearAnchor::Hips].Get();
            unit = _entry.HipsHalfSize;
            break;
        case GearAnchor::Chest:
            anchor = _anchors[GearAnchor::Chest].Get();
            unit = _entry.ChestHalfSize;
            break;
        case GearAnchor::Head: anchor = _anchors[GearAnchor::Head].Get(); break;
        case GearAnchor::Bone: anchor = BoneAnchor(part.Bone); break;
    }
    if (!anchor) return nullptr;
    Node* node = Node::Create("Gear", anchor, Vector3::Scale(unit, part.Offset), Quaternion::Euler(part.Euler),
                              Vector3::Scale(unit, part.Size));
    // The node is created first because the shape is made for its final world scale.
    MeshPtr mesh = part.Mesh ? part.Mesh : GearMeshes::Shape(part.Shape, node->LossyScale());
    node->AddComponent<MeshRenderer>(std::move(mesh), GearMaterial(part.Surface, part.Tint));
    return node;
}

void AvatarEquipment::ApplyShadows(Node& object) {
    for (Renderer* renderer : object.GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->Shadows = _shadows;
        // Registering the renderer here is what lets SetShadows and RebuildLods reach it later.
        _gearRenderers.emplace_back(renderer);
    }
}

void AvatarEquipment::SetShadows(ShadowMode mode) {
    // Skipping is enough, since renderers added later take the stored mode when they are put on.
    if (mode == _shadows) return;
    _shadows = mode;
    // The loop below uses the handles untested, so dead ones have to go first.
    std::erase_if(_gearRenderers, [](const Handle<Renderer>& renderer) { return !Alive(renderer); });
    for (const Handle<Renderer>& renderer : _gearRenderers) renderer->Shadows = mode;
    for (auto& [name, shell] : _shells) {
        if (shell) shell->Shadows = mode;
    }
    for (auto& [name, wrap] : _wraps) {
        if (wrap) wrap->Shadows = mode;
    }
}

void AvatarEquipment::OverrideBody(const MaterialPtr& material) {
    for (const auto& body : _body) {
        if (!body) continue;
        // Keeps the number of slots, with at least one, so a body that has no materials yet still
        // gets this one.
        std::vector<MaterialPtr> slots(std::max<std::size_t>(body->Materials().size(), 1), material);
        body->SetMaterials(std::move(slots));
    }
}

// Every extra renderer belongs to every authored level, so it disappears with the last one.
void AvatarEquipment::RebuildLods() {
    LodGroup* group = _model.GetComponent<LodGroup>();
    if (!group || !_hasBaseLods) return;
    std::erase_if(_gearRenderers, [](const Handle<Renderer>& renderer) { return !Alive(renderer); });
    std::vector<Handle<Renderer>> extra;
    for (const Handle<Renderer>& renderer : _gearRenderers) {
        const LodGroup* own = renderer->GetNode()->GetComponentInParent<LodGroup>();
        // Gear under a detail group of its own is left to that group; only the rest joins the
        // character's.
        if (!own || own == group) extra.push_back(renderer);
    }
    for (const auto& [name, shell] : _shells) {
        if (shell && shell->Enabled()) extra.emplace_back(shell.Get());
    }
    for (const auto& [name, wrap] : _wraps) {
        if (wrap && wrap->Enabled()) extra.emplace_back(wrap.Get());
    }
    // Starting from a copy of the authored levels keeps renderers of earlier outfits from piling
    // up.
    std::vector<LodLevel> levels = _baseLods;
    for (LodLevel& level : levels) level.Renderers.insert(level.Renderers.end(), extra.begin(), extra.end());
    group->SetLevels(std::move(levels));
}

}  // namespace OstrelKethra::Client
