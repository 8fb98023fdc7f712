/*
 * Builds the scene nodes for the height field's ruins and ponds, and works out the ground
 * rectangles of the ruins' concrete platforms. Build handles the ruins first: each ruin's pieces
 * are sorted by surface into mesh builders, and each surface becomes one renderer, with a material
 * from a cache that all the ruins share. The ponds follow and need the sea's material, so without
 * it the work ends after the ruins. Both clear the decor around them if there is any. PadRects
 * reads the same pieces but draws nothing and can be called on its own.
 */
#include "worldview/nodes/EconomyView.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "meshes/art/ArtLibrary.h"
#include "meshes/builders/BoxFaceTable.h"
#include "meshes/builders/MeshBuilder.h"
#include "meshes/models/Palette.h"
#include "meshes/props/PropMaterials.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "shared/world/SeededRandom.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/HeightField.h"
#include "worldview/landscape/Decor.h"

namespace OstrelKethra::Client::EconomyView {
namespace {

constexpr Color32 White{255, 255, 255};
constexpr Color32 StripeColors[] = {{190, 40, 32}, {225, 222, 210}};
constexpr int StripeCount = 8;

constexpr float BagLength = 0.52f;
constexpr float BagHeight = 0.16f;
// Shorter remnants at the ends of a row are left out, as they would look like slivers.
constexpr float ShortestBag = 0.12f;

constexpr int DiscSides = 48;
constexpr float PadMargin = 0.2f;
constexpr float RuinClearing = 1.5f;   // Metres beyond its radius.
constexpr float PondClearing = 1.05f;  // Times its radius.

Pose PoseOf(const PropPiece& piece) {
    return {{piece.X, piece.Y, piece.Z}, Quaternion::Euler(piece.Pitch, piece.Yaw, piece.Roll)};
}

void OrientedBox(MeshBuilder& builder, const Pose& pose, Vector3 size, Color32 color = White) {
    for (const BoxFace& face : BoxFaceTable) {
        // Each corner arrives as a vector of signs; half the size turns it into a point of the box
        // before the pose places it.
        const auto [a, b, c, d] =
            face.Corners([&](Vector3 sign) { return pose.TransformPoint(Vector3::Scale(sign, size / 2)); });
        builder.Quad(a, b, c, d, color);
    }
}

// A bar 4 long gets stripes of 0.5 with centres from -1.75 to 1.75. The offsets are applied within
// the bar's pose, so the stripes follow its yaw, pitch and roll. The colour is in the vertices,
// not the material.
void StripedBar(MeshBuilder& builder, const PropPiece& bar) {
    const float length = bar.SX / StripeCount;
    for (int stripe = 0; stripe < StripeCount; ++stripe) {
        const Pose along{Vector3::Right * (length * (stripe + 0.5f) - bar.SX / 2), {}};
        OrientedBox(builder, PoseOf(bar) * along, {length, bar.SY, bar.SZ}, StripeColors[stripe % 2]);
    }
}

void Sandbags(MeshBuilder& builder, const PropPiece& wall, int seed) {
    // Seeded by the wall's place and the ruin, so a wall gets the same bags on each build. The
    // wrapping sums keep large seeds from overflowing a signed integer, which C++ leaves
    // undefined.
    SeededRandom random(WrapAdd(WrapAdd(ToInt(wall.X * 13), WrapMul(seed, 977)), ToInt(wall.Z * 7)));
    const auto skew = [&](float degrees) { return (static_cast<float>(random.NextUnit()) - 0.5f) * degrees; };
    // Rows run along the longer side, and `oriented` swaps the axes so that the rest can think in
    // along, up and across.
    const bool alongX = wall.SX >= wall.SZ;
    const auto oriented = [&](float along, float up, float across) {
        return alongX ? Vector3{along, up, across} : Vector3{across, up, along};
    };
    // The piece's Y is its middle, so half the height is taken off to reach the ground. Only the
    // yaw is used; a wall's pitch and roll have no effect.
    const Pose foot{{wall.X, wall.Y - wall.SY / 2, wall.Z}, Quaternion::FromYaw(wall.Yaw)};
    // The rows are fitted to the wall: a height of 0.5 gives 3.125, rounded to 3 rows of 0.167
    // each.
    const int rows = Max(1, RoundToInt(wall.SY / BagHeight));
    const float end = Max(wall.SX, wall.SZ) / 2, rowHeight = wall.SY / rows;
    const float depth = 0.92f * Min(wall.SX, wall.SZ), height = 0.94f * rowHeight;

    for (int row = 0; row < rows; ++row) {
        // Odd rows start half a bag early, so the joints are staggered as in brickwork. On a wall
        // 2 long they start at -1.26, and the clamp below cuts the first bag to 0.26.
        for (float start = -end - (row % 2) * BagLength / 2; start < end - 0.05f; start += BagLength) {
            const float from = Max(start, -end), to = Min(start + BagLength, end);
            // This comes before the random draws, so a skipped remnant uses none. Moving it would
            // change the tilt of the bags that follow.
            if (to - from < ShortestBag) continue;
            // The yaw varies by up to 4 degrees and the roll by up to 2.5 to either side. The
            // order of the draws decides which gets which number. Each bag is 3 cm short so that
            // neighbours do not touch.
            const float yaw = wall.Yaw + skew(8), roll = skew(5), length = to - from - 0.03f;
            const Pose bag{foot.TransformPoint(oriented((from + to) / 2, (row + 0.5f) * rowHeight, 0)),
                           Quaternion::Euler(0, yaw, roll)};
            // A flat box with a shorter, fatter one through it reads as a stuffed bag.
            OrientedBox(builder, bag, oriented(length, height * 0.8f, depth));
            OrientedBox(builder, bag, oriented(length * 0.72f, height, depth * 1.04f));
        }
    }
}

// The ruins borrow the building grades' materials where the art library has them.
class RuinMaterials {
public:
    // The library may be null, which gives plain colours throughout. It is not owned and must
    // outlive this object.
    RuinMaterials(const ArtLibrary* art, MaterialPtr lit) : _art(art), _lit(std::move(lit)) {}

    // Makes each material on first use, so all the ruins share one per surface. The reference
    // stays valid as the cache grows, because a std::map does not move its entries.
    const MaterialPtr& MaterialOf(PropMat surface) {
        MaterialPtr& material = _mats[surface];
        if (!material) material = Make(surface);
        return material;
    }

private:
    using Grades = std::vector<MaterialPtr> ArtLibrary::*;

    // Works on a clone, because changing the lit material itself would recolour everything else
    // that uses it.
    MaterialPtr Plain(Color color) const {
        MaterialPtr plain = _lit->Clone();
        plain->SetColor("_BaseColor", color);
        plain->SetFloat("_VertexColor", 0);
        return plain;
    }

    // Multiplies the colour that the source already has, so tints above 1, like the sandbags',
    // brighten it.
    static MaterialPtr Tinted(const Material& source, Color tint) {
        MaterialPtr tinted = source.Clone();
        tinted->SetColor("_BaseColor", source.HasProperty("_BaseColor") ? source.GetColor("_BaseColor") * tint : tint);
        return tinted;
    }

    MaterialPtr Graded(Grades grades, BuildGrade grade, Color plain, std::optional<Color> tint = {}) const {
        constexpr auto Metal = static_cast<std::size_t>(BuildGrade::Metal);
        // Both lists must reach the Metal entry before either is used. This also covers Wood and
        // Stone only as long as they come before Metal in the enumeration. A null entry falls back
        // to the plain colour as well.
        const bool graded = _art && _art->GradeMain.size() > Metal && _art->GradeTrim.size() > Metal;
        const MaterialPtr source = graded ? (_art->*grades)[static_cast<std::size_t>(grade)] : nullptr;
        if (!source) return Plain(plain);
        // Without a tint this is the library's own material, not a copy, so changing it would
        // change the buildings too.
        return tint ? Tinted(*source, *tint) : source;
    }

    MaterialPtr Make(PropMat surface) const {
        constexpr Grades Main = &ArtLibrary::GradeMain, Trim = &ArtLibrary::GradeTrim;
        switch (surface) {
            case PropMat::Concrete:
                return Graded(Main, BuildGrade::Stone, {0.55f, 0.55f, 0.53f}, Color{0.82f, 0.82f, 0.8f});
            case PropMat::Planks: return Graded(Main, BuildGrade::Wood, {0.5f, 0.4f, 0.3f});
            case PropMat::DarkPlanks: return Graded(Trim, BuildGrade::Wood, {0.35f, 0.27f, 0.2f});
            case PropMat::Corrugated: return Graded(Main, BuildGrade::Metal, {0.5f, 0.35f, 0.25f});
            case PropMat::RustSheet: return Graded(Trim, BuildGrade::Metal, {0.45f, 0.3f, 0.22f});
            case PropMat::ContainerRed:
                return Graded(Trim, BuildGrade::Metal, {0.6f, 0.2f, 0.15f}, Color{0.66f, 0.4f, 0.34f});
            case PropMat::ContainerBlue:
                return Graded(Trim, BuildGrade::Metal, {0.2f, 0.32f, 0.5f}, Color{0.46f, 0.55f, 0.64f});
            case PropMat::ContainerGreen:
                return Graded(Trim, BuildGrade::Metal, {0.25f, 0.4f, 0.22f}, Color{0.52f, 0.6f, 0.44f});
            case PropMat::Sandbag:
                return _art && _art->Canvas ? Tinted(*_art->Canvas, {1.55f, 1.45f, 1.25f})
                                            : Plain({0.55f, 0.5f, 0.38f});
            // Striped bars end up here: their red and white are in the vertices, so they need the
            // lit material unchanged.
            default: return _lit;
        }
    }

    const ArtLibrary* _art;
    MaterialPtr _lit;
    std::map<PropMat, MaterialPtr> _mats;
};

void BuildRuin(Node* parent, const Ruin& ruin, RuinMaterials& materials) {
    Node* site = Node::Create(fmt::format("Site {} {}", ruin.Id, ruin.Name()), parent);
    std::map<PropMat, MeshBuilder> builders;
    // The index creates a builder when a surface first turns up, so surfaces the ruin does not use
    // get no mesh and no node.
    for (const PropPiece& piece : ruin.Pieces) AddPiece(builders[piece.Mat], piece, ruin.Id);
    for (const auto& [surface, builder] : builders) {
        const std::string name(NameOf(surface));
        MeshRenderer::Create(name, site, builder.ToMesh(fmt::format("site{}{}", ruin.Id, name)),
                             materials.MaterialOf(surface));
    }
}

// Calmer and greener than the sea.
MaterialPtr PondWater(const Material& sea) {
    // A clone, so the sea keeps its own waves and colours.
    MaterialPtr pond = sea.Clone();
    if (pond->HasProperty("_WaveParams")) {
        const Vector4 waves = pond->GetVector("_WaveParams");
        pond->SetVector("_WaveParams", {waves.X * 0.6f, waves.Y * 0.6f, waves.Z * 0.5f, waves.W * 0.35f});
    }
    SetIfPresent(*pond, "_ShallowColor", Color{0.2f, 0.3f, 0.24f});
    SetIfPresent(*pond, "_DeepColor", Color{0.04f, 0.1f, 0.09f});
    SetIfPresent(*pond, "_FoamColor", Color{0.24f, 0.3f, 0.22f});
    SetIfPresent(*pond, "_Clarity", 1.4f);
    return pond;
}

// Ponds whose radii round to the same tenth of a metre share a mesh. The cache lives as long as one world's build.
using DiscCache = std::map<int, MeshPtr>;

const MeshPtr& Disc(DiscCache& discs, float radius) {
    // Radii of 12.26 and 12.34 both give 123. The mesh has the exact radius of the pond that came
    // first, so a later one can be off by up to 0.1 m.
    MeshPtr& disc = discs[RoundToInt(radius * 10)];
    if (disc) return disc;
    return disc = BuildMesh("lake", [&](MeshBuilder& builder) {
               for (int side = 0; side < DiscSides; ++side) {
                   // A fan of triangles round the centre, flat at height zero; the lake's node
                   // lifts it to the water level.
                   builder.Tri(Vector3::Zero, OnRing(side, DiscSides, radius, 0),
                               OnRing(side + 1, DiscSides, radius, 0), White);
               }
           });
}

}  // namespace

// Sandbags and stripes need shapes of their own; everything else is one box. The ruin's number
// serves only to vary the sandbags.
void AddPiece(MeshBuilder& builder, const PropPiece& piece, int ruinId) {
    if (piece.Mat == PropMat::Sandbag) return Sandbags(builder, piece, ruinId);
    if (piece.Mat == PropMat::Stripes) return StripedBar(builder, piece);
    OrientedBox(builder, PoseOf(piece), {piece.SX, piece.SY, piece.SZ});
}

void Build(Node* parent, const HeightField& field, const ArtLibrary* art, const MaterialPtr& lit,
           const MaterialPtr& water, Decor* decor) {
    Node* root = Node::Create("Economy", parent);
    RuinMaterials materials(art, lit);
    for (const Ruin& ruin : field.Ruins()) {
        BuildRuin(root, ruin, materials);
        // Ruins add a fixed margin to their radius, while ponds scale theirs by 1.05. Decor may be
        // null, in which case nothing is cleared.
        if (decor) decor->Clear({ruin.X, ruin.Y, ruin.Z}, ruin.Radius + RuinClearing, true);
    }
    if (!water) return;

    const MaterialPtr pondWater = PondWater(*water);
    DiscCache discs;
    for (const Pond& pond : field.Ponds) {
        const Vector3 centre{pond.X, pond.Level, pond.Z};
        Renderer* lake = MeshRenderer::Create("Lake", root, Disc(discs, pond.Radius), pondWater);
        // Each lake is a single flat sheet, so it neither casts nor receives shadows.
        lake->SetShadows(false, false);
        lake->GetNode()->SetLocalPosition(centre);
        if (decor) decor->Clear(centre, pond.Radius * PondClearing, true);
    }
}

// Gives one rectangle for each concrete platform piece, in the ruins' order; overlapping ones are
// not merged.
std::vector<Rect> PadRects(const HeightField& field) {
    std::vector<Rect> pads;
    for (const Ruin& ruin : field.Ruins()) {
        for (const PropPiece& piece : ruin.Pieces) {
            if (!piece.Platform || piece.Mat != PropMat::Concrete) continue;
            // The rectangles cannot turn, so the yaw is rounded to quarter turns, and an odd
            // number swaps the sides. The test against zero also holds for negative yaws, where
            // the remainder is -1. A pad of 4 by 6 at 90 degrees becomes 6.4 wide and 4.4 deep
            // with its margins.
            const bool turned = RoundToInt(piece.Yaw / 90) % 2 != 0;
            const float width = (turned ? piece.SZ : piece.SX) + 2 * PadMargin,
                        depth = (turned ? piece.SX : piece.SZ) + 2 * PadMargin;
            // A rectangle is given by its lowest corner and its size, while a piece is given by
            // its middle.
            pads.push_back({piece.X - width / 2, piece.Z - depth / 2, width, depth});
        }
    }
    return pads;
}

}  // namespace OstrelKethra::Client::EconomyView
