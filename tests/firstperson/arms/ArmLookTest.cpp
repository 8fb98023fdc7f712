/*
 * Checks that first-person arms draw no skin that cannot show and that gloves change what is
 * hidden. ArmLook works on a spawned character; the tests then read its renderers: the hide mask,
 * the glove shells found by name, and the triangles left in the finest body mesh. The mask holds
 * one bit per body region, and a set bit hides that region.
 */
#include "firstperson/arms/character/ArmLook.h"

#include "avatar/gear/AvatarEquipment.h"
#include "avatar/gear/BodyRegion.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

// Of the 14 bits that make 16383, this lacks 16 + 32 + 64 = 112, so regions 4, 5 and 6 are shown.
// The mask below has 64 set again, which hides region 6, the hand.
constexpr int ArmsShown = 16271;     // Every body region hidden but the upper arm, forearm and hand.
constexpr int HandsCovered = 16335;  // The hand hidden as well.

class ArmLookTest : public SceneTest {
protected:
    ArmLookTest() : character(SpawnCharacter()), look(character, 3) {}

    // The hide mask of the body's skin, which every skinned renderer but the shells shares.
    int SkinMask() const {
        int mask = -1;
        character.GetNode()->ForEachComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
            if (!skin.GetNode()->Name().starts_with("Shell"))
                mask = static_cast<int>(skin.Properties.GetFloat("_HideMask"));
        });
        return mask;
    }
    SkinnedMeshRenderer* Shell(ItemId item) const {
        SkinnedMeshRenderer* found = nullptr;
        character.GetNode()->ForEachComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
            if (skin.GetNode()->Name() == AvatarEquipment::WrapName(item)) found = &skin;
        });
        return found;
    }

    // Declared before look, which is built from it.
    Animator& character;
    ArmLook look;
};

// Triangles of the finest body mesh whose corners are all of regions the mask hides, and those with a corner shown.
std::pair<int, int> HiddenAndShown(const SkinnedMeshRenderer& skin, int mask) {
    const MeshData& data = skin.GetMesh()->Data();
    const auto hidden = [&](int vertex) {
        const int region = RoundToInt(data.Uv3[static_cast<std::size_t>(vertex)].X);
        // Shell vertices count as shown whatever the mask says. For region 6, 16335 >> 6 is 255,
        // odd and so hidden, while 16271 >> 6 is 254, even and shown.
        return region != static_cast<int>(BodyRegion::Shell) && ((mask >> region) & 1) != 0;
    };
    std::pair<int, int> counts;
    const std::vector<int> corners = data.Triangles();
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        // One shown corner is enough to keep a triangle, since those on the border of a region
        // still show in part.
        const bool all = hidden(corners[i]) && hidden(corners[i + 1]) && hidden(corners[i + 2]);
        ++(all ? counts.first : counts.second);
    }
    return counts;
}

SkinnedMeshRenderer& FinestBody(Animator& character) {
    SkinnedMeshRenderer* found = nullptr;
    character.GetNode()->ForEachComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& skin) {
        if (skin.GetNode()->Name().ends_with("LOD0")) found = &skin;
    });
    EXPECT_TRUE(found);
    return *found;
}

TEST_F(ArmLookTest, TheArmsDrawOnlyTrianglesThatCanShow) {
    // The untouched character is spawned after ArmLook has done its work on the other. Had the
    // trimming reached a mesh that both use, hiddenBefore would be 0 and the assertion would fail.
    // Equal shown counts prove that no needed triangle was lost.
    const auto [hiddenBefore, shownBefore] = HiddenAndShown(FinestBody(SpawnCharacter()), ArmsShown);
    ASSERT_GT(hiddenBefore, 0);
    const auto [hidden, shown] = HiddenAndShown(FinestBody(character), ArmsShown);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(shown, shownBefore);
}

TEST_F(ArmLookTest, GlovesCoverTheHandsAndComeOffAgain) {
    EXPECT_EQ(SkinMask(), ArmsShown);

    look.SetGloves(ItemId::LeatherGloves);
    SkinnedMeshRenderer* leather = Shell(ItemId::LeatherGloves);
    ASSERT_TRUE(leather);
    EXPECT_TRUE(leather->Enabled());
    EXPECT_EQ(leather->GetNode()->Layer(), 3);
    EXPECT_EQ(SkinMask(), HandsCovered);

    // Changing gloves turns the old shell off without destroying it, so the pointer to the leather
    // stays good and is found again at the end.
    look.SetGloves(ItemId::HandWraps);
    EXPECT_FALSE(leather->Enabled());
    ASSERT_TRUE(Shell(ItemId::HandWraps));
    EXPECT_TRUE(Shell(ItemId::HandWraps)->Enabled());
    EXPECT_EQ(SkinMask(), ArmsShown) << "wraps leave the fingers' skin drawn";

    look.SetGloves(ItemId::None);
    EXPECT_FALSE(Shell(ItemId::HandWraps)->Enabled());
    EXPECT_EQ(SkinMask(), ArmsShown);

    look.SetGloves(ItemId::LeatherGloves);
    EXPECT_EQ(Shell(ItemId::LeatherGloves), leather) << "built once";
    EXPECT_TRUE(leather->Enabled());
}

}  // namespace
}  // namespace OstrelKethra::Testing
