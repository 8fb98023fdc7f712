/*
 * Poses the skin's vertices by their bone weights and takes their distances to the item, keeping
 * the smallest for each joint and for the palm, and the deepest penetration. Measure checks its
 * input, finds a skin if none is given and refreshes the target before the vertices are read.
 * WorstGap and ToString then work from the finished Result alone.
 */
#include "hands/diagnostics/GripMetrics.h"

#include <fmt/format.h>

#include "base/Numbers.h"
#include "hands/rig/SkinMath.h"
#include "hands/rig/SkinMeasurement.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client::GripMetrics {
namespace {

constexpr float Range = 0.03f;
// Gaps beyond 19.5 mm print as ">20", which also covers joints still at MaxFloat because no skin
// was found for them.
constexpr float TooFarToPrint = 0.0195f;
// A cosine: skin counts as palm when its normal is within about 63 degrees of the palm's.
constexpr float PalmFacing = 0.45f;
constexpr int IndexTip = HandRig::Id(Finger::Index, Phalanx::Distal);

std::string Millimetres(float metres) {
    return FormatLocal(metres * 1000.0f, "0.0");
}

// A thumb that closes a fist rests on these, not on the item.
GripTarget FingersUnderThumb(const HandRig& rig) {
    GripTarget fingers;
    for (const int finger : {Finger::Index, Finger::Middle, Finger::Ring}) {
        for (const int phalanx : {Phalanx::Intermediate, Phalanx::Distal})
            fingers.Capsules.push_back(GripCapsule::Of(rig, HandRig::Id(finger, phalanx)));
    }
    return fingers;
}

bool IsContactSkin(const PalmFrame& palm, Vector3 position, Vector3 normal) {
    return palm.IsOverContactArea(position) && palm.IsOnPalmSide(position) &&
           Vector3::Dot(normal, palm.Normal) > PalmFacing;
}

Result MeasureSkin(const HandRig& rig, const GripTarget& target, std::optional<Vector3> trigger,
                   const SkinnedMeshRenderer& skin) {
    const MeshData& mesh = skin.GetMesh()->Data();
    const std::vector<int> boneIds = BodySkin::BoneIds(skin, rig);
    const std::vector<Matrix4> matrices = SkinMath::Matrices(skin);
    const PalmFrame palm = rig.PalmW();
    const GripTarget fingers = FingersUnderThumb(rig);

    Result result;
    float toTrigger = MaxFloat;
    for (std::size_t vertex = 0; vertex < mesh.BoneWeights.size(); ++vertex) {
        const BoneWeight& weight = mesh.BoneWeights[vertex];
        const int owner = BodySkin::OwnerOf(weight, boneIds);
        // A negative owner means that the vertex belongs to none of this hand's bones, as the mesh
        // may cover more of the body.
        if (owner < 0) continue;
        const Vector3 position = SkinMath::Point(matrices, weight, mesh.Positions[vertex]);
        const float distance = target.DistanceExact(position, Range);
        // Distances are negative inside the item and Pen starts at 0, so vertices outside it never
        // change the result.
        if (-distance > result.Pen) {
            result.Pen = -distance;
            result.PenAt = owner == HandRig::HandBone ? "hand" : HandRig::NameOf(owner);
        }

        if (owner != HandRig::HandBone) {
            // A thumb joint may touch either the item or the fingers below it, whichever is
            // nearer. For the other joints the third value is just the 3 cm cap.
            result.Gap[owner] =
                Min(result.Gap[owner], distance, HandRig::IsThumb(owner) ? fingers.Distance(position, Range) : Range);
        } else if (!mesh.Normals.empty() &&
                   IsContactSkin(palm, position, SkinMath::Normal(matrices, weight, mesh.Normals[vertex]))) {
            result.Palm = Min(result.Palm, distance);
        }
        if (trigger && owner == IndexTip) toTrigger = Min(toTrigger, Vector3::Distance(position, *trigger));
    }
    // Without a trigger, or without any skin on the index tip, the result keeps its negative mark.
    if (toTrigger < MaxFloat) result.Trigger = toTrigger;
    result.Valid = true;
    return result;
}

}  // namespace

std::string Result::Mm(float metres) {
    return metres > TooFarToPrint ? ">20" : Millimetres(metres);
}

std::string Result::ToString() const {
    std::string text;
    for (int finger = 0; finger < Finger::Count; ++finger) {
        const int knuckle = HandRig::Id(finger, Phalanx::Proximal);
        // Reads a finger's three joints as consecutive ids from the knuckle outwards, so the order
        // of ids in HandRig matters here.
        text += fmt::format("{} {}/{}/{}  ", HandRig::NameOf(knuckle).front(), Mm(Gap[knuckle]), Mm(Gap[knuckle + 1]),
                            Mm(Gap[knuckle + 2]));
    }
    text += fmt::format("palm {}  pen {}", Mm(Palm), Millimetres(Pen));
    if (!PenAt.empty()) text += fmt::format(" ({})", PenAt);
    if (Trigger >= 0.0f) text += "  trigger " + Millimetres(Trigger);
    return text;
}

const SkinnedMeshRenderer* SkinOf(const HandRig& rig) {
    if (!rig.Hand) return nullptr;
    const SkinnedMeshRenderer* best = nullptr;
    rig.Hand->Root()->ForEachComponent<SkinnedMeshRenderer>([&](const SkinnedMeshRenderer& skin) {
        if (!skin.IsActiveAndEnabled() || !BodySkin::Covers(skin, rig) || !BodySkin::IsFullDetail(skin)) return;
        // The densest mesh wins; on a tie the first one found stays.
        if (!best || skin.GetMesh()->VertexCount() > best->GetMesh()->VertexCount()) best = &skin;
    });
    return best;
}

Result Measure(const HandRig* rig, GripTarget* target, std::optional<Vector3> trigger,
               const SkinnedMeshRenderer* skin) {
    // The default Result has Valid false, which is how callers tell this from a measurement.
    if (!rig || !rig->Valid || !target || !target->Valid()) return {};
    if (!skin) skin = SkinOf(*rig);
    if (!skin || !skin->GetMesh()) return {};
    target->Refresh();
    return MeasureSkin(*rig, *target, trigger, *skin);
}

Worst WorstGap(const Result& result, const GripRequest& request) {
    Worst worst;
    for (int joint = 0; joint < HandRig::Count; ++joint) {
        // Starting from 0 with a strict comparison, joints that touch or sink in are passed over.
        // A joint without measured skin counts as MaxFloat and so becomes the worst.
        if (ShouldTouch(joint, request.Index) && result.Gap[joint] > worst.Gap)
            worst = {result.Gap[joint], HandRig::NameOf(joint)};
    }
    return worst;
}

}  // namespace OstrelKethra::Client::GripMetrics
