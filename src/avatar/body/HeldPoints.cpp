// The held model's sample points, and the proxy's diagnostic text.
#include <algorithm>
#include <map>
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
// each keeps what it is handed for the rest of its pass: so an emptied table lives on until the next time, which takes
// hundreds of new models, far more than one frame brings.
std::mutex _itemPointsMutex;
std::map<std::int64_t, HeldPoints> _itemPoints;
std::map<std::int64_t, HeldPoints> _retiredItemPoints;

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

}  // namespace

std::span<const Vector3> AvatarBody::PointsOf(Node* holder, std::int64_t key) {
    const HeldPoints* held = HeldPointsOf(holder, key);
    return held ? std::span<const Vector3>(held->Points) : std::span<const Vector3>{};
}

const HeldPoints* AvatarBody::HeldPointsOf(Node* holder, std::int64_t key) {
    if (!holder) return nullptr;
    {
        const std::lock_guard lock(_itemPointsMutex);
        if (const auto found = _itemPoints.find(key); found != _itemPoints.end()) return &found->second;
    }
    std::vector<Vector3> points;
    std::set<std::tuple<int, int, int>> taken;
    const Matrix4 toLocal = holder->WorldToLocal();
    holder->ForEachComponent<Platform::MeshRenderer>([&](Platform::MeshRenderer& renderer) {
        if (const MeshPtr& mesh = renderer.GetMesh()) {
            AddMesh(toLocal * renderer.GetNode()->LocalToWorld(), *mesh, taken, points);
        }
    });
    std::erase_if(points, [](Vector3 p) { return p.LengthSq() < NearOrigin; });
    if (points.empty()) return nullptr;
    const std::lock_guard lock(_itemPointsMutex);
    if (_itemPoints.size() > MaxHeldModels) _retiredItemPoints = std::exchange(_itemPoints, {});
    return &_itemPoints.try_emplace(key, std::move(points)).first->second;
}

std::string AvatarBody::DebugNear(Vector3 p, float radius) {
    PlaceNear(p, radius);
    std::vector<std::pair<float, std::size_t>> near;
    for (std::size_t j = 0; j < _w.size(); ++j) {
        if (_stale[static_cast<std::size_t>(_patches.PatchOf(j))]) continue;  // Too far to be within the radius.
        const float d = (_w[j].At - p).Length();
        if (d < radius) near.emplace_back(d, j);
    }
    std::sort(near.begin(), near.end());
    std::string text;
    for (std::size_t i = 0; i < near.size() && i < 6; ++i) {
        const auto [d, j] = near[i];
        const BodySkinPoint& point = _pts[j];
        text += fmt::format(" [{}/{} {:.2f} d {:.1f} under {:.1f}]", NameOf(point.A), NameOf(point.B), point.WA,
                            d * 100.0f, -Vector3::Dot(p - _w[j].At, NormalOf(j)) * 100.0f);
    }
    return text + fmt::format(" ({} skin points)", _pts.size());
}

}  // namespace OstrelKethra::Client
