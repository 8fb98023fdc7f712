/*
 * Generates tree geometry from numbers alone: BirchBuilder makes a birch for one level of detail,
 * and SleeveMesh a trunk for a conifer. Both stack rings of vertices from the bottom up, base
 * their thickness on TrunkRadius and join each ring to the one before. A birch grows in a fixed
 * order: trunk, branches, top clusters, then foliage, which fills the cluster centres that the
 * branches and top have left. Its chance comes from one seeded sequence, so adding or moving a
 * draw changes what comes after it.
 */
#include "worldview/nodes/trees/TreeMeshes.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>
#include <vector>

#include "meshes/builders/FinishMesh.h"
#include "meshes/builders/MeshBuilder.h"
#include "platform/math/Math.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/nodes/NodeShapes.h"

namespace OstrelKethra::Client::TreeMeshes {
namespace {

constexpr int BarkSlot = 0;
constexpr int LeafSlot = 1;

constexpr float Chest = 1.3f;  // Below this height a trunk neither tapers nor bends.
constexpr float BirchBarkRepeat = 1.6f;
constexpr int Branches = 7;
constexpr int TopClusters = 6;
constexpr float GoldenAngle = 2.39996f;

constexpr float SleeveTop = 6.72f;
constexpr float SleeveTaperLength = 8.78f;
constexpr int SleeveSides = 14;

struct BirchDetail {
    int TrunkSides;
    float RingStep;  // 0 for a third of the trunk.
    int LimbSides;   // 0 for no limbs.
    int ClusterStride;
    float CardSize;
    int CardsPerCluster;
    float Darkening;  // Grey levels.
};

constexpr BirchDetail BirchDetails[BirchLevels] = {
    {10, 0.55f, 5, 1, 1.9f, 3, 0},
    {6, 1.2f, 3, 2, 2.5f, 2, 0},
    {4, 0, 0, 4, 3.4f, 2, 20},
};

// A trunk that is as thick as the rules' at chest height, flares below it, and thins out over `taperLength` above.
float TrunkRadius(float y, float taperLength) {
    // The constant is 0.22 * exp(-1.3 / 0.35), which brings the flare to 1 at chest height; at the
    // ground it is about 1.21. The taper ends at 0.16. The power is taken only above the chest,
    // where its base is positive.
    const float taper = y > Chest ? 1 - 0.84f * Clamp01(std::pow((y - Chest) / taperLength, 0.85f)) : 1;
    const float flare = 1 + 0.22f * std::exp(-y / 0.35f) - 0.005362026f;
    return flare * NodeShapes::TrunkRadius * taper;
}

// The given rings, which end at chest height, and more at even steps up to the top.
std::vector<float> RingHeights(std::vector<float> heights, float step, float top) {
    // The step must be above 0, or the loop never ends. With step 2.55 and top 7.65 the added
    // rings are at 3.85, 6.4 and 7.65, so the last gap may be shorter than the rest.
    for (float y = Chest + step; y < top; y += step) heights.push_back(y);
    heights.push_back(top);
    return heights;
}

int AddVertex(MeshData& data, Vector3 position, Vector3 normal, Vector2 uv, Color32 color) {
    data.Positions.push_back(position);
    data.Normals.push_back(normal);
    data.Uv0.push_back(uv);
    data.Colors32.push_back(color);
    return data.VertexCount() - 1;
}

// Joins the last two rings that were added. A ring repeats its first vertex.
void JoinRings(MeshData& data, int sides, bool reversed = false) {
    std::vector<int>& indices = IndicesOfSlot(data, BarkSlot);
    for (int side = 0; side < sides; ++side) {
        // Counts back from the end of the data, so no other vertex may come between the rings or
        // before this call. Each ring holds sides + 1 vertices, which lets the texture end at
        // another u than it began.
        const int upper = data.VertexCount() - (sides + 1) + side, lower = upper - (sides + 1);
        AppendTriangle(indices, lower, upper + 1, upper, reversed);
        AppendTriangle(indices, lower, lower + 1, upper + 1, reversed);
    }
}

// Every level makes the same draws up to the foliage: two in the constructor, four for each branch
// and one for each of the six clusters round the top. Trunk, branches and shared cluster centres
// therefore stay in place when the level changes, so no draw before AddFoliage may depend on the
// level.
class BirchBuilder {
public:
    BirchBuilder(int variant, float height, int lod)
        : _random(variant * 7919 + 4021),
          _detail(BirchDetails[lod]),
          _finest(lod == 0),
          _height(height),
          _top(0.9f * height) {
        const Vector3 leanDirection = Vector3::FromYaw(360 * Draw());
        _bend = leanDirection * (0.35f * Draw() + 0.25f);
    }

    MeshData Build() && {
        AddTrunk();
        for (int branch = 0; branch < Branches; ++branch) AddBranch(branch);
        AddTopClusters();
        // The coarser levels have 14 clusters, one for each branch and seven at the top, of which
        // a stride of 4 fills 4. The finest has 21 and fills them all. Larger cards make up for
        // the fewer clusters.
        for (std::size_t i = 0; i < _clusters.size(); i += _detail.ClusterStride) AddFoliage(_clusters[i]);
        return std::move(_data);
    }

private:
    float Draw() { return static_cast<float>(_random.NextUnit()); }
    float Radius(float y) const { return TrunkRadius(y, _top - Chest); }
    // Upright as far as the chest, then bent by a square: halfway from there to the last ring the
    // trunk has leaned a quarter of _bend, and at the ring all of it.
    Vector3 Axis(float y) const { return (_bend * Square(Max(0.0f, y - Chest) / (_top - Chest))).WithY(y); }
    Vector3 Tip() const { return _bend.WithY(0.97f * _height); }

    void AddRing(float y) {
        const int sides = _detail.TrunkSides;
        // Gives 255 from 1.1 up and 105 at the ground. The coarsest level's darkening lowers these
        // to 235 and 85, still within a byte.
        const auto grey = static_cast<std::uint8_t>(255 - 150 * Clamp01(1 - y / 1.1f) - _detail.Darkening);
        for (int side = 0; side <= sides; ++side) {
            const Vector3 outward = OnRing(side, sides, 1, 0);
            AddVertex(_data, Axis(y) + outward * Radius(y), outward, {2.0f * side / sides, y / BirchBarkRepeat},
                      {grey, grey, static_cast<std::uint8_t>(0.97f * grey)});
        }
    }

    void AddTrunk() {
        const int sides = _detail.TrunkSides;
        for (const float y : RingHeights({0, 0.35f, Chest}, _detail.RingStep > 0 ? _detail.RingStep : _top / 3, _top)) {
            AddRing(y);
            if (y > 0) JoinRings(_data, sides);
        }
        const int lastRing = _data.VertexCount() - (sides + 1);
        const int cut = AddVertex(_data, Vector3::Zero, Vector3::Down, {0.5f, 0}, {150, 120, 80});
        const int tip = AddVertex(_data, Tip(), Vector3::Up, {0.5f, Tip().Y / BirchBarkRepeat}, {235, 235, 228});
        for (int side = 0; side < sides; ++side) {
            // The trunk is the first geometry in the data, so the bottom ring's vertices are
            // simply 0 to sides.
            AppendTriangle(IndicesOfSlot(_data, BarkSlot), cut, side + 1, side);
            AppendTriangle(IndicesOfSlot(_data, BarkSlot), tip, lastRing + side, lastRing + side + 1);
        }
    }

    void Limb(Vector3 base, Vector3 tip, float baseRadius) {
        const int sides = _detail.LimbSides;
        const Vector3 along = (tip - base).Normalized();
        // For a limb close to the vertical, the cross product with Up would come near zero, so
        // Right stands in.
        const Vector3 across =
            Vector3::Cross(along, std::abs(along.Y) > 0.9f ? Vector3::Right : Vector3::Up).Normalized();
        const auto addRing = [&](Vector3 centre, float radius, float v) {
            for (int side = 0; side <= sides; ++side) {
                const float angle = TwoPi * side / sides;
                const Vector3 outward = across * std::cos(angle) + Vector3::Cross(across, along) * std::sin(angle);
                AddVertex(_data, centre + outward * radius, outward, {0.3f * side / sides, v}, {200, 196, 188});
            }
        };
        addRing(base, baseRadius, 0);
        addRing(tip, 0.25f * baseRadius, 0.9f);
        JoinRings(_data, sides, true);
    }

    void AddBranch(int index) {
        // From the lowest branch to the highest, the start rises from 0.42 to 0.84 of the height,
        // give or take 0.25, and the length falls from 2.6 to 1.2 before its random factor of 0.8
        // to 1.2.
        const float share = index / (Branches - 1.0f);
        const float y = (0.42f + 0.42f * share) * _height + 0.5f * (Draw() - 0.5f);
        const float azimuth = (GoldenAngle * index + 0.6f * Draw()) * RadToDeg;
        const float elevation = 25 * Draw() + 35;
        const float length = (2.6f - 1.4f * share) * (0.4f * Draw() + 0.8f);
        const Vector3 base = Axis(y);
        const Vector3 reach = (Vector3::FromYaw(azimuth) * CosDeg(elevation)).WithY(SinDeg(elevation)) * length;

        if (_detail.LimbSides > 0) Limb(base, base + reach, Max(0.035f, 0.35f * Radius(y)));
        _clusters.push_back(base + reach + Vector3::Down * 0.3f);
        if (_finest) _clusters.push_back(base + reach * 0.55f);
    }

    void AddTopClusters() {
        for (int cluster = 0; cluster < TopClusters; ++cluster) {
            const Vector3 outward = Vector3::FromYaw((2.1f * cluster + Draw()) * RadToDeg);
            _clusters.push_back(Axis((0.6f + 0.075f * cluster) * _height) + outward * 0.5f);
        }
        _clusters.push_back(Tip() + Vector3::Down * 0.5f);
    }

    void AddFoliage(Vector3 centre) {
        const float size = _detail.CardSize * (0.4f * Draw() + 0.8f);
        for (int card = 0; card < _detail.CardsPerCluster; ++card) {
            const float pitch = (Draw() - 0.5f) * 50;
            // Half a turn is enough, as each card shows both its sides: three stand 60 degrees
            // apart before the jitter.
            const float yaw = card * 180.0f / _detail.CardsPerCluster + 40 * Draw();
            const float roll = (Draw() - 0.5f) * 30;
            Card(centre, Quaternion::Euler(pitch, yaw, roll), size, Draw());
        }
    }

    // Its normals point away from the middle of the crown, so that the crown is lit as one body.
    void Card(Vector3 centre, Quaternion rotation, float size, float tint) {
        const Vector3 crown = Axis(0.72f * _height);
        const Color32 color(static_cast<std::uint8_t>(205 + 50 * tint), static_cast<std::uint8_t>(225 + 30 * tint),
                            200);
        // VertexCount is here the index of the first corner added below, so this must come before
        // the loop.
        AppendQuad(IndicesOfSlot(_data, LeafSlot), _data.VertexCount(), true);
        for (const Vector2 uv : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
            const Vector3 corner = centre + rotation * Vector3((uv - Vector2{0.5f, 0.5f}) * size, 0);
            AddVertex(_data, corner, ((corner - crown).Normalized() + Vector3::Up * 0.35f).Normalized(), uv, color);
        }
    }

    SeededRandom _random;
    const BirchDetail& _detail;
    bool _finest;
    float _height;
    float _top;     // Of the last ring.
    Vector3 _bend;  // How far that ring leans.
    std::vector<Vector3> _clusters;
    MeshData _data;
};

// Below the ground the height is held at 0, while buriedSpread widens the trunk, to 1.21 times at
// -0.35. The lobe constant is exp(-1.3 / 0.3), so the lobes end at the chest. lobeShape stays
// between 0.25 and 1.15, so lobes only add thickness, and whole multiples of the angle make the
// outline close.
float SleeveRadius(float y, float angle, float lobePhase) {
    const float height = Max(y, 0.0f);
    const float thinning = 1 - 0.45f * InverseLerp(Chest, SleeveTop, height);
    const float lobeShape =
        0.3f * std::cos(5 * angle + lobePhase) + 0.15f * std::cos(3 * angle - 0.7f * lobePhase) + 0.7f;
    const float lobes = 1 + Max(0.0f, std::exp(-height / 0.3f) - 0.013123733f) * lobeShape;
    const float buriedSpread = 1 - 0.6f * Min(y, 0.0f);
    return TrunkRadius(height, SleeveTaperLength) * thinning * lobes * buriedSpread;
}

}  // namespace

MeshPtr Birch(int variant, float height, int lod) {
    return FinishMesh(fmt::format("Birch {} LOD{}", variant, lod), BirchBuilder(variant, height, lod).Build());
}

MeshPtr SleeveMesh(float scale, int seed) {
    const float lobePhase = 1.7f * seed;
    const std::vector<float> rings =
        RingHeights({-0.35f, -0.05f, 0.08f, 0.2f, 0.36f, 0.56f, 0.82f, Chest}, 0.8f, SleeveTop);
    MeshData data;
    for (const float y : rings) {
        const auto grey = static_cast<std::uint8_t>(200 + 55 * Clamp01(2 * y));
        for (int side = 0; side <= SleeveSides; ++side) {
            const auto radiusAt = [&](float height) {
                return SleeveRadius(height, TwoPi * side / SleeveSides, lobePhase);
            };
            // A central difference over 0.1. Where the radius shrinks upwards the slope is
            // negative, so the normal tips up.
            const float slope = (radiusAt(y + 0.05f) - radiusAt(y - 0.05f)) / 0.1f;
            // Positions are divided by the scale that the model will be given; normals need no
            // such correction, as a uniform scale keeps their direction.
            AddVertex(data, OnRing(side, SleeveSides, radiusAt(y), y) / scale,
                      OnRing(side, SleeveSides, 1, -slope).Normalized(),
                      {static_cast<float>(side) / SleeveSides, y / 1.25f}, {grey, grey, grey});
        }
        if (y > rings.front()) JoinRings(data, SleeveSides);
    }
    return FinishMesh("Conifer trunk", std::move(data));
}

}  // namespace OstrelKethra::Client::TreeMeshes
