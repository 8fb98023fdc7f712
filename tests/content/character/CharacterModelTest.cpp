/*
 * Checks character figures from skeleton to shader. EveryCharacter spawns one figure for each
 * listed name, and its tests hold the bones and skinned parts against that character's entry.
 * Region numbers travel in Uv3.X of the meshes; RegionsOf folds them into a bit mask, the form in
 * which the shader test hands hidden regions to the renderers. The BodySurface tests work on the
 * generated facets alone and need no figure.
 */
#include <algorithm>
#include <map>

#include "avatar/gear/BodyRegion.h"
#include "content/character/body/BodySurface.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/gl/SurfaceStreams.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Dereferences what Find and GetComponent give, so the name must be that of a part with a skinned
// renderer.
SkinnedMeshRenderer& Part(const Animator& figure, std::string_view name) {
    return *figure.GetNode()->Find(name)->GetComponent<SkinnedMeshRenderer>();
}

// As a mask; 0 when some triangle straddles two.
int RegionsOf(const MeshData& mesh) {
    const std::vector<int> corners = mesh.Triangles();
    int regions = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // i - i % 3 is the first corner of the same triangle: for i = 7 it is 6, so corners 7 and
        // 8 are both compared with corner 6.
        if (mesh.Uv3[corners[i]].X != mesh.Uv3[corners[i - i % 3]].X) return 0;
        regions |= RegionMask(mesh.Uv3[corners[i]].X);
    }
    return regions;
}

// Its texture coordinates may have gone to the surface kept for the driver.
bool IsTextured(const Mesh& mesh) {
    const SurfaceStreams* surface = mesh.Surface();
    return !mesh.Data().Uv0.empty() || (surface && surface->Holds(VertexStreams::Uv0));
}

// Shares must run from largest to smallest and add up to one, and the highest bone index must lie
// within the renderer's bone list.
bool IsSound(const BoneWeight& weight, std::size_t bones) {
    const auto& shares = weight.Weights;
    return std::ranges::is_sorted(shares, std::greater{}) &&
           std::abs(shares[0] + shares[1] + shares[2] + shares[3] - 1.0f) < 1e-4f &&
           std::ranges::max(weight.Bones) < static_cast<int>(bones);
}

// Both members are set while the fixture is constructed, after its SceneTest base, so the figure
// stands before a test body runs.
class EveryCharacter : public SceneTest, public testing::WithParamInterface<const char*> {
protected:
    const CharacterEntry& Entry = *Characters().Find(GetParam());
    Animator& Figure = SpawnCharacter(GetParam());
};

INSTANTIATE_TEST_SUITE_P(Looks, EveryCharacter,
                         testing::Values("Own1", "Own2", "Own3", "Own4", "Own5", "Own6", "Slim", "Swat"));

TEST_P(EveryCharacter, HasTheSkeletonThatHandsAndArmourAreFittedTo) {
    using enum HumanBone;
    for (const HumanBone bone : EnumValues<HumanBone>()) {
        ASSERT_TRUE(Figure.Bone(bone)) << NameOf(bone);
        // A bone without a parent in the table is only required to exist.
        if (ParentOf(bone)) {
            EXPECT_EQ(Figure.Bone(bone)->Parent(), Figure.Bone(*ParentOf(bone)));
        }
    }
    const auto at = [&](HumanBone bone) { return Figure.Bone(bone)->Position(); };
    EXPECT_NEAR(at(LeftFoot).Y, 0.09f, 0.003f);
    EXPECT_NEAR(Vector3::Distance(at(LeftHand), at(LeftMiddleProximal)), 0.09f, 0.003f);
    EXPECT_LT(at(LeftThumbProximal).Y, at(LeftHand).Y - 0.01f);
    EXPECT_EQ(Figure.Bone(RightRingDistal)->ChildCount(), 1);
    // The twist bone must be there for Slim and missing for the other names.
    EXPECT_EQ(Figure.GetNode()->FindDeep("LeftForeArmTwist1") != nullptr, Entry.Name == "Slim");

    // The head sphere's centre is an offset from the head bone; adding the radius gives the crown,
    // which must agree with the entry's height.
    EXPECT_NEAR((at(Head) + Entry.HeadCenter).Y + Entry.HeadRadius, Entry.Height, 0.02f);
    EXPECT_NEAR((at(UpperChest) + Entry.ChestCenter).Y + Entry.ChestHalfSize.Y, at(Neck).Y, 0.03f);
    EXPECT_LT(Vector3::Distance(Entry.ChestHalfSize, CharacterEntry().ChestHalfSize), 0.03f);
    EXPECT_LT(Vector3::Distance(Entry.HipsHalfSize, CharacterEntry().HipsHalfSize), 0.03f);
}

TEST_P(EveryCharacter, HasAWholeBodyUnderItsClothesAndShellsToPutOverIt) {
    const MeshData& body = Part(Figure, "BodyLOD0").GetMesh()->Data();
    // One less than a single bit sets all the bits below it, as 8 - 1 = 7 sets bits 0 to 2. The
    // body must therefore cover each region before Bottoms and none from there on.
    EXPECT_EQ(RegionsOf(body), RegionMask(BodyRegion::Bottoms) - 1);
    EXPECT_NEAR(body.ComputeBounds().Size().Y, Entry.Height, 0.015f);
    EXPECT_GT(Part(Figure, "BodyLOD0").GetMaterial()->GetFloat("_Skin"), 0.5f);
    EXPECT_EQ(Part(Figure, "Outfit").GetMaterial(1)->GetFloat("_Skin"), 0.0f);
    EXPECT_TRUE(IsTextured(*Part(Figure, "ShellTorso").GetMesh()) && !Part(Figure, "ShellLegs").Enabled());
    EXPECT_EQ(Part(Figure, "Eyes").GetMesh()->Data().FindBlendShape("blink"), 0);

    Figure.GetNode()->ForEachComponent<SkinnedMeshRenderer>([&](const SkinnedMeshRenderer& renderer) {
        SCOPED_TRACE(renderer.GetNode()->Name());
        const MeshData& mesh = renderer.GetMesh()->Data();
        EXPECT_LE(mesh.VertexCount(), body.VertexCount());
        // Zero would mean a triangle across two regions, which no mask could hide cleanly.
        EXPECT_NE(RegionsOf(mesh), 0);
        EXPECT_TRUE(std::ranges::all_of(
            mesh.BoneWeights, [&](const BoneWeight& weight) { return IsSound(weight, renderer.Bones.size()); }));
        // In the pose it is spawned in, skinning must leave the last vertex where the mesh stores
        // it.
        EXPECT_LT(Vector3::Distance(renderer.Bake().Positions.back(), mesh.Positions.back()), 1e-4f);
    });
}

TEST(BodySurface, IsWoundOneWayAndOpenOnlyAtTheCrownAndTheEars) {
    const CharacterArt::BodySurface surface = CharacterArt::BuildBodySurface();
    for (const auto& facets : {surface.Fine, surface.Coarse}) {
        std::map<std::pair<int, int>, int> uses;
        for (const CharacterArt::Facet& facet : facets) {
            // Edges are counted with their direction, since neighbours wound the same way run
            // along their shared edge in opposite directions.
            for (int i = 0; i < facet.CornerCount(); ++i)
                ++uses[{facet.Corners[i], facet.Corners[(i + 1) % facet.CornerCount()]}];
        }
        for (const auto& [edge, count] : uses) {
            // A second use of the same directed edge means that two facets there are wound against
            // each other.
            ASSERT_EQ(count, 1);
            // An edge without its reverse is a border, allowed only where its first corner lies
            // above 1.6.
            ASSERT_TRUE(uses.contains({edge.second, edge.first}) || surface.Positions[edge.first].Y > 1.6f);
        }
    }
}

// The collision proxy finds the skin by its vertices.
TEST(BodySurface, HasNoWideGapsOnTheTrunk) {
    const CharacterArt::BodySurface surface = CharacterArt::BuildBodySurface();

    for (const CharacterArt::Facet& facet : surface.Fine) {
        if (facet.Region != BodyRegion::Torso && facet.Region != BodyRegion::Hips) continue;
        for (std::size_t i = 0; i < facet.Corners.size(); ++i) {
            const Vector3 corner = surface.Positions[facet.Corners[i]];
            ASSERT_LE(Vector3::Distance(corner, surface.Positions[facet.Corners[(i + 1) % 4]]), 0.04f)
                << corner.X << " " << corner.Y << " " << corner.Z;
        }
    }
}

using CharacterShader = RenderTest;

TEST_F(CharacterShader, HidesRegionsByBitButNeverAShell) {
    Animator& figure = SpawnCharacter();
    const auto coverage = [&](int hidden) {
        // A float holds whole numbers exactly up to 2^24, so a sixteen-bit mask loses no bits on
        // the way.
        figure.GetNode()->ForEachComponent<Renderer>(
            [&](Renderer& renderer) { renderer.Properties.SetFloat("_HideMask", static_cast<float>(hidden)); });
        return Photograph(*figure.GetNode(), {.Width = 96, .Height = 96}).Coverage();
    };
    constexpr int Everything = 0xFFFF;
    // Taking the arm bits out of the full mask leaves only the arms showing.
    const float arms = coverage(Everything - RegionMask(BodyRegion::UpperArm, BodyRegion::ForeArm, BodyRegion::Hand));
    EXPECT_GT(arms, 0.0f);
    EXPECT_LT(arms, 0.3f * coverage(0));
    // This also needs the shells to be disabled at spawn, since the mask does not hide them.
    EXPECT_EQ(coverage(Everything), 0.0f);
    Part(figure, "ShellTorso").SetEnabled(true);
    EXPECT_GT(coverage(Everything), 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
