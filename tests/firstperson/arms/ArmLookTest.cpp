#include "firstperson/arms/character/ArmLook.h"

#include "avatar/gear/AvatarEquipment.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/Characters.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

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

    Animator& character;
    ArmLook look;
};

TEST_F(ArmLookTest, GlovesCoverTheHandsAndComeOffAgain) {
    EXPECT_EQ(SkinMask(), ArmsShown);

    look.SetGloves(ItemId::LeatherGloves);
    SkinnedMeshRenderer* leather = Shell(ItemId::LeatherGloves);
    ASSERT_TRUE(leather);
    EXPECT_TRUE(leather->Enabled());
    EXPECT_EQ(leather->GetNode()->Layer(), 3);
    EXPECT_EQ(SkinMask(), HandsCovered);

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
