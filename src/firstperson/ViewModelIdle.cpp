// The view model's side of the idle fidgets of tools, rocks, bows and bare hands: when one may start and which fit,
// the held item turned and tossed by the fidget's tracks, and the blade edge that a thumb runs along.
#include <cmath>
#include <optional>
#include <vector>

#include "firstperson/ViewModel.h"
#include "firstperson/fidget/IdleFidget.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshData.h"
#include "platform/render/Renderer.h"
#include "shared/combat/WeaponAnchors.h"

namespace OstrelKethra::Client {
namespace {

using Kind = IdleFidgets::FidgetKind;

// Decides whether an idle fidget may run and suits the held item, and moves that item by the
// fidget's tracks. IdleItem samples the tracks at the current share, scales them by the fidget's
// weight and writes them to the wrist, or for a toss also to the holder below it. Thumb fidgets
// depend on Edge, which finds the blade's edge in the model's vertices and keeps it in _idle for
// one item and mesh. RollEdgeToView reads that kept edge, so Edge must have succeeded before it.
constexpr float ShortestBlade = 0.08f;
constexpr float EdgeBand = 0.006f;  // Metres inside the outermost vertex that still count as the edge.
constexpr float ShortestEdge = 0.02f;
constexpr float EdgeKept = 0.35f;                   // Of the edge's length, either side of its middle.
constexpr Vector3 EdgeFacing{-0.55f, 0.2f, -0.8f};  // The way a blade's edge is turned to be looked at.
constexpr float MostFaceTurn = 60.0f;

bool Bladed(ViewPoses::Act act) {
    return act == ViewPoses::Act::Stab || act == ViewPoses::Act::Slash;
}

const MeshRenderer* FirstMesh(Node* holder) {
    for (const MeshRenderer* renderer : holder->GetComponentsInChildren<MeshRenderer>())
        if (renderer->GetMesh()) return renderer;
    return nullptr;
}

Vector3 StrikeOf(ItemId item) {
    const auto* set = Shared::WeaponAnchors::Get(item);
    Vector3 strike = set && !set->Strike.IsZero() ? Vector3(set->Strike.X, set->Strike.Y, set->Strike.Z) : Vector3::Up;
    // Blades run along z, so only the part of the strike across the blade can point to an edge. A
    // strike straight along z becomes zero here, and Edge then reports no edge.
    strike.Z = 0.0f;
    return strike;
}

// The held model's vertices in the item's frame, with the model in its own place.
std::vector<Vector3> ModelPoints(Node& holder, const Node& item) {
    // A toss may have the holder in mid-air. It is set to its neutral place while the matrices are
    // read and put back afterwards, so the measured points do not depend on the moment.
    const Pose kept = holder.LocalPose();
    holder.SetLocalPose(Vector3::Zero, Quaternion::Identity);
    std::vector<Vector3> points;
    const Matrix4 toItem = item.WorldToLocal();
    for (const MeshRenderer* renderer : holder.GetComponentsInChildren<MeshRenderer>()) {
        if (!renderer->GetMesh()) continue;
        const Matrix4 toHere = toItem * renderer->GetNode()->LocalToWorld();
        for (const Vector3 vertex : renderer->GetMesh()->Data().Positions)
            points.push_back(toHere.MultiplyPoint(vertex));
    }
    holder.SetLocalPose(kept);
    return points;
}

// The middle of a blade's edge, in the item's frame, and the way it faces.
struct BladeEdge {
    Vector3 A, B;
    Vector3 Normal;
};

// Among the points of a blade that runs along +z, the edge is the run of those that stand out furthest the way the
// item strikes, within the band of the blade that cuts: nearer the tip for a knife, the far end for a tool.
std::optional<BladeEdge> FindEdge(const std::vector<Vector3>& points, Vector3 strike, bool knife) {
    float length = 0.0f;
    for (const Vector3 point : points) length = Max(length, point.Z);
    // Too few points or too short a blade leave nothing for a thumb to run along.
    if (points.size() < 4 || length < ShortestBlade) return std::nullopt;

    // For a knife reaching 0.3 along z the band is 0.09 to 0.264, which leaves out the handle and
    // the very tip. For a tool reaching 0.7 it is 0.49 to 0.7, the head.
    const float from = (knife ? 0.3f : 0.7f) * length;
    const float to = (knife ? 0.88f : 1.0f) * length;
    const auto inBand = [&](Vector3 point) { return point.Z >= from && point.Z <= to; };
    float outermost = -INFINITY;
    for (const Vector3 point : points)
        if (inBand(point)) outermost = Max(outermost, Vector3::Dot(strike, point));
    if (outermost == -INFINITY) return std::nullopt;

    const Vector3* start = nullptr;
    const Vector3* end = nullptr;
    for (const Vector3& point : points) {
        // The second pass keeps points within 6 mm of the outermost one, and of these the lowest
        // and highest in z become the ends. The outermost point itself always passes, so both
        // pointers are set after the loop.
        if (!inBand(point) || Vector3::Dot(strike, point) < outermost - EdgeBand) continue;
        if (!start || point.Z < start->Z) start = &point;
        if (!end || point.Z > end->Z) end = &point;
    }
    if (end->Z - start->Z < ShortestEdge) return std::nullopt;

    const Vector3 middle = (*start + *end) * 0.5f;
    const Vector3 along = *end - *start;
    const Vector3 way = along.Normalized();
    // Keeping 0.35 of the length on either side of the middle trims both ends: an edge 0.10 long
    // yields a run of 0.07. The normal is the strike with its part along the edge removed, so it
    // stays square to a slanted edge.
    return BladeEdge{middle - along * EdgeKept, middle + along * EdgeKept,
                     (strike - way * Vector3::Dot(strike, way)).Normalized()};
}

}  // namespace

bool ViewModel::IdleBusy() const {
    return _use < 1.0f || Interact || _bow.Quiver > 0.0f || BowNock < 1.0f || ThrowRaise > 0.0f || BareHandsShown;
}

// Only melee fidgets are checked. A left grip that is not free makes it a two-handed hold, and a
// thumb fidget also needs an edge, so this call may measure the model.
bool ViewModel::IdleFits(const IdleFidgets::Fidget& fidget) {
    if (fidget.Class != IdleFidgets::FidgetClass::Melee) return true;
    const ViewPoses::HoldPose& pose = _pose ? *_pose : ViewPoses::For(_itemId);
    const bool twoHands = pose.Left && !pose.LeftFree;
    if (!(twoHands ? fidget.TwoHand : fidget.OneHand)) return false;
    if (fidget.Kind != Kind::Thumb) return true;
    Vector3 a, b, n;
    return IdleFidgets::HasEdge(_itemId) && Edge(a, b, n);
}

bool ViewModel::IdleBareUp() const {
    return _pose == &ViewPoses::Bare() && IdleFidget::On(_itemId, Kind::Hands);
}

float ViewModel::IdleBowDraw(ItemId item) {
    if (!IdleFidget::On(item, Kind::Pluck)) return 0.0f;
    const IdleFidgets::Curve& draw = IdleFidget::Current()->Draw;
    return draw.Empty() ? 0.0f : draw.At(IdleFidget::Share()) * IdleFidget::Weight();
}

bool ViewModel::Edge(Vector3& a, Vector3& b, Vector3& n) {
    // The outputs are filled from the cache before anything is checked, so they mean something
    // only when the result is true.
    a = _idle.EdgeA;
    b = _idle.EdgeB;
    n = _idle.EdgeN;
    Node* holder = Holder();
    const MeshRenderer* first = holder && _item ? FirstMesh(holder) : nullptr;
    if (!first) return false;
    // Failures are remembered as well: a model without a usable edge is not measured again until
    // the item or its mesh changes.
    if (_idle.EdgeItem == _itemId && _idle.EdgeMesh == first->GetMesh().get()) return _idle.EdgeOk;
    _idle.EdgeItem = _itemId;
    _idle.EdgeMesh = first->GetMesh().get();
    // Set before the measuring, so that each early return below leaves the failure in the cache.
    _idle.EdgeOk = false;

    Vector3 strike = StrikeOf(_itemId);
    if (strike.LengthSq() < 1e-6f) return false;
    strike = strike.Normalized();
    const bool knife = Bladed(ViewPoses::For(_itemId).Act);
    const std::optional<BladeEdge> edge = FindEdge(ModelPoints(*holder, *_item), strike, knife);
    if (!edge) return false;

    _idle.EdgeA = edge->A;
    _idle.EdgeB = edge->B;
    _idle.EdgeN = edge->Normal;
    _idle.EdgeOk = true;
    a = _idle.EdgeA;
    b = _idle.EdgeB;
    n = _idle.EdgeN;
    return true;
}

void ViewModel::IdleItem(const ViewPoses::HoldPose& pose) {
    const IdleFidgets::Fidget* fidget = IdleFidget::On(_itemId) && !_gun ? IdleFidget::Current() : nullptr;
    Node* holder = Holder();
    if (!fidget || fidget->Kind != Kind::Toss) {
        // Only a toss moves the holder. The first call after it puts the model back, and
        // HolderMoved keeps later calls from touching it.
        if (_idle.HolderMoved && holder) holder->SetLocalPose(Vector3::Zero, Quaternion::Identity);
        _idle.HolderMoved = false;
        if (!fidget || fidget->Kind == Kind::Hands) return;
    }

    const float share = IdleFidget::Share();
    const float weight = IdleFidget::Weight();
    Vector3 offset, turn;
    fidget->Move.At(share, offset, turn);
    turn = FidgetTrack::Wrap(turn);
    // The item's z runs along the blade, so this halves its roll: 40 degrees become 20.
    if (fidget->Class == IdleFidgets::FidgetClass::Melee && Bladed(pose.Act)) turn.Z *= 0.5f;

    Vector3 a, b, n;
    const bool faces = fidget->Kind == Kind::Thumb && !fidget->Face.Empty() && Edge(a, b, n);
    const float face = faces ? fidget->Face.At(share) : 0.0f;
    // The roll must be adjusted before TurnAboutGrip uses it, while the lean must come after,
    // since it reads where the turned wrist has brought the edge.
    if (faces) RollEdgeToView(turn.Z, face);
    TurnAboutGrip(pose, turn * weight, offset * weight);
    if (faces) LeanEdgeToThumb((a + b) * 0.5f, weight, face);
    if (fidget->Kind == Kind::Toss && !fidget->Toss.Empty() && holder) Toss(*fidget, share, weight, *holder);
}

void ViewModel::RollEdgeToView(float& roll, float face) const {
    const Quaternion inRoot = _pivot->LocalRotation() * _wrist->LocalRotation() * _item->LocalRotation();
    const Vector3 along = inRoot * Vector3::Forward;
    Vector3 edge = inRoot * _idle.EdgeN;
    Vector3 wanted = EdgeFacing;
    // Both directions are flattened against the blade, as rolling can only turn the edge around
    // it. If either nearly vanishes the angle has no meaning and the roll is left alone.
    edge -= along * Vector3::Dot(edge, along);
    wanted -= along * Vector3::Dot(wanted, along);
    // The correction is capped before it is scaled: an edge 90 degrees off with a face of 0.5 adds
    // 30.
    if (edge.LengthSq() > 1e-6f && wanted.LengthSq() > 1e-6f)
        roll += Clamp(Vector3::SignedAngle(edge, wanted, along), -MostFaceTurn, MostFaceTurn) * face;
}

void ViewModel::TurnAboutGrip(const ViewPoses::HoldPose& pose, Vector3 turn, Vector3 offset) {
    const ViewPoses::Grip& held = _itemId == ItemId::Bow && pose.Left ? *pose.Left : pose.Right;
    const Vector3 gripInWrist = _item->LocalPosition() + _item->LocalRotation() * held.Point;
    const Quaternion item = _item->LocalRotation();
    const Quaternion wrist = _wrist->LocalRotation();
    // The turn is given in the item's axes but applied at the wrist, hence the item's rotation
    // before it and its inverse after it.
    const Quaternion turned = wrist * item * Quaternion::Euler(turn) * item.Inverse();
    // The old grip position is added and the turned one taken away, so with a zero offset the grip
    // stays put while the item swings around it. The offset is turned back by the pivot because it
    // is given in the axes the pivot sits in.
    _wrist->SetLocalPose(_wrist->LocalPosition() + wrist * gripInWrist - turned * gripInWrist +
                             _pivot->LocalRotation().Inverse() * offset,
                         turned);
}

void ViewModel::LeanEdgeToThumb(Vector3 edgeMiddle, float weight, float face) {
    const Node* root = GetNode();
    const Vector3 at = root->InverseTransformPoint(_wrist->Position());
    const Vector3 middle = root->InverseTransformPoint(_item->TransformPoint(edgeMiddle));
    float degrees = 0.0f;
    Vector3 axis;
    Quaternion::FromTo(middle - at, ThumbHeadAt - at).ToAngleAxis(degrees, axis);
    // Takes the short way round: 350 degrees become -10, which the clamp would otherwise turn into
    // a full 60 the wrong way.
    if (degrees > 180.0f) degrees -= 360.0f;
    const Quaternion lean = Quaternion::AngleAxis(weight * Clamp(degrees, -MostFaceTurn, MostFaceTurn) * face, axis);
    // The lean is worked out in the root's frame, so it is carried through the pivot's rotation to
    // act on the wrist, which is turned inside the pivot.
    _wrist->SetLocalRotation(_pivot->LocalRotation().Inverse() * lean * _pivot->LocalRotation() *
                             _wrist->LocalRotation());
}

void ViewModel::Toss(const IdleFidgets::Fidget& fidget, float share, float weight, Node& holder) {
    Vector3 flight, spin;
    fidget.Toss.At(share, flight, spin);
    // The flight is given in the view's axes and converted to the item's, so the item goes the
    // same way on screen however the wrist is turned.
    const Vector3 inItem = _item->InverseTransformDirection(GetNode()->TransformDirection(flight * weight));
    holder.SetLocalPose(inItem, Quaternion::Euler(FidgetTrack::Wrap(spin) * weight));
    _idle.HolderMoved = true;
}

bool ViewModel::GunRestGrip(bool left, Pose& grip) const {
    const Arm& arm = ArmOf(left);
    Node* node = arm.Grip.Get();
    // Arm.Rest is relative to the gun only while the grip hangs from it; otherwise the caller gets
    // a neutral pose and false.
    if (!_gun || !node || node->Parent() != _gun.Get()) {
        grip = {Vector3::Zero, Quaternion::Identity};
        return false;
    }
    grip = {arm.Rest.Pos, arm.Rest.Rot};
    return true;
}

}  // namespace OstrelKethra::Client
