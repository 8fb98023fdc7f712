// The skin of one part of a hand as points, grouped into small patches of points that lie together. A search for the
// point nearest to something can then pass over a whole patch that cannot hold it, from one distance at its first
// point.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// A vertex of the skin, carried by the bones of the hand that move it, each with its share, as the skin is drawn. What
// follows other bones rides on the hand.
struct SkinPoint {
    static constexpr std::size_t MostBones = 4;

    std::uint8_t Count = 0;
    std::array<std::uint8_t, MostBones> Bones{};  // Joints, or HandBone.
    std::array<float, MostBones> Weights{};
    std::array<Vector3, MostBones> Local{};  // In each bone's space.

    bool operator==(const SkinPoint&) const = default;
};

struct PatchedSkin {
    // No distance that the hands measure grows faster than this a metre: an interpolated lattice of true distances
    // grows by at most a metre a metre along each of its three axes, so by at most the square root of three.
    static constexpr float SteepestDistance = 1.75f;

    struct Patch {
        std::uint32_t First = 0;  // Stands for the patch.
        std::uint32_t Count = 0;
    };

    std::vector<SkinPoint> Points;  // Patch by patch.
    std::vector<Patch> Patches;

    // One empty skin that every hand without a measured one shares.
    static const std::shared_ptr<const PatchedSkin>& None();

    bool Empty() const { return Points.empty(); }
    std::size_t Size() const { return Points.size(); }

    // Groups the points by cubes of `cell` metres where they lie, at `positions`, each patch led by its point nearest
    // to the middle of the others. The grouping only speeds searches up; any pose gives the same nearest point.
    static PatchedSkin Group(const std::vector<SkinPoint>& points, std::span<const Vector3> positions, float cell);
};

}  // namespace OstrelKethra::Client
