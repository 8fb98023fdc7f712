/*
 * Builds two animator layers for the upper body: one of actions with the arms, and one of flinches
 * added on top of whatever else plays. A clip is a list of timed postures, each made of a turn of
 * the spine, a gaze and two arms. The moment of a blow is a named time used as a key, so moving
 * that key also changes when the blow lands. Clips that follow one another share their first and
 * last postures, which lets one hand over to the next without a jump.
 */
#include "content/character/motion/ArmClips.h"

#include "avatar/driver/UpperLayer.h"
#include "content/character/motion/Baking.h"
#include "content/character/motion/Postures.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

using namespace Arms;

// Seconds into its clip at which each blow lands. The avatar enters the clips so that this meets the item's wind-up.
constexpr float ChopContact = 0.78f;
constexpr float StabContact = 0.78f;
constexpr float SwingContact = 1.12f;
constexpr float BackhandContact = 1.32f;
constexpr float PunchContact = 0.28f;
constexpr float HookContact = 0.32f;
constexpr float SpearContact = 1.53f;

// The values are wrist, elbow and hand, in the order that Wielding names them, and then the
// fingers.
constexpr ArmPosture Pointing{{0.02f, -0.1f, 0.42f}, ElbowDown, {50, 0, 0}};
constexpr ArmPosture Tucked{{0.07f, -0.34f, 0.12f}, {0.4f, -0.3f, -1}, {0, 0, 0}, 0.6f};

constexpr Posture Upper(Vector3 spine, const ArmPosture& right, const ArmPosture& left) {
    // The right arm is passed first. The gaze takes 0.4 of the spine's pitch, so a bend of 21
    // degrees gives 8.4.
    return {.Spine = spine, .Gaze{0.4f * spine.X, 0, 0}, .LeftArm = left, .RightArm = right};
}

constexpr ArmPosture Wielding(Vector3 wrist, Vector3 elbow, Vector3 hand) {
    return {wrist, elbow, hand, GrippingFingers};
}

// Chop, swing, backhand and knife stab start and end in this posture.
constexpr Posture Armed = Upper({}, Holding, Ready);
constexpr Posture Boxing = Upper({5, 8, 0}, Guard, Guard);
// Aiming and firing both begin here, so a shot can break into the loop.
constexpr Posture RifleRaised = Upper({3, 0, 0}, Wielding({-0.05f, -0.06f, 0.24f}, ElbowOut, {10, 10, 15}),
                                      {{-0.2f, -0.04f, 0.48f}, ElbowDown, {-70, 15, 0}, 0.55f});
constexpr Posture PistolRaised = Upper({3, 0, 0}, PistolGrip, PistolSupport);

// The keys' times are seconds.
AnimatorMotion Action(std::string name, const PostureKeys& keys) {
    // The last key ends the clip, so keys must be in order of time. Reload does not come through
    // here: its keys run from 0 to 1, and its length is given apart.
    return OneShot(std::move(name), keys.back().Time, keys);
}

// The arm rises until 0.52, then the wrist goes from 0.04 to 0.54 forward in the 0.26 seconds
// before contact, while the spine unwinds from 24 degrees to -16. The return takes nearly a
// second.
AnimatorMotion Chop() {
    return Action("chop",
                  {{0, Armed},
                   {0.27f, Upper({-3, 12, 0}, Wielding({0.1f, 0.04f, 0.3f}, ElbowDown, {}), Ready)},
                   {0.52f, Upper({-8, 24, 0}, Wielding({0.1f, 0.33f, 0.04f}, {0.7f, -0.3f, 1}, {0, -15, 0}), Pointing)},
                   {0.67f, Upper({4, 4, 0}, Wielding({0.02f, 0.3f, 0.36f}, {0.4f, -1, 0.4f}, {0, 5, 0}), Ready)},
                   {ChopContact, Upper({16, -16, 0}, Wielding({0, -0.03f, 0.54f}, ElbowDown, {0, 35, 0}), Tucked)},
                   {1.05f, Upper({21, -22, 0}, Wielding({-0.05f, -0.27f, 0.43f}, ElbowDown, {0, 40, 0}), Tucked)},
                   {2, Armed}});
}

// The spine turns 56 degrees in the 0.3 seconds before contact and 28 in the 0.33 after it, so the
// swing is at its fastest as it lands.
AnimatorMotion Swing() {
    return Action(
        "swing",
        {{0, Armed},
         {0.82f, Upper({-3, 42, 0}, Wielding({0.33f, 0.16f, 0.04f}, {0.3f, -1, 0.2f}, {-25, -15, 0}), Pointing)},
         {SwingContact, Upper({9, -14, 0}, Wielding({0.06f, -0.06f, 0.53f}, ElbowDown, {-65, 35, 0}), Ready)},
         {1.45f, Upper({14, -42, 0}, Wielding({-0.28f, -0.2f, 0.37f}, ElbowDown, {-55, 35, 0}), Tucked)},
         {2.4f, Armed}});
}

// Runs the opposite way to the swing: the spine coils to -42 degrees, passes 4 at contact and
// follows through to 34.
AnimatorMotion Backhand() {
    return Action(
        "backhand",
        {{0, Armed},
         {1.0f, Upper({4, -42, 0}, Wielding({-0.27f, 0.08f, 0.25f}, {0.6f, -0.6f, 0.6f}, {15, -15, 0}), Tucked)},
         {BackhandContact, Upper({7, 4, 0}, Wielding({-0.12f, -0.06f, 0.52f}, ElbowOut, {30, 35, 0}), Ready)},
         {1.68f, Upper({8, 34, 0}, Wielding({0.38f, -0.2f, 0.32f}, ElbowOut, {35, 35, 0}), Balancing)},
         {2.6f, Armed}});
}

AnimatorMotion StraightPunch(std::string name, bool left) {
    const ArmPosture extended{{0.12f, 0.08f, 0.56f}, {0.7f, -1, 0}, {55, 0, 0}, ClenchedFingers};
    // One extended arm serves both sides; the flag chooses which arm gets it and which way the
    // spine turns.
    const Posture landed = left ? Upper({8, 28, 0}, Guard, extended) : Upper({10, -30, 0}, extended, Guard);
    // Coils against the blow: the right punch goes from 20 degrees to -30, the left from -4 to 28.
    const Posture coiled = Upper({4, left ? -4.0f : 20.0f, 0}, Guard, Guard);
    return Action(
        std::move(name),
        {{0, Boxing}, {0.13f, coiled}, {PunchContact, landed}, {0.34f, landed}, {0.62f, Boxing}, {0.9f, Boxing}});
}

// The fist crosses the body from 0.2 to -0.12 while the spine turns from 28 degrees to -40. The
// clip then rests in the guard for its last quarter of a second.
AnimatorMotion Hook() {
    const auto hooking = [](float yaw, Vector3 wrist) {
        return Upper({8, yaw, 0}, {wrist, {1, -0.15f, -0.2f}, {10, 0, 0}, ClenchedFingers}, Guard);
    };
    return Action("hook", {{0, Boxing},
                           {0.17f, hooking(28, {0.2f, -0.04f, 0.28f})},
                           {HookContact, hooking(-26, {0.02f, 0.08f, 0.45f})},
                           {0.44f, hooking(-40, {-0.12f, 0.06f, 0.36f})},
                           {0.8f, Boxing},
                           {1.05f, Boxing}});
}

AnimatorMotion KnifeStab() {
    // Used for two keys, which hold the blade in place for 0.14 seconds before the arm draws back.
    const Posture landed = Upper({12, -24, 0}, Wielding({0.08f, -0.07f, 0.55f}, ElbowDown, {10, 50, 0}), Tucked);
    return Action("knife_stab",
                  {{0, Armed},
                   {0.58f, Upper({0, 26, 0}, Wielding({0.08f, -0.3f, 0.06f}, {0.3f, 0, -1}, {0, 35, 0}), Pointing)},
                   {StabContact, landed},
                   {0.92f, landed},
                   {1.7f, Armed}});
}

AnimatorMotion SpearStab() {
    const auto thrusting = [](Vector3 spine, float reach) {
        // The left hand moves 0.4 as far as the right. From the draw to the thrust the right wrist
        // travels 0.47 and the left 0.19, as if the shaft slid through the front hand.
        return Upper(spine, Wielding({0.04f, -0.3f, reach}, {0.4f, -0.3f, -1}, {0, 35, 0}),
                     Wielding({-0.1f, -0.26f, 0.3f + 0.4f * reach}, ElbowDown, {-50, 25, 0}));
    };
    // Held for the whole first second, so entering the clip anywhere within it finds the same
    // posture.
    const Posture level = thrusting({3, 14, 0}, 0.12f);
    return Action("spear_stab", {{0, level},
                                 {1.0f, level},
                                 {1.25f, thrusting({-3, 30, 0}, -0.05f)},
                                 {SpearContact, thrusting({15, -8, 0}, 0.42f)},
                                 {1.75f, thrusting({14, -6, 0}, 0.4f)},
                                 {2.8f, level}});
}

// The wind-up runs from `windUp`, where the body enters the clip, to the release. Begun at the clip's start, the
// spear's wind-up was a third done where its throw enters the clip, so that the arms were handed to a clip already
// swinging back over the shoulder as it faded in: the clip's own hand turned 65 and 97 degrees in the throw's second
// and third frames, where it now turns 25 and 50.
AnimatorMotion Throw(std::string name, float windUp, float release, float seconds) {
    // Turns a share of the wind-up into a time. For the grenade, which starts at 0 and is released
    // at 0.9, the two keys fall at 0.324 and 0.612.
    const auto windingUp = [&](float share) { return windUp + share * (release - windUp); };
    PostureKeys keys{{0, Armed}};
    // Holds the start until the wind-up begins. At zero this key would fall on the same time as
    // the first.
    if (windUp > 0.0f) keys.push_back({windUp, Armed});
    // The last key is the empty posture and not Armed, as the thrown thing has left the hand. The
    // length must exceed the release by more than 0.3 seconds, or the keys would be out of order.
    keys.insert(keys.end(),
                {{windingUp(0.36f), Upper({-4, 18, 0}, Wielding({0.2f, 0, 0.22f}, ElbowDown, {15, 0, 10}), Ready)},
                 {windingUp(0.68f),
                  Upper({-10, 40, 0}, Wielding({0.24f, 0.22f, -0.12f}, {1, -0.6f, 0.4f}, {30, 0, 25}), Pointing)},
                 {release, Upper({9, -14, 0}, {{0.12f, 0.3f, 0.4f}, ElbowOut, {45, 0, -10}, 0.2f}, Ready)},
                 {release + 0.3f, Upper({18, -32, 0}, {{-0.16f, -0.26f, 0.42f}, ElbowOut, {45, 0, -25}}, Tucked)},
                 {seconds, {}}});
    return Action(std::move(name), keys);
}

AnimatorMotion Aiming(std::string name, const Posture& raised) {
    Posture breathing = raised;
    // A slight lean of 0.6 degrees and back. The last key equals the first, so the loop closes
    // without a jump.
    breathing.Spine.X -= 0.6f;
    return KeyedLoop(std::move(name), 3.0f, {{0, raised}, {1, breathing}, {2, raised}});
}

AnimatorMotion RifleFire() {
    Posture kicked = RifleRaised;
    // The kick takes 0.05 seconds and the recovery 0.22.
    kicked.Spine += {-2.5f, 2, 0};
    return Action("rifle_fire", {{0, RifleRaised}, {0.05f, kicked}, {0.27f, RifleRaised}});
}

// Between the hand's usual place and the belt behind the hip.
AnimatorMotion ToBelt(std::string name, const Posture& from, const Posture& to) {
    // Equipping and holstering are the same movement with the ends exchanged. Reaching the belt
    // takes half a second, the rest of the way 1.17.
    return Action(std::move(name),
                  {{0, from},
                   {0.5f, Upper({3, 14, -3}, {{0.08f, -0.42f, -0.1f}, {0.6f, 0, -1}, {10, 0, -15}, 0.6f}, {})},
                   {1.67f, to}});
}

AnimatorMotion Reload(std::string name, float seconds) {
    // The right hand keeps its grip throughout, while the left goes from the gun to the belt and
    // back.
    const Posture atGun = Upper({9, 0, 0}, RifleGrip, {{-0.17f, -0.3f, 0.3f}, ElbowOut, {-30, 0, 0}, 0.65f});
    const Posture atBelt = Upper({10, -8, 0}, RifleGrip, {{0, -0.42f, 0.1f}, ElbowOut, {0, 0, -15}, 0.5f});
    return OneShot(std::move(name), seconds,
                   {{0, Upper({}, RifleGrip, RifleSupport)},
                    {0.2f, atGun},
                    {0.45f, atBelt},
                    {0.72f, atGun},
                    {1, Upper({}, RifleGrip, RifleSupport)}});
}

AnimatorMotion Drink() {
    const Posture sipping{
        .Spine{-4, 0, 0}, .Gaze{-20, 0, 0}, .RightArm = Wielding({-0.09f, 0.13f, 0.19f}, {0.8f, -1, 0.3f}, {25, 0, 0})};
    return Action("drink", {{0, {}}, {0.55f, sipping}, {1.4f, sipping}, {2, {}}});
}

// A jerk that peaks at 0.13 seconds. It starts and ends in the default posture, so the push comes
// and goes without a jump.
AnimatorMotion Flinch(std::string name, Vector3 spine, Vector3 gaze) {
    const ArmPosture twitch{{0.1f, -0.51f, 0.1f}};
    return Action(
        std::move(name),
        {{0, {}}, {0.13f, {.Spine = spine, .Gaze = gaze, .LeftArm = twitch, .RightArm = twitch}}, {0.6f, {}}});
}

}  // namespace

AnimatorLayerDefinition UpperBodyLayer() {
    // Ties a state's speed to ActSpeed. The aiming loops and the hit are listed without it and
    // keep their own pace.
    const auto action = [](std::string name, AnimatorMotion motion) {
        return AnimatorStateDefinition{std::move(name), std::move(motion), "ActSpeed"};
    };
    // The mask leaves out the legs, which hang from the hips and not from the spine, so they can
    // go on walking during an action.
    return {.Name = "Upper",
            .States = {{"Empty"},
                       action("Chop", Chop()),
                       action("Swing", Swing()),
                       action("Backhand", Backhand()),
                       action("Punch", StraightPunch("punch", false)),
                       action("Jab", StraightPunch("jab", true)),
                       action("Hook", Hook()),
                       action("KnifeStab", KnifeStab()),
                       action("SpearStab", SpearStab()),
                       action("Throw", Throw("throw", UpperLayer::ThrowStart, 0.55f, 1.4f)),
                       {"RifleAim", Aiming("rifle_aim", RifleRaised)},
                       {"PistolAim", Aiming("pistol_aim", PistolRaised)},
                       action("RifleFire", RifleFire()),
                       {"Hit", Action("hit", {{0, {}}, {0.1f, Upper({16, 6, 0}, Ready, Clutching)}, {0.4f, {}}})},
                       action("Equip", ToBelt("equip_x", {}, Upper({}, Holding, {}))),
                       action("Holster", ToBelt("holster", Upper({}, Holding, {}), {})),
                       action("RifleReload", Reload("reload_rifle_stand", 3.0f)),
                       action("PistolReload", Reload("reload_gun_walk", 2.0f)),
                       action("DrinkClip", Drink()),
                       action("ThrowGrenade", Throw("throw_grenade_walk", 0.0f, 0.9f, 2.0f))},
            .Mask = BoneMask::Below(HumanBone::Spine)};
}

AnimatorLayerDefinition FlinchLayer() {
    // One clip serves both sides: the state for the right plays it mirrored, so an edit here
    // changes both.
    const AnimatorMotion fromLeft = Flinch("hit_left", {3, 9, -11}, {0, 6, -6});
    // A blow from the front tips the spine back, and one from behind tips it forward. Being
    // additive, the layer shifts the current arm action instead of replacing it.
    return {.Name = "Flinch",
            .States = {{"Empty"},
                       {"HitFront", Flinch("hit_front", {-12, 6, 0}, {2, 0, 0})},
                       {"HitBack", Flinch("hit_back", {13, -5, 0}, {-2, 0, 0})},
                       {"HitLeft", fromLeft},
                       {.Name = "HitRight", .Motion = fromLeft, .Mirror = true},
                       {"HitHead", Flinch("hit_head", {-7, 0, 0}, {-24, 10, 5})}},
            .Blend = LayerBlend::Additive,
            .Mask = BoneMask::Below(HumanBone::Spine)};
}

}  // namespace OstrelKethra::Client::CharacterArt
