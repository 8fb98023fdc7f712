/*
 * Reads one hand's skin off a character's mesh in a single pass over the vertices. Of picks the
 * skin to read and caches the result by mesh and side. In MeasureSkin each vertex is judged twice:
 * its owner, from its first two bones, decides which skin points it joins, while its influence,
 * from all its bones, decides whether it counts for the palm, the root pads or a segment's
 * thickness. Medians, patches and thinning follow the pass. The rig's bones, segment ends, pad
 * directions and palm axes must be set beforehand, as vertices are measured against them.
 */
#include "hands/rig/SkinMeasurement.h"

#include <algorithm>
#include <map>
#include <optional>

#include "hands/rig/SkinMath.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float MostForeignWeight = 0.4f;  // A vertex that follows other bones more is not the hand's.

// Up to this many palm points are kept as they are; more are thinned.
constexpr std::size_t MostRawPalmPoints = 90;
constexpr float PatchCell = 0.008f;  // Metres. Smaller patches are passed over more often, but each costs a distance.
// In palm lengths, unlike PatchCell: a palm of 0.1 gives squares of 0.0085.
constexpr float PalmCell = 0.085f;

// How a vertex is shared among the bones of the hand.
struct Influence {
    std::array<float, HandRig::Count + 1> Weights{};
    int Strongest = -1;
    // The same as Strongest where one bone of the hand alone moves the vertex; Share is then 1.
    int Second = -1;
    float Share = 1.0f;  // The strongest's, of the two.
};

// Distances of vertices from a segment's axis. Those on the pad side are in both lists.
struct SegmentSamples {
    std::vector<float> Girth;
    std::vector<float> Pad;
};

// The first of the heaviest bones apart from `except`, or -1.
int Heaviest(const Influence& influence, int except) {
    int heaviest = -1;
    float most = 0.0f;
    for (int id = 0; id <= HandRig::HandBone; ++id) {
        // Because the comparison is strict and starts at zero, a bone without weight is never
        // chosen, and a tie goes to the lower id.
        if (id == except || influence.Weights[id] <= most) continue;
        heaviest = id;
        most = influence.Weights[id];
    }
    return heaviest;
}

// Gives nothing for a vertex that mostly follows other bones or that no bone of the hand moves.
// With weights of 0.5 on a finger joint, 0.3 on the hand and 0.2 on a foreign bone, the foreign
// part passes, the joint is strongest and Share is 0.5 / 0.8 = 0.625.
std::optional<Influence> InfluenceOf(const BoneWeight& vertex, const std::vector<int>& boneIds) {
    Influence influence;
    float foreign = 0.0f;
    for (std::size_t i = 0; i < vertex.Bones.size(); ++i) {
        if (vertex.Weights[i] <= 0.0f) continue;
        const auto bone = static_cast<std::size_t>(vertex.Bones[i]);
        const int id = bone < boneIds.size() ? boneIds[bone] : -1;
        (id < 0 ? foreign : influence.Weights[id]) += vertex.Weights[i];
    }
    if (foreign > MostForeignWeight) return std::nullopt;

    influence.Strongest = Heaviest(influence, -1);
    if (influence.Strongest < 0) return std::nullopt;
    const int second = Heaviest(influence, influence.Strongest);
    const float strongestWeight = influence.Weights[influence.Strongest];
    influence.Second = second < 0 ? influence.Strongest : second;
    if (second >= 0) influence.Share = strongestWeight / (strongestWeight + influence.Weights[second]);
    return influence;
}

// The palm itself, or the ball of the thumb.
bool IsPalmSkin(const PalmFrame& palm, const Influence& influence, Vector3 position, Vector3 normal) {
    if (!palm.IsOnPalmSide(position)) return false;
    const float facing = Vector3::Dot(normal, palm.Normal);
    // The ball of the thumb is judged by the joint's own weight and by no bounds along or across
    // the palm, only by side and facing.
    if (influence.Strongest == HandRig::Id(Finger::Thumb, Phalanx::Proximal))
        return influence.Weights[influence.Strongest] > 0.55f && facing > 0.3f;
    const float along = palm.AlongShare(position);
    return influence.Strongest == HandRig::HandBone && std::abs(palm.AcrossShare(position)) < 0.6f && along > 0.25f &&
           along < 1.02f && influence.Share > 0.8f && facing > 0.2f;
}

// Takes the same stretch of the palm side as IsPalmSkin, but the vertices whose Share is 0.8 or
// less. A hand weight of 0.9 against a finger's 0.1 is palm; 0.6 against 0.4 is a root pad.
bool IsRootPad(const PalmFrame& palm, const Influence& influence, Vector3 position, Vector3 normal) {
    if (influence.Strongest != HandRig::HandBone || influence.Share > 0.8f || !palm.IsOnPalmSide(position))
        return false;
    const float along = palm.AlongShare(position);
    return std::abs(palm.AcrossShare(position)) < 0.6f && along > 0.25f && along < 1.02f &&
           Vector3::Dot(normal, palm.Normal) > 0.2f;
}

// Only the shaft of a segment counts: the knuckles are thicker.
void SampleThickness(SegmentSamples& samples, const HandRig& rig, int joint, Vector3 position, float palmLength) {
    const Vector3 start = rig.A(joint);
    const Vector3 segment = rig.B(joint) - start;
    const float along = Vector3::Dot(position - start, segment) / segment.LengthSq();
    // Negated so that a segment of no length, whose division gives NaN, is turned away too.
    if (!(along >= 0.15f && along <= 0.9f)) return;

    const Vector3 radial = position - (start + segment * along);
    const float radius = radial.Length();
    // The lower bound also keeps the division by the radius below sound.
    if (radius < 1e-5f || radius > 0.3f * palmLength) return;
    samples.Girth.push_back(radius);
    if (Vector3::Dot(radial / radius, rig.PadDir(joint)) > 0.75f) samples.Pad.push_back(radius);
}

// Reorders the list it is given. Of an even number it takes the upper middle one, so 1, 2, 3, 4
// gives 3; an empty list gives 0.
float Median(std::vector<float>& values) {
    if (values.empty()) return 0.0f;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

// The vertex as the skin blends it, each of its hand's bones carrying its share; other bones' shares ride on the hand.
SkinPoint CarriedPoint(const HandRig& rig, std::span<const Matrix4> matrices, const BoneWeight& vertex,
                       const std::vector<int>& boneIds, Vector3 position) {
    std::array<float, HandRig::Count + 1> weights{};
    std::array<Vector3, HandRig::Count + 1> sums{};
    for (std::size_t i = 0; i < vertex.Bones.size(); ++i) {
        const auto bone = static_cast<std::size_t>(vertex.Bones[i]);
        // There is one matrix and one id for each bone of the skin, so this check covers the
        // lookup in boneIds as well.
        if (bone >= matrices.size() || vertex.Weights[i] == 0.0f) continue;
        const int id = boneIds[bone] < 0 ? HandRig::HandBone : boneIds[bone];
        weights[id] += vertex.Weights[i];
        // Summed in the world, so that several mesh bones with one id merge into a single entry.
        sums[id] += (matrices[bone] * Vector4(position, 1.0f)).XYZ() * vertex.Weights[i];
    }
    SkinPoint point;
    for (int id = 0; id <= HandRig::HandBone && point.Count < SkinPoint::MostBones; ++id) {
        if (weights[id] == 0.0f) continue;
        point.Bones[point.Count] = static_cast<std::uint8_t>(id);
        point.Weights[point.Count] = weights[id];
        // Dividing by the weight gives the place that this bone's share alone puts the vertex.
        // PlacedOn multiplies by the weight again, and so gets the blended position back.
        point.Local[point.Count] = rig.BoneOf(id)->InverseTransformPoint(sums[id] / weights[id]);
        ++point.Count;
    }
    return point;
}

bool MovesWith(int finger, const BoneWeight& vertex, const std::vector<int>& boneIds) {
    for (std::size_t i = 0; i < vertex.Bones.size(); ++i) {
        const auto bone = static_cast<std::size_t>(vertex.Bones[i]);
        const int id = bone < boneIds.size() ? boneIds[bone] : -1;
        // The hand is ruled out before FingerOf, which is asked about joints only. Any weight
        // above zero is enough.
        if (vertex.Weights[i] > 0.0f && id >= 0 && id != HandRig::HandBone && HandRig::FingerOf(id) == finger)
            return true;
    }
    return false;
}

// A mesh splits a vertex where its faces meet at a seam of their textures or at a crease, each copy as the skin moves
// it; one is enough to measure.
std::vector<SkinPoint> KeptOnce(const std::vector<SkinPoint>& points) {
    std::vector<SkinPoint> kept;
    for (const SkinPoint& point : points) {
        // Compared exactly, which works because copies with the same position and weights went
        // through the same arithmetic. The cost grows with the square of the number of points.
        if (std::find(kept.begin(), kept.end(), point) == kept.end()) kept.push_back(point);
    }
    return kept;
}

// Where the point lies in the world in the rig's present pose.
Vector3 PlacedOn(const HandRig& rig, const SkinPoint& point) {
    Vector3 sum;
    for (std::size_t i = 0; i < point.Count; ++i)
        sum += rig.BoneOf(point.Bones[i])->TransformPoint(point.Local[i]) * point.Weights[i];
    return sum;
}

// Grouped by world positions, as PatchCell is in metres. The positions must stay in the order of
// the points.
PatchedSkin Patched(const HandRig& rig, const std::vector<SkinPoint>& measured) {
    const std::vector<SkinPoint> points = KeptOnce(measured);
    std::vector<Vector3> positions;
    for (const SkinPoint& point : points) positions.push_back(PlacedOn(rig, point));
    return PatchedSkin::Group(points, positions, PatchCell);
}

// Keeps the point that stands out furthest in each square of the palm.
std::vector<Vector3> ThinPalm(const HandRig& rig, const std::vector<Vector3>& points) {
    const float cell = PalmCell * rig.PalmLength;
    std::map<std::pair<int, int>, Vector3> highest;
    for (const Vector3 point : points) {
        const std::pair square(FloorToInt(Vector3::Dot(point, rig.Along) / cell),
                               FloorToInt(Vector3::Dot(point, rig.Across) / cell));
        // Gives the square's present point, or this one if the square was empty, which then merely
        // meets itself in the comparison.
        Vector3& kept = highest.try_emplace(square, point).first->second;
        if (Vector3::Dot(point, rig.PalmNormal) > Vector3::Dot(kept, rig.PalmNormal)) kept = point;
    }

    std::vector<Vector3> thinned;
    for (const auto& [square, point] : highest) thinned.push_back(point);
    return thinned;
}

const SkinnedMeshRenderer* MostDetailedSkin(const HandRig& rig, const Node& character) {
    const SkinnedMeshRenderer* best = nullptr;
    int mostVertices = -1;
    character.ForEachComponent<SkinnedMeshRenderer>([&](const SkinnedMeshRenderer& skin) {
        if (!BodySkin::Covers(skin, rig)) return;
        // A reduced skin counts as 0 vertices, which still beats the initial -1: it is taken only
        // until a full one with vertices turns up.
        const int vertices = BodySkin::IsFullDetail(skin) ? skin.GetMesh()->VertexCount() : 0;
        if (vertices <= mostVertices) return;
        best = &skin;
        mostVertices = vertices;
    });
    return best;
}

}  // namespace

std::shared_ptr<const SkinMeasurement> SkinMeasurement::Of(const HandRig& rig, const Node& character) {
    // Keyed by owner, so that a new mesh at a dead one's address is not taken for it.
    using ByMesh = std::map<std::weak_ptr<const Mesh>, std::shared_ptr<const SkinMeasurement>, std::owner_less<>>;
    static std::array<ByMesh, 2> cacheOfSide;
    static const auto nothing = std::make_shared<const SkinMeasurement>();

    const SkinnedMeshRenderer* skin = MostDetailedSkin(rig, character);
    if (!skin) return nothing;
    // An entry that exists is left alone, so only the first hand to wear a mesh on a side is
    // measured.
    const auto [entry, isNew] = cacheOfSide[rig.Left].try_emplace(skin->GetMesh());
    if (isNew) entry->second = std::make_shared<const SkinMeasurement>(MeasureSkin(rig, *skin));
    return entry->second;
}

SkinMeasurement SkinMeasurement::MeasureSkin(const HandRig& rig, const SkinnedMeshRenderer& skin) {
    const MeshData& mesh = skin.GetMesh()->Data();
    const std::vector<Matrix4> matrices = SkinMath::Matrices(skin);
    const std::vector<int> boneIds = BodySkin::BoneIds(skin, rig);
    const PalmFrame palm = rig.PalmW();

    SkinMeasurement measured;
    PerJoint<std::vector<SkinPoint>> segmentSkin;
    std::vector<SkinPoint> thumbBall;
    PerJoint<SegmentSamples> samples;
    // A mesh may lack some positions or normals that its weights name; those vertices are left out or face up.
    const std::size_t vertices = Min(mesh.BoneWeights.size(), mesh.Positions.size());
    for (std::size_t vertex = 0; vertex < vertices; ++vertex) {
        const BoneWeight& weight = mesh.BoneWeights[vertex];
        const int owner = BodySkin::OwnerOf(weight, boneIds);
        if (owner >= 0 && owner != HandRig::HandBone)
            segmentSkin[owner].push_back(CarriedPoint(rig, matrices, weight, boneIds, mesh.Positions[vertex]));
        else if (owner == HandRig::HandBone && MovesWith(Finger::Thumb, weight, boneIds))
            thumbBall.push_back(CarriedPoint(rig, matrices, weight, boneIds, mesh.Positions[vertex]));

        const std::optional<Influence> influence = InfluenceOf(weight, boneIds);
        // Such a vertex may already have joined a segment's skin: with 0.55 on a finger bone and
        // 0.45 on a foreign one, it has an owner but no influence.
        if (!influence) continue;
        const Vector3 position = SkinMath::Point(matrices, weight, mesh.Positions[vertex]);
        const Vector3 normal =
            vertex < mesh.Normals.size() ? SkinMath::Normal(matrices, weight, mesh.Normals[vertex]) : Vector3::Up;

        if (IsPalmSkin(palm, *influence, position, normal))
            measured.Palm.push_back(rig.Hand->InverseTransformPoint(position));
        else if (IsRootPad(palm, *influence, position, normal))
            measured.RootPads.push_back(rig.Hand->InverseTransformPoint(position));
        // Not an else: skin at the thumb's root can be palm and a thickness sample at once.
        if (influence->Strongest != HandRig::HandBone)
            SampleThickness(samples[influence->Strongest], rig, influence->Strongest, position, palm.Length);
    }

    for (int joint = 0; joint < HandRig::Count; ++joint) {
        measured.Girth[joint] = Median(samples[joint].Girth);
        // Without samples on the pad side the girth stands in, which is itself 0 if nothing was
        // sampled.
        measured.Pad[joint] = samples[joint].Pad.empty() ? measured.Girth[joint] : Median(samples[joint].Pad);
        measured.Skin[joint] = Patched(rig, segmentSkin[joint]);
    }
    measured.ThumbBall = Patched(rig, thumbBall);
    if (measured.Palm.size() > MostRawPalmPoints) measured.Palm = ThinPalm(rig, measured.Palm);
    measured.RootPads = ThinPalm(rig, measured.RootPads);
    // Checked after thinning, which can itself bring the number below the minimum.
    if (measured.Palm.size() < FewestPalmPoints) measured.Palm.clear();
    return measured;
}

bool BodySkin::Covers(const SkinnedMeshRenderer& skin, const HandRig& rig) {
    // Refusing a skin without a mesh here lets MostDetailedSkin and Of use the mesh unchecked.
    return skin.GetMesh() && !skin.GetNode()->Name().starts_with("Shell") &&
           std::ranges::any_of(skin.Bones, [&](const Node* bone) { return bone == rig.Hand; });
}

bool BodySkin::IsFullDetail(const SkinnedMeshRenderer& skin) {
    const std::string& name = skin.GetNode()->Name();
    // A name without a level counts as full, as does one that ends in LOD0; one ending in LOD1
    // does not.
    return name.find("LOD") == std::string::npos || name.ends_with("LOD0");
}

int BodySkin::OwnerOf(const BoneWeight& vertex, const std::vector<int>& boneIds) {
    // A tie goes to the first bone.
    const auto bone = static_cast<std::size_t>(vertex.Bones[vertex.Weights[1] > vertex.Weights[0] ? 1 : 0]);
    return bone < boneIds.size() ? boneIds[bone] : -1;
}

std::vector<int> BodySkin::BoneIds(const SkinnedMeshRenderer& skin, const HandRig& rig) {
    std::vector<int> ids;
    // One id for each bone, -1 included, so that a vertex's bone indices fit this list too.
    for (const Node* bone : skin.Bones) ids.push_back(rig.IdOf(bone));
    return ids;
}

}  // namespace OstrelKethra::Client
