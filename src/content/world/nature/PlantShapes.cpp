/*
 * Grows each conifer, shrub or fern as a single mesh made of tapering wood and bent rectangular
 * cards. A grower starts its own Sculpt and Dice, takes the row of a three-row detail table that
 * `level` names, adds the parts in a fixed order and hands the mesh out with Take. `level` must
 * therefore be 0, 1 or 2. All parts of a plant draw on one stream of rolls, so adding, dropping or
 * moving a roll changes whatever is grown after it.
 */
#include "content/world/nature/PlantShapes.h"

#include "content/world/nature/Sculpt.h"
#include "content/world/paint/Dice.h"
#include "platform/math/Quaternion.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// In degrees. Turning each part this far from the last spreads any number of them round a stem
// without lining up: 0, 137.5, 275, then 52.5.
constexpr float GoldenAngle = 137.508f;
constexpr float InnerShade = 0.42f;  // What is left of the light deep inside a crown.

// Coarser levels have fewer, larger and flatter cards.
struct Detail {
    // Share of the plant's full number of cards: 140 boughs at 0.55 become 77.
    float CardShare;
    float CardWidth;
    int Columns, Rows;
    // Zero is used where there is no wood: for ferns, and for the coarsest shrub, whose stem is
    // then left out.
    int WoodSides;
    int Slot = FoliageSlot;
};

constexpr Detail Details[] = {{1.0f, 1.0f, 2, 2, 7}, {0.55f, 1.25f, 2, 1, 5}, {0.26f, 1.35f, 1, 1, 3, FarFoliageSlot}};

struct Card {
    Vector3 Root;
    Quaternion Turn;  // It grows along +z, flat in x.
    float Length, Width;
    float Arch;  // How far its middle rises above its ends, in lengths.
    float Fold;  // How far its edges hang below its stem, in widths.
    Color Tint;
};

// A card is lit as the crown's surface would be, not by its own normal, so that the crown looks like one soft mass.
void AddCard(Sculpt& sculpt, const Card& card, const Detail& detail, Vector3 crownCenter) {
    // Arch and fold show only where the grid has vertices for them. With one row, `along` is just
    // 0 or 1, where the arch is zero; with one column both edges drop alike, so the card sinks
    // without a crease.
    sculpt.Patch(detail.Slot, detail.Columns, detail.Rows, [&](float across, float along) -> SculptPoint {
        const float sideways = across - 0.5f;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so an arch of 0.24 lifts a card 0.5
        // long by 0.12. `sideways` reaches 0.5 at the edges, hence the 2 that gives them the full
        // fold.
        const float rise =
            4 * along * (1 - along) * card.Arch * card.Length - 2 * std::abs(sideways) * card.Fold * card.Width;
        const Vector3 position = card.Root + card.Turn * Vector3(sideways * card.Width, rise, along * card.Length);
        // The normal need not have unit length, since Patch normalizes it. The tint brightens from
        // the root outwards: 0.42 of the light there, about 0.75 half way along.
        return {position,
                (position - crownCenter).Normalized() + Vector3::Up * 0.75f,
                {across, along},
                card.Tint.ScaledRgb(Lerp(InnerShade, 1, 1.15f * along))};
    });
}

// Only red is lowered by the first roll, which cools the tint; the second darkens all of it.
// Separate statements keep the two rolls in order.
Color Varied(Color tint, Dice& dice) {
    const float warmth = dice.Between(0.82f, 1);
    return (tint * Color(warmth, 1, 1)).ScaledRgb(dice.Between(0.75f, 1));
}

// `height` runs from 0 at the crown's base to 1 at its top.
float CrownReach(const ConiferShape& shape, float height) {
    // The cone is widest at a height of 0.1 and the dome keeps its girth longer. The lower limit
    // of 0.13 keeps boughs at the very top from shrinking to nothing: a radius of 2.45 still
    // leaves 0.32.
    const float cone = std::pow(1 - height, 0.9f) * Min(0.75f + 2.5f * height, 1.0f);
    const float dome = std::sqrt(1 - Square(height)) * Min(0.55f + 1.8f * height, 1.0f);
    return shape.CrownRadius * Lerp(0.13f, 1, Lerp(cone, dome, shape.Roundness));
}

void AddBoughs(Sculpt& sculpt, const ConiferShape& shape, const Detail& detail, Dice& dice) {
    const int count = RoundToInt(shape.Boughs * detail.CardShare);
    for (int bough = 0; bough < count; ++bough) {
        // A share of the count, so that 140 boughs or the coarsest level's 36 both span the whole
        // crown.
        const float height = static_cast<float>(bough) / count;
        const Vector3 root = Vector3::Up * Lerp(shape.CrownBase, 0.96f * shape.Height, height);
        const float length = CrownReach(shape, height) * dice.Between(0.75f, 1.15f);
        // Positive pitch points down. With a droop of 20, boughs hang 20 degrees at the base,
        // still 8 half way up, and rise towards 28 above level at the top. The braces matter: they
        // roll the dice from left to right, which round brackets would not promise.
        const Vector3 angles{Lerp(shape.Droop, -28, Square(height)) + dice.Spread(9),
                             GoldenAngle * bough + dice.Spread(18), dice.Spread(42)};
        const Card card{root,  Quaternion::Euler(angles), length, 0.78f * length * detail.CardWidth, -0.08f,
                        0.34f, Varied(shape.Tint, dice)};
        // The root doubles as the crown's centre, so each bough is lit outwards from the trunk at
        // its own height.
        AddCard(sculpt, card, detail, root);
    }
}

// Two crossed cards make the leading shoot.
void AddLeader(Sculpt& sculpt, const ConiferShape& shape, const Detail& detail) {
    // A pitch of -90 points the cards straight up, so they end exactly at the tree's height. For
    // 9.6 they start at 8.35 and hide the trunk's end at 9.12.
    const float length = 0.13f * shape.Height;
    const Vector3 root = Vector3::Up * (shape.Height - length);
    for (const float yaw : {0.0f, 90.0f})
        AddCard(sculpt, {root, Quaternion::Euler({-90, yaw, 0}), length, 0.42f * length, 0, 0, shape.Tint}, detail,
                root);
}

void AddDeadTwigs(Sculpt& sculpt, const ConiferShape& shape, Dice& dice) {
    constexpr float AboveHeads = 1.9f, Spacing = 0.24f;
    for (float height = AboveHeads; height < shape.CrownBase + 1; height += Spacing) {
        const Vector3 root = Vector3::Up * height, outwards = Vector3::FromYaw(height / Spacing * GoldenAngle);
        const float length = dice.Between(0.4f, 1.1f);
        sculpt.Limb(WoodSlot, root, root + outwards.WithY(dice.Spread(0.3f)) * length, 0.022f, 0.005f, 3);
    }
}

}  // namespace

MeshData GrowConifer(const ConiferShape& shape, int seed, int level) {
    Sculpt sculpt;
    Dice dice(seed);
    sculpt.Limb(WoodSlot, {}, Vector3::Up * (0.95f * shape.Height), shape.TrunkRadius, 0.05f * shape.TrunkRadius,
                Details[level].WoodSides);
    AddBoughs(sculpt, shape, Details[level], dice);
    AddLeader(sculpt, shape, Details[level]);
    // Last, so that the rolls the twigs use up on the finest level shift no other part.
    if (level == 0) AddDeadTwigs(sculpt, shape, dice);
    return sculpt.Take();
}

MeshData GrowShrub(const ShrubShape& shape, int seed, int level) {
    constexpr int SpraysToALimb = 6;
    constexpr Detail ShrubDetails[] = {
        {1.0f, 1.0f, 2, 1, 5}, {0.55f, 1.25f, 1, 1, 3}, {0.3f, 1.5f, 1, 1, 0, FarFoliageSlot}};
    const Detail& detail = ShrubDetails[level];
    // `fork` is both where the limbs part and the centre that the sprays are lit from; lying below
    // the crown's middle, it turns their normals further upwards.
    const Vector3 center = Vector3::Up * shape.CrownHeight, fork = center * 0.45f;
    Sculpt sculpt;
    Dice dice(seed);
    if (detail.WoodSides > 0) sculpt.Limb(WoodSlot, {}, center, 0.016f, 0.008f, detail.WoodSides);

    const int count = RoundToInt(shape.Sprays * detail.CardShare);
    for (int spray = 0; spray < count; ++spray) {
        // Equal steps in height cover a ball evenly. Starting at -0.55 leaves the underside bare,
        // and the half step keeps sprays off both limits: 76 of them run from -0.54 to 0.99.
        const float up = Lerp(-0.55f, 1, (spray + 0.5f) / count);
        const Vector3 outwards = (Vector3::FromYaw(GoldenAngle * spray) * std::sqrt(1 - Square(up))).WithY(up);
        // Squarer than a ball, so that berries hung on its shoulders touch it.
        const float fullness = 1 + 0.3f * Square(2 * up) * (1 - Square(up));
        // `fullness` is 1 at the crown's middle and top and peaks at 1.3 where `up` is about 0.71.
        const Vector3 tip = center + Vector3::Scale(outwards, shape.Radii) * (fullness * dice.Between(0.85f, 1.03f));
        const Vector3 heading = (outwards + Vector3::Up * 0.45f + dice.InCube() * 0.6f).Normalized();
        const Vector3 facing = outwards + dice.InCube() * 0.7f;
        // Size sets both length and width, so the root makes a card's area, not its side, grow by
        // CardWidth.
        const float size = shape.SpraySize * std::sqrt(detail.CardWidth) * dice.Between(0.8f, 1.15f);
        // The card is laid back from its tip, then lifted if its root would come too near the
        // ground. The heading stays, so the tip rises with it.
        const Vector3 start = tip - heading * size, root = start.WithY(Max(start.Y, 0.3f * size));
        AddCard(sculpt,
                {root, Quaternion::LookRotation(heading, facing), size, size, 0.1f, 0.1f, Varied(shape.Tint, dice)},
                detail, fork);
        if (level == 0 && spray % SpraysToALimb == 0) sculpt.Limb(WoodSlot, fork, root, 0.009f, 0.004f, 3);
    }
    return sculpt.Take();
}

MeshData GrowFern(int seed, int level) {
    constexpr Detail FernDetails[] = {
        {1.0f, 1.0f, 2, 4, 0}, {0.7f, 1.15f, 1, 3, 0}, {0.45f, 1.4f, 1, 2, 0, FarFoliageSlot}};
    constexpr int Fronds = 15;
    const Detail& detail = FernDetails[level];
    Sculpt sculpt;
    Dice dice(seed);
    const int count = RoundToInt(Fronds * detail.CardShare);
    for (int frond = 0; frond < count; ++frond) {
        // Stays below 1: the last of 15 fronds has 14/15, and so a pitch of about -52 degrees
        // before the spread. Old fronds lie low, young ones stand up.
        const float youth = static_cast<float>(frond) / count;
        const Vector3 angles{Lerp(-10, -55, youth), GoldenAngle * frond + dice.Spread(15), dice.Spread(14)};
        const float length = Lerp(0.55f, 0.45f, youth) * dice.Between(0.85f, 1.1f);
        // All fronds share the origin as their root. The centre of light lies below it, so that
        // even the vertices at the root have a direction to be lit from.
        AddCard(sculpt,
                {{},
                 Quaternion::Euler(angles),
                 length,
                 0.42f * length * detail.CardWidth,
                 0.24f,
                 0.08f,
                 Varied(Color::White, dice)},
                detail, Vector3::Down * 0.3f);
    }
    return sculpt.Take();
}

}  // namespace OstrelKethra::Client::WorldArt
