/*
 * Turns the current pose of a skinned model into capsules and skin points stored in the space of
 * its bones, so that both can follow the skeleton later. BodyFit::Measure runs a short-lived
 * Measurement, which walks the skinned renderers first and adds the capsules second. The walk
 * fills two stores: skin points, which AddSkin filters and thins, and world positions grouped by
 * humanoid bone. The torso and limb capsules are sized from those groups, so sampling has to
 * finish before they are added.
 */
#include "avatar/body/BodyFit.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {

using Platform::HumanBone;

namespace {

constexpr float SkinSpacing = 0.015f;
constexpr float TwoBoneWeight = 0.95f;  // A main bone heavier than this carries the point alone.
constexpr float OffBoneDistance = 0.25f;
// A cosine, about 107 degrees from straight outward, so a normal that merely lies along the bone
// still passes.
constexpr float InwardFacing = -0.3f;
constexpr int GroupSamples = 6000;

// Chest leads straight to Neck, whether or not the model has an UpperChest. For a bone with no
// successor here, such as the head or a lower arm, OnSegment finds nothing, and OffBone and Inward
// then reject nothing.
std::optional<HumanBone> NextBone(HumanBone bone) {
    switch (bone) {
        case HumanBone::Hips: return HumanBone::Spine;
        case HumanBone::Spine: return HumanBone::Chest;
        case HumanBone::Chest:
        case HumanBone::UpperChest: return HumanBone::Neck;
        case HumanBone::Neck: return HumanBone::Head;
        case HumanBone::LeftUpperLeg: return HumanBone::LeftLowerLeg;
        case HumanBone::RightUpperLeg: return HumanBone::RightLowerLeg;
        case HumanBone::LeftLowerLeg: return HumanBone::LeftFoot;
        case HumanBone::RightLowerLeg: return HumanBone::RightFoot;
        case HumanBone::LeftShoulder: return HumanBone::LeftUpperArm;
        case HumanBone::RightShoulder: return HumanBone::RightUpperArm;
        case HumanBone::LeftUpperArm: return HumanBone::LeftLowerArm;
        case HumanBone::RightUpperArm: return HumanBone::RightLowerArm;
        default: return std::nullopt;
    }
}

Vector3 Closest(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 along = b - a;
    // The clamp keeps the result between the two ends. The floor on the squared length avoids
    // dividing by zero when a and b coincide, and the result is then a.
    return a + along * Clamp01(Vector3::Dot(along, p - a) / Max(along.LengthSq(), 1e-8f));
}

// Picks a sorted element without interpolating: for 100 values and a share of 0.97, 99 * 0.97 =
// 96.03 gives index 96. The vector is taken by value, so sorting leaves the caller's order alone.
float Pct(std::vector<float> values, float share) {
    if (values.empty()) return 0.0f;
    std::sort(values.begin(), values.end());
    const auto last = static_cast<int>(values.size()) - 1;
    return values[static_cast<std::size_t>(Clamp(static_cast<int>(static_cast<float>(last) * share), 0, last))];
}

// True for names such as "Body_LOD2". A name ending in LOD0 counts as full detail.
bool IsLowerDetail(std::string_view name) {
    return name.size() >= 4 && name.substr(name.size() - 4, 3) == "LOD" && name.back() >= '1' && name.back() <= '9';
}

class Measurement {
public:
    Measurement(const Platform::Animator& anim, float headRadius) : _anim(anim), _headRadius(headRadius) {
        const Node& root = *anim.GetNode();
        _right = root.Right();
        _fwd = root.Forward();
        _up = root.Up();
        _scale = root.LossyScale().Y;
        for (std::size_t i = 0; i < Platform::HumanBoneCount; ++i) {
            const auto bone = static_cast<HumanBone>(i);
            // If two humanoid bones share a node, emplace keeps the first in enum order.
            if (Node* node = anim.Bone(bone)) _boneOf.emplace(node, bone);
        }
    }

    // Moves the result out, so an instance is good for one run.
    BodyFit Run() {
        _anim.GetNode()->ForEachComponent<Platform::SkinnedMeshRenderer>(
            [this](Platform::SkinnedMeshRenderer& renderer) { Sample(renderer); });
        AddCapsules();
        return std::move(_fit);
    }

private:
    // Climbs from the node to its nearest humanoid ancestor, itself included, so that weights on
    // helper bones count towards the limb that carries them.
    std::optional<HumanBone> HumanOf(const Node* node) const {
        for (; node; node = node->Parent()) {
            if (const auto found = _boneOf.find(node); found != _boneOf.end()) return found->second;
        }
        return std::nullopt;
    }

    Node* Bone(HumanBone bone) const { return _anim.Bone(bone); }

    // The closest point of the segment from the bone to the next one along its chain, when both exist.
    std::optional<Vector3> OnSegment(HumanBone bone, Vector3 p) const {
        const auto next = NextBone(bone);
        const Node* a = Bone(bone);
        const Node* e = next ? Bone(*next) : nullptr;
        if (!a || !e) return std::nullopt;
        return Closest(a->Position(), e->Position(), p);
    }

    // Too far off its bone to be its skin.
    bool OffBone(HumanBone bone, Vector3 p) const {
        const auto c = OnSegment(bone, p);
        // The limit grows with the model: at a root scale of 2 it is 0.5 m. Without a segment the
        // point is kept.
        return c && (p - *c).Length() > OffBoneDistance * _scale;
    }

    // Its normal points back into the bone.
    bool Inward(HumanBone bone, Vector3 p, Vector3 n) const {
        const auto c = OnSegment(bone, p);
        if (!c) return false;
        const Vector3 d = p - *c;
        // Within 1 mm of the bone the outward direction is too unreliable to judge by, so such
        // points are kept.
        return d.LengthSq() > 0.000001f && Vector3::Dot(n, d / d.Length()) < InwardFacing;
    }

    void Sample(Platform::SkinnedMeshRenderer& renderer) {
        const MeshPtr& mesh = renderer.GetMesh();
        // A renderer that is either enabled or active goes on to feed the groups below; only one
        // that is neither is skipped here.
        if (!mesh || (!renderer.Enabled() && !renderer.GetNode()->ActiveInHierarchy())) return;
        const std::vector<Platform::BoneWeight>& weights = mesh->Data().BoneWeights;
        if (weights.empty()) return;
        const Platform::MeshData baked = renderer.Bake();
        const Node& node = *renderer.GetNode();
        // Weights and baked positions are read with the same index, so the shorter list sets the
        // bound.
        const std::size_t count = Min(weights.size(), baked.Positions.size());
        const auto world = [&](std::size_t j) { return node.Position() + node.Rotation() * baked.Positions[j]; };
        const auto humanOf = [&](int index) -> std::optional<HumanBone> {
            if (index < 0 || index >= static_cast<int>(renderer.Bones.size())) return std::nullopt;
            return HumanOf(renderer.Bones[static_cast<std::size_t>(index)].Get());
        };

        // Skin points need a stricter test than the groups do: the renderer must be both enabled
        // and active, and not a lower level of detail.
        const bool sampled = renderer.Enabled() && node.ActiveInHierarchy() && !IsLowerDetail(node.Name());
        for (std::size_t j = 0; sampled && j < count; ++j) {
            const Platform::BoneWeight& weight = weights[j];
            const auto a = humanOf(weight.Bones[0]);
            if (!a) continue;
            auto b = weight.Weights[1] > 0.001f ? humanOf(weight.Bones[1]) : std::nullopt;
            const float w0 = weight.Weights[0];
            // Two mesh bones can resolve to the same humanoid bone; the second weight then drops
            // out and the first becomes the whole. For different bones, weights 0.6 and 0.2 are
            // rescaled to give the main bone 0.75.
            const float w1 = b && *b != *a ? weight.Weights[1] : 0.0f;
            if (!b) b = a;
            const Vector3 p = world(j);
            const Vector3 n = j < baked.Normals.size() ? node.Rotation() * baked.Normals[j] : Vector3::Up;
            if (OffBone(*a, p) || Inward(*a, p, n)) continue;
            _fit.AddSkin(*a, *Bone(*a), *b, *Bone(*b), w0 / Max(w0 + w1, 0.00001f), p, n);
        }

        // Integer division makes this a rough target: 11999 vertices give a stride of 1 and use
        // them all, while 12000 give a stride of 2 and use 6000.
        const std::size_t stride = Max<std::size_t>(baked.Positions.size() / GroupSamples, 1);
        for (std::size_t w = 0; w < count; w += stride) {
            const Platform::BoneWeight& weight = weights[w];
            // The heavier of the first two influences decides the group, whereas the skin loop
            // above takes the first as its main bone.
            const int index = weight.Weights[0] >= weight.Weights[1] ? weight.Bones[0] : weight.Bones[1];
            if (index < 0 || index >= static_cast<int>(renderer.Bones.size())) continue;
            const Node* bone = renderer.Bones[static_cast<std::size_t>(index)].Get();
            if (!bone) continue;
            if (const auto human = HumanOf(bone)) _groups[*human].push_back(world(w));
        }
    }

    std::vector<Vector3> Of(std::initializer_list<HumanBone> bones) const {
        std::vector<Vector3> all;
        for (HumanBone bone : bones) {
            if (const auto found = _groups.find(bone); found != _groups.end()) {
                all.insert(all.end(), found->second.begin(), found->second.end());
            }
        }
        return all;
    }

    // Approximates a wide, flat cross-section with two parallel capsules, one each side of the
    // axis. With half 0.16, front 0.12 and back -0.08, the centre is 0.02, the radius 0.10 and the
    // spread 0.06, so the pair reaches 0.16 sideways.
    void Stadium(HumanBone lo, HumanBone hi, Vector3 top, const std::vector<Vector3>& verts, float shrinkTop) {
        const Node* low = Bone(lo);
        const Node* high = Bone(hi);
        if (!low || !high || verts.size() < 20) return;
        const Vector3 bottom = low->Position();
        std::vector<float> lateral, frontal;
        for (const Vector3& v : verts) {
            const Vector3 d = v - Closest(bottom, top, v);
            // Sideways distance is unsigned, which makes the pair symmetrical. The forward one
            // keeps its sign, so that a body deeper in front than behind shifts the centre.
            lateral.push_back(std::abs(Vector3::Dot(d, _right)));
            frontal.push_back(Vector3::Dot(d, _fwd));
        }
        // Percentiles instead of extremes keep a few stray vertices from inflating the shape.
        const float half = Pct(lateral, 0.97f);
        const float front = Pct(frontal, 0.98f);
        const float back = Pct(frontal, 0.02f);
        const float centre = (front + back) / 2.0f;
        const float radius = Max((front - back) / 2.0f, 0.04f);
        const float spread = Max(half - radius, 0.0f);
        // Lowers the top ends so that the rounded caps rise less above the top point: a radius of
        // 0.10 with 0.6 lowers them by 0.06.
        const float drop = radius * shrinkTop;
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 offset = _right * (spread * side) + _fwd * centre;
            _fit.Caps.push_back({lo, low->InverseTransformPoint(bottom + offset), hi,
                                 high->InverseTransformPoint(top + offset - _up * drop), radius, 0});
        }
    }

    // One capsule between the two bone origins. Its radius is a percentile of the distances from
    // the axis, held between least and most; with fewer than 10 grouped points there is no
    // capsule.
    void Limb(HumanBone from, HumanBone to, float percentile, float least, float most, int part) {
        const Node* a = Bone(from);
        const Node* b = Bone(to);
        const auto found = _groups.find(from);
        if (!a || !b || found == _groups.end() || found->second.size() < 10) return;
        std::vector<float> distances;
        for (const Vector3& v : found->second) {
            distances.push_back((v - Closest(a->Position(), b->Position(), v)).Length());
        }
        _fit.Caps.push_back({from, {}, to, {}, Clamp(Pct(distances, percentile), least, most), part});
    }

    void AddCapsules() {
        const HumanBone top = Bone(HumanBone::UpperChest) ? HumanBone::UpperChest : HumanBone::Chest;
        if (const Node* topBone = Bone(top)) {
            const Node* neck = Bone(HumanBone::Neck);
            // Without a neck bone, the torso is taken to end 0.15 above the top bone.
            const Vector3 topPoint = neck ? neck->Position() : topBone->Position() + _up * 0.15f;
            Stadium(HumanBone::Spine, top, topPoint, Of({HumanBone::Spine, HumanBone::Chest, HumanBone::UpperChest}),
                    0.6f);
        }
        if (const Node* spine = Bone(HumanBone::Spine)) {
            Stadium(HumanBone::Hips, HumanBone::Spine, spine->Position(), Of({HumanBone::Hips}), 0.0f);
        }
        const Node* neck = Bone(HumanBone::Neck);
        const Node* head = Bone(HumanBone::Head);
        if (neck && head) {
            const float radius = Max(_headRadius, 0.07f);
            // The upper end sits above the head bone by 0.8 of the radius: for a radius of 0.10 it
            // is 0.08 up, and the cap ends 0.18 up.
            _fit.Caps.push_back({HumanBone::Neck,
                                 {},
                                 HumanBone::Head,
                                 head->InverseTransformPoint(head->Position() + _up * (radius * 0.8f)),
                                 radius,
                                 0});
        }
        Limb(HumanBone::LeftUpperLeg, HumanBone::LeftLowerLeg, 0.95f, 0.04f, 0.13f, 0);
        Limb(HumanBone::RightUpperLeg, HumanBone::RightLowerLeg, 0.95f, 0.04f, 0.13f, 0);
        Limb(HumanBone::LeftShoulder, HumanBone::LeftUpperArm, 0.92f, 0.03f, 0.10f, 0);
        Limb(HumanBone::RightShoulder, HumanBone::RightUpperArm, 0.92f, 0.03f, 0.10f, 0);
        Limb(HumanBone::LeftUpperArm, HumanBone::LeftLowerArm, 0.90f, 0.03f, 0.09f, 1);
        Limb(HumanBone::RightUpperArm, HumanBone::RightLowerArm, 0.90f, 0.03f, 0.09f, 2);
    }

    const Platform::Animator& _anim;
    float _headRadius;
    Vector3 _right, _fwd, _up;
    float _scale = 1.0f;
    std::map<const Node*, HumanBone> _boneOf;
    std::map<HumanBone, std::vector<Vector3>> _groups;
    BodyFit _fit;
};

}  // namespace

// Lower arms, hands and feet are among the bones left out. AddSkin drops a point whose main bone
// is left out, and ignores a second bone that is.
bool BodyFit::SkinBone(HumanBone bone) {
    switch (bone) {
        case HumanBone::Hips:
        case HumanBone::Spine:
        case HumanBone::Chest:
        case HumanBone::UpperChest:
        case HumanBone::Neck:
        case HumanBone::Head:
        case HumanBone::LeftShoulder:
        case HumanBone::RightShoulder:
        case HumanBone::LeftUpperArm:
        case HumanBone::RightUpperArm:
        case HumanBone::LeftUpperLeg:
        case HumanBone::RightUpperLeg:
        case HumanBone::LeftLowerLeg:
        case HumanBone::RightLowerLeg: return true;
        default: return false;
    }
}

void BodyFit::AddSkin(HumanBone a, const Node& ta, HumanBone b, const Node& tb, float wa, Vector3 world,
                      Vector3 normal) {
    if (!SkinBone(a)) return;
    // Rounding down keeps cells equally wide across zero: -0.01 falls in cell -1 and 0.01 in cell
    // 0, where truncation would merge them.
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / SkinSpacing)); };
    // The first point to claim a cell wins, across all renderers of the model, so their visiting
    // order decides which point stays.
    if (!_taken.insert({cell(world.X), cell(world.Y), cell(world.Z)}).second) return;
    // A point weighted 0.7 to the upper arm and 0.3 to the lower arm fails the SkinBone test for
    // its second bone, so it rides on the upper arm alone with WA 1.
    const bool twoBones = SkinBone(b) && wa <= TwoBoneWeight;
    const Node& second = twoBones ? tb : ta;
    const auto local = [normal](const Node& bone) {
        const Vector3 n = bone.InverseTransformDirection(normal);
        // A normal too short to normalise becomes zero instead of dividing by almost nothing.
        return n.Length() > 0.00001f ? n / n.Length() : Vector3{};
    };
    BodySkinPoint point;
    point.A = a;
    point.B = twoBones ? b : a;
    point.WA = twoBones ? wa : 1.0f;
    point.PA = ta.InverseTransformPoint(world);
    point.NA = local(ta);
    point.PB = second.InverseTransformPoint(world);
    point.NB = local(second);
    point.Part = a == HumanBone::LeftUpperArm ? 1 : a == HumanBone::RightUpperArm ? 2 : 0;
    Skin.push_back(point);
}

BodyFit BodyFit::Measure(const Platform::Animator& anim, float headRadius) {
    return Measurement(anim, headRadius).Run();
}

}  // namespace OstrelKethra::Client
