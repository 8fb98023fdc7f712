/*
 * Attach picks the body renderer, takes the shell mesh from a cache or has Build make it, and
 * hangs a disabled renderer beside the body. Build works in bind space: MakeSide measures each
 * limb, SortCorners assigns vertices to a side, and Weld pushes out and textures the triangles.
 * That order matters, because the sole in Moved reads the Lowest that SortCorners leaves in each
 * Side. CharacterMaterial keeps a cache of its own, and both caches are function statics without a
 * lock.
 */
#include "avatar/gear/WearShells.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

#include "base/Log.h"
#include "platform/anim/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client::WearShells {
namespace {

using Platform::HumanBone;
using Platform::SkinnedMeshRenderer;

// With a Tile of 0.2 one trip around the hand spans 0.26 / 0.2 = 1.3 texture repeats.
constexpr float HandRound = 0.26f;  // Metres around a hand, for the texture.
constexpr float FootRound = 0.32f;
constexpr float CuffBlend = 0.025f;  // Metres over which the cuff's thickness takes over above the joint.
constexpr float SoleBlend = 0.03f;   // The lowest metres of the foot that the sole pushes down.

constexpr std::array RightFingers{HumanBone::RightThumbProximal, HumanBone::RightIndexProximal,
                                  HumanBone::RightMiddleProximal, HumanBone::RightRingProximal,
                                  HumanBone::RightLittleProximal};
constexpr std::array LeftFingers{HumanBone::LeftThumbProximal, HumanBone::LeftIndexProximal,
                                 HumanBone::LeftMiddleProximal, HumanBone::LeftRingProximal,
                                 HumanBone::LeftLittleProximal};
// OpenFingers bares the skin from these bones outward, so the first segment of each finger, and
// the thumb up to its last bone, stay covered.
constexpr std::array OpenR{HumanBone::RightThumbDistal, HumanBone::RightIndexIntermediate,
                           HumanBone::RightMiddleIntermediate, HumanBone::RightRingIntermediate,
                           HumanBone::RightLittleIntermediate};
constexpr std::array OpenL{HumanBone::LeftThumbDistal, HumanBone::LeftIndexIntermediate,
                           HumanBone::LeftMiddleIntermediate, HumanBone::LeftRingIntermediate,
                           HumanBone::LeftLittleIntermediate};

// Whether the node is one of the bones or lies under one.
bool Under(const Node* node, const Platform::Animator& animator, std::span<const HumanBone> bones) {
    for (HumanBone bone : bones) {
        // Bones the animator lacks are passed over, so a rig without toes yields no tip bones
        // instead of failing.
        const Node* top = animator.Bone(bone);
        if (top && node && (node == top || node->IsChildOf(top))) return true;
    }
    return false;
}

// The index is the one that bone weights and bind poses use. A null bone gives -1 and never
// matches an empty slot.
int IndexOf(const SkinnedMeshRenderer& body, const Node* bone) {
    for (std::size_t i = 0; i < body.Bones.size(); ++i) {
        if (bone && body.Bones[i].Get() == bone) return static_cast<int>(i);
    }
    return -1;
}

struct Corner {
    // Index into Sides, 0 for left and 1 for right; -1 keeps the vertex out of the shell.
    int Side = -1;
    // Metres past the wrist or ankle, negative up the cuff.
    float Along = 0.0f;
};

Vector3 Moved(const MeshData& data, int vertex, const Side& side, const Corner& corner, const WearShell& spec) {
    const Platform::BoneWeight& weights = data.BoneWeights[static_cast<std::size_t>(vertex)];
    // The tip share rises from 0 at a weight of 0.3 to 1 at 0.7. A weight of 0.5 gives one half,
    // so the default 0.004 and 0.002 blend to 0.003.
    const float tip = Clamp01((Weight(weights, side.Tip) - 0.3f) / 0.4f);
    float thick = spec.Thick + (spec.TipThick - spec.Thick) * tip;
    if (corner.Along < 0.0f) {
        // At 0.0125 m above the joint the share is 0.5; from 0.025 m upward the cuff's thickness
        // alone counts.
        const float cuff = Clamp01(corner.Along / -CuffBlend);
        thick += (spec.CuffThick - thick) * cuff;
    }
    const Vector3 normal = data.Normals[static_cast<std::size_t>(vertex)].Normalized();
    Vector3 position = data.Positions[static_cast<std::size_t>(vertex)] + normal * (thick / side.Unit);
    if (!spec.Hands && spec.Sole > 0.0f) {
        // The share is 1 at the foot's lowest point and fades to 0 at 0.03 m above it: 0.015 m up
        // gives 0.015 / -0.03 + 1 = 0.5.
        const float sole = Clamp01((side.Lowest - corner.Along) / -SoleBlend + 1.0f);
        // This push follows the shin's axis and not the normal, so the sole's rim moves down
        // instead of spreading outward.
        position += side.Axis * (spec.Sole * sole / side.Unit);
    }
    return position;
}

// Merges corners of equal position and texture coordinate; the first keeps its normal and weights.
struct Welder {
    MeshData Out;
    // Floats are compared exactly. A body vertex whose triangles give it different texture
    // coordinates therefore stays split in the shell.
    std::map<std::tuple<float, float, float, float, float>, int> Seen;

    void Add(Vector3 position, Vector3 normal, Vector2 uv, const Platform::BoneWeight& weights) {
        const auto key = std::make_tuple(position.X, position.Y, position.Z, uv.X, uv.Y);
        // The count before the insertion is the index a new vertex will get. On a repeat the
        // earlier index stays, so found->second is right either way.
        const auto [found, added] = Seen.try_emplace(key, Out.VertexCount());
        if (added) {
            Out.Positions.push_back(position);
            Out.Normals.push_back(normal);
            Out.Uv0.push_back(uv);
            Out.Uv3.push_back({static_cast<float>(RShell), 0.0f, 0.0f, 0.0f});
            Out.BoneWeights.push_back(weights);
        }
        Out.SubMeshes[0].Indices.push_back(found->second);
    }
};

using Sides = std::array<std::optional<Side>, 2>;

// Which side's shell each vertex of the body belongs to, and how far along the limb past the joint it lies; on the
// way, how far the lowest point of each foot reaches.
std::vector<Corner> SortCorners(const MeshData& data, const WearShell& spec, Sides& sides) {
    const int vertices = data.VertexCount();
    std::vector<Corner> corners(static_cast<std::size_t>(vertices));
    for (int v = 0; v < vertices; ++v) {
        const Platform::BoneWeight& weights = data.BoneWeights[static_cast<std::size_t>(v)];
        // The first side that accepts the vertex ends the loop, so no vertex belongs to both.
        for (int s = 0; s < 2; ++s) {
            if (!sides[s]) continue;
            Side& side = *sides[s];
            // At least half of the weight must lie on the limb's bones, which leaves out vertices
            // that mostly follow the upper arm or thigh.
            if (Weight(weights, side.Limb) < 0.5f) continue;
            if (spec.OpenFingers && Weight(weights, side.Open) >= 0.5f) continue;
            // The offset from the joint projected on the axis, in metres. At 0.01 metres per unit,
            // a vertex 6 units up the forearm lies at -0.06, beyond the default cuff of 0.05.
            const float along =
                side.Unit * Vector3::Dot(data.Positions[static_cast<std::size_t>(v)] - side.Joint, side.Axis);
            if (along < -spec.Cuff) continue;
            corners[static_cast<std::size_t>(v)] = {s, along};
            // Done after the tests above, so only vertices of the shell count toward the lowest
            // point.
            if (!spec.Hands) side.Lowest = Max(side.Lowest, along);
            break;
        }
    }
    return corners;
}

// How far round the limb each corner of the triangle lies, in turns.
std::array<float, 3> AroundLimb(const MeshData& data, const std::array<int, 3>& triangle, const Side& side) {
    std::array<float, 3> around{};
    for (std::size_t k = 0; k < 3; ++k) {
        const Vector3 d = data.Positions[static_cast<std::size_t>(triangle[k])] - side.Joint;
        // The angle comes out between -0.5 and 0.5 turns, with the jump where the two ends meet.
        around[k] = std::atan2(Vector3::Dot(d, side.B2), Vector3::Dot(d, side.B1)) / (2.0f * Pi);
    }
    // A triangle across the back of the limb would otherwise stretch its texture all the way round.
    if (std::max({around[0], around[1], around[2]}) - std::min({around[0], around[1], around[2]}) > 0.5f) {
        // Corners at 0.45 and -0.45 span 0.9 turns; lifting the negative one to 0.55 leaves a span
        // of 0.1.
        for (float& a : around) a += a < 0.0f ? 1.0f : 0.0f;
    }
    return around;
}

// The shell: every triangle of the body whose corners all belong to one side, pushed out and wrapped in texture.
MeshData Weld(const MeshData& data, const WearShell& spec, const Sides& sides, const std::vector<Corner>& corners) {
    const float round = spec.Hands ? HandRound : FootRound;
    Welder weld;
    // Welder::Add writes to the first submesh, so it has to exist before any corner is added.
    weld.Out.SubMeshes.push_back({});
    const std::vector<int> triangles = data.Triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::array<int, 3> tri{triangles[t], triangles[t + 1], triangles[t + 2]};
        const int s = corners[static_cast<std::size_t>(tri[0])].Side;
        // A triangle with one corner outside is dropped whole, so the shell ends along the body's
        // own edges and not at an exact cuff length.
        if (s < 0 || corners[static_cast<std::size_t>(tri[1])].Side != s ||
            corners[static_cast<std::size_t>(tri[2])].Side != s)
            continue;
        const Side& side = *sides[s];
        const std::array<float, 3> around = AroundLimb(data, tri, side);
        for (std::size_t k = 0; k < 3; ++k) {
            const int v = tri[k];
            const Corner& corner = corners[static_cast<std::size_t>(v)];
            // Normal and weights are the body's own. The texture position is made per triangle,
            // since AroundLimb may shift a corner by a turn in one triangle and not in its
            // neighbour.
            weld.Add(Moved(data, v, side, corner, spec), data.Normals[static_cast<std::size_t>(v)],
                     {round * around[k] / spec.Tile, corner.Along / spec.Tile},
                     data.BoneWeights[static_cast<std::size_t>(v)]);
        }
    }
    // A member of a local is not moved implicitly on return, so without std::move the whole mesh
    // would be copied.
    return std::move(weld.Out);
}

}  // namespace

float Weight(const Platform::BoneWeight& weights, const std::vector<bool>& set) {
    float sum = 0.0f;
    for (std::size_t k = 0; k < 4; ++k) {
        const int bone = weights.Bones[k];
        if (bone >= 0 && static_cast<std::size_t>(bone) < set.size() && set[static_cast<std::size_t>(bone)]) {
            sum += weights.Weights[k];
        }
    }
    return sum;
}

// Of the renderers skinned to the right hand or foot, the one with the most vertices wins, and the
// first of equals.
SkinnedMeshRenderer* BodyRenderer(Node& root, const Platform::Animator& animator, bool hands) {
    const Node* key = animator.Bone(hands ? HumanBone::RightHand : HumanBone::RightFoot);
    SkinnedMeshRenderer* best = nullptr;
    for (SkinnedMeshRenderer* renderer : root.GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        const std::string& name = renderer->GetNode()->Name();
        // Shells share the body's bones and would qualify here themselves, so the names given to
        // Attach need this prefix to be passed over.
        if (!renderer->GetMesh() || name.starts_with("Shell")) continue;
        // Where names carry a level of detail only LOD0 counts; a name without one passes.
        if (name.find("LOD") != std::string::npos && !name.ends_with("LOD0")) continue;
        if (key && IndexOf(*renderer, key) < 0) continue;
        if (!best || renderer->GetMesh()->VertexCount() > best->GetMesh()->VertexCount()) best = renderer;
    }
    return best;
}

std::optional<Side> MakeSide(const SkinnedMeshRenderer& body, const Platform::Animator& animator, const WearShell& spec,
                             bool left) {
    const HumanBone upperBone = spec.Hands ? (left ? HumanBone::LeftLowerArm : HumanBone::RightLowerArm)
                                           : (left ? HumanBone::LeftLowerLeg : HumanBone::RightLowerLeg);
    const HumanBone endBone = spec.Hands ? (left ? HumanBone::LeftHand : HumanBone::RightHand)
                                         : (left ? HumanBone::LeftFoot : HumanBone::RightFoot);
    const Node* upper = animator.Bone(upperBone);
    const Node* end = animator.Bone(endBone);
    const std::vector<Matrix4>& binds = body.GetMesh()->Data().BindPoses;
    const int upperIndex = IndexOf(body, upper);
    const int endIndex = IndexOf(body, end);
    // IndexOf gives -1 for a null bone, so past this test upper and end are not null and are used
    // without another check.
    if (upperIndex < 0 || endIndex < 0 || upperIndex >= static_cast<int>(binds.size()) ||
        endIndex >= static_cast<int>(binds.size()))
        return std::nullopt;

    Side side;
    const std::size_t count = body.Bones.size();
    side.Limb.assign(count, false);
    side.Tip.assign(count, false);
    side.Open.assign(count, false);
    const HumanBone toes = left ? HumanBone::LeftToes : HumanBone::RightToes;
    for (std::size_t i = 0; i < count; ++i) {
        const Node* bone = body.Bones[i].Get();
        side.Limb[i] = bone && (bone == upper || bone->IsChildOf(upper));
        // Tip and Open stay false for bones off the limb, so both are subsets of Limb.
        if (!side.Limb[i]) continue;
        if (spec.Hands) {
            side.Tip[i] = Under(bone, animator, left ? std::span<const HumanBone>(LeftFingers) : RightFingers);
        } else {
            side.Tip[i] = Under(bone, animator, std::span<const HumanBone>(&toes, 1));
        }
        side.Open[i] =
            spec.Hands && spec.OpenFingers && Under(bone, animator, left ? std::span<const HumanBone>(OpenL) : OpenR);
    }
    // A bind pose takes mesh space to bone space, so its inverse carries the bone's origin back to
    // where the joint sat when the mesh was bound.
    const Vector3 elbow = binds[static_cast<std::size_t>(upperIndex)].Inverse().MultiplyPoint({});
    side.Joint = binds[static_cast<std::size_t>(endIndex)].Inverse().MultiplyPoint({});
    const float bindLength = Vector3::Distance(side.Joint, elbow);
    // Both lengths are divisors or factors below; a limb of no length would give no axis and no
    // usable scale.
    if (bindLength < 1e-6f) return std::nullopt;
    const float worldLength = Vector3::Distance(upper->Position(), end->Position());
    if (worldLength < 1e-4f) return std::nullopt;
    side.Axis = (side.Joint - elbow) / bindLength;
    // The live skeleton's length over the mesh's own takes in any scaling: 0.25 m over 25 units
    // gives 0.01.
    side.Unit = worldLength / bindLength;
    // The cross product needs a helper that is not nearly parallel to the axis, so an axis within
    // about 26 degrees of Z takes Right instead.
    const Vector3 helper = std::abs(side.Axis.Z) < 0.9f ? Vector3::Forward : Vector3::Right;
    side.B1 = Vector3::Cross(side.Axis, helper).Normalized();
    // Axis and B1 are perpendicular unit vectors, so this one is already of unit length.
    side.B2 = Vector3::Cross(side.Axis, side.B1);
    return side;
}

MeshPtr Build(const SkinnedMeshRenderer& body, const Platform::Animator& animator, const WearShell& spec,
              const std::string& name) {
    const MeshData& data = body.GetMesh()->Data();
    const int vertices = data.VertexCount();
    // A body without a normal and a weight on every vertex is one that wears nothing grown out of it.
    if (static_cast<int>(data.Normals.size()) != vertices || static_cast<int>(data.BoneWeights.size()) != vertices)
        return nullptr;
    // Left comes first, which fixes the meaning of Corner::Side. A body that lacks one limb still
    // gets a shell for the other.
    Sides sides{MakeSide(body, animator, spec, true), MakeSide(body, animator, spec, false)};
    if (!sides[0] && !sides[1]) return nullptr;

    const std::vector<Corner> corners = SortCorners(data, spec, sides);
    MeshData shell = Weld(data, spec, sides, corners);
    if (shell.SubMeshes[0].Indices.empty()) return nullptr;
    // The copied weights keep the body's bone indices, so the shell needs the same bind poses in
    // the same order, and Attach hands it the same Bones.
    shell.BindPoses = data.BindPoses;
    shell.RecalculateTangents();
    return Mesh::Create(name, std::move(shell));
}

SkinnedMeshRenderer* Attach(Node* root, Platform::Animator* animator, const std::string& name,
                            const std::optional<WearShell>& spec) {
    if (!root || !animator || !spec) return nullptr;
    SkinnedMeshRenderer* body = BodyRenderer(*root, *animator, spec->Hands);
    if (!body) return nullptr;
    // The recipe is not part of the key, so one name has to stand for one WearShell; a second
    // recipe under that name would get the first one's mesh.
    static std::map<std::pair<const Mesh*, std::string>, MeshPtr> meshes;
    const auto key = std::make_pair(body->GetMesh().get(), name);
    auto found = meshes.find(key);
    if (found == meshes.end()) {
        // Stays null when Build declines or throws, and that null is cached too, so a failing body
        // is tried and logged once per name and not at every call.
        MeshPtr built;
        try {
            built = Build(*body, *animator, *spec, name);
        } catch (const std::exception& error) {
            Log::Warning("Wear shell {}: {}", name, error.what());
        }
        found = meshes.emplace(key, std::move(built)).first;
    }
    if (!found->second) return nullptr;

    const Node& bodyNode = *body->GetNode();
    // The shell gets the body's parent and local transform, and below its bones, root bone and
    // bounds.
    Node* node = Node::Create(name, bodyNode.Parent(), bodyNode.LocalPosition(), bodyNode.LocalRotation(),
                              bodyNode.LocalScale());
    node->SetLayer(bodyNode.Layer());
    // No material is set and the renderer is switched off below, so the caller has to supply one
    // and enable it.
    auto* shell = node->AddComponent<SkinnedMeshRenderer>(found->second, std::vector<MaterialPtr>{}, body->Bones);
    shell->RootBone = body->RootBone;
    shell->LocalBounds = body->LocalBounds;
    shell->UpdateWhenOffscreen = body->UpdateWhenOffscreen;
    shell->SetEnabled(false);
    return shell;
}

MaterialPtr CharacterMaterial(const MaterialPtr& surface, bool viewModel) {
    const TexturePtr baseMap = surface->HasProperty("_BaseMap") ? surface->GetTexture("_BaseMap") : nullptr;
    Color colour = surface->HasProperty("_BaseColor") ? surface->GetColor("_BaseColor") : Color{0.4f, 0.32f, 0.24f, 1};
    // Set before the key is made, so surfaces that differ only in alpha share one material.
    colour.A = 1.0f;
    using Key = std::tuple<const Texture*, float, float, float, bool>;
    static std::map<Key, MaterialPtr> materials;
    // Texture, colour and the view flag are all that is carried over from the call, so they are
    // enough to tell materials apart.
    const Key key{baseMap.get(), colour.R, colour.G, colour.B, viewModel};
    if (const auto found = materials.find(key); found != materials.end()) return found->second;
    ShaderPtr shader = Shader::Find("OstrelCharacter");
    if (!shader) shader = Shader::Find("OstrelKethra/Character");
    // The fallback is not cached, so a later call looks for the shader again.
    if (!shader) return surface;
    MaterialPtr material = Material::Create(shader);
    material->Name = viewModel ? "Wear shell (view)" : "Wear shell";
    if (baseMap) material->SetTexture("_BaseMap", baseMap);
    material->SetColor("_BaseColor", colour);
    material->SetFloat("_Smoothness", 0.18f);
    material->SetFloat("_Skin", 0.0f);
    material->SetFloat("_HideMask", 0.0f);
    if (viewModel) {
        material->SetFloat("_ViewModel", 1.0f);
        // Without these passes the view model's shell stays out of the depth passes and casts no
        // shadow.
        for (const char* pass : {"DepthOnly", "DepthNormals", "ShadowCaster"}) material->SetPassEnabled(pass, false);
    }
    materials.emplace(key, material);
    return material;
}

}  // namespace OstrelKethra::Client::WearShells
