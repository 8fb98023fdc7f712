// Re-skinning onto the forearm segments: every weight on a forearm is shared between the two segment bones around
// where its vertex lies along the forearm. Copies are kept per source mesh and bone layout for the program's life, and
// share every stream but their weights and bind poses with their source.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "avatar/body/ArmTwist.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr int MostWeights = 4;
constexpr float LeastWeight = 0.00001f;

int IndexOf(const SkinnedMeshRenderer& renderer, const Handle<Node>& bone) {
    const auto found = std::ranges::find(renderer.Bones, bone.Get(), &Handle<Node>::Get);
    return found == renderer.Bones.end() ? -1 : static_cast<int>(found - renderer.Bones.begin());
}

// The heaviest four, summing to one.
BoneWeight Heaviest(ArmTwist::Weights& weights) {
    // Splitting can turn four weights into as many as eight, so the lightest are dropped and the
    // rest scaled up: of 0.4, 0.3, 0.15, 0.1 and 0.05 the first four sum to 0.95, and 0.4 becomes
    // about 0.421.
    std::ranges::sort(weights, [](const auto& a, const auto& b) { return a.second > b.second; });
    const std::size_t kept = Min<std::size_t>(weights.size(), MostWeights);
    float sum = 0.0f;
    for (std::size_t i = 0; i < kept; ++i) sum += weights[i].second;
    BoneWeight out;
    for (std::size_t i = 0; i < kept; ++i) {
        out.Bones[i] = weights[i].first;
        out.Weights[i] = sum > 0.0f ? weights[i].second / sum : 0.0f;
    }
    return out;
}

// Bit for bit, so that a mesh kept in place of its copy skins and measures exactly as the copy would.
bool SameWeights(std::span<const BoneWeight> a, std::span<const BoneWeight> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

}  // namespace

void ArmTwist::Add(Weights& weights, int bone, float weight) {
    // A sliver of weight would take up one of the few slots; what is dropped here is made up when
    // Heaviest divides by the sum.
    if (weight <= LeastWeight) return;
    const auto found = std::ranges::find(weights, bone, &std::pair<int, float>::first);
    if (found != weights.end()) {
        found->second += weight;
    } else {
        weights.emplace_back(bone, weight);
    }
}

void ArmTwist::Rebind(SkinnedMeshRenderer& renderer) const {
    const MeshPtr& mesh = renderer.GetMesh();
    if (!mesh) return;
    const int left = _sides[0] ? IndexOf(renderer, _sides[0]->Lower) : -1;
    const int right = _sides[1] ? IndexOf(renderer, _sides[1]->Lower) : -1;
    if (left < 0 && right < 0) return;

    // The key holds a bare mesh pointer, so the entry also keeps the source's MeshPtr: while it is
    // held, no other mesh can turn up at that address and match a stale key.
    auto cached = _meshes.find({mesh.get(), left, right});
    if (cached == _meshes.end())
        cached = _meshes.emplace(MeshKey{mesh.get(), left, right}, std::pair{mesh, Build(*mesh, left, right)}).first;
    // A null copy is cached too. It means that splitting changed no weight, so the renderer keeps
    // its mesh and bones, and Build is not run again for this key.
    if (!cached->second.second) return;
    for (const std::optional<Side>& side : _sides) {
        // An absent side still adds its empty handles, because the second side's indices are
        // counted past the first's. The new bones match the new bind poses only if the renderer
        // had as many bones as the source had bind poses.
        for (int k = 0; k < Segments; ++k) {
            renderer.Bones.push_back(side ? side->Twist[static_cast<std::size_t>(k)] : Handle<Node>{});
        }
    }
    renderer.SetMesh(cached->second.second);
    renderer.ReserveMatrices();
}

MeshPtr ArmTwist::Build(Mesh& source, int left, int right) const {
    std::vector<BoneWeight> weights = SplitWeights(source.Data(), left, right);
    if (SameWeights(weights, source.Data().BoneWeights)) return nullptr;
    MeshPtr copy = source.ShareStreams();
    copy->Name = source.Name + " twist";
    MeshData& data = copy->Edit();
    const std::vector<Matrix4>& binds = source.Data().BindPoses;
    const int count = static_cast<int>(binds.size());
    for (int s = 0; s < 2; ++s) {
        const int lower = s == 0 ? left : right;
        const Matrix4 forearm =
            lower >= 0 && lower < count ? binds[static_cast<std::size_t>(lower)] : Matrix4::Identity;
        for (int j = 0; j < Segments; ++j) {
            const Vector3 at =
                _sides[static_cast<std::size_t>(s)]
                    ? _sides[static_cast<std::size_t>(s)]->Twist[static_cast<std::size_t>(j)]->LocalPosition()
                    : Vector3::Zero;
            // Into the forearm's space first, then back by the segment's offset. A segment that is
            // the forearm's child and has no turn or scale of its own thus places a vertex just
            // where the forearm would.
            data.BindPoses.push_back(Matrix4::Translate(-at) * forearm);
        }
    }
    data.BoneWeights = std::move(weights);
    return copy;
}

std::vector<BoneWeight> ArmTwist::SplitWeights(const MeshData& source, int left, int right) const {
    std::vector<BoneWeight> split = source.BoneWeights;
    const int count = static_cast<int>(source.BindPoses.size());
    // Vertices past the shorter stream keep the weights copied from the source.
    const std::size_t vertices = Min(source.BoneWeights.size(), source.Positions.size());
    Weights weights;
    for (std::size_t v = 0; v < vertices; ++v) {
        weights.clear();
        const BoneWeight& own = source.BoneWeights[v];
        for (int i = 0; i < MostWeights; ++i) {
            const int bone = own.Bones[static_cast<std::size_t>(i)];
            const float weight = own.Weights[static_cast<std::size_t>(i)];
            const int side = bone == left ? 0 : bone == right ? 1 : -1;
            // Weights that are not on a forearm, or have no bind pose to measure with, pass
            // through as they are.
            if (side < 0 || weight <= 0.0f || !_sides[static_cast<std::size_t>(side)] || bone >= count) {
                weights.emplace_back(bone, weight);
                continue;
            }
            const Vector3 axis = _sides[static_cast<std::size_t>(side)]->AxisLocal;
            const Vector3 inForearm =
                source.BindPoses[static_cast<std::size_t>(bone)].MultiplyPoint(source.Positions[v]);
            // 0 at the forearm's origin and 1 at the axis's tip; the floor on the squared length
            // keeps a zero axis from dividing by zero.
            const float t = Vector3::Dot(axis, inForearm) / Max(axis.LengthSq(), 1e-8f);
            const float s = Segments * Clamp01(t);
            // At the tip s equals Segments, so the last segment takes the whole weight and no
            // place beyond it is asked for.
            const int below = Min(static_cast<int>(std::floor(s)), Segments);
            const float frac = below < Segments ? Clamp01(s - static_cast<float>(below)) : 0.0f;
            // Place 0 is the forearm bone itself; later places are the appended bones, in the
            // order Build and Rebind add them. With s at 0.25, three quarters of the weight stay
            // on the forearm and a quarter goes to its side's first segment.
            const auto boneAt = [&](int place) { return place == 0 ? bone : count + Segments * side + place - 1; };
            Add(weights, boneAt(below), (1.0f - frac) * weight);
            if (below <= Segments - 1 && frac > 0.0f) Add(weights, boneAt(below + 1), frac * weight);
        }
        // Vertices without forearm weights are sorted and normalised as well, which alone can make
        // the result differ from the source.
        split[v] = Heaviest(weights);
    }
    return split;
}

}  // namespace OstrelKethra::Client
