/*
 * Gathers skin points by bones and cell, then answers from the bones' matrices where each patch
 * can lie. Build must run first: it numbers the patches, lays their points out in one flat list
 * and measures a sphere in each bone's space. Moved and Bound then work from a patch's bones and
 * spheres without visiting its points.
 */
#include "avatar/body/SkinPatches.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace OstrelKethra::Client {
namespace {

using PatchKey = std::tuple<int, int, int, int, int>;  // Bone A, bone B or -1, and the cell in bone A's space.

int CellOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / SkinPatches::Cell));
}

}  // namespace

void SkinPatches::Build(std::span<const BodySkinPoint> points, std::span<const int> boneA, std::span<const int> boneB) {
    std::map<PatchKey, int> patchOfKey;
    _patchOf.assign(points.size(), 0);
    for (std::size_t j = 0; j < points.size(); ++j) {
        const BodySkinPoint& point = points[j];
        // A point wholly on bone A gets -1 for its second bone, so that points differing only in
        // an unused bone B share a patch.
        const bool blended = point.WA < 1.0f;
        const PatchKey key{boneA[j], blended ? boneB[j] : -1, CellOf(point.PA.X), CellOf(point.PA.Y),
                           CellOf(point.PA.Z)};
        auto found = patchOfKey.find(key);
        if (found == patchOfKey.end()) {
            found = patchOfKey.emplace(key, static_cast<int>(_patches.size())).first;
            _patches.push_back({boneA[j], boneB[j], blended, {}, {}, 0, 0});
        }
        _patchOf[j] = found->second;
        ++_patches[static_cast<std::size_t>(found->second)].Size;
    }
    // Sizes become starts: patches of 3 and 2 points start at 0 and 3. Size then goes back to zero
    // to serve as the fill cursor below, and ends at the full count again.
    int first = 0;
    for (Patch& patch : _patches) {
        patch.First = first;
        first += patch.Size;
        patch.Size = 0;
    }
    _members.resize(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        Patch& patch = _patches[static_cast<std::size_t>(_patchOf[j])];
        const int slot = patch.First + patch.Size++;
        _members[static_cast<std::size_t>(slot)] = static_cast<int>(j);
    }
    std::vector<Vector3> inA, inB;
    for (Patch& patch : _patches) {
        inA.clear();
        inB.clear();
        // PointsOf reads First and Size, so the spheres can be measured only after the members are
        // filled in.
        for (const int j : PointsOf(static_cast<std::size_t>(&patch - _patches.data()))) {
            inA.push_back(points[static_cast<std::size_t>(j)].PA);
            inB.push_back(points[static_cast<std::size_t>(j)].PB);
        }
        patch.InA = SphereAround(inA);
        patch.InB = SphereAround(inB);
    }
}

std::span<const int> SkinPatches::PointsOf(std::size_t patch) const {
    const Patch& at = _patches[patch];
    return std::span<const int>(_members).subspan(static_cast<std::size_t>(at.First),
                                                  static_cast<std::size_t>(at.Size));
}

bool SkinPatches::Moved(std::size_t patch, std::span<const char> movedBones) const {
    const Patch& at = _patches[patch];
    // An unblended patch keeps the bone B of its first point, which means nothing for the others,
    // so it is read only when Blended is set.
    return movedBones[static_cast<std::size_t>(at.BoneA)] ||
           (at.Blended && movedBones[static_cast<std::size_t>(at.BoneB)]);
}

// A blended point lies between its two placings by the bones' weights, so within the larger of the two spheres'
// radii of the segment between their centres.
SkinPatches::Sphere SkinPatches::Bound(std::size_t patch, std::span<const Matrix4> bones,
                                       std::span<const float> stretches) const {
    const Patch& at = _patches[patch];
    const auto a = static_cast<std::size_t>(at.BoneA);
    const Vector3 centreA = bones[a].MultiplyPoint(at.InA.Centre);
    // A bone that scales or shears may turn the sphere into an ellipsoid; the stretch covers its
    // longest reach, so it must come from the same matrix as the bone.
    const float radiusA = at.InA.Radius * stretches[a];
    if (!at.Blended) return {centreA, radiusA};
    const auto b = static_cast<std::size_t>(at.BoneB);
    const Vector3 centreB = bones[b].MultiplyPoint(at.InB.Centre);
    const float radiusB = at.InB.Radius * stretches[b];
    // Centres 0.2 apart with radii 0.05 and 0.03 give 0.1 + 0.05 = 0.15 about the midpoint.
    return {(centreA + centreB) * 0.5f, Vector3::Distance(centreA, centreB) * 0.5f + Max(radiusA, radiusB)};
}

// The largest eigenvalue of the axes' Gram matrix is at most its largest row sum (Gershgorin).
float SkinPatches::Stretch(const Matrix4& bone) {
    const std::array<Vector3, 3> axes{bone.Axis(0), bone.Axis(1), bone.Axis(2)};
    float most = 0.0f;
    for (std::size_t i = 0; i < axes.size(); ++i) {
        float row = 0.0f;
        for (std::size_t j = 0; j < axes.size(); ++j) {
            const float dot = Vector3::Dot(axes[i], axes[j]);
            // Off-diagonal terms count by size, whatever their sign. Square axes of lengths 1, 1
            // and 2 give rows 1, 1 and 4, so a stretch of 2.
            row += i == j ? dot : std::abs(dot);
        }
        most = Max(most, row);
    }
    return std::sqrt(most);
}

}  // namespace OstrelKethra::Client
