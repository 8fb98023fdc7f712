/*
 * Measures how far each hand slips against the held item, and how far its finger joints turn, from
 * one frame to the next. Run settles once whether the first-person arms or the third-person body
 * is watched, then samples at the end of every frame until the time is up and logs the report.
 * Both views are reduced to an item node and a hand rig, so the measuring itself is the same for
 * either. Index 0 is the right hand and 1 the left throughout.
 */
#include "runner/checks/Jitter.h"

#include <algorithm>
#include <cmath>

#include "avatar/driver/PlayerAvatar.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/rig/HandRig.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "runner/checks/RigLimits.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr int MostEventLines = 10;

std::string Point(Vector3 v) {
    return fmt::format("({}, {}, {})", Fixed(v.X, 3), Fixed(v.Y, 3), Fixed(v.Z, 3));
}

float TurnDegrees(Quaternion from, Quaternion to) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap at 1
    // keeps rounding from pushing the arc cosine out of its domain.
    const float dot = std::min(std::abs(Quaternion::Dot(from, to)), 1.0f);
    // The cut-off treats turns below about 0.16° as none, since the arc cosine magnifies rounding
    // errors close to 1.
    return dot > 0.999999f ? 0.0f : 2.0f * AcosDeg(dot);
}

}  // namespace

Routine Jitter::Run(const Stage& stage, std::string name, float seconds) {
    ViewModel* view = ViewModel::Main();
    const bool thirdPerson = stage.View().ThirdPerson();
    PlayerAvatar* avatar = thirdPerson ? WatchedAvatar(stage, "self") : nullptr;
    if (!thirdPerson && (!view || !view->RealArms())) {
        stage.Log("jitter {}: no first-person arms", name);
        co_return;
    }
    if (thirdPerson && (!avatar || !avatar->Grip())) {
        stage.Log("jitter {}: no third-person body", name);
        co_return;
    }
    Jitter check(stage, name, view, avatar, thirdPerson);
    const float until = Platform::Time::Now() + seconds;
    co_await NextFrame();
    while (Platform::Time::Now() < until) {
        co_await EndOfFrame();
        // The body may go away while the routine is suspended, so this is asked after every wait
        // and before the sample. The run then ends with this line instead of a report.
        if (thirdPerson && !check._avatar) {
            stage.Log("  FAIL jitter {}: the third-person body went away during the check", name);
            co_return;
        }
        check.Sample(Platform::Time::DeltaTime());
    }
    stage.Log("{}", check.Report());
}

Jitter::Jitter(const Stage& stage, std::string name, ViewModel* view, PlayerAvatar* avatar, bool thirdPerson)
    : _stage(stage), _name(std::move(name)), _view(view), _avatar(avatar), _thirdPerson(thirdPerson) {}

Node* Jitter::ItemFrame() const {
    if (_thirdPerson) return _avatar ? _avatar->Arms().HeldObject.Get() : nullptr;
    return _view ? _view->ItemFrame() : nullptr;
}

const HandRig* Jitter::HoldingRig(bool left) const {
    if (_thirdPerson) {
        const AvatarGrip* grip = _avatar ? _avatar->Grip() : nullptr;
        if (!grip) return nullptr;
        // The main hand is the left one only for items held that way: with LeftMain false, the
        // right hand is judged by MainOn and the left by SupportOn.
        const bool main = left == _avatar->Arms().HeldSpec.LeftMain;
        return (main ? grip->MainOn : grip->SupportOn) ? &grip->Rig(left) : nullptr;
    }
    const ViewArms* arms = _view ? _view->RealArms() : nullptr;
    if (!arms || !_view->GripOf(left) || !arms->MeshFitted(left)) return nullptr;
    return &arms->RigOf(left);
}

void Jitter::Sample(float dt) {
    _longestFrame = std::max(_longestFrame, dt);
    ++_frames;
    const Node* item = ItemFrame();
    for (int index = 0; index < 2; ++index) {
        const HandRig* rig = item ? HoldingRig(index == 1) : nullptr;
        if (!rig || !rig->Valid || !rig->Hand) {
            // Forgets the position while the hand is off the item, so that its return starts a new
            // comparison and the way it moved in between is not counted as a jump.
            _hands[index].Last.reset();
            continue;
        }
        SampleHand(index, *item, dt);
    }
}

void Jitter::SampleHand(int index, const Node& item, float dt) {
    const bool left = index == 1;
    const HandRig& rig = *HoldingRig(left);
    Hand& hand = _hands[index];
    ++hand.FramesOn;
    // Taken in the item's own space, so that a hand and item moving together measure as still,
    // however fast the player walks or turns.
    const Vector3 at = item.InverseTransformPoint(rig.Hand->Position());
    if (hand.Last) {
        // Metres to millimetres: a slip of 0.004 m reads as 4. It is the plain change between two
        // samples, not scaled by the frame's length, which is why the event line gives dt as well.
        const float move = (at - *hand.Last).Length() * 1000.0f;
        float turn = 0.0f;
        int turnedMost = 0;
        for (int joint = 0; joint < HandJoints::Count; ++joint) {
            // Local rotations leave out the motion of the parent bones, so a turning wrist does
            // not count against the fingers. A joint that the rig lacks counts as still.
            const float degrees =
                rig.Bone[joint] ? TurnDegrees(hand.LastTurns[joint], rig.Bone[joint]->LocalRotation()) : 0.0f;
            if (degrees > turn) {
                turn = degrees;
                turnedMost = joint;
            }
        }
        hand.WorstMove = std::max(hand.WorstMove, move);
        hand.WorstTurn = std::max(hand.WorstTurn, turn);
        const bool jumped = move > RigLimits::HandJumpMm, turned = turn > RigLimits::FingerJumpDeg;
        if (jumped) ++hand.OverMoves;
        if (turned) ++hand.OverTurns;
        // Both hands share the one allowance of event lines. Once it is used up, jumps are still
        // counted above and still fail the report.
        if ((jumped || turned) && _eventLines < MostEventLines) {
            ++_eventLines;
            _stage.Log("  jump {} {} frame {}: {} mm, joint {} {}°, hand {} was {}{}, dt {} ms", _name,
                       left ? "L" : "R", Platform::Time::FrameCount(), Fixed(move, 1), HandJoints::NameOf(turnedMost),
                       Fixed(turn, 1), Point(at), Point(*hand.Last), _thirdPerson ? "" : FirstPersonExtra(left, item),
                       Fixed(dt * 1000.0f, 0));
        }
    }
    hand.Last = at;
    for (int joint = 0; joint < HandJoints::Count; ++joint) {
        if (rig.Bone[joint]) hand.LastTurns[joint] = rig.Bone[joint]->LocalRotation();
    }
}

// For first person only, and only after HoldingRig has returned a rig for this hand: that is what
// guarantees the view and its arms, which are used here without a check.
std::string Jitter::FirstPersonExtra(bool left, const Node& item) const {
    const Node* grip = _view->GripOf(left);
    return fmt::format(", grip frame {}, {}, posed {}x",
                       grip ? Point(item.InverseTransformPoint(grip->Position())) : "-", _view->RealArms()->Diag(left),
                       _view->AnimatedCount);
}

std::string Jitter::Report() const {
    const auto hand = [](const Hand& h) {
        return fmt::format("({} frames on): worst {} mm, {}° (over {} mm {}, over {}° {})", h.FramesOn,
                           Fixed(h.WorstMove, 1), Fixed(h.WorstTurn, 1), Fixed(RigLimits::HandJumpMm, 0), h.OverMoves,
                           Fixed(RigLimits::FingerJumpDeg, 0), h.OverTurns);
    };
    std::string text =
        fmt::format("jitter {} ({}): {} frames, longest frame {} ms; right hand {}; left hand {}", _name, PersonText(),
                    _frames, Fixed(_longestFrame * 1000.0f, 0), hand(_hands[0]), hand(_hands[1]));
    if (!_thirdPerson && _view && _view->RealArms())
        text += "; R " + _view->RealArms()->Diag(false) + "; L " + _view->RealArms()->Diag(true);
    // One jump over a limit is enough for a FAIL line. A hand that was never on the item has no
    // jumps and so gets none; its zero frames show in the summary.
    for (int index = 0; index < 2; ++index) {
        const Hand& h = _hands[index];
        if (h.OverMoves == 0 && h.OverTurns == 0) continue;
        text += fmt::format(
            "\n  FAIL jitter {} {} ({}): {} hand jumps over {} mm (worst {}), {} finger joint jumps over "
            "{}° (worst {}°)",
            _name, index == 0 ? "right" : "left", PersonText(), h.OverMoves, Fixed(RigLimits::HandJumpMm, 0),
            Fixed(h.WorstMove, 1), h.OverTurns, Fixed(RigLimits::FingerJumpDeg, 0), Fixed(h.WorstTurn, 1));
    }
    return text;
}

}  // namespace OstrelKethra::Client
