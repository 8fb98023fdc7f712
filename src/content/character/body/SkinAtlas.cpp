/*
 * Paints the skin's details into one texture and tells each facet where on it to look. A chart is
 * a flat view of part of the figure: the painters draw through ViewOf in metres on the body, and
 * UnwrapSkin projects the vertices through the same views, so marks land where they were aimed.
 * The right side alone is painted, and the left shares its pixels by mirroring. PaintSkinAtlas
 * starts from plain skin and lays the strokes over it in order.
 */
#include "content/character/body/SkinAtlas.h"

#include "content/character/body/HeadShape.h"
#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

// These numbers index `views` in ViewOf, so the two must keep the same order.
enum Chart { HandBack, Palm, ThumbBack, Face, Trunk, Instep, Plain };

struct View {
    Vector3 Corner;  // Of the figure, at the chart's first pixel.
    Vector3 Right;
    Vector3 Up;
    Vector2 Pixel;
    float PixelsPerMetre;

    // What lies square to Right and Up is dropped. On the back of the hand the wrist, at x 0.73
    // and z -0.02, lands on pixel (45, 180): 0.015 * 3000 and 0.06 * 3000.
    Vector2 Project(Vector3 point) const {
        return Pixel + Vector2(Vector3::Dot(point - Corner, Right), Vector3::Dot(point - Corner, Up)) * PixelsPerMetre;
    }
};

Vector3 ThumbAlong() {
    return (FingerJoint(ThumbFinger, Fingertip) - FingerJoint(ThumbFinger, 1)).Normalized();
}

// The views are built on the first call and then stay, so a Painter may hold a reference to one.
const View& ViewOf(int chart) {
    static const Vector3 thumbAcross = Vector3::Cross(ThumbAlong(), FingerBack(ThumbFinger));
    static const View views[]{
        {{0.715f, 0.0f, -0.08f}, Vector3::Right, Vector3::Forward, {0.0f, 0.0f}, 3000.0f},
        {{0.715f, 0.0f, -0.08f}, Vector3::Right, Vector3::Forward, {0.0f, 512.0f}, 3000.0f},
        {FingerJoint(ThumbFinger, 1), ThumbAlong(), thumbAcross, {750.0f, 90.0f}, 3000.0f},
        {{0.0f, 1.52f, 0.0f}, Vector3::Right, Vector3::Up, {700.0f, 480.0f}, 2000.0f},
        {{0.0f, 1.0f, 0.0f}, Vector3::Right, Vector3::Up, {660.0f, 200.0f}, 500.0f},
        {{0.03f, 0.0f, -0.09f}, Vector3::Right, Vector3::Forward, {860.0f, 190.0f}, 1000.0f},
        {Vector3::Zero, Vector3::Right, Vector3::Up, {910.0f, 700.0f}, 110.0f},
    };
    return views[chart];
}

// Factors on plain skin.
constexpr Color Crease{0.7f, 0.59f, 0.55f};
constexpr Color Ridge{1.07f, 1.06f, 1.05f};
constexpr Color Vein{0.8f, 0.86f, 0.9f};
constexpr Color NailBed{1.1f, 1.0f, 1.04f};
constexpr Color NailEdge{1.16f, 1.16f, 1.16f};
constexpr Color Lip{0.86f, 0.7f, 0.73f};
constexpr Color Shadow{0.3f, 0.22f, 0.2f};

struct Brush {
    Color Ink;
    float Radius;  // Metres.
    float Opacity = 1.0f;
    // At 0.12 the ink is full out to 88% of the radius; at 1 it fades all the way from the centre.
    float Softness = 1.0f;  // The share of the radius over which it fades.
};

class Painter {
public:
    Painter(std::vector<Color32>& pixels, Chart chart) : _pixels(pixels), _view(ViewOf(chart)) {}

    void Dot(const Brush& brush, Vector3 point) const { Line(brush, point, point); }

    void Line(const Brush& brush, Vector3 from, Vector3 to) const {
        const Vector3 start(_view.Project(from), 0.0f);
        const Vector3 end(_view.Project(to), 0.0f);
        const float radius = brush.Radius * _view.PixelsPerMetre;
        // The box is clipped to the atlas, so a stroke over the edge is cut off and never indexes
        // outside the pixels.
        const Vector3 low = Vector3::Max(Vector3::Min(start, end) - Vector3::Uniform(radius), Vector3::Zero);
        const Vector3 high =
            Vector3::Min(Vector3::Max(start, end) + Vector3::Uniform(radius), Vector3::Uniform(SkinAtlasSize - 1));
        for (float y = std::floor(low.Y); y <= high.Y; ++y) {
            for (float x = std::floor(low.X); x <= high.X; ++x) {
                const Vector3 centre(x + 0.5f, y + 0.5f, 0.0f);
                // Measured from the middle of the pixel to the nearest point of the stroke, as a
                // share of the radius, which gives strokes round ends.
                const float reach =
                    Vector3::Distance(centre, Vector3::ClosestPointOnSegment(centre, start, end)) / radius;
                if (reach >= 1.0f) continue;
                Color32& pixel = _pixels[static_cast<std::size_t>(y * SkinAtlasSize + x)];
                // Blends with what is already there, so a later stroke covers an earlier one and
                // faint strokes build up where they overlap.
                pixel = Color::Lerp(pixel, brush.Ink.ScaledRgb(PlainSkinLevel),
                                    brush.Opacity * SmoothRamp(1.0f, 1.0f - brush.Softness, reach));
            }
        }
    }

    // A curve through three points that thins towards its ends.
    void Arc(const Brush& brush, Vector3 from, Vector3 middle, Vector3 to) const {
        constexpr float Steps = 10.0f;
        const auto at = [&](float t) {
            // The last factor is 1 at t = 0.5 and 0 at both ends, so the curve passes through all
            // three points.
            return Vector3::Lerp(from, to, t) + (middle - (from + to) * 0.5f) * (4.0f * t * (1.0f - t));
        };
        for (float step = 0.0f; step < Steps; ++step) {
            Brush tapered = brush;
            // The first and last steps have about 45% of the radius, the middle two 99%.
            tapered.Radius *= Lerp(0.35f, 1.0f, SinDeg(180.0f * (step + 0.5f) / Steps));
            Line(tapered, at(step / Steps), at((step + 1.0f) / Steps));
        }
    }

    // A crease across a finger at `middle`, whose ends lie `bow` further along it.
    void Across(const Brush& brush, Vector3 middle, Vector3 along, Vector3 halfSpan, float bow) const {
        // A negative `bow` draws the ends back towards the root of the finger.
        Arc(brush, middle - halfSpan + along * bow, middle, middle + halfSpan + along * bow);
    }

private:
    // The pixels belong to the caller and must not be resized while a painter is in use.
    std::vector<Color32>& _pixels;
    const View& _view;
};

Vector3 AlongFinger(int finger) {
    return (FingerJoint(finger, Fingertip) - FingerJoint(finger, 2)).Normalized();
}

// Sizes follow from the half width: the bed runs from 2.75 to 0.05 half widths behind the tip,
// 14.6 mm long for a half width of 5.4 mm. The crease goes down first and wider, so a rim of it
// stays visible round the bed, and the pale root and free edge go on top.
void PaintNail(const Painter& painter, Vector3 tip, Vector3 along, Vector3 across, float halfWidth) {
    const Vector3 root = tip - along * (1.75f * halfWidth);
    const Vector3 end = tip - along * (1.05f * halfWidth);
    painter.Line({Crease, halfWidth * 1.25f, 0.7f, 0.35f}, root, end);
    painter.Line({NailBed, halfWidth, 1.0f, 0.12f}, root, end);
    painter.Dot({NailEdge, halfWidth * 0.55f, 0.6f, 0.5f}, root - along * (0.45f * halfWidth));
    painter.Across({NailEdge, halfWidth * 0.2f, 0.9f, 0.5f}, tip - along * (0.5f * halfWidth), along,
                   across * (0.85f * halfWidth), -0.2f * halfWidth);
}

void PaintFingerBack(const Painter& painter, int finger) {
    constexpr float NailHalfWidths[HumanFingerCount]{0.0066f, 0.0054f, 0.0056f, 0.0052f, 0.0045f};
    const Vector3 along = AlongFinger(finger);
    const Vector3 across = Vector3::Cross(along, FingerBack(finger));
    // The thumb's chart has its corner at joint 1, so its creases start with joint 2.
    for (int joint = finger == ThumbFinger ? 2 : 1; joint < Fingertip; ++joint) {
        const Vector3 knuckle = FingerJoint(finger, joint);
        const float size = joint == 1 || finger == ThumbFinger ? 1.0f : 0.6f;
        painter.Dot({Crease, 0.013f, 0.26f * size}, knuckle);
        // The bow is opposite in sign to the offset, so the ends of the folds lean towards the
        // joint from both sides: a full-sized fold 4 mm before it ends 2.4 mm before it.
        for (const float offset : {-0.004f, -0.0015f, 0.001f, 0.0036f})
            painter.Across({Crease, 0.0007f, 0.38f * size}, knuckle + along * (offset * size), along, across * 0.007f,
                           -0.4f * offset);
    }
    PaintNail(painter, FingerJoint(finger, Fingertip), along, across, NailHalfWidths[finger]);
}

// Takes millimetres from the wrist, along the arm and across towards the thumb. The height does
// not matter, as the views of the back and the palm drop it.
Vector3 OnHand(float along, float across) {
    return JointOf(HumanBone::RightHand) + Vector3(along, 0.0f, across) * 0.001f;
}

void PaintHandBack(const Painter& painter) {
    for (int finger = 1; finger < HumanFingerCount; ++finger) {
        const Vector3 knuckle = FingerJoint(finger, 0);
        // Starts a third of the way out, so the ridges do not run together at the wrist.
        painter.Line({Ridge, 0.0045f, 0.5f}, Vector3::Lerp(OnHand(0, 0), knuckle, 0.35f), knuckle);
        PaintFingerBack(painter, finger);
    }
    const Brush vein{Vein, 0.003f, 0.3f};
    painter.Arc(vein, OnHand(76, 19), OnHand(42, 14), OnHand(0, 17));
    painter.Arc(vein, OnHand(76, -2), OnHand(50, 0), OnHand(28, 15));
    painter.Arc(vein, OnHand(70, -21), OnHand(40, -13), OnHand(0, -8));
    painter.Arc(vein, OnHand(56, -1), OnHand(43, -6), OnHand(32, -12));
}

void PaintPalm(const Painter& painter) {
    const Brush line{Crease, 0.0011f, 0.45f};
    painter.Arc(line, OnHand(72, 37), OnHand(46, 8), OnHand(10, 2));
    painter.Arc(line, OnHand(74, 37), OnHand(64, 5), OnHand(50, -26));
    painter.Arc(line, OnHand(88, 18), OnHand(73, -8), OnHand(67, -39));
    painter.Arc(line, OnHand(3, 24), OnHand(5, 0), OnHand(2, -24));
    // The thumb is included because ChartOf puts its underside on this chart.
    for (int finger = 0; finger < HumanFingerCount; ++finger) {
        const Vector3 along = AlongFinger(finger);
        const Vector3 halfSpan = Vector3::Cross(along, Vector3::Up) * 0.0085f;
        const Vector3 middleJoint = FingerJoint(finger, 1);
        // The middle joint gets a pair of folds 2 mm apart, the last joint a single one.
        for (const Vector3& fold : {middleJoint - along * 0.001f, middleJoint + along * 0.001f, FingerJoint(finger, 2)})
            painter.Across(line, fold, along, halfSpan, 0.0005f);
        // The fold where a finger leaves the palm, 45% of the way from knuckle to middle joint.
        if (finger != ThumbFinger)
            painter.Across(line, Vector3::Lerp(FingerJoint(finger, 0), middleJoint, 0.45f), along, halfSpan, -0.001f);
    }
}

void PaintFace(const Painter& painter) {
    // Offsets are in millimetres; depth plays no part, since this view looks along Z.
    const auto byMouth = [](float x, float y) { return Mouth + Vector3(x, y, 0.0f) * 0.001f; };
    const auto byEye = [](float x, float y) { return RightEye + Vector3(x, y, 0.0f) * 0.001f; };
    // The arcs of the mouth run on past the midline so that their thickest part falls on it.
    painter.Arc({Lip, 0.0046f, 0.75f, 0.45f}, byMouth(-23, 0), byMouth(0, 3), byMouth(23, 0));
    painter.Arc({Lip, 0.0056f, 0.6f, 0.45f}, byMouth(-21, -1), byMouth(0, -4), byMouth(21, -1));
    // Drawn after both lips, or they would cover the dark line between them.
    painter.Arc({Shadow, 0.0013f, 0.75f}, byMouth(-25, -0.5f), byMouth(0, 0), byMouth(25, -0.5f));
    painter.Line({Crease, 0.005f, 0.35f}, byMouth(-8, -13), byMouth(8, -13));
    painter.Arc({Crease, 0.003f, 0.2f}, byMouth(19, 30), byMouth(27, 16), byMouth(31, 0));
    painter.Line({Shadow, 0.003f, 0.8f}, byMouth(6, 23.5f), byMouth(11, 24.5f));
    painter.Line({Crease, 0.017f, 0.55f}, byEye(-5, 1), byEye(6, 1));
    painter.Line({Shadow, 0.006f, 0.7f}, byEye(-7, 0), byEye(7, 0));
    painter.Arc({Shadow, 0.0046f, 0.6f, 0.7f}, byEye(-21, 12), byEye(0, 15.5f), byEye(24, 11));
}

void PaintToes(const Painter& painter) {
    constexpr Vector2 Toes[]{{0.067f, 0.19f}, {0.09f, 0.19f}, {0.106f, 0.185f}, {0.12f, 0.176f}, {0.133f, 0.163f}};
    for (const Vector2& toe : Toes) {
        // Tells the first toe by its address, so `toe` has to stay a reference into the array.
        const float halfWidth = &toe == Toes ? 0.007f : 0.004f;
        const Vector3 tip(toe.X, 0.0f, toe.Y);
        const Vector3 gap = tip + Vector3::Right * (2.0f * halfWidth);
        // Even at the shortest toe the gap ends at z 0.127, ahead of the 0.1 where ChartOf stops
        // using this chart.
        painter.Line({Shadow, 0.0022f, 0.8f}, gap + Vector3::Forward * 0.01f, gap + Vector3::Back * 0.036f);
        PaintNail(painter, tip, Vector3::Forward, Vector3::Right, halfWidth);
    }
}

Chart ChartOf(const Facet& facet, const BodySurface& surface) {
    // Centre and normal are both mirrored to the right, so a facet on the left gets the same chart
    // as its twin.
    const Vector3 centre = OnRight(facet.Centre(surface.Positions));
    const Vector3 normal = OnSide(facet.AreaNormal(surface.Positions), surface.Positions[facet.Corners[0]].X < 0.0f);
    switch (facet.Region) {
        case BodyRegion::Head: return centre.Z > 0.03f ? Face : Plain;
        case BodyRegion::Torso: return normal.Z > 0.0f ? Trunk : Plain;
        case BodyRegion::Foot: return centre.Z > 0.1f && centre.Y > 0.005f ? Instep : Plain;
        case BodyRegion::Hand: break;
        default: return Plain;
    }
    // The line is at z 0.029 (-0.02 + 0.049), which the other fingers' joints do not reach. Beyond
    // it lies the thumb, which is turned, so its own back decides there and not the upward
    // direction.
    if (centre.Z < FingerJoint(ThumbFinger, 1).Z) return normal.Y > 0.0f ? HandBack : Palm;
    return Vector3::Dot(normal, FingerBack(ThumbFinger)) > 0.0f ? ThumbBack : Palm;
}

}  // namespace

std::vector<Color32> PaintSkinAtlas() {
    std::vector<Color32> pixels(SkinAtlasSize * SkinAtlasSize, Color::Shade(PlainSkinLevel));
    PaintHandBack({pixels, HandBack});
    PaintFingerBack({pixels, ThumbBack}, ThumbFinger);
    PaintPalm({pixels, Palm});
    PaintFace({pixels, Face});
    PaintToes({pixels, Instep});
    const Painter trunk(pixels, Trunk);
    trunk.Dot({Crease, 0.014f, 0.65f, 0.5f}, {0.1f, 1.315f, 0.0f});
    // Sits on the midline, so each side of the body shows one half and together they make the
    // whole.
    trunk.Dot({Shadow, 0.011f, 0.7f}, {0.0f, 1.075f, 0.0f});
    return pixels;
}

Unwrapping UnwrapSkin(const BodySurface& surface) {
    // Both functions hold a reference to the surface, which must outlive the result, and the
    // vertex numbers they are given must be its own.
    return {[&surface](const Facet& facet) { return ChartOf(facet, surface); },
            [&surface](int chart, int vertex) {
                // Mirrors as ChartOf does, then turns pixels into shares of the atlas.
                return ViewOf(chart).Project(OnRight(surface.Positions[vertex])) / static_cast<float>(SkinAtlasSize);
            }};
}

}  // namespace OstrelKethra::Client::CharacterArt
