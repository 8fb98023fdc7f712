// Bending a limb of two bones so that its end reaches a point, with the middle joint toward a pole.
#pragma once

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

// Metres of a move of a limb's end too small to bend the limb for.
constexpr float LeastMove = 0.0005f;

// Turns the bone in world space by the shortest rotation that points its child at the goal. Nothing when either
// direction is shorter than 0.1 mm.
void Swing(Node& bone, Vector3 child, Vector3 goal);

// The limb never locks straight nor folds flat; a pole along the root-to-target line leaves it as it is.
void TwoBone(Node* root, Node* mid, Node* end, Vector3 target, Vector3 pole);

// Carries the limb's end by `offset`, turned as it was; the middle joint keeps the side that it bends to.
void CarryEnd(Node* root, Node* mid, Node* end, Vector3 offset);

// Metres from the root to the end of a limb whose bones are `upper` and `lower` long, bent by `bend` degrees at the
// middle joint (0 straight).
float BentReach(float upper, float lower, float bend);

// Metres to move a target nearer the root than `least` along `along` (a unit step in plan, with its rise) so that it
// lies `least` from the root; 0 for a target as far or further.
float OutOfFold(Vector3 root, Vector3 target, float least, Vector3 along);

}  // namespace OstrelKethra::Client
