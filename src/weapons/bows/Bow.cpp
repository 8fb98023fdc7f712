/*
 * Poses a spawned bow from one input, the nock's point in the root's space. The point's depth
 * gives the draw, the draw bends the limbs, and the string halves then stretch from the bent tips
 * to the nock while the arrow lies from nock to rest. SpawnBowParts has to run first, because it
 * attaches the component whose handles the posing calls look up. Posing refits the string at once,
 * and the component does it again late in each frame, after animation may have moved the nock or
 * limbs.
 */
#include "weapons/bows/Bow.h"

#include "base/Math.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/combat/Ranged.h"

namespace OstrelKethra::Client::WeaponModels {
namespace {

constexpr float FullDrawBend = 9.0f;  // Degrees, at a limb's root.
constexpr Vector3 DefaultArrowRest{-0.012f, 0.075f, 0};
constexpr float MinSpanLengthSq = 1e-8f;

// A limb's mesh has its root point as origin, so the tip is first taken relative to that root
// (0.62 - 0.1 = 0.52 up the limb) and then carried by the limb's pose into its parent's space.
// Without a limb the resting tip stands in.
Vector3 TipOf(const Node* limb, bool up) {
    return limb ? limb->LocalPose().TransformPoint(LimbTipPoint(up) - LimbRootPoint(up)) : LimbTipPoint(up);
}

// Knows a bow's moving parts, and refits the string once animation has moved the nock.
struct BowString : Component {
    Handle<Node> UpperLimb, LowerLimb, UpperHalf, LowerHalf, Nock, Arrow;

    void LateUpdate() override { Stretch(); }

    void Stretch() const {
        if (!Nock) return;
        if (UpperHalf) Span(*UpperHalf, TipOf(UpperLimb, true), Nock->LocalPosition());
        if (LowerHalf) Span(*LowerHalf, TipOf(LowerLimb, false), Nock->LocalPosition());
    }
};

BowString* StringOf(Node* root) {
    return root ? root->GetComponentInChildren<BowString>() : nullptr;
}

// The arrow's mesh has its tip at the origin and its tail a length behind, so it is placed one
// length ahead of the nock to bring the tail onto the string.
void LayArrow(Node& arrow, Vector3 nock, bool nocked) {
    const Vector3 direction = BowArrowDir(nock);
    arrow.SetActive(nocked);
    arrow.SetLocalPose(nock + direction * Ranged::Length(ItemId::Bow), Quaternion::LookRotation(direction));
}

}  // namespace

Vector3 BowNock(float draw) {
    return {0, 0, -BowBrace - BowDrawLength * Clamp01(draw)};
}

// Reads only z: a nock at z = -0.42 gives (-0.21 + 0.42) / 0.42 = 0.5. Sideways movement does not
// change the draw, and a nock outside the string's range counts as 0 or 1.
float BowDrawOf(Vector3 nock) {
    return Clamp01((-BowBrace - nock.Z) / BowDrawLength);
}

Vector3 BowArrowRest() {
    const WeaponAnchors::Set* set = WeaponAnchors::Get(ItemId::Bow);
    // An anchor of zero counts as not set.
    return set && !set->ArrowRest.IsZero() ? ToVector3(set->ArrowRest) : DefaultArrowRest;
}

Vector3 BowArrowDir(Vector3 nock) {
    return (BowArrowRest() - nock).Normalized();
}

void SpawnBowParts(Node* root, const MaterialTable& materials, bool shadows) {
    if (!root) return;
    // Only the upper limb is looked for, so a model that brings its own must bring both: posing
    // does nothing unless both handles are filled.
    if (!root->FindDeep(WeaponAnchors::LimbUp)) {
        Part(root, std::string(WeaponAnchors::LimbUp), Limb(true), materials, shadows, LimbRootPoint(true));
        Part(root, std::string(WeaponAnchors::LimbDown), Limb(false), materials, shadows, LimbRootPoint(false));
    }
    Node* halves = Node::Create(std::string(WeaponAnchors::String), root);
    BowString* bow = root->AddComponent<BowString>();
    bow->UpperLimb = root->FindDeep(WeaponAnchors::LimbUp);
    bow->LowerLimb = root->FindDeep(WeaponAnchors::LimbDown);
    bow->UpperHalf = Part(halves, "Part_StringUp", UnitString(), materials, shadows);
    bow->LowerHalf = Part(halves, "Part_StringDown", UnitString(), materials, shadows);
    bow->Nock = Node::Create(std::string(WeaponAnchors::StringNock), root, BowNock(0));
    bow->Arrow = Part(root, "Part_Arrow", Projectile(ItemId::Bow), materials, shadows);
    bow->Arrow->SetActive(false);
    // Lays out the string at once, since the halves are still unit length after Part makes them.
    PoseBow(root, 0, false);
}

void PoseBow(Node* root, float draw, bool nocked) {
    PoseBowTo(root, BowNock(draw), nocked);
}

void PoseBowTo(Node* root, Vector3 nock, bool nocked) {
    const BowString* bow = StringOf(root);
    if (!bow || !bow->UpperLimb || !bow->LowerLimb) return;
    const float bend = FullDrawBend * BowDrawOf(nock);
    // The axes are opposite because the limbs point opposite ways from the grip; this way both
    // tips swing back, towards the archer. Half draw bends each by 4.5 degrees.
    bow->UpperLimb->SetLocalRotation(Quaternion::AngleAxis(bend, Vector3::Left));
    bow->LowerLimb->SetLocalRotation(Quaternion::AngleAxis(bend, Vector3::Right));
    // Stretch reads the limbs' poses and the nock's position, so both must be set before it.
    if (bow->Nock) bow->Nock->SetLocalPosition(nock);
    bow->Stretch();
    if (bow->Arrow) LayArrow(*bow->Arrow, nock, nocked);
}

void SpanString(Node* root) {
    if (const BowString* bow = StringOf(root)) bow->Stretch();
}

BowTipPoints BowTips(Node* root) {
    const BowString* bow = StringOf(root);
    if (!bow) return {LimbTipPoint(true), LimbTipPoint(false)};
    return {TipOf(bow->UpperLimb, true), TipOf(bow->LowerLimb, false)};
}

std::optional<Vector3> BowStringMiddle(Node* root) {
    const BowString* bow = StringOf(root);
    if (!bow || !bow->UpperHalf) return std::nullopt;
    // The upper half runs from its tip to the nock, so its unit end (0, 0, 1) is the nock.
    return bow->UpperHalf->TransformPoint(Vector3::Forward);
}

void Span(Node& part, Vector3 from, Vector3 to, Vector3 upHint, float thickness) {
    const Vector3 along = to - from;
    part.SetLocalPose(from,
                      Quaternion::LookRotation(along.LengthSq() > MinSpanLengthSq ? along : Vector3::Forward, upHint));
    part.SetLocalScale({thickness, thickness, along.Length()});
}

}  // namespace OstrelKethra::Client::WeaponModels
