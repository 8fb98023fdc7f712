// Where each hand came to rest on every gun held with both, in the gun's frame, and what it was asked to do: first
// person and the own body in third person, each standing with the gun at rest, as the finger check finds them.
#pragma once

#include "hands/solver/GripRequest.h"
#include "platform/math/Pose.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Testing {

using Client::GripRequest;
using Client::IndexMode;
using Client::ItemId;
using Client::ThumbMode;

// Keeps a table of hand placements as plain data, one row for each pairing of a gun with a view,
// and runs no code of its own. A row names the gun and the view, then gives the main hand and the
// support hand, each as a pose plus the request that goes with it. The rows are filled by
// position, so the order of members in the structs is part of the data: a member moved or added in
// the middle shifts what the values after it mean. The table is an inline constant, so the sources
// that include it share one array.
enum class View { First, Third };

// Must stay an aggregate, as the table fills it with nested braces: first the pose, then the
// request. A constructor declared here would stop the rows from compiling as they are written.
// Nothing in it says which hand it describes; that follows only from whether it sits in Main or
// Support of its row.
struct HandRest {
    // Three numbers of position, then a quaternion of unit length to within rounding. A quaternion
    // and its negative are the same turn, so rows can't be compared by sign: the flare gun's main
    // hand starts with 0.52654 in first person and -0.54452 in third, yet the dot product of the
    // two is about -0.998, which puts them only some 7 degrees apart. Compare by the absolute
    // value of the dot, as the easing test in HandGripTest does.
    Platform::Pose Rest;
    // A solve wants the point in the same space as the target's capsules: HandContactTest passes
    // the centre of its bar for both. A point taken from here must therefore be carried along with
    // the gun when the gun is placed anywhere but at the origin. Rows name only the members they
    // set, and the rest keep their defaults; the names must follow the order in which GripRequest
    // declares them, or the row does not compile.
    GripRequest Request;  // Its point is in the gun's frame.
};

// One gun in one view, with both hands together, since the two rest on the same gun at the same
// time. Each gun has two rows side by side, first person before third, and no pairing of gun and
// view comes twice. A gun added to the table needs both rows to keep to this.
struct GunRest {
    // Not a unique key: a search by item alone that stops at the first match finds the
    // first-person row. Match Seen as well to get the other.
    ItemId Item;
    // Decides more than the pose: for some guns the support hand is also asked for a different
    // grip in each view, so a request can't be carried over from one view to the other.
    View Seen;
    // Asks for the index finger at rest in every row, never on the trigger, and always gives a
    // point. That point is the same spot in both views, to within 0.00001 a coordinate, while the
    // pose differs: the pistol's has 0.06396 as its last coordinate in both. The thumb, too, is
    // asked for alike in both views.
    HandRest Main;
    // Always wraps the index finger and gives no point. On six guns, the Smg among them, the
    // first-person hand is asked for Corner with the thumb along, and the third-person hand for a
    // wrapped thumb without Corner. The places differ to match: the Smg's support hand lies about
    // 0.08 apart between the views, its main hand about 0.007. Main has the same type, so swapping
    // the two still compiles; in the rows, the first coordinate of the position is positive for
    // Main and negative for Support, which shows a mix-up.
    HandRest Support;
};

// clang-format off
inline const GunRest GunRests[] = {
    {ItemId::Pistol, View::First, {{{0.02557f, -0.09390f, -0.11501f}, {-0.63074f, -0.40667f, -0.41346f, 0.51559f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01118f, -0.01268f, 0.06396f}}},
     {{{-0.07234f, -0.14403f, -0.05547f}, {0.00227f, -0.14630f, -0.98902f, -0.02085f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::Pistol, View::Third, {{{0.03875f, -0.05317f, -0.10041f}, {-0.45846f, -0.44025f, -0.49418f, 0.59312f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01118f, -0.01267f, 0.06396f}}},
     {{{-0.07838f, -0.14655f, -0.06363f}, {0.05478f, -0.11297f, -0.99087f, 0.04913f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::HeavyPistol, View::First, {{{0.02181f, -0.09423f, -0.11462f}, {-0.60753f, -0.37752f, -0.44599f, 0.53804f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01450f, -0.01740f, 0.06549f}}},
     {{{-0.08146f, -0.15931f, -0.05756f}, {0.02204f, -0.14484f, -0.98921f, 0.00090f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::HeavyPistol, View::Third, {{{0.04251f, -0.07039f, -0.10286f}, {-0.46928f, -0.46493f, -0.48923f, 0.56945f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01450f, -0.01740f, 0.06549f}}},
     {{{-0.08111f, -0.14264f, -0.06585f}, {0.04945f, -0.05769f, -0.99341f, -0.08582f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::FlareGun, View::First, {{{0.02677f, -0.07974f, -0.13340f}, {0.52654f, 0.47296f, 0.45184f, -0.54305f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01651f, -0.01003f, 0.03473f}}},
     {{{-0.06736f, -0.15515f, -0.05946f}, {0.03102f, -0.09428f, -0.99494f, 0.01547f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::FlareGun, View::Third, {{{0.01643f, -0.07785f, -0.13636f}, {-0.54452f, -0.43903f, -0.41601f, 0.58110f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01650f, -0.01004f, 0.03473f}}},
     {{{-0.09108f, -0.11129f, -0.07712f}, {0.11135f, -0.07857f, -0.97564f, -0.17191f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::Smg, View::First, {{{0.02430f, -0.07144f, -0.11387f}, {-0.49867f, -0.41358f, -0.51794f, 0.55859f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.02200f, -0.00600f, 0.04822f}}},
     {{{-0.04287f, -0.01963f, 0.16556f}, {-0.54909f, 0.32993f, 0.69562f, 0.32520f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along, .Corner = true}}},
    {ItemId::Smg, View::Third, {{{0.02661f, -0.07766f, -0.11105f}, {-0.48633f, -0.42470f, -0.46400f, 0.60648f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.02201f, -0.00600f, 0.04823f}}},
     {{{-0.07345f, 0.04857f, 0.19350f}, {0.05465f, -0.05304f, -0.84912f, -0.52268f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::DrumSmg, View::First, {{{0.03047f, -0.08420f, -0.10863f}, {0.51821f, 0.53255f, 0.46349f, -0.48273f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01650f, -0.01811f, 0.04823f}}},
     {{{-0.02889f, -0.03709f, 0.13884f}, {-0.63992f, 0.32511f, 0.63734f, 0.28034f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along, .Corner = true}}},
    {ItemId::DrumSmg, View::Third, {{{0.02177f, -0.06796f, -0.11006f}, {-0.48633f, -0.42470f, -0.46400f, 0.60648f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01650f, -0.01812f, 0.04822f}}},
     {{{-0.07345f, 0.04856f, 0.16849f}, {0.05465f, -0.05304f, -0.84912f, -0.52268f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::AssaultRifle, View::First, {{{0.05743f, -0.07839f, -0.12997f}, {0.33340f, 0.52069f, 0.62255f, -0.47974f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01580f, -0.02312f, 0.03486f}}},
     {{{-0.04407f, -0.02061f, 0.19169f}, {-0.51352f, 0.30942f, 0.72530f, 0.33839f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along, .Corner = true}}},
    {ItemId::AssaultRifle, View::Third, {{{0.02583f, -0.07269f, -0.14696f}, {-0.44990f, -0.39674f, -0.48812f, 0.63397f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01579f, -0.02312f, 0.03485f}}},
     {{{-0.07344f, 0.02529f, 0.14585f}, {0.05465f, -0.05304f, -0.84912f, -0.52268f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::MachineGun, View::First, {{{0.02384f, -0.09193f, -0.19879f}, {-0.50307f, -0.41399f, -0.51243f, 0.55942f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.02400f, -0.02890f, -0.02063f}}},
     {{{-0.02014f, -0.14395f, 0.01626f}, {0.16461f, -0.72864f, 0.21998f, -0.62738f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::MachineGun, View::Third, {{{0.03816f, -0.08240f, -0.18819f}, {-0.42432f, -0.44185f, -0.55064f, 0.56702f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.02401f, -0.02890f, -0.02063f}}},
     {{{-0.02152f, -0.10612f, 0.00580f}, {0.07541f, -0.74930f, 0.11259f, -0.64821f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::Rifle, View::First, {{{0.04923f, -0.02602f, -0.17548f}, {0.38119f, 0.39989f, 0.58183f, -0.59687f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01550f, -0.03553f, 0.00952f}}},
     {{{-0.03702f, -0.03250f, 0.21108f}, {-0.57948f, 0.35590f, 0.66844f, 0.30122f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along, .Corner = true}}},
    {ItemId::Rifle, View::Third, {{{0.04927f, -0.07092f, -0.17801f}, {-0.46161f, -0.39572f, -0.60584f, 0.51310f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01550f, -0.03552f, 0.00953f}}},
     {{{-0.08663f, 0.00020f, 0.11208f}, {0.06111f, -0.04545f, -0.91008f, -0.40737f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::PipeGun, View::First, {{{0.04764f, -0.08237f, -0.12510f}, {-0.45373f, -0.40658f, -0.57043f, 0.55084f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01600f, -0.02172f, 0.04951f}}},
     {{{-0.03761f, -0.03574f, 0.14526f}, {-0.55247f, 0.32384f, 0.69082f, 0.33566f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along, .Corner = true}}},
    {ItemId::PipeGun, View::Third, {{{0.03573f, -0.08037f, -0.12289f}, {-0.42915f, -0.34168f, -0.54849f, 0.63107f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01600f, -0.02172f, 0.04951f}}},
     {{{-0.07345f, 0.03259f, 0.17855f}, {0.05465f, -0.05304f, -0.84912f, -0.52268f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::PipeShotgun, View::First, {{{0.02524f, -0.07948f, -0.11549f}, {-0.60248f, -0.33943f, -0.45401f, 0.56186f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01650f, -0.01740f, 0.06550f}}},
     {{{-0.06777f, -0.16267f, -0.04565f}, {-0.04438f, -0.07907f, -0.99509f, 0.03978f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::PipeShotgun, View::Third, {{{0.04104f, -0.06968f, -0.10354f}, {-0.49821f, -0.42819f, -0.52110f, 0.54488f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Along, .Point = {0.01650f, -0.01739f, 0.06551f}}},
     {{{-0.08048f, -0.14251f, -0.06602f}, {0.05067f, -0.05797f, -0.99424f, -0.07453f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along}}},
    {ItemId::RocketLauncher, View::First, {{{0.04497f, -0.09997f, 0.04800f}, {0.44410f, 0.50115f, 0.54679f, -0.50263f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01175f, -0.03216f, 0.18108f}}},
     {{{-0.05817f, -0.10976f, 0.25472f}, {0.39381f, -0.64610f, -0.57310f, -0.31469f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::RocketLauncher, View::Third, {{{0.02791f, -0.09200f, 0.04090f}, {-0.50167f, -0.43642f, -0.45299f, 0.59385f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.01175f, -0.03216f, 0.18109f}}},
     {{{-0.03780f, -0.11149f, 0.21263f}, {0.52874f, -0.54265f, -0.45162f, -0.47117f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}},
    {ItemId::Crossbow, View::First, {{{0.05094f, -0.09464f, -0.06450f}, {-0.52793f, -0.45323f, -0.53051f, 0.48418f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.02000f, -0.01439f, 0.04934f}}},
     {{{-0.05054f, -0.00788f, 0.16889f}, {-0.46936f, 0.27945f, 0.76272f, 0.34621f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Along, .Corner = true}}},
    {ItemId::Crossbow, View::Third, {{{0.02888f, -0.08731f, -0.08080f}, {-0.52304f, -0.45268f, -0.43674f, 0.57512f}}, {.Index = IndexMode::Rest, .Thumb = ThumbMode::Wrap, .Point = {0.02000f, -0.01439f, 0.04934f}}},
     {{{-0.07344f, 0.05257f, 0.19850f}, {0.05465f, -0.05304f, -0.84912f, -0.52268f}}, {.Index = IndexMode::Wrap, .Thumb = ThumbMode::Wrap}}}
};
// clang-format on

}  // namespace OstrelKethra::Testing
