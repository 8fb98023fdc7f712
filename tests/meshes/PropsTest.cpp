/*
 * Builds props, loot and wrecks under one parent node and measures what gets drawn. Boxes with
 * known bounds serve as models, so sizes, centres and materials can be worked out by hand. Tests
 * fill the library fields they need, call a builder, then read the result from the parent's
 * children in build order. The last test compares seeds, paint and rotation without building
 * nodes.
 */
#include "meshes/PropFixture.h"
#include "meshes/props/LootModels.h"
#include "meshes/props/PropModels.h"
#include "meshes/props/WreckArt.h"
#include "meshes/props/WreckModels.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/Structure.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client {
namespace {

using namespace Testing;
using Kind = StructureKind;
using Props = PropFixture;

Vector3 PlaySize(Kind kind) {
    return {Loot::Size(kind).Width, Loot::Size(kind).Height, Loot::Size(kind).Depth};
}

TEST_F(Props, WithoutArtNothingIsPlaced) {
    // A null library and an empty one must be refused alike. The as_const gives both entries the
    // same pointer type, which a braced list needs.
    for (const ArtLibrary* art : {static_cast<const ArtLibrary*>(nullptr), &std::as_const(Art)}) {
        EXPECT_FALSE(LootModels::Build(Parent, Kind::Barrel, art, Lit));
        EXPECT_FALSE(LootModels::Build(Parent, Kind::Crate, art, Lit));
        EXPECT_FALSE(PropModels::Build(Parent, Kind::Furnace, art));
        EXPECT_EQ(PropModels::BuildChest(Parent, Kind::Box, art), nullptr);
    }
    // A refused build must leave no half-made node behind.
    EXPECT_EQ(Parent->ChildCount(), 0);
}

TEST_F(Props, ModelsAreFittedToTheirPlaySize) {
    Art.Crate = Art.Barrel = Art.Cupboard = BoxModel("model");
    ASSERT_TRUE(LootModels::Build(Parent, Kind::Crate, &Art, Lit));
    ASSERT_TRUE(LootModels::Build(Parent, Kind::Barrel, &Art, Lit));
    ASSERT_TRUE(PropModels::Build(Parent, Kind::Cupboard, &Art));
    const Vector3 barrel = PlaySize(Kind::Barrel);
    EXPECT_TRUE(StandsAtSize(Parent->Child(0), PlaySize(Kind::Crate)));
    // The barrel keeps the model's own 2 to 1 ratio of width to depth, so its depth is half its
    // play width and not the play depth.
    EXPECT_TRUE(StandsAtSize(Parent->Child(1), barrel.WithZ(barrel.X / 2)));
    EXPECT_TRUE(StandsAtSize(Parent->Child(2), {0.75f, 1.85f, 0.5f}));
}

TEST_F(Props, StackedModelsTurnAboutTheirOwnFoot) {
    Art.Crate = Art.Tire = BoxModel("model");
    LootModels::Build(Parent, Kind::CrateStack, &Art, Lit);
    PropModels::Build(Parent, Kind::TireStack, &Art);
    // Child indices run on across both builds: child 2 comes from the crate stack, child 5 is the
    // last one of the tire stack.
    ASSERT_EQ(Parent->ChildCount(), 6);
    EXPECT_TRUE(
        Near(DrawnBounds(*Parent->Child(2)).Center, Vector3::Scale(PlaySize(Kind::CrateStack), {0.1f, 0.75f, 0})));
    // The model lies far off its origin, so a turn of 94 degrees about that origin would swing it
    // aside. A centre this near the axis shows that it turns about its own foot.
    EXPECT_TRUE(Near(DrawnBounds(*Parent->Child(5)).Center, {0.012f, 0.4f, -0.01f}));
    EXPECT_NEAR(Parent->Child(5)->EulerAngles().Y, 94, 0.01f);
}

TEST_F(Props, CodeBuiltLootWearsPaintMetalAndLit) {
    Art.Iron = NamedMaterial("iron");
    Art.GradeTrim.assign(4, NamedMaterial("trim"));
    ASSERT_TRUE(LootModels::Build(Parent, Kind::MilitaryCrate, &Art, Lit));
    const std::vector<MaterialPtr>& materials = Parent->GetComponentInChildren<Renderer>()->Materials();
    // Slot 0 is compared with itself, so this line settles the count of three and the other two
    // slots; the colour of slot 0 is checked next.
    EXPECT_EQ(materials, (std::vector{materials[0], Art.Iron, Lit}));
    EXPECT_EQ(materials[0]->GetColor("_BaseColor"), Color(0.56f, 0.64f, 0.42f));
}

TEST_F(Props, AChestsLidSitsOnItsBodyAndOpensAjar) {
    // Body and lid meet at Y 5 and together measure 2 by 5 by 1. Fitted as one to a height of
    // 0.45, each unit of height becomes 0.09: 0.36 for the body and 0.09 for the lid.
    Art.WoodBox = BoxModel("body", Bounds::FromMinMax({1, 1, 1}, {3, 5, 2}));
    Art.WoodBoxLid = BoxModel("lid", Bounds::FromMinMax({1, 5, 1}, {3, 6, 2}));
    Node* hinge = PropModels::BuildChest(Parent, Kind::Box, &Art);
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(StandsAtSize(Parent, {0.9f, 0.45f, 0.5f}));
    PropModels::SetLid(hinge, Kind::Box, 1.7f);
    EXPECT_NEAR(DrawnBounds(*Parent).Max().Y, 0.48f, 0.001f);
}

TEST_F(Props, AFurnacesFireGlowsAndCoolsAgain) {
    Art.Ember = NamedMaterial("ember");
    const Renderer* body = AddBox(Parent, "body");
    const Renderer* fire = AddBox(Parent, "fire", {}, "furnace_fire.001");
    const MaterialPtr cold = fire->GetMaterial();
    // Lit twice on purpose: the second call must not take the ember for the cold material, or
    // cooling could not bring the old one back.
    for (int i = 0; i < 2; ++i) PropModels::SetLit(Parent, true, &Art);
    EXPECT_EQ(fire->GetMaterial(), Art.Ember);
    EXPECT_NE(body->GetMaterial(), Art.Ember);
    PropModels::SetLit(Parent, false, &Art);
    EXPECT_EQ(fire->GetMaterial(), cold);
}

TEST_F(Props, AWrecksPartsAreDrawnApartFromItsBody) {
    Structure wreck{.Kind = Kind::WreckCar, .Variant = static_cast<std::uint8_t>(WreckModel::Sedan1)};
    EXPECT_FALSE(WreckArt::Has(wreck, &Art));
    Art.Vehicles = {{}, BoxModel(std::string(Wrecks::Shape(wreck.Variant).Asset))};
    for (const char* name : {"door_fl", "WHEEL_FL", "WHEEL_FL_TIRE"})
        AddBox(Art.Vehicles[1].Template, name)->GetNode()->SetLocalPosition({1, 2, 3});

    ASSERT_TRUE(WreckArt::Build(Parent, wreck, &Art, Lit));
    EXPECT_FALSE(Parent->FindDeep("door_fl")->ActiveSelf());
    EXPECT_FALSE(Parent->FindDeep("WHEEL_FL")->ActiveSelf());
    EXPECT_TRUE(Parent->FindDeep("WHEEL_FL_TIRE")->ActiveSelf());

    wreck.Kind = Kind::WreckDoorL;
    ASSERT_TRUE(WreckArt::Build(Parent, wreck, &Art, Lit));
    // The template's offset of (1, 2, 3) is dropped, so that a part built alone sits at its
    // parent's origin.
    EXPECT_EQ(Parent->Find("door_fl")->LocalPosition(), Vector3::Zero);
    // The template has no hood, so there is nothing to draw for this kind.
    wreck.Kind = Kind::WreckHood;
    EXPECT_FALSE(WreckArt::Build(Parent, wreck, &Art, Lit));
    wreck.Kind = Kind::WreckCabinBox;
    ASSERT_TRUE(WreckArt::Build(Parent, wreck, nullptr, Lit));
    EXPECT_FLOAT_EQ(std::abs(Parent->Find("Blue box")->LocalPosition().X), 0.55f);
}

TEST_F(Props, AllPartsOfAWreckShareItsSeedAndPaint) {
    const Structure car{.Kind = Kind::WreckCar, .Edge = 1, .X = 10.2f, .Z = -3.9f};
    // Both places lie between 10 and 11 in X and between -4 and -3 in Z, and the edges differ, yet
    // the seed must be the same.
    EXPECT_EQ(WreckModels::Seed(car), WreckModels::Seed({.Kind = Kind::WreckCar, .X = 10.5f, .Z = -3.5f}));
    for (const Kind kind : Wrecks::PartsOf(car.Variant)) {
        const Vec3 hinge = Wrecks::Layout(car.Variant, kind, 0, false)->Position;
        // The hinge offset turns with the car's edge, so Seed has to undo that turn to get from
        // the part back to the car.
        const PlanVec offset = Wrecks::Rotate(car.Edge, hinge.X, hinge.Z);
        const Structure part{
            .Kind = kind, .Edge = car.Edge, .X = car.X + offset.X, .Z = car.Z + offset.Z, .Open = true};
        EXPECT_EQ(WreckModels::Seed(part), WreckModels::Seed(car));
    }
    // 6 and -2 are 8 apart. A plain C++ remainder of -2 stays negative, so the index has to wrap
    // upwards to reach the same paint.
    EXPECT_EQ(WreckModels::Materials(nullptr, 6, Lit), WreckModels::Materials(nullptr, -2, Lit));
    EXPECT_EQ(WreckModels::Materials(nullptr, 6, Lit).size(), 4u);
    EXPECT_NEAR(WreckModels::OpenRotation(Kind::WreckDoorL, 0.5f).EulerAngles().Y, 31, 0.01f);
}

}  // namespace
}  // namespace OstrelKethra::Client
