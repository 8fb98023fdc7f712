#include "hands/hold/GripDefs.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace OstrelKethra::Testing
