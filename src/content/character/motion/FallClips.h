// Dying, being knocked down and getting up. The root stays where it is: the dead fall their own length from it, and
// the knocked down lie across it, where shots can find them.
#pragma once

#include "platform/anim/AnimatorDefinition.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::CharacterArt::FallClips {

AnimatorMotion DeathForward();
AnimatorMotion DeathBackward();
AnimatorMotion DeathKnees();
AnimatorMotion DeathCrouch();
AnimatorMotion DeathLeft();
AnimatorMotion KnockForward();
AnimatorMotion KnockBackward();
AnimatorMotion GetUpBack();
AnimatorMotion GetUpStomach();

}  // namespace OstrelKethra::Client::CharacterArt::FallClips
