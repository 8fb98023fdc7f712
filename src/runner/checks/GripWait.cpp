#include "runner/checks/GripWait.h"

#include <utility>

#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/driver/PlayerAvatar.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "runner/checks/RigLimits.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

void AddWaiting(std::string& waiting, const char* hand, const char* missing) {
    if (missing) waiting += fmt::format("{}{}{}", waiting.empty() ? "" : ", ", hand, missing);
}

}  // namespace

Routine GripWait::Run(const Stage& stage, float seconds) {
    const float start = Platform::Time::Now();
    const int mostFrames = Max(1, RoundToInt(seconds * RigLimits::FramesPerSecond));
    std::string waiting;
    int resting = 0;
    float supportWeight = 0.0f;
    bool wasThirdPerson = stage.View().ThirdPerson();
    for (int frame = 0; frame < mostFrames; ++frame) {
        co_await EndOfFrame();
        // The frames before a switch of view say nothing of the hands that the new view shows.
        const bool thirdPerson = stage.View().ThirdPerson();
        if (std::exchange(wasThirdPerson, thirdPerson) != thirdPerson) resting = 0;
        waiting = thirdPerson ? BodyWaiting(WatchedAvatar(stage, "self"), supportWeight) : Waiting(ViewModel::Main());
        resting = waiting.empty() ? resting + 1 : 0;
        if (resting >= RestFrames) {
            stage.Log("gripwait: the hands hold the item after {} frames, {} s", frame + 1,
                      Fixed(Platform::Time::Now() - start, 1));
            co_return;
        }
    }
    stage.Log("  FAIL gripwait: {} after {} frames, {} s", waiting.empty() ? "the hands still move" : waiting,
              mostFrames, Fixed(Platform::Time::Now() - start, 1));
}

std::string GripWait::Waiting(const ViewModel* view) {
    const ViewArms* arms = view ? view->RealArms() : nullptr;
    if (!arms) return "no first-person arms";
    std::string waiting;
    for (const bool left : {false, true}) {
        if (!view->GripOf(left) || !arms->MeshFitAsked(left)) continue;
        AddWaiting(waiting, left ? "the left hand" : "the right hand",
                   !arms->MeshFitted(left)                             ? " has no grip yet"
                   : !arms->FingersHold(left, RestFrames, RestSeconds) ? "'s fingers still close"
                                                                       : nullptr);
    }
    return waiting;
}

// A body grips an item with its holding hand, and with the other one too while its pose puts that hand on the item. A
// swing, a throw or a use moves the hands through its clip, and the grips may rest on the way: the hold is what the
// hands come back to once it is over, and a palm that the swing took off its seat slides back onto it after that. The
// second hand grips only once its reach to the item is whole, so while that reach still grows the hand is on its way.
std::string GripWait::BodyWaiting(const PlayerAvatar* avatar, float& supportWeight) {
    AvatarGrip* grip = avatar ? avatar->Grip() : nullptr;
    const AvatarEquipment* gear = avatar ? avatar->Gear() : nullptr;
    if (!grip || !gear) return "no body";
    if (avatar->Upper().ActionMovesArms()) return "the body's action still moves its arms";
    if (avatar->Hold() == HoldClass::Unarmed || !AvatarGrip::Enabled || !AvatarGrip::WrapFingers) return "";
    const HoldSpec& spec = gear->HeldSpec();
    const AvatarHold* pose = avatar->HoldPose();
    const bool twoHanded = spec.Support && avatar->Hold() != HoldClass::Bow && pose;
    const float reach = twoHanded ? pose->Results().SupportWeight : 0.0f;
    const bool comingBack = twoHanded && !pose->Results().SupportUsed && reach > std::exchange(supportWeight, reach);
    const bool twoHands = twoHanded && pose->Results().SupportUsed;
    const HandGrip& main = spec.LeftMain ? grip->GripL : grip->GripR;
    const HandGrip& support = spec.LeftMain ? grip->GripR : grip->GripL;
    std::string waiting;
    if (comingBack) waiting = "the other hand still comes back onto the item";
    AddWaiting(waiting, "the holding hand",
               !grip->MainOn                          ? " has no grip yet"
               : !main.Holds(RestFrames, RestSeconds) ? "'s fingers still close"
                                                      : nullptr);
    if (twoHands)
        AddWaiting(waiting, "the other hand",
                   !grip->SupportOn                          ? " has no grip yet"
                   : !support.Holds(RestFrames, RestSeconds) ? "'s fingers still close"
                                                             : nullptr);
    AddWaiting(waiting, "the palms",
               grip->Measuring()   ? " are still seated"
               : grip->Reseating() ? " still slide between seats"
                                   : nullptr);
    return waiting;
}

}  // namespace OstrelKethra::Client
