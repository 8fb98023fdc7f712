#include "hands/hold/GripDefs.h"

#include <gtest/gtest.h>

#include "hands/hold/HoldSpec.h"

#include "content/weapons/WeaponContent.h"
#include "platform/math/Quaternion.h"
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

// The frame a hand takes on the item: its grip axis up, its knuckles forward.
Quaternion HandFrameOf(Vector3 axis, Vector3 knuckle) {
    const Vector3 along = axis.Normalized();
    return Quaternion::LookRotation((knuckle - along * Vector3::Dot(knuckle, along)).Normalized(), along);
}

// A body's hands sit on an item where the view's arms do, moved and turned only by the body's own measures and, for a
// cupping hand, by the cup's; every item's first hand and every long gun's second hand keep their shared frames, and
// the second hand on anything but a gun keeps the view's hold outright.
TEST_F(GripDefsTest, ABodysHandsLieWhereTheViewsDoMovedOnlyByTheBodysOwnMeasures) {
    for (int id = 1; id < static_cast<int>(ItemId::Count); ++id) {
        const auto item = static_cast<ItemId>(id);
        const HoldSpec view = HoldSpec::For(item);
        const HoldSpec body = HoldSpec::ForBody(item);
        const GripDefs::BodyHand main = GripDefs::BodyMain(item);
        EXPECT_TRUE(Vector3::Approximately(body.Grip - view.Grip, main.Shift)) << NameOf(item);
        EXPECT_TRUE(Quaternion::Approximately(HandFrameOf(body.Axis, body.Knuckle),
                                              Quaternion::Euler(main.Turn) * HandFrameOf(view.Axis, view.Knuckle)))
            << NameOf(item);
        if (view.Class != HoldClass::LongGun && view.Class != HoldClass::Handgun) {
            EXPECT_TRUE(Vector3::Approximately(body.SupportPoint, view.SupportPoint)) << NameOf(item);
            EXPECT_TRUE(Vector3::Approximately(body.SupportAxis, view.SupportAxis)) << NameOf(item);
            continue;
        }

        Vector3 moved = GripDefs::BodyForeEnd(item);
        Quaternion turn = Quaternion::Identity;
        if (view.Class == HoldClass::Handgun) {
            const GripDefs::Cup cup = GripDefs::PistolCup(item);
            const GripDefs::BodyHand own = GripDefs::BodyCup(item);
            moved = Vector3::Down * cup.Drop + own.Shift;
            turn = Quaternion::Euler(own.Turn) * Quaternion::AngleAxis(-cup.Yaw, Vector3::Up);
        }
        EXPECT_TRUE(Vector3::Approximately(body.SupportPoint - view.SupportPoint, moved)) << NameOf(item);
        EXPECT_TRUE(Quaternion::Approximately(HandFrameOf(body.SupportAxis, body.SupportKnuckle),
                                              turn * HandFrameOf(view.SupportAxis, view.SupportKnuckle)))
            << NameOf(item);
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
