// The keyed clips of the whole body. The avatar enters some part-way through and cuts some short, and their keys are
// timed for that.
#pragma once

#include "platform/anim/AnimatorDefinition.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt::BodyClips {

AnimatorMotion Sit();
AnimatorMotion Drive();
AnimatorMotion JumpUp();
AnimatorMotion Fall();
AnimatorMotion FallLong();
AnimatorMotion LandSoft();
AnimatorMotion LandHard();
AnimatorMotion TurnRight();
AnimatorMotion CrouchTurnRight();
AnimatorMotion WalkStart();
AnimatorMotion RunStop();
AnimatorMotion IdleLook();
AnimatorMotion PickUp();
AnimatorMotion PullPlant();
AnimatorMotion LootKneel();

// Named for where the blow comes from.
AnimatorMotion StaggerFront();
AnimatorMotion StaggerBack();
AnimatorMotion StaggerLeft();

}  // namespace OstrelKethra::Client::CharacterArt::BodyClips
