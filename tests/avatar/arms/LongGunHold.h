// A long gun held at a look and a pace, settled as the solver snaps every smoother, and how it then lies against the
// arm that holds it: for the tests that sweep the long guns over looks, paces and aims.
#pragma once

#include <vector>

#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/HoldStage.h"
#include "avatar/arms/StockInArm.h"
#include "avatar/pose/SpineShares.h"
#include "content/weapons/WeaponContent.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Testing {

inline constexpr int SettleFrames = 40;  // The steady carry closes its gap over these.

// Every long gun with a stock: the rocket launcher rests on the shoulder instead.
inline std::vector<Client::ItemId> StockedGuns() {
    using namespace Client;
    RegisterWeaponContent();
    std::vector<ItemId> guns;
    for (std::size_t id = 1; id < ItemIdCount; ++id) {
        const auto item = static_cast<ItemId>(id);
        if (item != ItemId::RocketLauncher && WeaponModels::Has(item) &&
            HoldSpec::ForBody(item).Class == HoldClass::LongGun)
            guns.push_back(item);
    }
    return guns;
}

// Degrees the pose pass turns a long gun's bearer's trunk to the right, by the aim.
inline float BladeFor(float aim) {
    return Client::SpineShares::LongGunBlade(aim, Client::AvatarHold::LowReady);
}

struct Placed {
    float InArm = 0.0f;      // Metres of the model inside the holding upper arm, at its deepest point.
    float InTrunk = 0.0f;    // Metres of the holding arm inside the trunk.
    Platform::Vector3 Butt;  // From the holding shoulder joint: right, up and forward of the chest.
    bool Supported = false;
};

// The stage turned to the look and the state of a body holding at it. `offHips` and `pitch` in degrees, to the right
// and down.
inline Client::HoldState Looking(HoldStage& stage, float aim, float speed, float offHips, float pitch) {
    stage.Blade = BladeFor(aim);
    stage.LookOffHips = offHips;
    Client::HoldState st = stage.Standing(aim);
    st.Speed = speed;
    st.Pitch = pitch;
    return st;
}

// How the gun lies against the arm holding it as last posed.
inline Placed PlacedNow(HoldStage& stage, const Client::HoldState& st) {
    using namespace Client;
    const Platform::Vector3 shoulder = stage.Arms.RightHand->Upper->Position();
    const Platform::Vector3 chest = AvatarHold::ChestForward(shoulder, stage.Arms.LeftHand->Upper->Position(), st.Yaw);
    const Platform::Vector3 butt = stage.Arms.HeldObject->TransformPoint(stage.Arms.HeldSpec.Butt);
    return {InHoldingArm(stage.Arms, stage.Hold->Body), stage.Arms.RightHand->InTrunk,
            Platform::Quaternion::LookRotation(chest, Platform::Vector3::Up).Inverse() * (butt - shoulder),
            stage.Hold->Results().SupportUsed};
}

inline Placed Hold(HoldStage& stage, float aim, float speed, float offHips = 0.0f, float pitch = 0.0f) {
    const Client::HoldState st = Looking(stage, aim, speed, offHips, pitch);
    for (int frame = 0; frame < SettleFrames; ++frame) stage.Pose(st);
    return PlacedNow(stage, st);
}

}  // namespace OstrelKethra::Testing
