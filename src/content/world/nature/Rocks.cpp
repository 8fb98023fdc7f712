// The library's boulders, and the rocks that are mined.
#include <fmt/format.h>

#include "base/Tasks.h"
#include "content/world/ArtSections.h"
#include "content/world/ModelKit.h"
#include "content/world/nature/Sculpt.h"
#include "content/world/paint/Dice.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// Squares along each side of a cube's six faces. The finest level has 6 * 12 * 12 * 2 = 1728
// triangles, the next 300 and the last 108.
constexpr int FaceDivisions[DetailLevels] = {12, 5, 3};
constexpr int Facets = 22;
constexpr float Underside = 0.3f;  // Below the middle, in radii: a rock is widest near the ground.
constexpr ModelBox NodeBox{0, 0.875f, 0, 1.25f, 0.875f, 1.2f};  // The size at which the world shows a mined rock.
constexpr int ModelsOfEachOre = 4;
constexpr Color Moss{0.42f, 0.56f, 0.22f};

struct RockStyle {
    // Higher is crisper; Surface shows how it works.
    float Sharpness;  // Of the edges between facets.
    float Mossiness;
};

constexpr RockStyle Weathered{22, 0.9f}, Quarried{70, 0.25f}, Ore{80, 0};

// The texture lies over the rock like a cloth, from its top down, so that its only seam is underneath.
Vector2 Draped(Vector3 position, Vector3 size) {
    // Distance from the texture's centre follows the angle from the top: 0 on top, a quarter turn
    // at the sides, a half turn underneath, where the whole outer ring meets in one point.
    const float fromTop = AcosDeg(position.Normalized().Y) * DegToRad;
    return Vector2::Scale(position.XZ().Normalized(), size.XZ() + Vector2::One * size.Y) * (0.38f * fromTop);
}

// A ball with facets ground off it, and roughened.
class RockShape {
public:
    RockShape(int seed, RockStyle style) : _seed(seed), _style(style) {
        Dice dice(seed);
        // The flat base, at a fixed depth and without a roll. It comes on top of the count in
        // Facets, so a rock has 23 planes.
        _facets.push_back(Vector3::Down / Underside);
        for (int facet = 0; facet < Facets; ++facet) {
            const float up = Lerp(-0.25f, 1, (facet + 0.5f) / Facets);
            const Vector3 even = (Vector3::FromYaw(137.5f * facet) * std::sqrt(1 - Square(up))).WithY(up);
            const Vector3 normal = (even + dice.InCube() * 0.3f).Normalized();
            // A plane at distance 0.72 is stored with length 1.39. The dot product with a unit
            // direction is then 1 / distance to the plane along it, which is what Surface needs.
            _facets.push_back(normal / dice.Between(0.72f, 1));
        }
    }

    MeshData Build(int level, Vector3 size) const {
        Sculpt sculpt;
        // The six faces of a cube, each a grid that PointAt moves onto the rock. Patches share no
        // vertices, but a point depends only on its direction and the level's step, so
        // neighbouring faces still meet along their borders.
        for (const Vector3 face :
             {Vector3::Up, Vector3::Down, Vector3::Left, Vector3::Right, Vector3::Forward, Vector3::Back}) {
            // The order of the cross product makes cross(across, upwards) equal `face`, so that
            // Patch's front looks outwards. Swapped, the rock would be inside out.
            const Vector3 upwards = face.Y == 0 ? Vector3::Up : Vector3::Forward,
                          across = Vector3::Cross(upwards, face);
            const int divisions = FaceDivisions[level];
            sculpt.Patch(0, divisions, divisions, [&](float u, float v) {
                // Squares are 2 / divisions wide, so the probe is a quarter of one. Coarser levels
                // thus average their normals over a wider piece of surface.
                SculptPoint point = PointAt(face + across * (2 * u - 1) + upwards * (2 * v - 1), 0.5f / divisions);
                // The shift by seed shows each rock another part of the texture: seed 10 moves it
                // by 3.7 both ways.
                point.Uv = Draped(point.Position, size) + Vector2::One * (_seed * 0.37f);
                return point;
            });
        }
        return sculpt.Take();
    }

private:
    Vector3 Surface(Vector3 towards) const {
        const Vector3 direction = towards.Normalized();
        float nearest = 0, softness = 0;
        // The largest product belongs to the plane that the ray meets first. Planes facing away
        // give negative products and never win.
        for (const Vector3 facet : _facets) nearest = Max(nearest, Vector3::Dot(facet, direction));
        // A soft maximum. Taking `nearest` off first keeps the exponents at or below zero, so they
        // can't overflow. On an edge between two equal facets the sum is about 2, which adds ln 2
        // / 22 = 0.03 for Weathered but only 0.01 for Quarried: a low sharpness rounds edges off
        // more.
        for (const Vector3 facet : _facets)
            softness += std::exp(_style.Sharpness * (Vector3::Dot(facet, direction) - nearest));
        const Vector3 smooth = direction / (nearest + std::log(softness) / _style.Sharpness);
        return smooth * (1 + 0.07f * Lumps(smooth * 1.7f, _seed) + 0.025f * Lumps(smooth * 4.5f, _seed + 1));
    }

    // `step` is how far apart the surface is probed for its normal.
    SculptPoint PointAt(Vector3 towards, float step) const {
        const Vector3 direction = towards.Normalized(), position = Surface(direction);
        // `north` is built from `east` so that the cross product of the two differences points out
        // of the rock.
        const Vector3 east = direction.AnyPerpendicular() * step, north = Vector3::Cross(direction, east);
        const Vector3 normal = Vector3::Cross(Surface(direction + east) - Surface(direction - east),
                                              Surface(direction + north) - Surface(direction - north))
                                   .Normalized();
        // Moss needs a surface that faces up, or strong noise. Level ground with noise at 0 scores
        // 0.8, well into the ramp; an upright side needs noise above 0.61 to start. Its own seed
        // keeps the patches from following the lumps in the shape.
        const float moss =
            _style.Mossiness * SmoothRamp(0.55f, 1.0f, 0.8f * normal.Y + 0.9f * Lumps(position * 2.2f, _seed + 2));
        // Darkest at the flat base, at half the light, and clear from 0.15 above the middle.
        const float grime = Lerp(0.5f, 1, SmoothRamp(-Underside, 0.15f, position.Y));
        // The texture position stays empty here, because it depends on the size that only Build
        // knows.
        return {position, normal, {}, Color::Lerp(Color::White, Moss, moss).ScaledRgb(grime)};
    }

    int _seed;
    RockStyle _style;
    std::vector<Vector3> _facets;  // Normals, each divided by its plane's distance.
};

ModelList MakeRocks(std::string_view name, std::span<const ModelBox> boxes, int firstSeed, RockStyle style,
                    const MaterialPtr& material) {
    // Given its full length first, so that each thread writes only its own element. The models are
    // made afterwards, one by one, because their names count the list.
    std::vector<Levels> shapes(boxes.size());
    ParallelFor(std::ssize(boxes), [&](int index) {
        const ModelBox& box = boxes[index];
        // One shape serves all levels, so they share facets and lumps and differ only in how
        // finely they are sampled.
        const RockShape shape(firstSeed + index, style);
        // The size passed to Build only scales the texture; the mesh itself comes out about one
        // unit in radius and is then fitted to the box.
        shapes[index] = FittedTo(
            EachLevel([&](int level) { return shape.Build(level, Vector3(box.EX, 1.55f * box.EY, box.EZ) * 1.15f); }),
            box);
    });
    ModelList rocks;
    for (const Levels& levels : shapes) {
        rocks.push_back(MakeModel(fmt::format("{}_{}", name, rocks.size()), levels, {material}));
        rocks.back().Profile = MeasureProfile(levels.front());
    }
    return rocks;
}

// The vein's alpha is how metallic it is.
MaterialPtr Veined(const Material& rock, std::string name, Color tint, Color vein) {
    // Works on a clone, so the plain rock stays as it is for the models that use it.
    MaterialPtr material = rock.Clone(std::move(name));
    material->SetColor("_BaseColor", tint);
    material->SetColor("_VeinColor", vein);
    material->SetFloat("_Veins", 1);
    material->EnableKeyword("_VEINS");
    return material;
}

}  // namespace

void AddRocks(ArtLibrary& art, const Surfaces& surfaces) {
    const MaterialPtr boulder =
        LitMaterial("boulder", surfaces.Rock, {.Tint = Color::Shade(0.96f), .VertexColors = true});
    const MaterialPtr rock = LitMaterial("rock", surfaces.Rock, {.Tint = {1.16f, 1.15f, 1.12f}, .VertexColors = true});
    art.VeinBase = {rock};
    art.VeinMetal = {Veined(*rock, "rock with metal", {0.84f, 0.76f, 0.72f}, {0.86f, 0.6f, 0.42f, 1})};
    art.VeinSulfur = {Veined(*rock, "rock with sulfur", {0.98f, 0.94f, 0.78f}, {0.8f, 0.69f, 0.14f, 0})};

    const std::vector nodeBoxes(ModelsOfEachOre, NodeBox);
    // Each model takes its list's first seed plus its index. With four models, the mined kinds use
    // 30 to 33, 40 to 43 and 50 to 53, so no two of them share a shape.
    art.Boulders = MakeRocks("boulder", Scenery::Boulders, 10, Weathered, boulder);
    art.Rocks = MakeRocks("rock", nodeBoxes, 30, Quarried, rock);
    art.MetalRocks = MakeRocks("metal_rock", nodeBoxes, 40, Ore, rock);
    art.SulfurRocks = MakeRocks("sulfur_rock", nodeBoxes, 50, Ore, rock);
    // Boulders are only drawn. A blow on a node's rock finds its point on the finest level's vertices, so those stay.
    for (const ModelEntry& boulderModel : art.Boulders) KeepOnlyOnGpu(boulderModel);
    for (const ModelList* nodeRocks : {&art.Rocks, &art.MetalRocks, &art.SulfurRocks})
        for (const ModelEntry& nodeRock : *nodeRocks) KeepCoarseLevelsOnlyOnGpu(nodeRock);
}

}  // namespace OstrelKethra::Client::WorldArt
