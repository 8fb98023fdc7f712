// The drawing of each HudIcon.
#include "screens/widgets/HudIcons.h"
#include "screens/widgets/ShapeProbe.h"

namespace OstrelKethra::Client::HudIcons {
namespace {

using enum ShapeProbe::Turn;

constexpr Vector2 Centre = Vector2::Zero;

// Distances are negative inside, so Min is the union of the parts and their order makes no
// difference. The spokes start at 0.62, outside the ring's radius of 0.5; in Sights they start at
// 0.22 and cross the ring.
float Crosshair(const ShapeProbe& at) {
    return Min(at.Circle(Centre, 0.13f), at.Ring(Centre, 0.5f), at.Spokes(0.0f, 0.62f, 0.92f));
}
float Burst(const ShapeProbe& at) {
    return Min(at.Ring(Centre, 0.2f), at.Spokes(0.0f, 0.45f, 0.9f), at.Spokes(45.0f, 0.45f, 0.7f));
}
float Sights(const ShapeProbe& at) {
    return Min(at.Ring(Centre, 0.66f), at.Spokes(0.0f, 0.22f, 0.9f), at.Circle(Centre, 0.07f));
}
float Tap(const ShapeProbe& at) {
    return Min(at.Circle(Centre, 0.16f), at.Ring(Centre, 0.44f), at.Spokes(45.0f, 0.66f, 0.9f));
}

// The order of the two heights sets the direction: Jump goes from -0.3 up to 0.72, Crouch from
// 0.72 down to -0.28. Both must stay above the ground line at -0.7.
float ArrowOverGround(const ShapeProbe& at, float fromY, float toY) {
    return Min(at.Arrow({0.0f, fromY}, {0.0f, toY}, 0.38f), at.Line({-0.62f, -0.7f}, {0.62f, -0.7f}));
}

// The second chevron is the first moved right by 0.68, so a change to one needs the same change in
// the other.
float Chevrons(const ShapeProbe& at) {
    return Min(at.Poly({{-0.62f, 0.52f}, {-0.12f, 0.0f}, {-0.62f, -0.52f}}),
               at.Poly({{0.06f, 0.52f}, {0.56f, 0.0f}, {0.06f, -0.52f}}));
}

// The handle's arc ends at y 0.48, the top edge of the body (-0.14 + 0.62), so that they meet.
float Backpack(const ShapeProbe& at) {
    return Min(at.Arc({0.0f, 0.48f}, 0.22f, 0.0f, 180.0f), at.BoxOutline({0.0f, -0.42f}, 0.3f, 0.2f, 0.08f),
               at.BoxOutline({0.0f, -0.14f}, 0.56f, 0.62f, 0.22f));
}

float FoldedMap(const ShapeProbe& at) {
    // Poly joins its points in order, and the first is repeated at the end to close the sheet. The
    // fold lines below run between corners of this outline, so they must move with it.
    const float sheet = at.Poly({{-0.8f, 0.55f},
                                 {-0.27f, 0.75f},
                                 {0.27f, 0.55f},
                                 {0.8f, 0.75f},
                                 {0.8f, -0.55f},
                                 {0.27f, -0.75f},
                                 {-0.27f, -0.55f},
                                 {-0.8f, -0.75f},
                                 {-0.8f, 0.55f}});
    return Min(sheet, at.Line({-0.27f, 0.75f}, {-0.27f, -0.55f}), at.Line({0.27f, 0.55f}, {0.27f, -0.75f}));
}

float House(const ShapeProbe& at) {
    const float roof = at.Poly({{-0.82f, -0.02f}, {0.0f, 0.74f}, {0.82f, -0.02f}});
    // Left open at the top. At x 0.56 the roof line is at about y 0.22, so walls that stop at 0.2
    // just reach it.
    const float walls = at.Poly({{-0.56f, 0.2f}, {-0.56f, -0.74f}, {0.56f, -0.74f}, {0.56f, 0.2f}});
    const float door = at.Poly({{-0.16f, -0.74f}, {-0.16f, -0.3f}, {0.16f, -0.3f}, {0.16f, -0.74f}});
    return Min(roof, walls, door);
}

float ArrowIntoTray(const ShapeProbe& at) {
    return Min(at.Arrow({0.0f, 0.8f}, {0.0f, -0.22f}, 0.34f),
               at.Poly({{-0.7f, -0.28f}, {-0.7f, -0.74f}, {0.7f, -0.74f}, {0.7f, -0.28f}}));
}

float Mallet(const ShapeProbe& at) {
    // Turns the sample by 45 degrees about the head's centre, so that a plain box comes out square
    // to the diagonal handle; the factor 0.7071 keeps lengths unchanged. The handle ends 0.12
    // short of that centre on each axis, 0.17 along the diagonal, which is about the head's
    // half-thickness of 0.16.
    const Vector2 fromHead = (at.Point - Vector2(0.3f, 0.3f)) * 0.7071f;
    const ShapeProbe turned{{fromHead.Y - fromHead.X, fromHead.X + fromHead.Y}};
    return Min(at.Line({-0.66f, -0.66f}, {0.18f, 0.18f}), turned.BoxOutline(Centre, 0.48f, 0.16f, 0.06f));
}

float Cross(const ShapeProbe& at) {
    return Min(at.Line({-0.55f, -0.55f}, {0.55f, 0.55f}), at.Line({-0.55f, 0.55f}, {0.55f, -0.55f}));
}

float SpeechBubble(const ShapeProbe& at) {
    // Opens the bubble's lower edge, at y 0.14 - 0.52 = -0.38, from x -0.4 to -0.06. Those are the
    // two ends of the tail, which is joined after the cut so that the cut does not take its ends
    // away.
    const float gapForTail = Max(std::abs(at.Point.X + 0.23f) - 0.17f, std::abs(at.Point.Y + 0.38f) - 0.05f);
    const float bubble = CutOut(at.BoxOutline({0.0f, 0.14f}, 0.78f, 0.52f, 0.26f), gapForTail);
    const float dots =
        Min(at.Circle({-0.36f, 0.14f}, 0.085f), at.Circle({0.0f, 0.14f}, 0.085f), at.Circle({0.36f, 0.14f}, 0.085f));
    return Min(bubble, at.Poly({{-0.4f, -0.38f}, {-0.56f, -0.78f}, {-0.06f, -0.38f}}), dots);
}

float Microphone(const ShapeProbe& at) {
    // Stroke makes an outline of the filled capsule. The cradle's arc bottoms out at 0.22 - 0.5 =
    // -0.28, where the stand begins.
    const float head = ShapeProbe::Stroke(at.Capsule({0.0f, 0.18f}, {0.0f, 0.5f}, 0.26f));
    const float stand = Min(at.Line({0.0f, -0.29f}, {0.0f, -0.66f}), at.Line({-0.3f, -0.68f}, {0.3f, -0.68f}));
    return Min(head, at.Arc({0.0f, 0.22f}, 0.5f, 195.0f, 345.0f), stand);
}

float MutedMicrophone(const ShapeProbe& at) {
    constexpr Vector2 SlashFrom{-0.72f, 0.78f};
    // The capsule is wider than the line, so it clears a gap on both sides of the slash. The line
    // must be joined after the cut, or it would be erased too.
    return Min(CutOut(Microphone(at), at.Capsule(SlashFrom, -SlashFrom, 0.2125f)), at.Line(SlashFrom, -SlashFrom));
}

// An arc to the left and one to the right of the centre.
float Brackets(const ShapeProbe& at, float radius, float halfAngle) {
    // Angles are in degrees, counter-clockwise from the right. A half-angle of 45 gives -45 to 45
    // on the right and 135 to 225 on the left.
    return Min(at.Arc(Centre, radius, -halfAngle, halfAngle),
               at.Arc(Centre, radius, 180.0f - halfAngle, 180.0f + halfAngle));
}

float Broadcast(const ShapeProbe& at) {
    return Min(at.Circle(Centre, 0.13f), Brackets(at, 0.42f, 45.0f), Brackets(at, 0.74f, 42.0f));
}
// Open on the left, where the arrow of Enter comes in. Exit mirrors the frame but not its arrow,
// which then leaves through the open side.
float Doorway(const ShapeProbe& at) {
    return at.Poly({{0.1f, 0.8f}, {0.76f, 0.8f}, {0.76f, -0.8f}, {0.1f, -0.8f}});
}

float Skid(const ShapeProbe& at) {
    const float tracks = Min(at.Line({-0.72f, -0.72f}, {-0.32f, -0.72f}), at.Line({-0.1f, -0.72f}, {0.3f, -0.72f}));
    // An end past 360 carries the arc across zero: 200 to 380 runs through the bottom, at y -0.5,
    // and stops at 20 degrees, clear of the tracks at -0.72.
    return Min(at.ArcArrow({0.05f, 0.05f}, 0.55f, 200.0f, 380.0f, Clockwise), tracks);
}

float Loudspeaker(const ShapeProbe& at) {
    const float cone = at.Poly({{-0.76f, 0.24f},
                                {-0.42f, 0.24f},
                                {0.04f, 0.6f},
                                {0.04f, -0.6f},
                                {-0.42f, -0.24f},
                                {-0.76f, -0.24f},
                                {-0.76f, 0.24f}});
    // One centre and one angle range for both arcs keep the waves concentric.
    return Min(cone, at.Arc({0.06f, 0.0f}, 0.36f, -42.0f, 42.0f), at.Arc({0.06f, 0.0f}, 0.66f, -42.0f, 42.0f));
}

float TurnLeft(const ShapeProbe& at) {
    return at.ArcArrow({0.0f, -0.05f}, 0.6f, -20.0f, 200.0f, CounterClockwise);
}

float Bars(const ShapeProbe& at) {
    const auto bar = [&](float y) { return at.Line({-0.62f, y}, {0.62f, y}); };
    return Min(bar(0.46f), bar(0.0f), bar(-0.46f));
}

float Gauge(const ShapeProbe& at) {
    constexpr Vector2 Hub{0.0f, -0.1f};
    // The dial spans 230 degrees evenly about the top, leaving its gap at the bottom.
    return Min(at.Arc(Hub, 0.7f, -25.0f, 205.0f), at.Line(Hub, {0.4f, 0.32f}), at.Circle(Hub, 0.12f));
}

float ParkingBrake(const ShapeProbe& at) {
    // The bowl of the P has radius 0.17 about y 0.13, so it ends at 0.3 and -0.04, the heights of
    // the two strokes that join it to the stem.
    const float letter =
        Min(at.Poly({{-0.14f, -0.32f}, {-0.14f, 0.3f}, {-0.02f, 0.3f}}), at.Line({-0.14f, -0.04f}, {-0.02f, -0.04f}),
            at.Arc({-0.02f, 0.13f}, 0.17f, -90.0f, 90.0f));
    return Min(at.Ring(Centre, 0.48f), letter, Brackets(at, 0.78f, 48.0f));
}

// The second arrow is the first turned by 180 degrees, with gaps of 50 degrees between them.
float Cycle(const ShapeProbe& at) {
    return Min(at.ArcArrow(Centre, 0.62f, 20.0f, 150.0f, CounterClockwise),
               at.ArcArrow(Centre, 0.62f, 200.0f, 330.0f, CounterClockwise));
}

float Eye(const ShapeProbe& at) {
    // Each lid is part of a circle of radius 1 centred 0.62 beyond the other side of the eye. At
    // 38 degrees the arcs are at x 0.79 and close to y 0, so the lids meet in the corners.
    const float lids = Min(at.Arc({0.0f, -0.62f}, 1.0f, 38.0f, 142.0f), at.Arc({0.0f, 0.62f}, 1.0f, 218.0f, 322.0f));
    return Min(lids, at.Ring(Centre, 0.24f), at.Circle(Centre, 0.07f));
}

float Bin(const ShapeProbe& at) {
    const float lid = Min(at.Line({-0.66f, 0.48f}, {0.66f, 0.48f}),
                          at.Poly({{-0.2f, 0.5f}, {-0.2f, 0.7f}, {0.2f, 0.7f}, {0.2f, 0.5f}}));
    const float ribs = Min(at.Line({-0.15f, 0.22f}, {-0.13f, -0.5f}), at.Line({0.15f, 0.22f}, {0.13f, -0.5f}));
    return Min(lid, at.Poly({{-0.5f, 0.48f}, {-0.4f, -0.76f}, {0.4f, -0.76f}, {0.5f, 0.48f}}), ribs);
}

float Padlock(const ShapeProbe& at) {
    // The legs carry the arc's ends down to y 0.18, the top edge of the body (-0.28 + 0.46).
    const float shackle = Min(at.Arc({0.0f, 0.3f}, 0.32f, 0.0f, 180.0f), at.Line({-0.32f, 0.3f}, {-0.32f, 0.18f}),
                              at.Line({0.32f, 0.3f}, {0.32f, 0.18f}));
    return Min(at.BoxOutline({0.0f, -0.28f}, 0.56f, 0.46f, 0.12f), shackle, at.Circle({0.0f, -0.26f}, 0.11f));
}

float Chest(const ShapeProbe& at) {
    constexpr float ClearanceRoundLatch = 0.09f;
    const float latch = at.BoxOutline({0.0f, 0.12f}, 0.16f, 0.14f, 0.05f);
    const float body =
        Min(at.BoxOutline({0.0f, -0.12f}, 0.72f, 0.58f, 0.08f), at.Line({-0.72f, 0.18f}, {0.72f, 0.18f}));
    // Adding half a stroke turns the latch's outline back into the distance from its edge, and the
    // subtraction widens that to a band of 0.09 on either side. The body is cut there before the
    // latch is joined, so the latch itself stays whole.
    return Min(CutOut(body, latch + ShapeProbe::StrokeWidth * 0.5f - ClearanceRoundLatch), latch);
}

float Gear(const ShapeProbe& at) {
    constexpr float Teeth = 8.0f;
    // The cosine peaks eight times in a turn. SmoothStep gets 2.6 in the middle of a tooth and
    // -1.8 between two, which flattens both, so the radius runs from 0.6 to 0.77 with short
    // flanks.
    const float tooth = SmoothStep(2.2f * std::cos(Teeth * std::atan2(at.Point.Y, at.Point.X)) + 0.4f);
    // The distance grows too fast where the flanks slant, and the factor 0.85 tempers that;
    // elsewhere it thickens the stroke a little.
    return Min(ShapeProbe::Stroke(at.Circle(Centre, 0.6f + 0.17f * tooth) * 0.85f), at.Ring(Centre, 0.24f));
}

float FourArrows(const ShapeProbe& at) {
    const auto arrow = [&](Vector2 direction) { return at.Arrow(Centre, direction * 0.84f, 0.26f); };
    return Min(arrow(Vector2::Up), arrow(Vector2::Down), arrow(Vector2::Right), arrow(Vector2::Left));
}

}  // namespace

float Distance(HudIcon icon, Vector2 point) {
    const ShapeProbe at{point};
    switch (icon) {
        case HudIcon::Fire: return Crosshair(at);
        case HudIcon::Strike: return Burst(at);
        case HudIcon::Aim: return Sights(at);
        // Runs 290 degrees and ends at 40, leaving a gap of 70 degrees.
        case HudIcon::Reload: return at.ArcArrow(Centre, 0.62f, 110.0f, 400.0f, CounterClockwise);
        case HudIcon::Jump: return ArrowOverGround(at, -0.3f, 0.72f);
        case HudIcon::Crouch: return ArrowOverGround(at, 0.72f, -0.28f);
        case HudIcon::Sprint: return Chevrons(at);
        case HudIcon::Use: return Tap(at);
        case HudIcon::Bag: return Backpack(at);
        case HudIcon::Map: return FoldedMap(at);
        case HudIcon::Build: return House(at);
        case HudIcon::Place: return ArrowIntoTray(at);
        case HudIcon::Repair: return Mallet(at);
        case HudIcon::Cancel: return Cross(at);
        case HudIcon::Chat: return SpeechBubble(at);
        case HudIcon::Mic: return Microphone(at);
        case HudIcon::MicOff: return MutedMicrophone(at);
        case HudIcon::Channel: return Broadcast(at);
        case HudIcon::Enter: return Min(Doorway(at), at.Arrow({-0.82f, 0.0f}, {0.36f, 0.0f}, 0.34f));
        case HudIcon::Exit: return Min(Doorway(at.Mirrored()), at.Arrow({-0.34f, 0.0f}, {0.84f, 0.0f}, 0.34f));
        case HudIcon::Drift: return Skid(at);
        case HudIcon::Horn: return Loudspeaker(at);
        case HudIcon::Up: return at.Triangle(Vector2::Up);
        case HudIcon::Down: return at.Triangle(Vector2::Down);
        case HudIcon::Left: return at.Triangle(Vector2::Left);
        case HudIcon::Right: return at.Triangle(Vector2::Right);
        case HudIcon::YawLeft: return TurnLeft(at);
        // One drawing serves both turns, so a change to TurnLeft shows in each.
        case HudIcon::YawRight: return TurnLeft(at.Mirrored());
        case HudIcon::Menu: return Bars(at);
        case HudIcon::Gas: return Gauge(at);
        case HudIcon::Brake: return Min(at.Ring(Centre, 0.42f), Brackets(at, 0.74f, 48.0f));
        case HudIcon::Handbrake: return ParkingBrake(at);
        case HudIcon::Flip: return Cycle(at);
        case HudIcon::View: return Eye(at);
        case HudIcon::Demolish: return Bin(at);
        case HudIcon::Lock: return Padlock(at);
        case HudIcon::Push:
            // The arrow stops at 0.3, short of the wall at 0.66.
            return Min(at.Arrow({-0.84f, 0.0f}, {0.3f, 0.0f}, 0.34f), at.Line({0.66f, 0.78f}, {0.66f, -0.78f}));
        case HudIcon::Crate: return Chest(at);
        case HudIcon::Settings: return Gear(at);
        case HudIcon::Move: return FourArrows(at);
        case HudIcon::Check: return at.Poly({{-0.62f, 0.02f}, {-0.18f, -0.44f}, {0.66f, 0.46f}});
        case HudIcon::Reset: return at.Mirrored().ArcArrow(Centre, 0.62f, 120.0f, 390.0f, CounterClockwise);
        // An icon without a case of its own lands here and counts as outside at each point, so its
        // texture is blank.
        default: return 1.0f;
    }
}

}  // namespace OstrelKethra::Client::HudIcons
