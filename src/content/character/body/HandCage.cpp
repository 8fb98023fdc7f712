#include "content/character/body/HandCage.h"

#include "content/character/body/Skeleton.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr int PalmColumns = 9;  // One for each finger, each gap between two, and each edge.
constexpr int PalmSides = 2 * PalmColumns;
constexpr int FingerSides = 6;
constexpr int ThumbSides = 10;
constexpr TubeHole ThumbHole{1, 2, 15, 3};
constexpr float FingerGirths[HumanFingerCount]{1.05f, 1.08f, 1.09f, 1.04f, 0.96f};

// Millimetres from the wrist. Columns run from the thumb's edge to the little finger's.
struct PalmRing {
    float Along[PalmColumns];
    float Across[PalmColumns];
    float Top[PalmColumns];
    float Bottom[PalmColumns];
    float ToFingers[2];  // The share that the fingers carry, on top and underneath.
    float ToThumb;       // The same for the thumb, at its edge.
};

// A ring of a finger, with its radii in millimetres.
struct FingerRing {
    float Place;  // The number of the joint before it, and the share of the way to the next.
    float HalfWidth, Back, Pad;
    float Bone;  // The number of the bone that carries it; a fraction blends two.
};

// clang-format off
constexpr PalmRing Palm[]{
    {{11, 11, 11, 11, 11, 11, 11, 11, 11},
     {31, 27, 20, 10, 0, -10, -20, -28, -33},
     {3, 11, 15.5f, 17.5f, 18, 17, 15, 10.5f, 2},
     {-8, -16, -21, -21, -18.5f, -20.5f, -20.5f, -16.5f, -8}, {0, 0}, 0.25f},
    {{36, 36, 36, 36, 36, 36, 36, 36, 36},
     {38, 31, 22, 11, 0, -11, -21, -32, -40},
     {4, 11.5f, 14, 15.5f, 15, 14.5f, 12.5f, 10, 2},
     {-10, -18, -22, -22, -14.5f, -16.5f, -20.5f, -19, -10}, {0, 0}, 0.5f},
    {{64, 63, 62, 62, 61, 60, 59, 58, 57},
     {41, 31, 20, 9, -1.5f, -11.5f, -21, -32, -42},
     {5, 13, 11.5f, 14.5f, 12, 13, 10.5f, 10, 2},
     {-9, -13, -13, -11, -11, -12.5f, -15.5f, -17, -10}, {0, 0.04f}, 0.3f},
    {{86, 87, 87, 89, 87, 85, 81, 78, 77},
     {42, 30, 19, 8.3f, -2, -12, -21.5f, -31, -41.5f},
     {6, 15, 9, 16, 9, 14, 7.5f, 11, 3},
     {-9, -15.5f, -13.5f, -14.5f, -13.5f, -14.5f, -14, -16, -10}, {0.3f, 0.5f}, 0},
    {{103, 104, 103, 107, 103, 102, 95, 93, 91},
     {41, 31, 20, 8.5f, -2.5f, -13, -23.3f, -33, -42},
     {5.5f, 11.5f, 2.5f, 12, 2.5f, 11, 1, 8, 2.5f},
     {-7, -13, -8.5f, -13, -8.5f, -12.5f, -9, -13, -7.5f}, {0.92f, 0.92f}, 0},
};

constexpr FingerRing Finger[]{
    // place width back  pad    bone
    {0.58f,  9.3f, 8.7f, 10.2f, 0},
    {0.85f,  9.5f, 9.2f, 9.0f,  0.12f},
    {1.0f,   9.8f, 9.9f, 7.9f,  0.5f},
    {1.2f,   9.0f, 8.3f, 8.7f,  0.9f},
    {1.55f,  8.3f, 7.3f, 8.9f,  1},
    {2.0f,   8.4f, 7.8f, 6.8f,  1.5f},
    {2.35f,  8.1f, 6.2f, 8.0f,  2},
    {2.68f,  7.7f, 5.6f, 7.4f,  2},
    {2.93f,  5.6f, 4.4f, 4.4f,  2},
};

constexpr FingerRing Thumb[]{
    {0.72f,  19.5f, 13.0f, 15.5f, 0.05f},
    {1.02f,  13.5f, 12.6f, 12.0f, 0.5f},
    {1.5f,   10.4f, 9.2f,  10.6f, 1},
    {1.82f,  10.8f, 9.6f,  9.2f,  1.15f},
    {2.03f,  11.4f, 10.4f, 8.4f,  1.55f},
    {2.35f,  10.6f, 7.6f,  9.8f,  2},
    {2.7f,   9.6f,  6.2f,  8.6f,  2},
    {2.94f,  6.4f,  4.6f,  4.8f,  2},
};
// clang-format on

constexpr float Millimetre = 0.001f;

// Everything is measured on the right hand, and mirrored as it is added.
class HandBuilder {
public:
    HandBuilder(Cage& cage, bool left) : _cage(cage), _left(left) {}

    VertexLoop AddPalmRing(const PalmRing& row) {
        VertexLoop ring;
        for (int i = 0; i < PalmSides; ++i) {
            const bool under = i >= PalmColumns;
            const int column = under ? PalmSides - 1 - i : i;
            const Vector3 offset{row.Along[column], (under ? row.Bottom : row.Top)[column], row.Across[column]};
            ring.push_back(Add(JointOf(HumanBone::RightHand) + offset * Millimetre, PalmWeights(row, column, under)));
        }
        return ring;
    }

    void AddFinger(int finger, VertexLoop last, std::span<const FingerRing> rows, int sides) {
        for (const FingerRing& row : rows) {
            const Section section = SectionOf(finger, row);
            VertexLoop ring;
            for (int i = 0; i < sides; ++i)
                ring.push_back(
                    Add(section.Point(static_cast<float>(i) + 0.5f, sides), FingerWeights(finger, row.Bone)));
            _cage.Bridge(last, ring, BodyRegion::Hand);
            last = ring;
        }
        const Vector3 tip = FingerJoint(finger, Fingertip) + Direction(finger, 2) * (1.5f * Millimetre);
        _cage.Cap(last, Add(tip, FingerWeights(finger, 2.0f)), BodyRegion::Hand);
    }

private:
    int Add(Vector3 position, const SkinWeights& weights) {
        return _cage.Add(OnSide(position, _left), _left ? weights.Mirrored() : weights);
    }

    static Vector3 Direction(int finger, int joint) {
        return (FingerJoint(finger, joint + 1) - FingerJoint(finger, joint)).Normalized();
    }

    static Section SectionOf(int finger, const FingerRing& row) {
        const int joint = static_cast<int>(row.Place);
        const Vector3 across = Vector3::Cross(Direction(finger, joint), FingerBack(finger)).Normalized();
        const Vector3 back = Vector3::Cross(across, Direction(finger, joint));
        const float unit = FingerGirths[finger] * Millimetre;
        return {Vector3::Lerp(FingerJoint(finger, joint), FingerJoint(finger, joint + 1), Frac(row.Place)),
                across * (row.HalfWidth * unit), back * (row.Back * unit), back * (-row.Pad * unit), 0.25f};
    }

    static SkinWeights FingerWeights(int finger, float bone) {
        SkinWeights weights(FingerBone(false, finger, static_cast<int>(bone)));
        if (Frac(bone) > 0.0f) weights.HandOver(FingerBone(false, finger, static_cast<int>(bone) + 1), Frac(bone));
        return weights;
    }

    static SkinWeights PalmWeights(const PalmRing& row, int column, bool under) {
        SkinWeights weights;
        weights.Add(SkinWeights::At(JointOf(HumanBone::RightHand) + Vector3::Right * (row.Along[column] * Millimetre)),
                    1.0f - row.ToFingers[under]);
        // A column over a gap belongs to the fingers on both sides of it.
        for (const int finger : {(column + 1) / 2, column / 2 + 1})
            weights.Add(FingerWeights(Clamp(finger, 1, HumanFingerCount - 1), 0.0f), row.ToFingers[under] * 0.5f);
        const float nearThumb = InverseLerp(under ? 4.5f : 1.5f, 0.0f, static_cast<float>(column));
        return weights.HandOver(FingerBone(false, ThumbFinger, 0), row.ToThumb * nearThumb * (under ? 1.4f : 0.6f));
    }

    Cage& _cage;
    bool _left;
};

// The three columns of the palm's last ring that a finger stands on, over the top and back underneath.
VertexLoop FingerRoot(const VertexLoop& web, int finger) {
    const int first = 2 * (finger - 1);
    const int under = PalmSides - 1 - first;
    return {web[first], web[first + 1], web[first + 2], web[under - 2], web[under - 1], web[under]};
}

}  // namespace

void AddHand(Cage& cage, const VertexLoop& wrist, bool left) {
    HandBuilder hand(cage, left);
    std::vector<VertexLoop> rings{wrist};
    for (const PalmRing& row : Palm) rings.push_back(hand.AddPalmRing(row));
    for (int row = 0; row + 1 < std::ssize(rings); ++row) cage.AddBand(rings, row, BodyRegion::Hand, {&ThumbHole, 1});

    hand.AddFinger(ThumbFinger, ThumbHole.Rim(rings), Thumb, ThumbSides);
    for (int finger = 1; finger < HumanFingerCount; ++finger)
        hand.AddFinger(finger, FingerRoot(rings.back(), finger), Finger, FingerSides);
}

}  // namespace OstrelKethra::Client::CharacterArt
