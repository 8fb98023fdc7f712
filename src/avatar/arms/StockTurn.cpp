// At the hip a long gun's stock runs back from the grip past the upper arm that holds it. Once the wrist has turned the
// item off the trunk, it turns the stock off that arm as well, by the side of the arm it left by the frame before while
// that side serves, keeping the second hand's hold on the fore-end and the trunk as clear as the first turn left it.
#include <array>
#include <cmath>

#include "avatar/arms/AvatarHoldSolving.h"
#include "avatar/arms/BodyProbe.h"
#include "avatar/body/AvatarBody.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ClearEnough = 0.004f;  // Metres of depth that no turn answers.
constexpr float TurnExtra = 0.006f;    // Metres past the arm's surface that each turn aims for.
constexpr float MostTurn = 50.0f;      // Degrees, over all of a frame's turns.
constexpr int Turns = 8;
constexpr int Halvings = 6;                // Of a turn that went too far, to find how much of it may stay.
constexpr float ShortestLever = 0.05f;     // Metres a point must lie across the way out from the hand to be turned.
constexpr float TrunkAllowance = 0.002f;   // Metres deeper in the trunk than before that a turn may take the item.
constexpr float ChangeSidesGain = 0.005f;  // Metres less depth the other side must leave before the stock changes.
// Metres of depth in the arm, on the stock's own side, from which it changes sides on the frame it must: a stride's
// throw leaves the stock at most 6 mm in the arm for its one frame, a flick of the view far deeper.
constexpr float ChangeAtOnceFrom = 0.008f;
constexpr float NearlyAlong = 0.2f;  // Sine of the angle under which the stock runs along the arm.
constexpr std::size_t MostArmCapsules = 4;

using BodyProbe::Capsule;

// How far `point` must move along `across`, a way perpendicular to the capsule's axis, to lie `gap` outside it.
float ExitAlong(const Capsule& capsule, float gap, Vector3 point, Vector3 across) {
    const Vector3 out = point - AvatarBody::Closest(capsule.A, capsule.B, point);
    const float radius = capsule.Radius + gap;
    if (out.LengthSq() >= radius * radius) return 0.0f;
    const float ahead = Vector3::Dot(out, across);
    return -ahead + std::sqrt(Max(ahead * ahead - out.LengthSq() + radius * radius, 0.0f));
}

Vector3 Across(const Capsule& capsule, Vector3 way) {
    const Vector3 axis = (capsule.B - capsule.A).Normalized();
    return (way - axis * Vector3::Dot(way, axis)).Normalized();
}

// The wrist turns of one frame, tried by either side of the arm from the same start; the stock keeps `gap` metres off
// the arm's surface.
class StockTurning {
public:
    StockTurning(AvatarBody* body, HandFrame& main, Node& item, const HeldPoints& points, int armPart, float gap,
                 SecondWrist second)
        : _body(body), _main(main), _item(item), _points(points), _gap(gap), _second(second) {
        for (int index = 0; index < BodyProbe::CapsuleCount(body) && _count < MostArmCapsules; ++index) {
            const Capsule capsule = BodyProbe::CapsuleAt(body, index);
            if (capsule.Part == armPart) _arm[_count++] = capsule;
        }
        _trunkLimit = TrunkDepth() + TrunkAllowance;
    }

    // The way out across the arm, perpendicular to both it and the stock, pointing to the nearer side; false when the
    // stock is clear of the arm or no way can be told.
    bool WayOut(Vector3& way) const {
        float deepest = ClearEnough;
        const Capsule* in = nullptr;
        Vector3 out;
        for (const Capsule& capsule : Arm()) {
            for (const Vector3& local : _points.Points) {
                const Vector3 point = _item.TransformPoint(local);
                const Vector3 radial = point - AvatarBody::Closest(capsule.A, capsule.B, point);
                const float depth = capsule.Radius + _gap - radial.Length();
                if (depth <= deepest) continue;
                deepest = depth;
                in = &capsule;
                out = radial;
            }
        }
        if (!in) return false;
        const Vector3 axis = (in->B - in->A).Normalized();
        way = Vector3::Cross(axis, _item.Rotation() * Vector3::Forward);
        if (way.Length() < NearlyAlong) way = out - axis * Vector3::Dot(out, axis);
        if (way.LengthSq() < 1e-10f) return false;
        way = way.Normalized();
        if (Vector3::Dot(way, out) < 0.0f) way = -way;
        return true;
    }

    // Turns the hand to take the stock out along `way`: about the axis that moves it most directly until the second
    // hand's hold or the trunk stops that, then about the line through both hands, which leaves the second hand's wrist
    // where it is, while that still lessens the depth. Returns the depth left, as deep as it lies in the arm.
    float Turn(Vector3 way) {
        float total = 0.0f;
        bool aboutHands = false;
        for (int turn = 0; turn < Turns && total < MostTurn; ++turn) {
            Vector3 point;
            const float need = Need(way, point);
            if (need < ClearEnough) break;
            Vector3 axis;
            const float across = TurnAxis(point - _main.Hand->Position(), way, aboutHands, axis);
            if (across < ShortestLever) break;
            const float angle = Min(MostTurn - total, (need + TurnExtra) / across * RadToDeg);
            const Quaternion unturned = _main.Hand->Rotation();
            const float before = DepthInArm();
            _main.Hand->Rotate(Quaternion::AngleAxis(angle, axis));
            if (!Allowed()) {
                total += KeepWhatIsAllowed(unturned, angle, axis);
                if (aboutHands) break;
                aboutHands = true;
                continue;
            }
            if (aboutHands && DepthInArm() >= before) {
                _main.Hand->SetRotation(unturned);
                break;
            }
            total += angle;
        }
        return DepthInArm();
    }

private:
    std::span<const Capsule> Arm() const { return {_arm.data(), _count}; }

    // The axis to turn the hand about, and the metres that a point at `lever` from the hand then moves along `way`
    // per radian.
    float TurnAxis(Vector3 lever, Vector3 way, bool aboutHands, Vector3& axis) const {
        if (!aboutHands) {
            axis = Vector3::Cross(lever, way);
            const float across = axis.Length();
            if (across > 0.0f) axis = axis / across;
            return across;
        }
        axis = (_item.TransformPoint(_second.Local) - _main.Hand->Position()).Normalized();
        const float across = Vector3::Dot(Vector3::Cross(axis, lever), way);
        if (across < 0.0f) axis = -axis;
        return std::abs(across);
    }

    float Need(Vector3 way, Vector3& neediest) const {
        float need = 0.0f;
        for (const Capsule& capsule : Arm()) {
            const Vector3 across = Across(capsule, way);
            for (const Vector3& local : _points.Points) {
                const Vector3 point = _item.TransformPoint(local);
                const float exit = ExitAlong(capsule, _gap, point, across);
                if (exit <= need) continue;
                need = exit;
                neediest = point;
            }
        }
        return need;
    }

    float DepthInArm() const {
        float deepest = 0.0f;
        for (const Capsule& capsule : Arm()) {
            for (const Vector3& local : _points.Points) {
                const Vector3 point = _item.TransformPoint(local);
                const float gap = Vector3::Distance(point, AvatarBody::Closest(capsule.A, capsule.B, point));
                deepest = Max(deepest, capsule.Radius - gap);
            }
        }
        return deepest;
    }

    float TrunkDepth() const {
        Vector3 where, normal;
        return BodyProbe::DeepestOf(_body, _item, &_points, BodyProbe::SkipBothArms, where, normal);
    }

    bool SecondHandKept() const {
        const Vector3 wrist = _item.TransformPoint(_second.Local);
        return Vector3::Distance(_second.Arm.Upper->Position(), wrist) <= _second.MostDistance;
    }

    bool Allowed() const { return SecondHandKept() && TrunkDepth() <= _trunkLimit; }

    // Of a turn that went too far, as much as may stay, found by halving so that it stops short smoothly from frame
    // to frame; returns its degrees.
    float KeepWhatIsAllowed(Quaternion unturned, float angle, Vector3 axis) {
        float low = 0.0f;
        float high = angle;
        for (int halving = 0; halving < Halvings; ++halving) {
            const float middle = 0.5f * (low + high);
            _main.Hand->SetRotation(Quaternion::AngleAxis(middle, axis) * unturned);
            (Allowed() ? low : high) = middle;
        }
        _main.Hand->SetRotation(Quaternion::AngleAxis(low, axis) * unturned);
        return low;
    }

    AvatarBody* _body;
    HandFrame& _main;
    Node& _item;
    const HeldPoints& _points;
    float _gap;
    SecondWrist _second;
    std::array<Capsule, MostArmCapsules> _arm{};
    std::size_t _count = 0;
    float _trunkLimit = 0.0f;
};

}  // namespace

void AvatarHold::TurnStockOffTheArm(Solving& at) {
    const SharedHeldPoints points = BodyProbe::PointsOf(at.Holder, at.Holder->InstanceId());
    if (!points) return;
    const int armPart = at.Spec.LeftMain ? BodyProbe::SkipLeftArm : BodyProbe::SkipRightArm;
    StockTurning turning(Body, *at.Main, *at.Holder, *points, armPart, StockMargin, SecondHandsHold(at));
    if (_stockSideOf.Get() != at.Holder) {
        _stockSide = {};
        _stockSideOf = at.Holder;
    }
    Vector3 way;
    if (!turning.WayOut(way)) {
        _stockSide.OtherServed = false;
        return;
    }
    if (Vector3::Dot(way, _stockSide.Way) < 0.0f) way = -way;
    Node& hand = *at.Main->Hand;
    const Quaternion start = hand.Rotation();
    const float left = turning.Turn(way);
    const bool otherServedBefore = _stockSide.OtherServed;
    _stockSide = {way, false};
    if (left <= ClearEnough) return;
    const Quaternion first = hand.Rotation();
    hand.SetRotation(start);
    _stockSide.OtherServed = turning.Turn(-way) < left - ChangeSidesGain;
    // A stride's throw can leave the stock a little in the arm on its side for a single frame and clear of it on the
    // next: changed for that frame, the stock swung round the arm to the other side and straight back. Left so
    // shallow, it changes sides only where its own side fails it two frames running.
    if (_stockSide.OtherServed && (otherServedBefore || left >= ChangeAtOnceFrom)) {
        _stockSide = {-way, false};
        return;
    }
    hand.SetRotation(first);
}

}  // namespace OstrelKethra::Client
