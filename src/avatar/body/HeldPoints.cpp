// The held model's sample points, and the proxy's diagnostic text.
#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <utility>

#include <fmt/format.h>

#include "avatar/body/AvatarBody.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr float PointCell = 0.025f;
constexpr float NearOrigin = 0.0009f;  // Square metres: 3 cm.
constexpr std::size_t MaxHeldModels = 256;

// Held models by key, for the program; emptied when it grows past its bound. Bodies posed at once ask for them, and
// each holds a share of what it is handed, so that emptying the table frees only what nobody holds.
std::mutex _itemPointsMutex;
using SharedPoints = SharedHeldPoints;
std::map<std::int64_t, SharedPoints> _itemPoints;
// By kind of model, until the models are built otherwise: every model of one kind has the same points.
std::map<std::int64_t, SharedPoints> _modelPoints;

void AddMesh(const Matrix4& toHolder, const Platform::Mesh& mesh, std::set<std::tuple<int, int, int>>& taken,
             std::vector<Vector3>& points) {
    const std::vector<Vector3>& vertices = mesh.Data().Positions;
    if (vertices.empty()) {
        const Bounds& bounds = mesh.LocalBounds();
        for (int i = -1; i <= 1; ++i) {
            for (int j = -1; j <= 1; ++j) {
                for (int k = -1; k <= 1; ++k) {
                    const Vector3 corner =
                        bounds.Center +
                        Vector3::Scale(bounds.Extents,
                                       Vector3{static_cast<float>(i), static_cast<float>(j), static_cast<float>(k)});
                    points.push_back(toHolder.MultiplyPoint(corner));
                }
            }
        }
        return;
    }
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / PointCell)); };
    for (const Vector3& vertex : vertices) {
        const Vector3 p = toHolder.MultiplyPoint(vertex);
        if (taken.insert({cell(p.X), cell(p.Y), cell(p.Z)}).second) points.push_back(p);
    }
}

// Composed from the local poses below the holder, not through the world: so far from the world's origin the round
// trip moves vertices across a cell's edge, and the points would then depend on where the first holder stood.
Matrix4 ToHolder(const Node& holder, const Node& part) {
    Matrix4 toHolder = part.LocalMatrix();
    for (const Node* node = part.Parent(); node && node != &holder; node = node->Parent())
        toHolder = node->LocalMatrix() * toHolder;
    return toHolder;
}

SharedPoints Measure(Node& holder) {
    std::vector<Vector3> points;
    std::set<std::tuple<int, int, int>> taken;
    holder.ForEachComponent<Platform::MeshRenderer>([&](Platform::MeshRenderer& renderer) {
        if (const MeshPtr& mesh = renderer.GetMesh()) {
            const Node& part = *renderer.GetNode();
            AddMesh(&part == &holder ? Matrix4::Identity : ToHolder(holder, part), *mesh, taken, points);
        }
    });
    std::erase_if(points, [](Vector3 p) { return p.LengthSq() < NearOrigin; });
    if (points.empty()) return nullptr;
    return std::make_shared<const HeldPoints>(std::move(points));
}

SharedPoints Cached(std::int64_t key) {
    const std::lock_guard lock(_itemPointsMutex);
    const auto found = _itemPoints.find(key);
    return found != _itemPoints.end() ? found->second : nullptr;
}

SharedPoints Keep(std::int64_t key, SharedPoints points) {
    const std::lock_guard lock(_itemPointsMutex);
    if (_itemPoints.size() > MaxHeldModels) _itemPoints.clear();
    return _itemPoints.try_emplace(key, std::move(points)).first->second;
}

}  // namespace

SharedHeldPoints AvatarBody::HeldPointsOf(Node* holder, std::int64_t key) {
    if (!holder) return nullptr;
    if (SharedPoints found = Cached(key)) return found;
    SharedPoints measured = Measure(*holder);
    return measured ? Keep(key, std::move(measured)) : nullptr;
}

SharedHeldPoints AvatarBody::HeldPointsOf(Node* holder, std::int64_t key, std::int64_t model) {
    if (!holder) return nullptr;
    if (SharedPoints found = Cached(key)) return found;
    SharedPoints shared;
    {
        const std::lock_guard lock(_itemPointsMutex);
        if (const auto found = _modelPoints.find(model); found != _modelPoints.end()) shared = found->second;
    }
    if (!shared) {
        shared = Measure(*holder);
        if (!shared) return nullptr;
        const std::lock_guard lock(_itemPointsMutex);
        _modelPoints.try_emplace(model, shared);
    }
    return Keep(key, std::move(shared));
}

void AvatarBody::ForgetHeldModelKinds() {
    const std::lock_guard lock(_itemPointsMutex);
    _modelPoints.clear();
}

std::string AvatarBody::DebugNear(Vector3 p, float radius) {
    PlaceNear(p, radius);
    std::vector<std::pair<float, std::size_t>> near;
    for (std::size_t j = 0; j < _w.size(); ++j) {
        if (_stale[static_cast<std::size_t>(_skin->Patches.PatchOf(j))]) continue;  // Too far to be within the radius.
        const float d = (_w[j].At - p).Length();
        if (d < radius) near.emplace_back(d, j);
    }
    std::sort(near.begin(), near.end());
    std::string text;
    for (std::size_t i = 0; i < near.size() && i < 6; ++i) {
        const auto [d, j] = near[i];
        const BodySkinPoint& point = _skin->Points[j];
        text += fmt::format(" [{}/{} {:.2f} d {:.1f} under {:.1f}]", NameOf(point.A), NameOf(point.B), point.WA,
                            d * 100.0f, -Vector3::Dot(p - _w[j].At, NormalOf(j)) * 100.0f);
    }
    return text + fmt::format(" ({} skin points)", _skin->Points.size());
}

}  // namespace OstrelKethra::Client
