// The whole body's part in a pick-up or a nudge: how far it steps toward a target out of reach, how deep it crouches
// and how far it leans so that the arm reaches a low target, and how much of that applies at each moment.
#include "avatar/interact/InteractPlan.h"

#include <algorithm>
#include "meshes/motion/Ease.h"
#include "shared/core/Interaction.h"

namespace OstrelKethra::Client {
namespace {

// SolveBody tries each pairing of 13 crouch depths and 17 leans, 221 costs in all; one lean step
// is 72 / 16 = 4.5 degrees.
constexpr int DropSteps = 12;
constexpr int LeanSteps = 16;
constexpr float MostLean = 72.0f;  // Degrees.

bool FullBody(InteractMotion motion) {
    return motion == InteractMotion::PickUp || motion == InteractMotion::PickUpHeavy ||
           motion == InteractMotion::SackNudge;
}

bool SteepMotion(InteractMotion motion) {
    using enum InteractMotion;
    return Interaction::IsDoorMotion(motion) || motion == Keypad || motion == Panel || motion == TakeDown ||
           motion == CarDoor || motion == CarDoorShut;
}

// The costs of one crouch and lean, for a target `height` above the root and `gap` away after the step.
struct CrouchSearch {
    float Height = 0.0f;
    float Gap = 0.0f;
    float HipHeight = 0.0f;
    float Torso = 0.0f;
    float Reach = 0.0f;
    float Scale = 1.0f;
    float DropScale = 1.0f;
    float WantedDrop = 0.0f;
    float DropWeight = 1.0f;
    float LeanWeight = 1.0f;

    // A leaning body sets its hips back by 22% of what the torso gains forward, so a lean nets 78%
    // of Torso * sin(lean). With a 0.5 m torso at 30 degrees that is 0.25 - 0.055 = 0.195 m.
    float BackShift(float lean) const { return 0.22f * Torso * SinDeg(lean); }

    // Measures from the shoulder that this crouch and lean would give. The fixed term under the
    // root acts as a sideways offset of about 0.17 m at scale 1. Missing the target outweighs
    // comfort: 0.1 m of shortfall costs 4, as much as a 70 degree lean at LeanWeight 1.
    float Cost(float drop, float lean) const {
        const float up = Height - (HipHeight - drop + Torso * CosDeg(lean));
        const float out = Gap - (0.04f * Scale + Torso * SinDeg(lean) - BackShift(lean));
        const float shortfall = Max(std::sqrt(0.03f * Scale * Scale + up * up + out * out) - Reach, 0.0f);
        const float tooShallow = drop < WantedDrop ? 60.0f * Square(WantedDrop - drop) : 0.0f;
        return 400.0f * Square(shortfall) + LeanWeight * Square(lean / 35.0f) + DropWeight * Square(drop / DropScale) +
               tooShallow;
    }
};

}  // namespace

// Fills the step, crouch and lean that Body() later scales over time, so it has to run before
// Body() is asked for them.
void InteractPlan::SolveBody(const BodyFrame& body, float hipHeight, float shoulderHeight, float armLength) {
    const InteractMotion motion = Info.Motion;
    const Vector3 target = Target();
    const Vector3 toTarget = (target - body.Root).Flat();
    const float distance = toTarget.Length();
    StepDir = distance > 0.001f ? toTarget / distance : body.Fwd;
    const float scale = body.Scale;
    // Steps only as far as the arm needs: with a 0.6 m arm at scale 1 the comfortable distance is
    // 0.44 m, so a target 0.9 m away gives a step of 0.46 m.
    Approach = motion == InteractMotion::SackNudge
                   ? 0.0f
                   : std::clamp(distance - (0.6f * armLength + 0.08f * scale), 0.0f, 0.8f * scale);
    ApproachV = StepDir * Approach;
    const Vector3 normal = NormalW();
    // For a unit normal this asks for a tilt of more than 30 degrees from the vertical.
    Surface = normal.X * normal.X + normal.Z * normal.Z > 0.25f && SteepMotion(motion);

    const bool heavy = motion == InteractMotion::PickUpHeavy;
    CrouchSearch search;
    search.Height = target.Y - body.Root.Y;
    search.Gap = distance - Approach;
    search.HipHeight = hipHeight;
    search.Torso = Max(shoulderHeight - hipHeight, 0.2f);
    search.Reach = armLength * (heavy ? 0.8f : Shape == Contact::Pinch ? 0.93f : 0.88f);
    search.Scale = scale;
    // A smaller DropScale makes crouching dearer. A 0.1 m drop at scale 1 costs 1.1 for a light
    // target above 0.6 m, but only about 0.12 for a lower one.
    search.DropScale = scale * (search.Height > 0.6f * scale ? 0.1f : 0.3f);
    const float deepest = (heavy ? 0.5f : 0.4f) * hipHeight;
    search.WantedDrop = deepest * Clamp01((0.5f * scale - search.Height) / (0.45f * scale)) * (heavy ? 0.95f : 0.55f);
    search.DropWeight = heavy ? 0.4f : 1.1f;
    search.LeanWeight = heavy ? 3.0f : 1.0f;

    float best = MaxFloat;
    for (int i = 0; i <= DropSteps; ++i) {
        const float drop = deepest * static_cast<float>(i) / DropSteps;
        for (int j = 0; j <= LeanSteps; ++j) {
            const float lean = MostLean * static_cast<float>(j) / LeanSteps;
            const float cost = search.Cost(drop, lean);
            // On equal costs the earlier pair stays, which is the shallower crouch and then the
            // smaller lean.
            if (cost >= best) continue;
            best = cost;
            Drop = drop;
            Lean = lean;
            BackShift = search.BackShift(lean);
        }
    }
}

InteractBodyShare InteractPlan::Body() const {
    InteractBodyShare share;
    const InteractMotion motion = Info.Motion;
    if (!FullBody(motion)) return share;
    const float comeIn = Ease::InOutSine(Clamp01(T / Max(0.9f * Grab, 0.1f)));
    const float goBack = 1.0f - Ease::InOutSine(Clamp01((T - Release) / Max(End + Settle - Release, 0.1f)));
    // The smaller of the two ramps wins, so a plan released before the body has fully come in
    // still fades without a jump.
    share.Weight = Min(comeIn, goBack);
    if (motion == InteractMotion::SackNudge) return share;
    share.Offset = ApproachV;
    share.Drop = Drop;
    share.Lean = Lean;
    if (motion == InteractMotion::PickUp) {
        // The body straightens within half a second of the grip, keeping a little of its lean.
        const float up = Ease::InOutSine(Clamp01((T - Grab - 0.06f) * 2.0f));
        // With a 40 degree lean, 6 degrees remain from 0.56 s after the grab until the weight
        // fades out.
        share.Drop *= 1.0f - up;
        share.Lean *= 1.0f - 0.85f * up;
    } else {
        // A heavy load straightens the body more slowly, from 0.12 s to 0.77 s after the grab, and
        // leaves no lean.
        const float up = Ease::InOutSine(Clamp01((T - Grab - 0.12f) / 0.65f));
        share.Drop *= 1.0f - up;
        share.Lean *= 1.0f - up;
    }
    return share;
}

}  // namespace OstrelKethra::Client
