// Contact sheets of the code-built models, in their vertex colours. Set OSTREL_PICTURES to a folder to get them.
#include <fmt/format.h>

#include "meshes/Models.h"
#include "meshes/props/AirdropModels.h"
#include "meshes/props/LootModels.h"
#include "meshes/props/TurretModel.h"
#include "meshes/props/WreckModels.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "shared/world/building/FoundationLegs.h"
#include "shared/world/building/RoofShape.h"
#include "shared/world/building/StructureDefs.h"
#include "shared/world/wrecks/Wrecks.h"
#include "support/BuildSite.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;
using Kind = StructureKind;

constexpr PhotoOptions Thumbnail{.Width = 200, .Height = 200};

// Holds the sheet and the lit material for tests that only draw pictures. Single meshes go through
// Add; models made of several nodes are photographed by the tests themselves.
class MeshSheets : public SceneTest {
protected:
    // Skipping here keeps the test body from running, in derived fixtures too, so an ordinary run
    // renders nothing. Without the float set on Lit, node pictures would not be asked to show
    // vertex colours.
    void SetUp() override {
        if (!PicturesWanted()) GTEST_SKIP() << "no pictures wanted";
        Lit->SetFloat("_VertexColor", 1);
    }

    void Add(const MeshPtr& mesh, const PhotoOptions& options = Thumbnail) {
        Sheet.Add(mesh->Name, Photograph(mesh, {}, options));
    }

    ContactSheet Sheet{10};
    MaterialPtr Lit = Material::Create("OstrelLit");
};

TEST_F(MeshSheets, BuildingPieces) {
    for (const Kind kind : EnumValues<Kind>())
        for (const BuildGrade grade : EnumValues<BuildGrade>())
            if (StructureDefs::IsGraded(kind)) Add(Models::Structure(kind, grade));
    Sheet.Save("building-pieces");
}

// The cells around a square roof that its join mask says hold roofs: a joined side has a neighbour, and a corner's
// flag tells that the diagonal neighbour differs from what the two sides suggest.
std::vector<GridCell> SquareRoofField(int mask) {
    constexpr GridCell Sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // In the order of the join bits.
    std::vector<GridCell> cells{{0, 0}};
    // Mask 5 has bits 0 and 2 set, which gives the neighbours (1, 0) and (0, 1).
    for (int side = 0; side < 4; ++side)
        if (Build::SideJoined(mask, side)) cells.push_back(Sides[side]);
    for (int corner = 0; corner < Build::RoofCorners; ++corner) {
        const bool flagged = (mask & Build::RoofCornerBit(corner)) != 0;
        // Without a flag, the diagonal is filled exactly when both sides at that corner are
        // joined, so mask 15 fills a whole block of nine. With the flag the rule turns round: two
        // joined sides leave the diagonal empty, and fewer than two fill it.
        if (Build::BothSides(mask, corner) != flagged) cells.push_back(Build::RoofCorner(corner));
    }
    return cells;
}

// The pose is local to the field, and the node hangs below it, so destroying the field removes the
// roof as well. The yaw is in degrees.
void AddRoof(Node* field, const MeshPtr& mesh, const MaterialPtr& material, Vector3 at, float yaw = 0) {
    MeshRenderer::Create(mesh->Name, field, mesh, material)->GetNode()->SetLocalPose(at, Quaternion::Euler(0, yaw, 0));
}

class RoofSheets : public MeshSheets {
protected:
    // A joined roof is drawn among the neighbours it joins, as the world shows it: alone, its sheet would hang over
    // the slab at a side that a neighbour closes.
    void AddSquare(int mask) {
        Shared::BuildSite site;
        const std::vector<GridCell> cells = SquareRoofField(mask);
        // All decks go in before any join is read, since each neighbour can change the joins of
        // those already placed.
        for (const GridCell cell : cells) site.PutDeck(StructureKind::Roof, cell, 1, RoofHeight);
        Node* field = Node::Create("field");
        for (const auto& [id, roof] : site.Table.All) {
            const MeshPtr mesh = Models::Roof(BuildGrade::Wood, roof->Join);
            // Each roof is drawn with the join the site worked out for it, so neighbours close
            // their sides towards the middle as well. The deck height is left out and the field
            // lies at Y 0.
            AddRoof(field, mesh, Lit, {roof->X, 0, roof->Z});
            // Finds the middle roof by its place, so the order of the table does not matter. The
            // check proves that SquareRoofField turned the mask into the right cells; otherwise
            // the picture would carry the wrong label.
            if (roof->X == HalfCell && roof->Z == HalfCell) {
                EXPECT_EQ(roof->Join, mask) << "the middle roof's joins";
            }
        }
        Take(*field, Models::Roof(BuildGrade::Wood, mask)->Name);
    }

    // Across each joined side lies the same triangle turned half round about that side's middle.
    void AddTriangle(int mask) {
        // Distance from the triangle's middle to each side: half the square root of three, which
        // fits a side length of 3. A neighbour's middle lies two of these away, about 1.73.
        constexpr float Apothem = 0.8660254f;
        // Unit vectors in the order of the join bits; another order would put neighbours at sides
        // that are not joined.
        constexpr Vector3 SideNormals[] = {{0, 0, -1}, {-0.8660254f, 0, 0.5f}, {0.8660254f, 0, 0.5f}};
        Node* field = Node::Create("field");
        const MeshPtr middle = Models::TriRoof(BuildGrade::Wood, mask);
        AddRoof(field, middle, Lit, {});
        // A neighbour is joined only at the side of the same number. Turned by 180 degrees, that
        // side faces back: side 0 points to -Z on the middle roof and to +Z on its neighbour.
        for (int side = 0; side < 3; ++side)
            if (Build::SideJoined(mask, side))
                AddRoof(field, Models::TriRoof(BuildGrade::Wood, 1 << side), Lit, SideNormals[side] * (2 * Apothem),
                        180);
        Take(*field, middle->Name);
    }

private:
    static constexpr float RoofHeight = 5.0f;
    // The middle of cell (0, 0) is at 1.5 in X and Z. The value is exact in a float, so comparing
    // with == works.
    static constexpr float HalfCell = 1.5f;

    // Ends the field's life: it is destroyed once photographed, so callers must read all they need
    // from it before.
    void Take(Node& field, std::string label) {
        PhotoOptions fromAbove = Thumbnail;
        fromAbove.Pitch = 40;
        Sheet.Add(std::move(label), Photograph(field, fromAbove));
        field.Destroy();
    }
};

TEST_F(RoofSheets, FoundationsAndJoinedRoofs) {
    constexpr FoundationLegs Slope{.Foot0 = -1.5f, .Foot1 = -1, .Foot2 = -0.5f, .Foot3 = 0.5f};
    for (const auto foundation : {Models::Foundation, Models::TriFoundation})
        for (const BuildGrade grade : EnumValues<BuildGrade>()) Add(foundation(grade, Slope, 3));
    // 3 joins two opposite sides, 5 two adjacent ones. 1 | 16 adds a diagonal roof beside a single
    // joined side, and 255 joins all four sides but leaves the diagonals empty.
    for (const int mask : {0, 1, 3, 5, 7, 15, 1 | 16, 5 | 16, 255}) AddSquare(mask);
    for (const int mask : {0, 1, 3, 7}) AddTriangle(mask);
    Sheet.Save("foundations-and-roofs");
}

TEST_F(MeshSheets, DoorsDeployablesAndNodes) {
    for (const Kind kind : EnumValues<Kind>()) {
        const MeshPtr mesh = Models::Structure(kind, BuildGrade::Wood);
        // Graded kinds have a sheet of their own, and a mesh named "none" marks a kind with
        // nothing to draw here.
        if (!StructureDefs::IsGraded(kind) && mesh->Name != "none") Add(mesh);
    }
    for (const Kind kind : {Kind::MilitaryCrate, Kind::Recycler, Kind::FuelBarrel, Kind::ScrapDrum, Kind::FoodCrate,
                            Kind::Pallet, Kind::TireStack, Kind::ScrapSheets})
        Add(LootModels::Make(kind));
    for (const NodeKind kind : EnumValues<NodeKind>()) Add(Models::Node(kind, 0));
    for (const MeshPtr& mesh : {Models::Oven(Kind::Campfire, true), Models::CampfireLogs(), Models::Flame(),
                                Models::Stump(), Models::Berries(0), Models::Rubble(false), Models::PlayerBody()})
        Add(mesh);
    Sheet.Save("props");
}

TEST_F(MeshSheets, HeldItems) {
    // The mesh for no item sets the measure: an item with exactly these bounds is taken to show
    // nothing of its own and is left out, as is None itself.
    const Bounds fist = Models::Held(ItemId::None)->LocalBounds();
    for (const ItemId item : EnumValues<ItemId>())
        if (Models::Held(item)->LocalBounds() != fist) Add(Models::Held(item));
    Sheet.Save("held-items");
}

TEST_F(MeshSheets, WrecksAirdropAndTurret) {
    ContactSheet sheet(4);
    for (int variant = 0; variant < 4; ++variant) {
        Node* car = Node::Create("car");
        // The body's seed goes up in steps of eight: 0, 8, 16 and 24.
        MeshRenderer::Create("body", car, WreckModels::Mesh(Kind::WreckCar, variant << 3), Lit);
        for (const Kind kind : Wrecks::PartsOf(0)) {
            const auto [x, y, z] = Wrecks::Layout(0, kind, 0, false)->Position;
            // The parts open further from car to car: 0, a third, two thirds and fully. The
            // divisor is a float because whole-number division would give 0 for the first three.
            MeshRenderer::Create("part", car, WreckModels::Mesh(kind, 0), Lit)
                ->GetNode()
                ->SetLocalPose({x, y, z}, WreckModels::OpenRotation(kind, variant / 3.0f));
        }
        // The yaw runs through 235, 270, 305 and 340. A fixed frame keeps the four cars at one
        // scale, however far their parts swing out.
        sheet.Add(fmt::format("wreck {}", variant),
                  Photograph(*car, {.Yaw = 235 + 35.0f * variant, .Frame = Bounds({0, 0.8f, 0}, {2, 1.6f, 4.4f})}));
    }
    for (const auto kind : EnumValues<AirdropModels::Kind>())
        sheet.Add(std::string(NameOf(kind)), Photograph(*AirdropModels::Spawn(kind, nullptr, Lit, true)));
    TurretModel::Rig turret = TurretModel::Build(nullptr, Lit, true, true);
    turret.Apply(-30, -8, 0);
    turret.SetLamp(TurretModel::LampIdle);
    sheet.Add("turret", Photograph(*turret.Root, {.Yaw = 290}));
    sheet.Save("wrecks-airdrop-turret");
}

}  // namespace
}  // namespace OstrelKethra::Client
