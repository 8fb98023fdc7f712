// The least-roll reach: of the hand's turns about the handle and the elbow's swivels, the one that leaves the forearm
// least rolled, the arm out of the trunk and off the points the holder names, and the pose close to the last frame's.
#include <cassert>
#include <cmath>
#include <limits>
#include <utility>

#include "avatar/arms/HandFrame.h"
#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Client {
namespace {

constexpr float TurnStep = 15.0f;  // Degrees between candidate turns of the hand.
constexpr int MostTurns = 6;       // Each way.
constexpr float ReachShare = 0.995f;
// Degrees of hand turn between two frames, unless the frame snaps; the hand turns no further a frame on its way out of
// a turn that leaves the arm in the trunk.
constexpr float LargestJump = 60.0f;
constexpr float JumpingDt = 0.5f;  // Seconds: a frame at least this long lets the hand turn by more than the jump.
// Degrees by which float rounding may carry a turn aimed within the jump past it.
constexpr float JumpRounding = 1e-3f;
constexpr float TrunkPenalty = 3000.0f;  // Per metre in the trunk.
constexpr float SwivelCost = 0.12f;
constexpr float TurnCost = 0.15f;
constexpr float TurnChangeCost = 0.25f;
constexpr float SwivelChangeCost = 0.06f;
// Per metre-degree of stock that the elbow would pass through on its way from its swivel now, and the same for an
// elbow clear of the stock and the trunk there, which has no need to move.
constexpr float CrossingPenalty = 20.0f;
constexpr float ClearCrossingPenalty = 200.0f;
constexpr float ClearOfTheTrunk = 0.001f;  // Metres of arm in the trunk.
// Metres of arm in the trunk, as deep as the hands check lets a forearm or a hand lie there, past which the search also
// tries the turns of the hand beyond the jump.
constexpr float TrappedInTrunk = 0.005f;
constexpr float SmoothRate = 10.0f;
constexpr float FinestStep = 3.0f;
constexpr float EnoughSlack = 1e-3f;       // Of the trunk depth at which a swivel can no longer win.
constexpr float KeptOffPenalty = 3000.0f;  // Per metre that the upper arm comes nearer a kept-off point than its gap.
// Of the kept-off points' weight: the least that the trunk's penalty is weighed by.
constexpr float TrunkOverKeptOff = 1.5f;
// Metres, for a 1.8 m body: the least distance of the elbow off the line from the shoulder to the wrist by which its
// swing is turned into degrees.
constexpr float ShortestSwing = 0.03f;
// Degrees between the swivels tried on the elbow's way to the chosen one; where the forearm's roll runs past half round
// between two of them, one of them still reads it wrung.
constexpr float RoundStep = 15.0f;
// Degrees of swivel: however far round the elbow goes, it eases no faster than across half a circle.
constexpr float HalfRound = 180.0f;
constexpr int TurnHalvings = 8;  // Of the way to the chosen turn, for the least further turn that unwrings the forearm.

// Degrees of cost for each degree of forearm roll past this share of the roll that wrings a twist joint beyond its
// limit: turned down by a wall or hung at the side, the spear, the pickaxe and the machete had turns and swivels that
// kept the forearm within its joints' limits, yet took others that wrung it for a few degrees less of swivel or of
// bend. The share leaves room for the easing towards the pose chosen.
constexpr float WrungCost = 10.0f;
constexpr float WrungShare = 0.85f;

int TurnCount(float gripFree) {
    if (gripFree <= 0.5f) return 0;
    const float steps = std::ceil(gripFree / TurnStep);
    if (!std::isfinite(steps)) return 1;
    return Clamp(static_cast<int>(steps), 1, MostTurns);
}

// 0, +t, -t, +2t, -2t, ...
float TurnAt(int candidate, float step) {
    if (candidate == 0) return 0.0f;
    const int steps = (candidate + 1) / 2;
    const float size = static_cast<float>(steps) * step;
    return candidate % 2 == 1 ? size : -size;
}

// What a forearm's roll costs on top of its degrees, where twist bones carry it. A forearm that shares its roll with
// the wrist wrings a joint at a third of that roll, and spared it at this cost, long guns' holding arms at the hip sank
// up to 11 mm into the trunk, and 20 mm turned slowly. An arm's first reach, made before the wrist pass has said
// whether twist bones carry its roll, bears no such cost either.
float WrungBeyond(float roll, bool twisted) {
    if (!twisted) return 0.0f;
    return WrungCost * Max(roll - WrungShare * HandFrame::WrungRoll(true), 0.0f);
}

// Searches wider, and keeps the arm out of the trunk, when there is a body to test.
bool IsWide(const HandFrame& arm) {
    return HandFrame::ArmsClear && arm.Body;
}

}  // namespace

// The roll as WristAngles measures it, and a cost for what the wrist bends beyond a free bend: a hand folded back over
// its wrist is as wrong as a wrung one, and the roll of a wrist bent nearly double cannot even be told.
float HandFrame::WristStrain(const ArmTrial::Pose& arm, Quaternion hand) const {
    const TrialHand relative = HandOnTrial(arm, hand);
    const float bend = Vector3::Angle(relative.Along, relative.Relative * relative.Along);
    const float roll = std::abs(TwistAngle(relative.Relative, relative.Along));
    return roll + WrungBeyond(roll, Twisted) + Bend.Cost * Max(bend - Bend.Free, 0.0f);
}

float HandFrame::ForearmRoll(const ArmTrial::Pose& arm, Quaternion hand) const {
    const TrialHand relative = HandOnTrial(arm, hand);
    return TwistAngle(relative.Relative, relative.Along);
}

HandFrame::TrialHand HandFrame::HandOnTrial(const ArmTrial::Pose& arm, Quaternion hand) const {
    const Quaternion toForearm = arm.Forearm.Inverse();
    return {toForearm * hand * BindRel.Inverse(), (toForearm * (arm.Wrist - arm.Elbow)).Normalized()};
}

// As a wall turns a long gun aside, the best swivel of the second elbow can move from one end of its range to the
// other within a few frames. Eased across, the swivels between rolled the forearm up to half round for a sixth of a
// second; swung straight across, the elbow leapt 0.3-0.4 m in a frame. Where the shorter way round wrings the forearm,
// the elbow goes the other way round, past the far end of its range, if that wrings it less.
float HandFrame::SwivelWay(const ArmTrial& trial, Vector3 wrist, Vector3 pole, Quaternion hand, float chosen) const {
    const float way = DeltaAngle(Swivel, chosen);
    if (std::abs(way) <= RoundStep) return way;
    const Swivelling about{wrist, pole, (wrist - trial.Shoulder()).Normalized()};
    const float shorter = WorstRollOnTheWay(trial, about, hand, way);
    const float other = way > 0.0f ? way - 360.0f : way + 360.0f;
    if (shorter > WrungRoll(Twisted) && WorstRollOnTheWay(trial, about, hand, other) < shorter) return other;
    return way;
}

float HandFrame::EasedSwivel(float way, float k, float most) const {
    const float fastest = Min(most, HalfRound * k);
    return Swivel + Clamp(way * k, -fastest, fastest);
}

// Where a wall has turned the item, the best turn of the hand about the handle can lie far round it, and the hand,
// easing there, lagged behind so long that the forearm was wrung past its joints' limits: the spear walked along a wall
// ahead, for a sixth of a second. Where the turn eased to would wring the forearm and the chosen one would not, the
// hand turns the least further way that leaves it within them.
float HandFrame::EasedTurn(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, float chosen,
                           float k) const {
    const auto at = [&](float share) { return GripTurn + (chosen - GripTurn) * share; };
    if (_snapping || !WrungAtTurn(trial, pos, rot, pole, at(k)) || WrungAtTurn(trial, pos, rot, pole, chosen))
        return at(k);
    float wrung = k;
    float unwrung = 1.0f;
    for (int i = 0; i < TurnHalvings; ++i) {
        const float middle = (wrung + unwrung) * 0.5f;
        (WrungAtTurn(trial, pos, rot, pole, at(middle)) ? wrung : unwrung) = middle;
    }
    return at(unwrung);
}

bool HandFrame::WrungAtTurn(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, float turn) const {
    return WrungAt(trial, pos, rot, pole, {turn, Swivel});
}

bool HandFrame::WrungAt(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, ArmTurns turns) const {
    const Quaternion hand = rot * Quaternion::AngleAxis(turns.Turn, Vector3::Up) * Rot.Inverse();
    const Vector3 wrist = pos - hand * Offset;
    const ArmTrial::Pose arm = trial.Reach(wrist, Turn(pole, (wrist - trial.Shoulder()).Normalized(), turns.Swivel));
    return std::abs(ForearmRoll(arm, hand)) > WrungRoll(Twisted);
}

// As a wall turns a tool down within a few frames, the best pose can leave the forearm unwrung only with the elbow
// swung far round and the hand turned further about the handle at once: walked into a wall across its right front
// corner, the pickaxe's search chose a pose whose forearm rolled 128 degrees, while the pose eased towards it, with
// the elbow a sixth of the way there, rolled it 170, past half round the frame after. Where the pose eased to wrings
// the forearm and the chosen one would not, the hand and the elbow go on together by the least share of the rest of
// the way that leaves it within its joints' limit, the elbow no faster than the holder lets it.
HandFrame::ArmTurns HandFrame::Unwrung(const ArmTrial& trial, Vector3 pos, Quaternion rot, Vector3 pole, ArmTurns eased,
                                       ArmTurns chosen, float fromSwivel, float most) const {
    if (!WrungAt(trial, pos, rot, pole, eased) || WrungAt(trial, pos, rot, pole, chosen)) return eased;
    const auto at = [&](float share) {
        const float swivel = eased.Swivel + (chosen.Swivel - eased.Swivel) * share;
        return ArmTurns{eased.Turn + (chosen.Turn - eased.Turn) * share,
                        fromSwivel + Clamp(swivel - fromSwivel, -most, most)};
    };
    float wrung = 0.0f;
    float unwrung = 1.0f;
    for (int i = 0; i < TurnHalvings; ++i) {
        const float middle = (wrung + unwrung) * 0.5f;
        (WrungAt(trial, pos, rot, pole, at(middle)) ? wrung : unwrung) = middle;
    }
    return at(unwrung);
}

// The most that the forearm is rolled as the elbow swings from its swivel now by `way` degrees, the swivel now left
// out.
float HandFrame::WorstRollOnTheWay(const ArmTrial& trial, const Swivelling& about, Quaternion hand, float way) const {
    const int steps = static_cast<int>(std::ceil(std::abs(way) / RoundStep));
    float worst = 0.0f;
    for (int step = 1; step <= steps; ++step) {
        const float swivel = Swivel + way * static_cast<float>(step) / static_cast<float>(steps);
        const ArmTrial::Pose arm = trial.Reach(about.Wrist, Turn(about.Pole, about.Axis, swivel));
        worst = Max(worst, std::abs(ForearmRoll(arm, hand)));
    }
    return worst;
}

// A trial's roll, with its upper arm's cost for meeting a kept-off point, and its depth in the trunk are measured only
// while they can still bring the score below `beat`: neither is below 0, and a rounded sum never falls when a term
// grows, so a part of the sum that already reaches `beat` cannot win.
float HandFrame::Score(const ArmTrial& trial, const Swivelling& about, Quaternion hand, Vector3 pos, float swivel,
                       bool wide, float beat) const {
    const float swivelCost = SwivelCost * std::abs(swivel) + CrossingCost(swivel);
    if (swivelCost >= beat) return swivelCost;
    const ArmTrial::Pose arm = trial.Reach(about.Wrist, Turn(about.Pole, about.Axis, swivel));
    const float strain = WristStrain(arm, hand) + KeptOffCost(trial.Shoulder(), arm.Elbow, about, swivel);
    if (!wide) return strain + swivelCost;
    if (strain + swivelCost >= beat) return strain + swivelCost;
    // Deeper in the trunk than about this, the swivel cannot win, so the trunk test may stop there. Should rounding
    // leave a score that stopped short still below `beat`, the whole depth is measured after all.
    const float penalty = TrunkWeight();
    const float enough = (beat - strain - swivelCost) / penalty * (1.0f + EnoughSlack);
    const auto depth = [&](float stopAt) { return TrunkDepth(trial.Shoulder(), arm.Elbow, arm.Wrist, pos, stopAt); };
    const float trunk = depth(enough);
    const float score = strain + penalty * trunk + swivelCost;
    if (trunk > enough && score < beat) return strain + penalty * depth(MaxFloat) + swivelCost;
    return score;
}

// Per metre of arm in the trunk. At the hip the elbow keeps off a long gun's stock at twice the trunk's weight, and so
// sent the upper arm into the chest to keep clear of where the wrist had turned the stock, which then stayed turned
// there: the trunk weighs more too while the stock weighs that much. Weighed the same as the stock, an arm caught
// between the two, as a submachine gun's shown at a sprint looking down, still leant 4 mm into the trunk where a
// swing clear of both lay beyond the stock; it weighs half as much again.
float HandFrame::TrunkWeight() const {
    return UpperArmOff ? TrunkPenalty * Max(1.0f, TrunkOverKeptOff * UpperArmOff->Weight) : TrunkPenalty;
}

float HandFrame::KeptOffCost(Vector3 shoulder, Vector3 elbow, const Swivelling& about, float swivel) const {
    if (!UpperArmOff) return 0.0f;
    if (UpperArmOff->BySwing) return KeptOffPenalty * UpperArmOff->Weight * UpperArmOff->BySwing->At(swivel);
    float deepest = 0.0f;
    for (const Vector3& left : UpperArmOff->Points) {
        const Vector3 point = about.KeptOffTurn * left + about.KeptOffShift;
        const float gap = Vector3::Distance(point, AvatarBody::Closest(shoulder, elbow, point));
        deepest = Max(deepest, UpperArmOff->Gap - gap);
    }
    return KeptOffPenalty * UpperArmOff->Weight * deepest;
}

// An elbow on one side of a stock could be drawn across it and back as the look turned and the best swivel changed
// sides; each crossing showed the stock through the arm. The way across is weighed by how deep and how far it passes
// through the stock.
float HandFrame::CrossingCost(float swivel) const {
    if (_snapping || !UpperArmOff || !UpperArmOff->BySwing) return 0.0f;
    const bool clear = !InTheStock(Swivel) && InTrunk <= ClearOfTheTrunk;
    const float penalty = clear ? ClearCrossingPenalty : CrossingPenalty;
    return penalty * UpperArmOff->Weight * UpperArmOff->BySwing->Between(Swivel, swivel);
}

bool HandFrame::InTheStock(float swivel) const {
    return UpperArmOff && UpperArmOff->BySwing && UpperArmOff->BySwing->At(swivel) > 0.0f;
}

// The wrist's last turns moved the item about the wrist; made from a hand turned otherwise about the handle, the same
// turns in the hand's own space move it about that hand's wrist: the hand's turn from the last is undone, the item
// moved as last time, and the turn made again.
HandFrame::Swivelling HandFrame::KeptOffFor(Swivelling about, float turn, Vector3 grip, Vector3 handleAxis) const {
    about.KeptOffTurn = Quaternion::Identity;
    about.KeptOffShift = Vector3::Zero;
    if (!UpperArmOff) return about;
    const Quaternion handTurn = Quaternion::AngleAxis(turn - GripTurn, handleAxis);
    const Quaternion moved = UpperArmOff->Moved;
    about.KeptOffTurn = handTurn * moved * handTurn.Inverse() * moved.Inverse();
    const Vector3 movedGrip = grip + handTurn * (UpperArmOff->MovedGrip - grip);
    about.KeptOffShift = movedGrip - about.KeptOffTurn * UpperArmOff->MovedGrip;
    return about;
}

float HandFrame::BestSwivel(const Swivelling& about, const ArmTrial& trial, Quaternion hand, Vector3 pos,
                            float& score) const {
    const bool wide = IsWide(*this);
    const float range = wide ? WideSwivel : SwivelMax;
    float best = 0.0f;
    score = Score(trial, about, hand, pos, 0.0f, wide, std::numeric_limits<float>::infinity());
    const auto tryAt = [&](float swivel) {
        const float candidate = Score(trial, about, hand, pos, swivel, wide, score);
        if (candidate < score) {
            score = candidate;
            best = swivel;
        }
    };

    const float coarse = range / (wide ? 4.0f : 2.0f);
    for (float swivel = -range; swivel <= range + 0.1f; swivel += coarse) {
        if (std::abs(swivel) >= 0.1f) tryAt(swivel);
    }
    // Between the swings sampled the stock's cost runs in straight lines, so where it lets the arm through only at one
    // of them, the way through can be narrower than the coarse steps: as the look turned, the arm lay in the trunk
    // beside the stock while such a gap stood clear beyond it, and then swung across the whole stock. Each sampled low
    // is tried too while the elbow eases; a reach that snaps is placed afresh, and tried there too, the submachine
    // gun shown sprinting and looking down held its arm deeper in the trunk.
    if (!_snapping && UpperArmOff && UpperArmOff->BySwing) {
        const SwingSamples& samples = *UpperArmOff->BySwing;
        for (std::size_t index = 0; index < samples.Count(); ++index) {
            const float swivel = samples.Swing(index);
            if (samples.Lowest(index) && std::abs(swivel) <= range) tryAt(swivel);
        }
    }
    for (float step = range / (wide ? 8.0f : 4.0f); step > FinestStep; step *= 0.5f) {
        const float centre = best;
        if (centre - step >= -range) tryAt(centre - step);
        if (centre + step <= range) tryAt(centre + step);
    }
    return best;
}

// The elbow swings no faster than the holder lets it beyond the wrist's own move from the shoulder.
float HandFrame::MostSwivel(Vector3 shoulder, Vector3 wrist, float dt) const {
    if (dt >= JumpingDt || SwivelSpeed >= MaxFloat) return MaxFloat;
    const float wristMoved = Vector3::Distance(wrist - shoulder, _wristFromShoulder);
    const float reach = Vector3::Distance(wrist, shoulder);
    const float atShoulder = Clamp((L1 * L1 + reach * reach - L2 * L2) / Max(2.0f * L1 * reach, 1e-6f), -1.0f, 1.0f);
    const float offTheLine = Max(L1 * std::sqrt(1.0f - atShoulder * atShoulder), ShortestSwing * BodyScale);
    return (SwivelSpeed * BodyScale * dt + wristMoved) / offTheLine * RadToDeg;
}

// Each turn of the hand about the handle, each with the swivel that suits it best. A turn beyond the jump from the one
// held is tried only where the search asks for it, and kept apart from those within.
HandFrame::TurnsFound HandFrame::SearchTurns(const ArmTrial& trial, const TurnSearch& search) const {
    const Vector3 shoulder = trial.Shoulder();
    const Vector3 handleAxis = search.Rot * Vector3::Up;
    TurnsFound found;
    for (int candidate = 0; candidate <= 2 * search.Turns; ++candidate) {
        const float turn = TurnAt(candidate, search.Step);
        const Quaternion hand = search.Rot * Quaternion::AngleAxis(turn, Vector3::Up) * Rot.Inverse();
        const Vector3 wrist = search.Pos - hand * Offset;
        if (candidate > 0 && Vector3::Distance(wrist, shoulder) > ReachShare * (L1 + L2)) continue;
        const bool jumps = candidate > 0 && !_snapping && std::abs(turn - GripTurn) > LargestJump;
        if (jumps && !search.BeyondTheJump) continue;
        TurnCandidate& best = jumps ? found.Beyond : found.Within;
        // No score is below 0, and a turn beyond the jump is taken only where it beats the best within, so a turn
        // whose own costs already reach the lowest total that it must beat cannot win: spare its search.
        const float turnCost = TurnCost * std::abs(turn);
        const float changeCost = TurnChangeCost * std::abs(turn - GripTurn);
        if (turnCost + changeCost >= Min(best.Cost, found.Within.Cost)) continue;
        const Swivelling about =
            KeptOffFor({wrist, search.Pole, (wrist - shoulder).Normalized()}, turn, search.Pos, handleAxis);
        float score = 0.0f;
        const float swivel = BestSwivel(about, trial, hand, search.Pos, score);
        const float cost = score + turnCost + changeCost + SwivelChangeCost * std::abs(DeltaAngle(Swivel, swivel));
        if (cost < best.Cost) best = {turn, swivel, cost};
    }
    return found;
}

// Where the best turn beyond the jump beats the best within it, the hand sets out towards it, aimed no further than
// the jump from the turn it holds, and eases there as to any other: it leaves the trunk without flipping over the
// handle, and keeps on its way on the frames after, though the arm is out of the trunk before it gets there.
HandFrame::ArmTurns HandFrame::AimedTurns(const TurnsFound& found) {
    _turningOut = found.Beyond.Cost < found.Within.Cost;
    ArmTurns aimed{found.Within.Turn, found.Within.Swivel};
    if (_turningOut)
        aimed = {GripTurn + Clamp(found.Beyond.Turn - GripTurn, -LargestJump, LargestJump), found.Beyond.Swivel};
    // The unturned hand is always a candidate, however far from the turn held; every other turn is within the jump.
    assert(_snapping || aimed.Turn == 0.0f || std::abs(aimed.Turn - GripTurn) <= LargestJump + JumpRounding);
    return aimed;
}

// The trials are posed apart from the bones, and only the chosen pose goes to them.
HandFrame::Placement HandFrame::LeastRoll(Vector3 pos, Quaternion rot, Vector3 pole, float gripFree) {
    ArmChain chain;
    if (!chain.Read(*Upper, *Lower, *Hand)) return {Hand->Position(), Hand->Rotation()};
    const ArmTrial trial(chain, HingeLower);
    const Vector3 shoulder = trial.Shoulder();
    const Quaternion fromFrame = Rot.Inverse();
    // An arm's first reach lands where the search puts it.
    const float dt = std::exchange(Unplaced, false) ? SnappingDt : Dt;
    const int turns = TurnCount(gripFree);
    const float step = turns > 0 ? gripFree / static_cast<float>(turns) : 0.0f;

    _snapping = dt >= JumpingDt;
    // The spear's turns have a low of their own at each end of the range: held at the one that leaves the forearm
    // through the trunk, the hand found the other, clear, only beyond the jump and stayed for good. While the arm lies
    // in the trunk, or the hand is on its way out, the turns beyond the jump are tried too.
    const bool beyondTheJump = !_snapping && (_turningOut || InTrunk > TrappedInTrunk);
    const ArmTurns aimed = AimedTurns(SearchTurns(trial, {pos, rot, pole, turns, step, beyondTheJump}));
    const float chosenTurn = aimed.Turn;
    float chosenSwivel = aimed.Swivel;

    const float k = Clamp01(1.0f - std::exp(-SmoothRate * dt));
    GripTurn = gripFree > 0.5f ? EasedTurn(trial, pos, rot, pole, chosenTurn, k) : 0.0f;
    Quaternion hand = rot * Quaternion::AngleAxis(GripTurn, Vector3::Up) * fromFrame;
    Vector3 wrist = pos - hand * Offset;
    const float most = MostSwivel(shoulder, wrist, dt);
    const bool crossing = most < MaxFloat && InTheStock(Swivel);
    // Once in the stock, the elbow goes on to the swivel it set out for while that lies clear of it: turned back
    // half-way, it crossed twice. Eased, it crept the last degrees into a narrow gap with the stock still in the arm:
    // through the stock it swings as fast as it may.
    if (crossing && !InTheStock(_heading)) chosenSwivel = _heading;
    _heading = chosenSwivel;
    if (crossing) {
        Swivel += Clamp(chosenSwivel - Swivel, -most, most);
    } else if (_snapping) {
        Swivel = chosenSwivel;
    } else {
        const float fromSwivel = Swivel;
        const float way = SwivelWay(trial, wrist, pole, hand, chosenSwivel);
        const ArmTurns eased{GripTurn, EasedSwivel(way, k, most)};
        const ArmTurns chosen{gripFree > 0.5f ? chosenTurn : 0.0f, fromSwivel + way};
        const ArmTurns turns = Unwrung(trial, pos, rot, pole, eased, chosen, fromSwivel, most);
        GripTurn = turns.Turn;
        Swivel = DeltaAngle(0.0f, turns.Swivel);
        hand = rot * Quaternion::AngleAxis(GripTurn, Vector3::Up) * fromFrame;
        wrist = pos - hand * Offset;
    }
    _wristFromShoulder = wrist - shoulder;

    Arm(chain, wrist, Turn(pole, (wrist - shoulder).Normalized(), Swivel));
    chain.Write(*Upper, *Lower);
    InTrunk = Body ? TrunkDepth(chain, pos) : 0.0f;
    return {wrist, hand};
}

}  // namespace OstrelKethra::Client
