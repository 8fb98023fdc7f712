/*
 * Builds foundations that stand on uneven ground, as a deck and slab over either a solid base or
 * legs with beams and braces. Foundation and TriFoundation first measure the ground relative to
 * the deck and round it to a grid. That footing then serves both as the cache key and as all that
 * FoundationShape knows of the ground, so foundations with the same grade and footing can share
 * one mesh. Upright parts are cut at the sea line so that the stretch below it takes a wet colour.
 * Whatever newly affects the geometry must therefore reach both the footing and the key.
 */
#include "meshes/structures/Foundations.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "base/Math.h"
#include "meshes/Models.h"
#include "meshes/models/ModelCache.h"
#include "meshes/structures/PieceSize.h"
#include "meshes/structures/Prism.h"
#include "shared/core/GameConfig.h"
#include "shared/world/building/FoundationLegs.h"

namespace OstrelKethra::Client::Models {
namespace {

constexpr float HeightStepsPerMetre = 20.0f;
constexpr float NoSea = -99.0f;  // The sea line of a foundation that stands wholly above the water.
// Feet, skirt bottoms and the sea line all lie on the 5 cm grid, so a real wet stretch reaches at
// least 0.05 above the foot. This margin screens out differences that come from float rounding
// alone.
constexpr float MinWetSpan = 0.02f;

constexpr float SlabBottom = -0.4f;
constexpr float SlabTop = -0.09f;
constexpr float SkirtSink = 0.3f;  // How far a skirt reaches into the ground.
constexpr float SquareLegOffset = 1.2f;
constexpr float TriLegRadius = 1.1320508f;
constexpr float BeamY = -0.5f;

constexpr float BraceTop = -0.65f;
constexpr float BraceLowest = -3.05f;
constexpr float BraceAboveFoot = 0.45f;
constexpr float MinBraceSpan = 0.6f;
constexpr float TieSpan = 2.8f;  // Legs longer than this below the braces' top are tied together near the ground.

// The ground under a foundation. Heights are relative to the deck and lie on the 5 cm grid.
struct Footing {
    bool Solid = false;
    int LegCount = 0;
    // A triangle uses the first three. The fourth is rounded as well, but enters neither its
    // lowest foot nor its key.
    std::array<float, 4> Feet{};
    float GroundMin = 0;
    float Sea = NoSea;

    float SkirtBottom() const { return GroundMin - SkirtSink; }
};

Footing Measure(const FoundationLegs& legs, float deckY, int legCount) {
    Footing footing{legs.Solid, legCount, {legs.Foot0, legs.Foot1, legs.Foot2, legs.Foot3}, Q(legs.GroundMin - deckY)};
    for (float& foot : footing.Feet) foot = Q(foot - deckY);
    const float lowestFoot = *std::min_element(footing.Feet.begin(), footing.Feet.begin() + legCount);
    const float sea = Q(GameConfig::SeaLevel - deckY);
    // The sea line is kept only if it rises above the lowest point that is drawn. Otherwise it
    // stays NoSea, so dry foundations at different heights above the water still get the same key.
    if (sea > (footing.Solid ? footing.SkirtBottom() : lowestFoot)) footing.Sea = sea;
    return footing;
}

// Holds just what the shape reads. A solid base depends on the lowest ground and not on the feet,
// and a legged one the other way round, so leaving out the other values lets more foundations
// share a mesh. The prefix keeps squares and triangles apart.
std::string KeyOf(std::string_view prefix, BuildGrade grade, const Footing& footing) {
    std::string key = fmt::format("{}/{}", prefix, NameOf(grade));
    if (footing.Solid)
        key += fmt::format("/solid/{}", footing.GroundMin);
    else
        for (int leg = 0; leg < footing.LegCount; ++leg) key += fmt::format("/{}", footing.Feet[leg]);
    return key + fmt::format("/{}", footing.Sea);
}

Color32 WetTone(Color32 color) {
    return Same(color, StoneGrey) ? WetMarkStone : WetMark;
}

void AddSquareDeck(MeshBuilder& builder, GradePalette palette) {
    builder.Box({0, -0.04f, 0}, {2.9f, 0.1f, 2.9f}, palette.Main);
    builder.BoxPair({0.75f, 0.005f, 0}, {0.06f, 0.02f, 2.8f}, palette.Trim);
}

// Draws one foundation. A leg is passed around as the point of its foot.
class FoundationShape {
public:
    // The frame colour reads the palette, which works because _palette is declared before _frame
    // and so is initialized first. Stone takes StoneGrey instead of its trim, and WetTone
    // recognizes stone by that exact colour.
    FoundationShape(MeshBuilder& builder, BuildGrade grade, const Footing& footing)
        : _builder(builder),
          _grade(grade),
          _footing(footing),
          _palette(GradeColors(grade)),
          _frame(grade == BuildGrade::Stone ? StoneGrey : _palette.Trim) {}

    void AddSquare() {
        AddSquareDeck(_builder, _palette);
        AddSquareSlab();
        // A solid base reaches from below the ground up to the slab and replaces legs, beams and
        // braces altogether. If the ground is so high that the skirt's bottom is not below the
        // slab's, nothing is drawn for it.
        if (_footing.Solid) return AddPillar({0, _footing.SkirtBottom(), 0}, SlabBottom, 2.96f, 2.96f, _frame);

        std::array<Vector3, 4> feet;
        for (int leg = 0; leg < 4; ++leg) {
            // The low bit of the index picks the x side and the high bit the z side, so legs 0 and
            // 1 share the -z side, and legs 0 and 2 the -x side. The AddSquareSide calls below
            // rely on this order.
            feet[leg] = {BothSides[leg % 2] * SquareLegOffset, _footing.Feet[leg],
                         BothSides[leg / 2] * SquareLegOffset};
            AddLeg(feet[leg]);
        }
        if (_grade == BuildGrade::Stone) return;
        for (const float side : BothSides)
            _builder.Box({0, BeamY, side * SquareLegOffset}, {2.6f, 0.2f, 0.18f}, _palette.Trim);
        _builder.BoxPair({SquareLegOffset, BeamY, 0}, {0.18f, 0.2f, 2.6f}, _palette.Trim);
        AddSquareSide(feet[0], feet[1], {0, 0, -1});
        AddSquareSide(feet[2], feet[3], {0, 0, 1});
        AddSquareSide(feet[0], feet[2], {-1, 0, 0});
        AddSquareSide(feet[1], feet[3], {1, 0, 0});
    }

    void AddTriangle() {
        TriSlab(_builder, 1.6320508f, SlabTop, 0.01f, _palette.Main);
        TriSlab(_builder, TriRadius, SlabBottom, SlabTop, _frame);
        if (_footing.Solid) return AddTriangleSkirt();

        std::array<Vector3, 3> feet = TriCorners(TriLegRadius, 0);
        for (int leg = 0; leg < 3; ++leg) {
            feet[leg].Y = _footing.Feet[leg];
            AddLeg(feet[leg]);
        }
        if (_grade == BuildGrade::Stone) return;
        // The remainder closes the ring: 0-1, 1-2, 2-0.
        for (int leg = 0; leg < 3; ++leg) AddTriangleSide(feet[leg], feet[(leg + 1) % 3]);
    }

private:
    bool IsMetal() const { return _grade == BuildGrade::Metal || _grade == BuildGrade::Steel; }
    Color32 BraceColor() const { return _grade == BuildGrade::Wood ? _palette.Main : _palette.Trim; }
    // Holds the braces just outside the legs. On a square's side a timber leg's face is 0.15 from
    // its axis, and a plank 0.06 thick centred at 0.19 begins at 0.16.
    float BraceStandoff() const { return IsMetal() ? 0.16f : 0.19f; }

    // Calls draw(y0, y1, colour) for the wet and for the dry stretch of an upright span.
    template <typename Draw>
    void SplitAtSea(float y0, float y1, Color32 color, Draw draw) const {
        if (y0 >= y1) return;
        if (_footing.Sea > y0 + MinWetSpan) draw(y0, Min(_footing.Sea, y1), WetTone(color));
        if (y1 > _footing.Sea) draw(Max(y0, _footing.Sea), y1, color);
    }

    void AddPillar(Vector3 foot, float top, float width, float depth, Color32 color) {
        SplitAtSea(foot.Y, top, color, [&](float y0, float y1, Color32 tone) {
            _builder.Box(foot.WithY((y0 + y1) / 2), {width, y1 - y0, depth}, tone);
        });
    }

    void AddSquareSlab() {
        _builder.Box({0, -0.245f, 0}, {CellSize, 0.31f, CellSize}, _frame);
        for (const float side : BothSides) _builder.Box({0, -0.2f, side * 1.55f}, {3.2f, 0.4f, 0.1f}, _frame);
        _builder.BoxPair({1.55f, -0.2f, 0}, {0.1f, 0.4f, CellSize}, _frame);
    }

    void AddTriangleSkirt() {
        SplitAtSea(_footing.SkirtBottom(), SlabBottom, _frame, [&](float y0, float y1, Color32 tone) {
            Prism(_builder, TriCorners(1.6920508f, 0), y0, y1, tone, tone, tone, false);
        });
    }

    void AddLeg(Vector3 foot) {
        // Where the ground reaches the slab no leg is needed. AddCrossBraces then finds too little
        // height as well, so no brace hangs from a missing leg.
        if (foot.Y >= SlabBottom) return;
        if (_grade == BuildGrade::Stone)
            AddStonePillar(foot);
        else if (IsMetal())
            AddGirder(foot);
        else
            AddPillar(foot, SlabBottom, 0.3f, 0.3f, _palette.Trim);
    }

    void AddStonePillar(Vector3 foot) {
        AddPillar(foot, SlabBottom, 0.48f, 0.48f, StoneGrey);
        // A leg shorter than 0.6 gets a base cut off at the slab.
        AddPillar(foot, Min(foot.Y + 0.6f, SlabBottom), 0.62f, 0.62f, StoneGrey);  // Base.
        _builder.Box(foot.WithY(-0.48f), {0.6f, 0.16f, 0.6f}, StoneGrey);          // Capital.
    }

    // A web between two flanges forms an H-section. The foot plate is too thin to be worth
    // splitting, so it takes a single colour depending on whether the sea covers its middle.
    void AddGirder(Vector3 foot) {
        AddPillar(foot, SlabBottom, 0.04f, 0.24f, _palette.Trim);
        for (const float side : BothSides)
            AddPillar(foot + Vector3{side * 0.12f, 0, 0}, SlabBottom, 0.03f, 0.28f, _palette.Trim);
        const float plateY = foot.Y + 0.32f;
        _builder.Box(foot.WithY(plateY), {0.4f, 0.04f, 0.4f}, _footing.Sea > plateY ? WetMark : _palette.Trim);
    }

    // `outward` is a level unit vector. The second plank's offset is 0.06 larger, which is one
    // plank's thickness, so crossing planks touch instead of cutting through each other.
    void AddSquareSide(Vector3 footA, Vector3 footB, Vector3 outward) {
        const Vector3 offset = outward * BraceStandoff();
        AddCrossBraces(footA, footB, offset, offset + outward * 0.06f);
        const float higherFoot = Max(footA.Y, footB.Y);
        if (BraceTop - higherFoot <= TieSpan) return;
        // Measured from the higher foot, so the level tie clears the ground at both legs. With the
        // higher foot at -4 the span is 3.35 and the tie lies at -3.5.
        const float tieY = higherFoot + 0.5f;
        _builder.Beam(footA.WithY(tieY) + offset, footB.WithY(tieY) + offset, 0.07f, IsMetal() ? 0.08f : 0.16f,
                      BraceColor());
    }

    void AddTriangleSide(Vector3 footA, Vector3 footB) {
        _builder.Beam(footA.WithY(BeamY), footB.WithY(BeamY), 0.18f, 0.2f, _palette.Trim);
        // The triangle is centred on the origin, so the midpoint of a side, flattened, points
        // straight outward from it.
        const Vector3 offset = ((footA + footB) / 2).Flat().Normalized() * BraceStandoff();
        AddCrossBraces(footA, footB, offset, offset * 1.3f);
    }

    // Flat bars cross in one plane; of two planks the second lies on top of the first, at `outerOffset`.
    void AddCrossBraces(Vector3 footA, Vector3 footB, Vector3 offset, Vector3 outerOffset) {
        // Feet at -2 and -2.5 give a low end of -1.55 and a span of 0.9, so braces are drawn. With
        // the higher foot at -1.5 the span is just 0.4 and they are left out.
        const float low = Max(BraceLowest, Max(footA.Y, footB.Y) + BraceAboveFoot);
        if (BraceTop - low < MinBraceSpan) return;
        const auto brace = [&](Vector3 from, Vector3 to, Vector3 shift) {
            _builder.Beam(from.WithY(BraceTop) + shift, to.WithY(low) + shift, IsMetal() ? 0.04f : 0.06f,
                          IsMetal() ? 0.05f : 0.16f, BraceColor());
        };
        brace(footA, footB, offset);
        brace(footB, footA, IsMetal() ? offset : outerOffset);
    }

    MeshBuilder& _builder;
    BuildGrade _grade;
    Footing _footing;
    GradePalette _palette;
    Color32 _frame;
};

}  // namespace

// Ties go to the even step: 0.125 is 2.5 steps and becomes 0.1.
float Q(float height) {
    // Adding zero turns -0 into 0, so that equal heights give equal keys.
    return RoundHalfEven(height * HeightStepsPerMetre) / HeightStepsPerMetre + 0.0f;
}

void FoundationBlock(MeshBuilder& builder, GradePalette palette) {
    // The block's top lies at height 0, and the deck added next rises 0.01 above it, so their top
    // faces do not coincide.
    builder.Box({0, -HalfCell, 0}, {CellSize, CellSize, CellSize}, palette.Trim);
    AddSquareDeck(builder, palette);
}

MeshPtr Foundation(BuildGrade grade, const FoundationLegs& legs, float deckY) {
    const Footing footing = Measure(legs, deckY, 4);
    // The lambda refers to locals, so it may run only before this function returns.
    const auto build = [&](MeshBuilder& builder) { FoundationShape(builder, grade, footing).AddSquare(); };
    return Cached(KeyOf("fnd", grade, footing), build, FoundationSlots(GradeColors(grade)));
}

MeshPtr TriFoundation(BuildGrade grade, const FoundationLegs& legs, float deckY) {
    const Footing footing = Measure(legs, deckY, 3);
    const auto build = [&](MeshBuilder& builder) { FoundationShape(builder, grade, footing).AddTriangle(); };
    return Cached(KeyOf("trifnd", grade, footing), build, FoundationSlots(GradeColors(grade)));
}

}  // namespace OstrelKethra::Client::Models
