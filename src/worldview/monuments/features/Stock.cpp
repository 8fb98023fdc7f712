// The warehouse's stock: pallets, the goods on them, the racks that hold them, and oil drums.

#include <array>
#include <cmath>

#include "worldview/monuments/features/Features.h"

namespace OstrelKethra::Client::MonumentFeatures {
namespace {

constexpr float PalletHeight = 0.14f;
constexpr float CartonHeight = 0.32f;
constexpr float DrumHeight = 0.88f;
constexpr float CrateHeight = 0.7f;
constexpr float BayLength = 2.75f;
constexpr float ShelfHeights[] = {0.12f, 1.48f, 2.84f};
constexpr float EmptySlotShare = 0.18f;

const BoxFaces SeenFromBelow{.Bottom = true};  // The upper shelves are overhead.

// Whether goods take the whole height that they are given, so that they match a solid.
enum class Fill { Loose, Exact };

// What stands on one pallet.
struct Goods {
    Vector3 Base;  // The middle of the pallet's deck.
    Vector2 Footprint;
    float Height;
    int Seed;
    // When true, Height must be filled to the top, because the goods stand in for a solid of that
    // size.
    bool Exact;
};

MaterialPtr Cardboard(MonumentKit& kit) {
    return kit.Materials.Art(&MonumentArt::Cardboard, MonMat::Cardboard);
}

MaterialPtr DrumPaint(MonumentKit& kit, float roll) {
    return kit.Mat(roll < 0.5f ? MonMat::Paint : MonMat::ContainerBlue);
}

// A box over `at` that reaches these shares of the pallet's size to either side.
void AddBlock(MonumentKit& kit, const MaterialPtr& material, const Goods& goods, Vector3 at, Vector2 share, Extent y) {
    kit.Box(material, Extent::Around(at.X, share.X * goods.Footprint.X), y,
            Extent::Around(at.Z, share.Y * goods.Footprint.Y), SeenFromBelow);
}

Vector3 QuarterCentre(const Goods& goods, int column, int row) {
    return goods.Base + Vector3{(column - 0.5f) * goods.Footprint.X / 2, 0, (row - 0.5f) * goods.Footprint.Y / 2};
}

void AddWrappedBlock(MonumentKit& kit, const Goods& goods) {
    constexpr float Lid = 0.02f;
    // Exact goods take the lid's 2 cm out of the height, so that the lid's top, not the wrap's,
    // meets the solid's top.
    const float top = goods.Base.Y + goods.Height - (goods.Exact ? Lid : 0);
    AddBlock(kit, kit.Materials.Art(&MonumentArt::Wrap, MonMat::Glass), goods, goods.Base, {0.47f, 0.47f},
             {goods.Base.Y, top});
    AddBlock(kit, Cardboard(kit), goods, goods.Base, {0.45f, 0.45f}, Extent::Starting(top, Lid));
}

void AddCartons(MonumentKit& kit, const Goods& goods) {
    // Loose goods of height 1 get 3 layers of 0.32 and end at 0.96. Exact goods change the
    // carton's height instead, dividing the whole height evenly among the layers, so the count
    // must not be zero.
    const int layers =
        goods.Exact ? CountFitting(goods.Height, CartonHeight) : Max(1, FloorToInt(goods.Height / CartonHeight));
    const float layerHeight = goods.Exact ? goods.Height / layers : CartonHeight;
    for (int layer = 0; layer < layers; ++layer) {
        const bool top = layer == layers - 1;
        // The top layer of exact goods drops the 2 cm gap, or the pile would end below the solid.
        const float gap = top && goods.Exact ? 0 : 0.02f;
        const Extent y = Extent::Starting(goods.Base.Y + layerHeight * layer, layerHeight - gap);
        for (const int column : {0, 1}) {
            for (const int row : {0, 1}) {
                // Gaps appear only in the top layer of loose goods, where nothing rests on the
                // missing carton. Exact goods keep all four.
                if (top && !goods.Exact && Variation(3 * column + goods.Seed + row, layer + 4) < 0.35f) continue;
                // Moves a carton by at most 1.5 cm along x for a roll from 0 to 1.
                const float jitter = (Variation(column + goods.Seed + 5 * row, layer + 9) - 0.5f) * 0.03f;
                AddBlock(kit, Cardboard(kit), goods, QuarterCentre(goods, column, row) + Vector3::Right * jitter,
                         {0.235f, 0.235f}, y);
            }
        }
    }
}

void AddDrums(MonumentKit& kit, const Goods& goods) {
    const MaterialPtr paint = DrumPaint(kit, Variation(goods.Seed, 5));
    // Exact drums stretch to the full height, which is why Load turns them away from tall solids.
    const float height = goods.Exact ? goods.Height : Min(goods.Height, DrumHeight);
    for (const int column : {0, 1}) {
        for (const int row : {0, 1}) {
            const Vector3 foot = QuarterCentre(goods, column, row);
            // The radius is 0.23 of the shorter side and the centres lie 0.25 from the edges, so
            // the drums stay on the pallet and do not touch.
            kit.Cyl(paint, foot, foot + Up(height), 0.23f * Min(goods.Footprint.X, goods.Footprint.Y), 10, Capped);
        }
    }
}

void AddCrate(MonumentKit& kit, const Goods& goods) {
    const float height = goods.Exact ? goods.Height : Min(goods.Height, CrateHeight);
    AddBlock(kit, kit.Wood, goods, goods.Base, {0.45f, 0.42f}, Extent::Starting(goods.Base.Y, height));
}

// A pallet with goods that the seed chooses, no higher in all than `maxHeight`.
void Load(MonumentKit& kit, Vector3 foot, Vector2 footprint, float maxHeight, int seed, Fill fill) {
    Pallet(kit, foot, footprint);
    Goods goods{foot + Up(PalletHeight), footprint, maxHeight - PalletHeight, seed, fill == Fill::Exact};
    // Loose goods vary between 0.5 and 1.3 in height, but never exceed the room they are given.
    if (!goods.Exact) goods.Height = Min(goods.Height, 0.5f + 0.8f * Variation(seed, 2));

    // One roll picks the goods: below 0.35 wrapped, below 0.75 cartons, below 0.9 drums, otherwise
    // a crate. The roll uses a different number from the height's, so kind and height are not tied
    // together.
    const float kind = Variation(seed, 3);
    // A drum stretched beyond 0.95 would look wrong, so those rolls fall through to the crate.
    const bool tooTallForDrums = goods.Exact && goods.Height > 0.95f;
    if (kind < 0.35f) return AddWrappedBlock(kit, goods);
    if (kind < 0.75f) return AddCartons(kit, goods);
    if (kind < 0.9f && !tooTallForDrums) return AddDrums(kit, goods);
    AddCrate(kit, goods);
}

// Where the posts of the front and the back rack stand.
std::array<Extent, 2> RackRows(const MonFeature& rack) {
    const float middle = Centre(rack).Z;
    return {{{rack.Z0 + 0.04f, middle - 0.12f}, {middle + 0.12f, rack.Z1 - 0.04f}}};
}

void AddRackFrame(MonumentKit& kit, const MonFeature& rack, float x) {
    const MaterialPtr upright = kit.Materials.Art(&MonumentArt::RackBlue, MonMat::Steel);
    for (const Extent row : RackRows(rack)) {
        for (const float z : {row.From, row.To})
            kit.Box(upright, Extent::Around(x, 0.045f), {rack.Y0, rack.Y1}, Extent::Around(z, 0.045f));
        // Four diagonals climb 1 m each, from 0.2 to 4.2 above the base, with a level bar at the
        // foot of each. The count is fixed, so the rack must be at least 4.2 high to contain them.
        for (int brace = 0; brace < 4; ++brace) {
            const float y = rack.Y0 + 0.2f + brace;
            kit.Bar(upright, {x, y, row.From}, {x, y + 1, row.To}, 0.03f);
            kit.Bar(upright, {x, y, row.From}, {x, y, row.To}, 0.03f);
        }
    }
}

// The beams of one level of one bay, and two places for goods on each of its racks.
void AddShelf(MonumentKit& kit, const MonFeature& rack, int bay, float bayLength, float level) {
    constexpr float BeamHeight = 0.12f;
    const MaterialPtr beam = kit.Materials.Art(&MonumentArt::RackOrange, MonMat::Rail);
    const float start = rack.X0 + bayLength * bay, y = rack.Y0 + level;
    // The lower shelves are 1.36 apart, and the beam takes 0.12, which leaves 1.24. On the top
    // shelf the 0.27 covers the beam and 0.15 of clearance below the rack's top. Changing
    // ShelfHeights means changing these numbers too.
    const float headroom = level < 2 ? 1.24f : rack.Y1 - y - 0.27f;
    for (const int side : {0, 1}) {
        const Extent row = RackRows(rack)[side];
        for (const float z : {row.From, row.To}) {
            kit.Box(beam, {start + 0.05f, start + bayLength - 0.05f}, Extent::Starting(y, BeamHeight),
                    Extent::Around(z, 0.05f), SeenFromBelow);
        }
        for (const int slot : {0, 1}) {
            // Mixes everything that identifies a slot, so neighbours differ and a slot looks the
            // same on each build. Ten times the level turns the three shelf heights into 1, 14 and
            // 28.
            const int seed = 3 * side + 7 * ToInt(10 * level) + 41 * bay + 997 * rack.Seed + slot;
            if (Variation(seed, 1) < EmptySlotShare) continue;
            // The two slots lie at a quarter and three quarters of the bay: 0.7 and 2.1 in a bay
            // of 2.8. The goods stand on top of the beams.
            const Vector3 foot{start + bayLength * (slot + 0.5f) / 2, y + BeamHeight, (row.From + row.To) / 2};
            // A bay of 2.75 leaves 1.275 for each slot, so the limit of 1.1 applies; narrower bays
            // shrink the pallet instead.
            Load(kit, foot, {Min(bayLength / 2 - 0.1f, 1.1f), 0.95f}, headroom, seed, Fill::Loose);
        }
    }
}

// Fills the feature's own box exactly, pallet included, so that what is seen matches its bounds.
void FillBounds(MonumentKit& kit, const MonFeature& feature, int seed) {
    Load(kit, Centre(feature), SizeOf(feature).XZ(), SizeOf(feature).Y, seed, Fill::Exact);
}

}  // namespace

void Pallet(MonumentKit& kit, Vector3 foot, Vector2 footprint) {
    const float deck = foot.Y + 0.1f;
    for (int bearer = 0; bearer < 3; ++bearer) {
        // The 2.0f keeps the division in floats. On a depth of 0.95 the bearers lie at -0.425, 0
        // and 0.425, so their outer faces are flush with the footprint.
        const float z = foot.Z + (footprint.Y - 0.1f) * (bearer / 2.0f - 0.5f);
        kit.Box(kit.Wood, Extent::Around(foot.X, footprint.X / 2), {foot.Y, deck}, Extent::Around(z, 0.05f),
                SeenFromBelow);
    }
    for (int board = 0; board < 5; ++board) {
        // The same spread for five boards 0.12 wide: on a width of 1.1 the outer ones are centred
        // at 0.49 to either side and end at the edge.
        const float x = foot.X + (footprint.X - 0.12f) * (board / 4.0f - 0.5f);
        kit.Box(kit.Wood, Extent::Around(x, 0.06f), {deck, foot.Y + PalletHeight},
                Extent::Around(foot.Z, footprint.Y / 2), SeenFromBelow);
    }
}

void Rack(MonumentKit& kit, const MonFeature& rack) {
    // The bays are then stretched or squeezed to fill the rack: 11 m gives 4 bays of 2.75. The
    // count must be at least one, as the length is divided by it.
    const int bays = CountFitting(SizeOf(rack).X, BayLength);
    const float bayLength = SizeOf(rack).X / bays;
    // Neighbouring bays share a frame, so there is one more frame than bays. The clamp pulls the
    // end frames 5 cm in, since their posts reach 4.5 cm to either side.
    for (int frame = 0; frame <= bays; ++frame)
        AddRackFrame(kit, rack, Clamp(rack.X0 + bayLength * frame, rack.X0 + 0.05f, rack.X1 - 0.05f));
    for (int bay = 0; bay < bays; ++bay) {
        for (const float level : ShelfHeights) AddShelf(kit, rack, bay, bayLength, level);
    }
}

void PalletStack(MonumentKit& kit, const MonFeature& stack) {
    // Nearly half of the stacks are bare pallets; the others become one loaded pallet of the same
    // size.
    if (Variation(stack.Seed, 1) >= 0.45f) return FillBounds(kit, stack, stack.Seed);
    const Vector3 size = SizeOf(stack);
    const int pallets = CountFitting(size.Y, PalletHeight);
    // Spreads the pallets so that the top one ends at the feature's top: 4 pallets in 0.6 lie
    // 0.153 apart. The minimum of 2 avoids a division by zero for a single pallet.
    const float spacing = (size.Y - PalletHeight) / (Max(2, pallets) - 1);
    for (int pallet = 0; pallet < pallets; ++pallet) {
        const float jitter = (Variation(pallet + stack.Seed, 2) - 0.5f) * 0.06f;
        Pallet(kit, Centre(stack) + Vector3{jitter, spacing * pallet, -jitter}, size.XZ() - Vector2{0.04f, 0.04f});
    }
}

void BoxPile(MonumentKit& kit, const MonFeature& pile) {
    // The changed seed gives a pile other goods than a stack with the same Seed.
    FillBounds(kit, pile, 7 * pile.Seed + 1);
}

void Barrels(MonumentKit& kit, const MonFeature& barrels) {
    const int count = Max(1, barrels.Count);
    // A single drum stands in the middle; two or more stand on a ring.
    const float ring = count >= 2 ? 0.3f : 0.0f;
    for (int drum = 0; drum < count; ++drum) {
        // Seed is added as radians, which only turns the whole ring, so equal groups do not all
        // face the same way.
        const float angle = TwoPi * drum / count + barrels.Seed;
        const Vector3 foot = Centre(barrels) + Vector3{std::cos(angle), 0, std::sin(angle)} * ring;
        kit.Cyl(DrumPaint(kit, Variation(drum + barrels.Seed, 1)), foot, foot.WithY(barrels.Y1), 0.29f, 12, Capped);
        // The hoops are 8 mm wider than the drum, so they stand out from its side instead of
        // flickering in it.
        for (const float hoop : {0.3f, 0.6f})
            kit.Cyl(kit.Steel, foot + Up(hoop), foot + Up(hoop + 0.025f), 0.298f, 12, Open);
    }
}

}  // namespace OstrelKethra::Client::MonumentFeatures
