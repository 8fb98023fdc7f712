#include "hands/hold/GripDefs.h"

#include <gtest/gtest.h>

#include "hands/hold/HoldSpec.h"

#include "content/weapons/WeaponContent.h"
#include "shared/combat/Weapons.h"
#include "shared/core/ItemId.h"
#include "support/SceneTest.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float FingerReach = 0.1f;  // Metres from the firing hand's grip point.

class GripDefsTest : public SceneTest {
protected:
    GripDefsTest() { RegisterWeaponContent(); }
};

// The index finger reaches forward from the grip to the trigger; a trigger point behind the grip bends it back under
// the receiver.
TEST_F(GripDefsTest, EveryGunsTriggerLiesAheadOfItsGripWithinAFingersReach) {
    for (int id = 0; id < static_cast<int>(ItemId::Count); ++id) {
        const auto item = static_cast<ItemId>(id);
        if (!Weapons::IsFirearm(item)) continue;
        const WeaponRig& rig = WeaponModels::Get(item).Rig;
        if (rig.TriggerPoint.LengthSq() < 1e-10f) continue;
        const Vector3 grip = GripDefs::Main(item, rig.Grip, rig.GripAxis.Normalized()).Point;
        const Vector3 trigger = GripDefs::TriggerOf(item, rig);
        EXPECT_GT(trigger.Z, grip.Z) << NameOf(item);
        EXPECT_LT(Vector3::Distance(trigger, grip), FingerReach) << NameOf(item);
    }
}

// A body's second hand takes the crossbow's fore-end higher than the view's arms do; the view's hold, and the
// other long guns' in both views, stay as they were.
TEST_F(GripDefsTest, OnlyTheBodysHandOnTheCrossbowsForeEndIsMoved) {
    for (const ItemId item : {ItemId::Crossbow, ItemId::Rifle, ItemId::Smg}) {
        const Vector3 shared = HoldSpec::For(item).SupportPoint;
        const Vector3 body = HoldSpec::ForBody(item).SupportPoint;
        EXPECT_TRUE(Vector3::Approximately(body - shared, GripDefs::BodyForeEnd(item))) << NameOf(item);
    }
    EXPECT_GT(GripDefs::BodyForeEnd(ItemId::Crossbow).Y, 0.0f);
    EXPECT_TRUE(Vector3::Approximately(GripDefs::BodyForeEnd(ItemId::Rifle), Vector3::Zero));
}

}  // namespace
}  // namespace OstrelKethra::Testing
