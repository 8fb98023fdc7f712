// The fixed table of idle fidgets, in the order in which they are listed and drawn.
#include "firstperson/fidget/IdleFidgetTable.h"

namespace OstrelKethra::Client {
namespace {

using Fidget = IdleFidgets::Fidget;
using C = IdleFidgets::FidgetClass;
using K = IdleFidgets::FidgetKind;
using Curve = IdleFidgets::Curve;

// One pose of a track. T is a share of the fidget's length, and Turn is in degrees.
struct MoveKey {
    float T;
    Vector3 Move;
    Vector3 Turn;
};

// A track of the keys between a still start and a still end; the end may keep a whole turn.
FidgetTrack Moves(std::initializer_list<MoveKey> keys, Vector3 endTurn = Vector3::Zero) {
    // Both ends have zero shift, so the item leaves and regains its rest without a jump. The
    // listed keys must lie between 0 and 1 in rising order. Each part of endTurn must be a
    // multiple of 360, or the item would snap when the fidget ends and its weight drops to 0.
    FidgetTrack track;
    track.Key(0.0f, Vector3::Zero, Vector3::Zero);
    for (const MoveKey& key : keys) track.Key(key.T, key.Move, key.Turn);
    track.Key(1.0f, Vector3::Zero, endTurn);
    return track;
}

// Adds no end keys, for tracks that cover just a part of the fidget, such as the flight in
// rock_toss from 0.2 to 0.53.
FidgetTrack Keys(std::initializer_list<MoveKey> keys) {
    FidgetTrack track;
    for (const MoveKey& key : keys) track.Key(key.T, key.Move, key.Turn);
    return track;
}

// Fills what each row needs and leaves the other fields at their defaults for the caller to set.
// Length is in seconds. Odds are relative weights, so those of a class need not add up to 1.
Fidget Make(std::string name, C fidgetClass, K kind, float length, float odds, FidgetTrack move) {
    Fidget fidget;
    fidget.Name = std::move(name);
    fidget.Class = fidgetClass;
    fidget.Kind = kind;
    fidget.Length = length;
    fidget.Odds = odds;
    fidget.Move = std::move(move);
    return fidget;
}

// Stores the maker without running it, because the clip is built from the hands' grips at the
// moment the fidget starts.
Fidget WithHands(Fidget fidget, IdleFidgets::ClipMaker hands) {
    fidget.Hands = std::move(hands);
    return fidget;
}

// Rows of one class keep this order up to Pick. Their names must differ within a class, since Pick
// compares names to avoid a repeat.
std::vector<Fidget> GunFidgets() {
    std::vector<Fidget> rows;
    // The third turn value changes sign between 0.42 and 0.57, so the rifle rolls from 35 to -20
    // degrees in 0.15 * 4.4 = 0.66 s. The small key at 0.87 lets it settle over the last 0.57 s.
    rows.push_back(Make("rifle_inspect", C::Rifle, K::Turn, 4.4f, 1,
                        Moves({{0.14f, {-0.045f, 0.045f, -0.01f}, {-5, -9, 28}},
                               {0.3f, {-0.06f, 0.06f, -0.012f}, {-8, -12, 38}},
                               {0.42f, {-0.056f, 0.057f, -0.012f}, {-7, -11, 35}},
                               {0.57f, {-0.04f, 0.05f, 0}, {-4, -6, -20}},
                               {0.71f, {-0.036f, 0.046f, 0}, {-5, -5, -27}},
                               {0.87f, {-0.004f, 0.004f, 0}, {0, 0, 3}}})));
    // The keys at 0.6 and 0.63 make a short jolt: within 0.03 * 3.8 = 0.114 s the rifle drops by
    // 0.006 and its first turn value goes from -10 to -8.
    Fidget magCheck = WithHands(Make("rifle_magcheck", C::Rifle, K::MagCheck, 3.8f, 1,
                                     Moves({{0.2f, {-0.05f, 0.06f, 0.015f}, {-7, -10, -22}},
                                            {0.32f, {-0.09f, 0.11f, 0.01f}, {-11, -15, -34}},
                                            {0.5f, {-0.088f, 0.108f, 0.01f}, {-10, -14, -32}},
                                            {0.6f, {-0.085f, 0.104f, 0.01f}, {-10, -14, -32}},
                                            {0.63f, {-0.083f, 0.098f, 0.01f}, {-8, -13, -31}},
                                            {0.8f, {-0.03f, 0.035f, 0.01f}, {-4, -6, -12}}})),
                                IdleFidgets::MagCheck);
    magCheck.Source = "the reach of the baked rifle reload, then hand-keyed";
    rows.push_back(std::move(magCheck));
    // From 0.2 to 0.6, which is 0.64 s to 1.92 s, the pose drifts by a few degrees, so the rifle
    // does not freeze during the hold.
    rows.push_back(WithHands(Make("rifle_chamber", C::Rifle, K::Chamber, 3.2f, 1,
                                  Moves({{0.2f, {-0.045f, 0.055f, 0}, {-6, -10, 30}},
                                         {0.4f, {-0.05f, 0.06f, 0}, {-7, -11, 34}},
                                         {0.6f, {-0.048f, 0.058f, 0}, {-6, -10, 32}},
                                         {0.84f, {-0.008f, 0.008f, 0}, {-1, -1, 4}}})),
                             IdleFidgets::Chamber));
    // The widest roll of the inspect rows: 58 to -42 degrees, or 100 degrees in 0.17 * 3.6 = 0.61
    // s.
    Fidget pistolInspect = Make("pistol_inspect", C::Pistol, K::Turn, 3.6f, 1,
                                Moves({{0.18f, {-0.065f, 0.055f, -0.04f}, {-10, -14, 50}},
                                       {0.38f, {-0.068f, 0.06f, -0.04f}, {-12, -14, 58}},
                                       {0.55f, {-0.06f, 0.056f, -0.04f}, {-8, -8, -42}},
                                       {0.72f, {-0.058f, 0.052f, -0.04f}, {-10, -10, -50}},
                                       {0.9f, {-0.008f, 0.008f, -0.005f}, {-1, -1, 4}}}));
    // The left hand is fully away by 0.12, before the first large turn at 0.18, and starts back at
    // 0.84, after the last one at 0.72. Moving those turn keys means moving this curve too.
    pistolInspect.LeftAway = Curve{{0, 0}, {0.12f, 1}, {0.84f, 1}, {0.98f, 0}};
    rows.push_back(std::move(pistolInspect));
    // Has the same maker as rifle_magcheck and its jolt at the same shares, 0.6 to 0.63. At this
    // length that is 1.8 s to 1.89 s.
    rows.push_back(WithHands(Make("pistol_magcheck", C::Pistol, K::MagCheck, 3, 1,
                                  Moves({{0.18f, {-0.045f, 0.05f, -0.03f}, {-16, -10, -24}},
                                         {0.5f, {-0.048f, 0.052f, -0.03f}, {-18, -11, -26}},
                                         {0.6f, {-0.046f, 0.05f, -0.03f}, {-17, -10, -25}},
                                         {0.63f, {-0.044f, 0.044f, -0.03f}, {-15, -10, -24}},
                                         {0.85f, {-0.006f, 0.006f, -0.004f}, {-2, -1, -3}}})),
                             IdleFidgets::MagCheck));
    // Uses the maker of rifle_chamber in a shorter row. The roll holds near 30 degrees from 0.2 to
    // 0.62, about 1.2 s.
    rows.push_back(WithHands(Make("pistol_presscheck", C::Pistol, K::Chamber, 2.8f, 1,
                                  Moves({{0.2f, {-0.045f, 0.045f, -0.02f}, {-8, -8, 28}},
                                         {0.62f, {-0.048f, 0.048f, -0.02f}, {-9, -9, 31}},
                                         {0.86f, {-0.006f, 0.006f, -0.003f}, {-1, -1, 3}}})),
                             IdleFidgets::Chamber));
    // Tips 10 degrees the other way first, then spins to -360, overshoots to -366 and settles. The
    // end turn has to be -360 as well: with zero there, the gun would spin all the way back in the
    // last 0.16 * 2.4 = 0.38 s. If all five pistol rows can be drawn, odds of 0.8 out of 4.8 give
    // it one chance in six.
    Fidget flip = Make("pistol_flip", C::Pistol, K::Flip, 2.4f, 0.8f,
                       Moves({{0.13f, {-0.03f, -0.005f, -0.01f}, {4, 0, 0}},
                              {0.25f, {-0.03f, -0.015f, -0.01f}, {10, 0, 0}},
                              {0.32f, {-0.03f, 0.05f, 0}, {-50, 0, 0}},
                              {0.44f, {-0.03f, 0.12f, 0}, {-190, 0, -6}},
                              {0.56f, {-0.03f, 0.03f, -0.01f}, {-340, 0, 0}},
                              {0.61f, {-0.03f, -0.002f, -0.01f}, {-360, 0, 0}},
                              {0.67f, {-0.03f, -0.022f, -0.01f}, {-366, 0, 0}},
                              {0.84f, {-0.004f, 0, 0}, {-360, 0, 0}}},
                             {-360, 0, 0}));
    flip.AboutMiddle = true;
    flip.LeftAway = Curve{{0, 0}, {0.1f, 1}, {0.8f, 1}, {0.95f, 0}};
    // Lies inside the span of LeftAway, so neither hand holds the gun from 0.29 to 0.58, about 0.7
    // s. The right hand is back at 0.63, just after the turn reaches -360 at 0.61.
    flip.RightAway = Curve{{0.25f, 0}, {0.29f, 1}, {0.58f, 1}, {0.63f, 0}};
    // Begins with RightAway at 0.25 and ends at 0.6, while the hand is on its way back to the
    // grip.
    flip.RightFree =
        Keys({{0.25f, {0, 0, 0}, {}}, {0.32f, {0, 0.035f, 0.01f}, {}}, {0.45f, {0, 0.02f, 0.01f}, {}}, {0.6f, {}, {}}});
    rows.push_back(std::move(flip));
    // Shares the pistol class with the magazine and chamber rows; the `fits` test given to Pick
    // decides which of them a given gun can play.
    rows.push_back(WithHands(Make("pistol_breech", C::Pistol, K::Breech, 3, 1,
                                  Moves({{0.2f, {-0.045f, 0.05f, -0.03f}, {-6, -10, -18}},
                                         {0.6f, {-0.047f, 0.052f, -0.03f}, {-7, -11, -20}},
                                         {0.86f, {-0.006f, 0.006f, -0.004f}, {-1, -1, -2}}})),
                             IdleFidgets::Breech));
    // Has no hand clip, so GunFidgetPlayer::ClipFor gives null for it and the gun's motion is all
    // there is. The roll goes from 34 to -22 degrees in 0.64 s.
    rows.push_back(Make("shotgun_inspect", C::Shotgun, K::Turn, 4, 1,
                        Moves({{0.18f, {-0.045f, 0.055f, -0.01f}, {-9, -11, 30}},
                               {0.42f, {-0.05f, 0.06f, -0.01f}, {-10, -12, 34}},
                               {0.58f, {-0.04f, 0.05f, 0}, {-6, -6, -22}},
                               {0.75f, {-0.038f, 0.048f, 0}, {-6, -6, -26}},
                               {0.9f, {-0.005f, 0.005f, 0}, {0, 0, 3}}})));
    // Same maker as pistol_breech, but the first turn value is positive here, 8 against -6, so the
    // shotgun tips the opposite way.
    rows.push_back(WithHands(Make("shotgun_breech", C::Shotgun, K::Breech, 3.4f, 1,
                                  Moves({{0.22f, {-0.05f, 0.07f, -0.02f}, {8, -12, -20}},
                                         {0.55f, {-0.052f, 0.072f, -0.02f}, {9, -13, -22}},
                                         {0.66f, {-0.048f, 0.066f, -0.02f}, {7, -12, -20}},
                                         {0.86f, {-0.006f, 0.008f, 0}, {1, -1, -3}}})),
                             IdleFidgets::Breech));
    // Odds of 0.7 make it rarer. Right after shotgun_inspect, with both other rows fitting, its
    // chance is 0.7 / 1.7, about 41 percent.
    rows.push_back(Make("shotgun_port", C::Shotgun, K::Turn, 3.6f, 0.7f,
                        Moves({{0.25f, {-0.02f, 0.08f, -0.06f}, {-20, -8, 10}},
                               {0.4f, {-0.02f, 0.07f, -0.06f}, {-18, -8, 9}},
                               {0.6f, {-0.022f, 0.082f, -0.06f}, {-21, -8, 8}},
                               {0.85f, {-0.004f, 0.01f, -0.01f}, {-2, -1, 1}}})));
    // Crossbow has two rows. While both fit they take turns, because Pick leaves out the one
    // played last.
    rows.push_back(Make("crossbow_inspect", C::Crossbow, K::Turn, 3.8f, 1,
                        Moves({{0.2f, {-0.04f, 0.05f, -0.01f}, {-8, -10, 24}},
                               {0.42f, {-0.045f, 0.055f, -0.01f}, {-9, -11, 27}},
                               {0.6f, {-0.035f, 0.045f, 0}, {-5, -5, -18}},
                               {0.78f, {-0.032f, 0.042f, 0}, {-5, -5, -21}},
                               {0.92f, {-0.004f, 0.004f, 0}, {0, 0, 2}}})));
    rows.push_back(WithHands(Make("crossbow_bolt", C::Crossbow, K::Touch, 3, 1,
                                  Moves({{0.22f, {-0.04f, 0.05f, -0.02f}, {-6, -8, -14}},
                                         {0.62f, {-0.042f, 0.052f, -0.02f}, {-7, -9, -15}},
                                         {0.86f, {-0.005f, 0.006f, 0}, {-1, -1, -2}}})),
                             IdleFidgets::Touch));
    // The height goes 0.045, 0.022, 0.05, so the launcher sinks and is lifted again. The sinking
    // takes 0.12 * 3.4 = 0.41 s.
    rows.push_back(Make("launcher_heft", C::Launcher, K::Turn, 3.4f, 1,
                        Moves({{0.2f, {-0.015f, 0.045f, -0.02f}, {-5, -4, 9}},
                               {0.32f, {-0.015f, 0.022f, -0.02f}, {-3, -4, 11}},
                               {0.46f, {-0.018f, 0.05f, -0.02f}, {-6, -5, 8}},
                               {0.66f, {-0.016f, 0.042f, -0.02f}, {-5, -5, 9}},
                               {0.86f, {-0.002f, 0.006f, 0}, {-1, 0, 1}}})));
    // Turns once and holds, with 1 degree of drift on each axis between 0.25 and 0.6, about 1.2 s.
    rows.push_back(Make("launcher_peek", C::Launcher, K::Turn, 3.4f, 1,
                        Moves({{0.25f, {-0.025f, 0.015f, -0.01f}, {7, -12, -10}},
                               {0.6f, {-0.027f, 0.017f, -0.01f}, {8, -13, -11}},
                               {0.85f, {-0.004f, 0.002f, 0}, {1, -2, -2}}})));
    return rows;
}

// Rows for what is not a gun, and for empty hands. None of them has a hand clip; extra motion
// comes from curves and tracks set on the row.
std::vector<Fidget> HandFidgets() {
    std::vector<Fidget> rows;
    // The second turn value leads here, going from 34 to -14 degrees, where the gun inspect rows
    // lead with the third.
    rows.push_back(Make("bow_inspect", C::Bow, K::Turn, 3.6f, 1,
                        Moves({{0.2f, {0.03f, 0.045f, -0.02f}, {0, 30, 16}},
                               {0.45f, {0.032f, 0.05f, -0.02f}, {-4, 34, 18}},
                               {0.62f, {0.015f, 0.028f, 0}, {4, -14, -9}},
                               {0.8f, {0, 0.008f, 0}, {0, -5, -3}}})));
    Fidget pluck = Make("bow_pluck", C::Bow, K::Pluck, 2.8f, 1,
                        Moves({{0.2f, {0.01f, 0.03f, 0}, {0, 8, 6}}, {0.8f, {0.012f, 0.032f, 0}, {0, 9, 7}}}));
    // Two plucks, the second weaker. The first is pulled over 0.16 * 2.8 = 0.45 s and let go in
    // 0.11 s. The zero key at 0.62 keeps the string at rest between them; without it the second
    // pull would start at 0.48.
    pluck.Draw = Curve{{0.18f, 0}, {0.34f, 0.22f}, {0.44f, 0.22f}, {0.48f, 0},
                       {0.62f, 0}, {0.72f, 0.12f}, {0.76f, 0.12f}, {0.8f, 0}};
    rows.push_back(std::move(pluck));
    // Rolls 72 degrees, from 42 to -30, in 0.16 * 3.6 = 0.58 s.
    rows.push_back(Make("tool_turn", C::Melee, K::Turn, 3.6f, 1,
                        Moves({{0.2f, {-0.07f, 0.06f, 0}, {0, 0, 36}},
                               {0.42f, {-0.074f, 0.064f, 0}, {-4, 0, 42}},
                               {0.58f, {-0.06f, 0.055f, 0}, {0, 0, -30}},
                               {0.76f, {-0.058f, 0.05f, 0}, {3, 0, -36}},
                               {0.9f, {-0.008f, 0.005f, 0}, {0, 0, 4}}})));
    Fidget thumb = Make("tool_thumb", C::Melee, K::Thumb, 4.2f, 1.2f,
                        Moves({{0.18f, {-0.085f, 0.075f, 0.01f}, {}},
                               {0.8f, {-0.088f, 0.078f, 0.01f}, {}},
                               {0.95f, {-0.01f, 0.008f, 0}, {}}}));
    // Rises and falls at the same shares as the move track, 0 to 0.18 and 0.8 to 0.95, so both
    // must be changed together.
    thumb.Face = Curve{{0, 0}, {0.18f, 1}, {0.8f, 1}, {0.95f, 0}};
    // Starts at 0.16, when Face is almost full, and begins to fall at 0.76, before Face does at
    // 0.8.
    thumb.Reach = Curve{{0.16f, 0}, {0.34f, 1}, {0.76f, 1}, {0.9f, 0}};
    // Its keys span 0.34 to 0.76, where Reach is 1, so the strokes happen only at full reach. The
    // first runs from -0.9 to 0.9 in 0.67 s, and two shorter ones follow.
    thumb.Along = Curve{{0.34f, -0.9f}, {0.5f, 0.9f}, {0.58f, 0.3f}, {0.7f, 0.9f}, {0.76f, 0.6f}};
    rows.push_back(std::move(thumb));
    // Two lifts with a dip after each: the height goes 0.03, -0.006, 0.035, 0, and the tilt
    // changes sign with it.
    Fidget weigh = Make("tool_weigh", C::Melee, K::Turn, 2.8f, 1,
                        Moves({{0.15f, {-0.02f, 0.03f, 0}, {-8, 0, 0}},
                               {0.28f, {-0.02f, -0.006f, 0}, {4, 0, 0}},
                               {0.42f, {-0.025f, 0.035f, 0}, {-10, 0, 5}},
                               {0.56f, {-0.02f, 0, 0}, {3, 0, 2}},
                               {0.76f, {-0.008f, 0.008f, 0}, {-2, 0, 0}}}));
    weigh.TwoHand = true;
    rows.push_back(std::move(weigh));
    Fidget sawLook = Make("saw_look", C::Melee, K::Turn, 3.4f, 1,
                          Moves({{0.25f, {-0.03f, 0.05f, -0.01f}, {-12, -8, 10}},
                                 {0.6f, {-0.032f, 0.052f, -0.01f}, {-13, -9, 12}},
                                 {0.86f, {-0.004f, 0.006f, 0}, {-1, -1, 1}}}));
    // Clears OneHand as well as setting TwoHand, whereas tool_weigh sets TwoHand and leaves
    // OneHand at its default.
    sawLook.OneHand = false;
    sawLook.TwoHand = true;
    rows.push_back(std::move(sawLook));
    Fidget toss = Make("rock_toss", C::Rock, K::Toss, 2.6f, 1,
                       Moves({{0.12f, {-0.02f, -0.02f, 0}, {10, 0, 0}},
                              {0.2f, {-0.02f, 0.03f, 0}, {-6, 0, 0}},
                              {0.32f, {-0.02f, 0.012f, 0}, {}},
                              {0.56f, {-0.02f, -0.002f, 0}, {}},
                              {0.62f, {-0.02f, -0.03f, 0}, {8, 0, 0}},
                              {0.8f, {-0.008f, 0, 0}, {}}}));
    // Opening starts at 0.21, just after the toss begins at 0.2, and closing starts at 0.53, where
    // the toss ends. Changing the flight means changing this curve too.
    toss.Open = Curve{{0.21f, 0}, {0.26f, 1}, {0.53f, 1}, {0.58f, 0}};
    // The flight lasts 0.33 * 2.6 = 0.86 s and peaks at 0.165, with equal heights of 0.12 on
    // either side. Ending on 360, 0, 360 brings the rock down turned as it left, so nothing jumps
    // when the track ends.
    toss.Toss = Keys({{0.2f, {}, {}},
                      {0.29f, {0.004f, 0.12f, 0.01f}, {150, 20, 60}},
                      {0.38f, {0.006f, 0.165f, 0.012f}, {260, 40, 110}},
                      {0.47f, {0.004f, 0.12f, 0.01f}, {330, 60, 160}},
                      {0.53f, {}, {360, 0, 360}}});
    rows.push_back(std::move(toss));
    rows.push_back(Make("rock_turn", C::Rock, K::Turn, 2.8f, 1,
                        Moves({{0.25f, {-0.04f, 0.05f, -0.02f}, {-18, 0, -45}},
                               {0.55f, {-0.042f, 0.052f, -0.02f}, {-22, 8, -55}},
                               {0.8f, {-0.008f, 0.008f, 0}, {-3, 1, -6}}})));
    // The single row of its class, so it repeats through the second pass in Pick.
    rows.push_back(Make("held_turn", C::Held, K::Turn, 2.8f, 1,
                        Moves({{0.25f, {-0.04f, 0.045f, -0.02f}, {-14, 0, -40}},
                               {0.55f, {-0.042f, 0.048f, -0.02f}, {-18, 6, -48}},
                               {0.8f, {-0.006f, 0.006f, 0}, {-2, 1, -5}}})));

    // The move track is empty because HandR and HandL carry the motion. They are held by shared
    // pointer, so copying the row shares the tracks.
    Fidget look = Make("hands_look", C::Unarmed, K::Hands, 4.2f, 1, {});
    look.HandR = std::make_shared<const HandTrack>(IdleFidgets::LookHand(false, 0.0f));
    look.HandL = std::make_shared<const HandTrack>(IdleFidgets::LookHand(true, 0.025f));
    rows.push_back(std::move(look));
    Fidget rub = Make("hands_rub", C::Unarmed, K::Hands, 3.2f, 0.8f, {});
    rub.HandR = std::make_shared<const HandTrack>(IdleFidgets::RubHand(false));
    rub.HandL = std::make_shared<const HandTrack>(IdleFidgets::RubHand(true));
    rows.push_back(std::move(rub));
    // Sets HandR alone; HandL keeps its default.
    Fidget one = Make("hand_one", C::Unarmed, K::Hands, 3, 1, {});
    one.HandR = std::make_shared<const HandTrack>(IdleFidgets::OneHand());
    rows.push_back(std::move(one));
    return rows;
}

}  // namespace

IdleFidgets::Table::Table() {
    // Each part is taken by value because the elements of an initializer list are const. Through a
    // reference to them, the move below would quietly copy.
    for (std::vector<Fidget> part : {GunFidgets(), HandFidgets()})
        for (Fidget& fidget : part) Rows.push_back(std::move(fidget));
    // The lists hold pointers into Rows, so a copied Table would still point at the rows of the
    // first. A class without rows gets no entry in ByClass.
    for (const Fidget& fidget : Rows) {
        ByClass[fidget.Class].push_back(&fidget);
        All.push_back(&fidget);
    }
}

}  // namespace OstrelKethra::Client
