// A held weapon's moving parts, once the arms and fingers are posed: the rounds a belt shows, whether a rocket is
// loaded, the magazine riding in the left hand through a reload, the crossbow's string and bolt, and the slide, cover,
// cylinder and breech of a gun being racked. Also the set-up measurement of the hand in the rifle carry.
#pragma once

#include <map>
#include <optional>

#include "avatar/arms/BowHold.h"
#include "avatar/arms/HeldArms.h"
#include "avatar/driver/ThirdPersonRack.h"

namespace OstrelKethra::Platform {
class AnimatorController;
}

namespace OstrelKethra::Client {

struct CharacterEntry;

class WeaponAfterPose {
public:
    static constexpr int MostMagazines = 16;  // Rest poses remembered before the memory starts anew.

    // The state of a reload as the pass sees it.
    struct Reload {
        float T = -1.0f;  // Progress 0..1; negative when none runs.
        const ReloadClip* Clip = nullptr;
        bool Running() const { return T >= 0.0f; }
    };

    explicit WeaponAfterPose(const Animator& skeleton) : _skeleton(skeleton) {}

    // `shots` counts shots since the last reload, and goes back to 0 on a new item or a finished reload.
    void AmmoAfterPose(const HeldArms& gear, ItemId held, const Reload& reload, int& shots);
    void CarryMag(Node& mag, const HeldArms& gear, const Reload& reload);
    // `spent`: the bolt is shot and the string not yet spanned again.
    void CrossbowAfterPose(const HeldArms& gear, const Reload& reload, bool& spent);
    void RackAfterPose(const HeldArms& gear, ThirdPersonRack& rack, const Reload& reload);

    // The right hand's rotation relative to the model's root in the rifle carry, measured once per model.
    static std::optional<Quaternion> RifleIdleHand(const CharacterEntry* entry,
                                                   const std::shared_ptr<const AnimatorController>& controller);

private:
    Vector3 HandShift(const HeldArms& gear, const Node& held) const;

    const Animator& _skeleton;
    ItemId _ammoItem = ItemId::Count;
    bool _ammoWasReloading = false;
    std::map<SceneId, Pose> _magRest;  // By magazine node.
    StringFingers _leftFingers;
    StringFingers _rightFingers;
    bool _leftFingersSet = false;
};

}  // namespace OstrelKethra::Client
