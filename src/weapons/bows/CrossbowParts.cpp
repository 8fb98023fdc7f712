/*
 * Shows a crossbow's string and bolt in the state a caller asks for. Its working data sits in a
 * component on the root, which is filled on first use by measuring the model's drawn string and
 * noting where the bolt rests. A spanned string is the model's own part; a slack or pulled one is
 * made of two or three stretched spans. Callers pass hands in world space, while the tips and
 * spans are kept in the root's space.
 */
#include "weapons/bows/CrossbowParts.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "weapons/bows/Bow.h"
#include "weapons/parts/DiyWeapons.h"

namespace OstrelKethra::Client::CrossbowParts {
namespace {

// Corners that should be level can differ slightly after the matrix product, so the front is found
// with a small tolerance.
constexpr float TipTolerance = 1e-4f;
constexpr float MaxThickness = 4.0f;
constexpr Color ImportedStringColor{0.55f, 0.1f, 0.08f};

void Show(Node* part, bool shown) {
    if (part) part->SetActive(shown);
}

void Place(Node* span, Vector3 from, Vector3 to, float thickness) {
    // These spans run mostly along x, where Span's default hint of Right would be nearly parallel
    // to them and fix no roll. Up stays well apart from them.
    if (span) WeaponModels::Span(*span, from, to, Vector3::Up, thickness);
}

const MeshRenderer* DrawnString(const Node& slide) {
    for (const MeshRenderer* renderer : slide.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetNode()->Name().ends_with(DiyWeapons::Lod1Suffix)) return renderer;
    }
    return nullptr;
}

// The drawn string is a V that opens forwards, so its tips are the front corners of its bounds.
void MeasureString(Parts& parts, const MeshRenderer& drawn) {
    // Goes from the mesh's space to the root's, so any turn or scale of an imported model's nodes
    // is already counted in the tips.
    const Matrix4 toRoot = parts.GetNode()->WorldToLocal() * drawn.GetNode()->LocalToWorld();
    const Bounds& bounds = drawn.GetMesh()->LocalBounds();
    const Vector3 extents = bounds.Extents;
    std::vector<Vector3> corners;
    for (const float x : {-extents.X, extents.X}) {
        for (const float z : {-extents.Z, extents.Z})
            corners.push_back(toRoot.MultiplyPoint(bounds.Center + Vector3{x, 0, z}));
    }
    const float front = std::ranges::max(corners, {}, &Vector3::Z).Z;
    std::erase_if(corners, [front](Vector3 corner) { return corner.Z < front - TipTolerance; });
    parts.TipA = std::ranges::min(corners, {}, &Vector3::X);
    parts.TipB = std::ranges::max(corners, {}, &Vector3::X);
    // The bounds' height stands for the cord's thickness, and is divided by the unit string's
    // diameter of 0.0034. A height of 0.0036 gives about 1.06. The clamp keeps flat bounds from
    // making the spans vanish and tall ones from making them bloated.
    const float height = std::abs(toRoot.MultiplyVector({0, 2 * extents.Y, 0}).Y);
    parts.Thick = Clamp(height / (2 * WeaponModels::StringRadius), 1.0f, MaxThickness);
}

// A span copies the layer and shadow settings of the string it replaces, so the swap does not
// change how it is drawn. Without a renderer to copy, it takes the layer of the holder's parent.
Node* AddSpan(Node* holder, const char* suffix, const MeshRenderer* drawn) {
    const MaterialPtr material = StringMaterial(drawn ? drawn->GetMaterial() : nullptr);
    MeshRenderer* span =
        MeshRenderer::Create(holder->Name() + suffix, holder, WeaponModels::UnitString().Mesh, material);
    span->GetNode()->SetLayer((drawn ? drawn->GetNode() : holder->Parent())->Layer());
    if (drawn) {
        span->Shadows = drawn->Shadows;
        span->ReceiveShadows = drawn->ReceiveShadows;
    }
    return span->GetNode();
}

void Discover(Parts& parts, Node* slide) {
    Node* root = parts.GetNode();
    parts.Slide = slide;
    parts.Extra = root->Find(WeaponAnchors::ExtraRole);
    parts.Mag = root->Find(WeaponAnchors::MagRole);
    // Noted before Bolt can move the node, because this pose is the only record of the rail
    // position.
    if (parts.Mag) parts.MagRest = parts.Mag->LocalPose();
    const MeshRenderer* drawn = DrawnString(*slide);
    // With no mesh to measure, the default tips and thickness in Parts stay in use.
    if (drawn && drawn->GetMesh()) MeasureString(parts, *drawn);

    // A root can be discovered again after its slide was replaced, and the old spans would
    // otherwise remain beside the new ones.
    parts.Pull.DestroyAndReset();
    parts.Pull = Node::Create("Part_StringPull", root);
    parts.Pull->SetActive(false);
    parts.SpanA = AddSpan(parts.Pull, "A", drawn);
    parts.SpanB = AddSpan(parts.Pull, "B", drawn);
    parts.SpanC = AddSpan(parts.Pull, "C", drawn);
}

}  // namespace

Node* RootOf(Node* held) {
    const Node* slide = WeaponModels::FindPart(held, WeaponAnchors::SlideRole);
    return slide ? slide->Parent() : nullptr;
}

Parts* Get(Node* root) {
    if (!root) return nullptr;
    // A component counts as ready only while its Slide handle holds a node; otherwise the same
    // component is filled again from the current children.
    if (Parts* known = root->GetComponent<Parts>(); known && known->Slide) return known;
    Node* slide = root->Find(WeaponAnchors::SlideRole);
    if (!slide) return nullptr;
    Parts* parts = root->GetOrAddComponent<Parts>();
    Discover(*parts, slide);
    return parts;
}

void String(Node* root, StringState state, Vector3 leftHand, std::optional<Vector3> rightHand) {
    const Parts* parts = Get(root);
    if (!parts) return;
    Show(parts->Slide, state == StringState::Spanned);
    Show(parts->Extra, false);
    Show(parts->Pull, state != StringState::Spanned);
    if (state == StringState::Spanned) return;

    // A right hand given for a slack or spanned string is ignored.
    const bool pulled = state == StringState::Pulled, twoHands = pulled && rightHand;
    // A slack string bends at the midpoint of the tips, so its two spans form one straight line.
    // With one hand both spans meet at that hand.
    Vector3 endA = pulled ? root->InverseTransformPoint(leftHand) : (parts->TipA + parts->TipB) / 2;
    Vector3 endB = twoHands ? root->InverseTransformPoint(*rightHand) : endA;
    // TipA is the left tip, so the left end must pair with it; crossed hands would otherwise cross
    // the spans.
    if (endB.X < endA.X) std::swap(endA, endB);
    Place(parts->SpanA, parts->TipA, endA, parts->Thick);
    Place(parts->SpanB, parts->TipB, endB, parts->Thick);
    Show(parts->SpanC, twoHands);
    if (twoHands) Place(parts->SpanC, endA, endB, parts->Thick);
}

void Bolt(Node* root, bool onRail, std::optional<Pose> inHand) {
    const Parts* parts = Get(root);
    if (!parts || !parts->Mag) return;
    // A hand pose wins over the rail. A hidden bolt is still put back at its rest, so it is in
    // place when next shown.
    parts->Mag->SetActive(onRail || inHand);
    if (inHand)
        parts->Mag->SetPose(*inHand);
    else
        parts->Mag->SetLocalPose(parts->MagRest);
}

std::optional<Pose> BoltRest(Node* root) {
    const Parts* parts = Get(root);
    if (!parts || !parts->Mag) return std::nullopt;
    const Node* parent = parts->Mag->Parent();
    // Worked out from the parent and the noted rest, not from the bolt's present pose, since the
    // bolt may be in a hand.
    return Pose{parent->TransformPoint(parts->MagRest.Position), parent->Rotation() * parts->MagRest.Rotation};
}

// Only materials named with the "real_" prefix are replaced; others, and null, come back as given.
// Each source is cloned once and shared from then on, so edits to a copy reach every span that
// uses it.
MaterialPtr StringMaterial(const MaterialPtr& material) {
    static std::map<MaterialPtr, MaterialPtr> copies;
    if (!material || !material->Name.starts_with("real_")) return material;
    MaterialPtr& copy = copies[material];
    if (copy) return copy;
    copy = material->Clone(material->Name + " string");
    for (const char* map : {"_BaseMap", "_MaskMap", "_BumpMap"}) SetIfPresent(*copy, map, TexturePtr{});
    SetIfPresent(*copy, "_BaseColor", ImportedStringColor);
    SetIfPresent(*copy, "_Metallic", 0.0f);
    SetIfPresent(*copy, "_Smoothness", 0.25f);
    return copy;
}

}  // namespace OstrelKethra::Client::CrossbowParts
