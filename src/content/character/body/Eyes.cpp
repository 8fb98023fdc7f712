/*
 * Builds both eyes from curved sheets of vertices wrapped round the centre of each eye. The ball
 * and the lids differ only in the function that BuildSheet calls for each row and column. The
 * whole mesh is built twice, with the upper lids open and shut, and the blink is the difference.
 * That works only while both builds add the same vertices in the same order.
 */
#include "content/character/body/Eyes.h"

#include <algorithm>

#include "content/character/body/HeadShape.h"
#include "content/character/body/MeshAssembler.h"
#include "content/character/body/Skeleton.h"
#include "content/character/body/SkinWeights.h"

namespace OstrelKethra::Client::CharacterArt {
namespace {

constexpr Vector3 BallRadii{0.0155f, 0.012f, 0.0118f};
// The first and last columns both count, so there are 12 steps: 30 degrees each round the ball and
// 15 along a lid.
constexpr int Columns = 13;
constexpr float LowerLid = -19.0f;  // Degrees above the line of sight.
constexpr float Lashes = 0.12f;     // Their brightness beside the lid's.

struct Sample {
    Vector3 Direction;
    float Reach;  // 1 on the eyeball.
    Color Tint;
};

// A sheet round the eye, `Columns` wide. `reversed` turns its facets over.
template <typename SampleAt>
Patch BuildSheet(int rows, bool left, bool reversed, SampleAt sampleAt) {
    Patch patch;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const Sample sample = sampleAt(row, static_cast<float>(column) / (Columns - 1));
            patch.Positions.push_back(
                OnSide(RightEye + Vector3::Scale(sample.Direction, BallRadii) * sample.Reach, left));
            patch.Normals.push_back(OnSide((sample.Direction + Vector3::Forward * 0.6f).Normalized(), left));
            patch.Colors.push_back(sample.Tint);
            patch.Weights.push_back(SkinWeights(HumanBone::Head).Packed());
            if (row == 0 || column == 0) continue;
            const int corner = row * Columns + column;
            Facet& facet = patch.Facets.emplace_back(
                Facet{{corner - Columns - 1, corner - Columns, corner, corner - 1}, BodyRegion::Head});
            // Mirroring to the left side turns facets over as well, so on a reversed sheet the two
            // cancel out.
            if (left != reversed) std::ranges::reverse(facet.Corners);
        }
    }
    return patch;
}

Patch BuildBall(const Look& look, bool left) {
    const Color pupil = Color::Shade(0.005f);
    const Color iris = Color::FromRgb(look.IrisRgb).Linear();
    const Color white{0.42f, 0.38f, 0.35f};
    // Degrees from the line of sight, with the colour there. Equal neighbours give a flat area,
    // and close pairs such as 9 and 11 a sharp edge.
    const std::pair<float, Color> rings[]{{0.0f, pupil},
                                          {9.0f, pupil},
                                          {11.0f, iris},
                                          {26.0f, iris.ScaledRgb(0.5f)},
                                          {30.0f, white},
                                          {55.0f, white},
                                          {90.0f, {0.35f, 0.18f, 0.16f}}};
    return BuildSheet(static_cast<int>(std::size(rings)), left, true, [&](int row, float round) {
        const float outwards = SinDeg(rings[row].first);
        // The ball is wider than it is high. Up to 45 degrees the width is cut by 0.012 / 0.0155,
        // about 0.77, so the rings of the iris come out circular; the outer rings keep the full
        // width.
        const float keepIrisRound = rings[row].first > 45.0f ? 1.0f : BallRadii.Y / BallRadii.X;
        const Vector3 direction{CosDeg(360.0f * round) * outwards * keepIrisRound, SinDeg(360.0f * round) * outwards,
                                CosDeg(rings[row].first)};
        return Sample{direction, 1.0f, rings[row].second};
    });
}

// A lid swings about the corners of the eye; it reaches from its edge to `root`, inside the head.
Patch BuildLid(float edge, float root, bool left) {
    struct Row {
        float Share, Reach, Brightness;
    };
    // The first two rows share one angle and form the thickness of the lid's edge. The first
    // starts at 0.95, inside the eyeball, so no gap shows between lid and ball.
    constexpr Row Rows[]{{0.0f, 0.95f, Lashes}, {0.0f, 1.12f, Lashes}, {0.09f, 1.15f, 0.75f}, {0.3f, 1.17f, 0.85f},
                         {0.55f, 1.17f, 0.7f},  {0.8f, 1.17f, 0.7f},   {1.0f, 1.1f, 0.7f}};
    // The lower lid's rows run downwards, which turns its facets over, so its sheet is reversed.
    const bool lower = root < edge;
    return BuildSheet(static_cast<int>(std::size(Rows)), left, lower, [&](int row, float across) {
        const float lift = Lerp(edge, root, Rows[row].Share);
        // This falls to 0 at both corners of the eye, so the angle of the lid does not move them.
        const float fromCorner = SinDeg(180.0f * across);
        // The lower lid's lash rows come to 0.24 and are raised to 0.6, so only the upper lid has
        // a dark edge.
        const float brightness = lower ? Max(Rows[row].Brightness + 0.12f, 0.6f) : Rows[row].Brightness;
        return Sample{{-CosDeg(180.0f * across), SinDeg(lift) * fromCorner, CosDeg(lift) * fromCorner},
                      Rows[row].Reach,
                      Color(1.0f, 0.9f, 0.88f).ScaledRgb(brightness)};
    });
}

MeshData BuildWithUpperLidsAt(const Look& look, float upperLid) {
    MeshData mesh;
    for (const bool left : {false, true}) {
        AppendPatch(mesh, BuildBall(look, left), Slot::Eye);
        AppendPatch(mesh, BuildLid(upperLid, 100.0f, left), Slot::Skin);
        AppendPatch(mesh, BuildLid(LowerLid, -100.0f, left), Slot::Skin);
    }
    return mesh;
}

}  // namespace

MeshData BuildEyes(const Look& look) {
    MeshData open = BuildWithUpperLidsAt(look, 16.0f + 5.0f * look.Face.EyeOpening);
    // The upper edge comes down to the angle of the lower lid. Its root stays at 100 degrees, so
    // the lid stretches, and still counts as an upper one.
    const MeshData shut = BuildWithUpperLidsAt(look, LowerLid);
    BlendShape blink{"blink"};
    // Balls and lower lids are the same in both builds, so their deltas are zero and only the
    // upper lids move.
    for (int vertex = 0; vertex < open.VertexCount(); ++vertex) {
        blink.PositionDeltas.push_back(shut.Positions[vertex] - open.Positions[vertex]);
        blink.NormalDeltas.push_back(shut.Normals[vertex] - open.Normals[vertex]);
    }
    open.BlendShapes.push_back(std::move(blink));
    return open;
}

}  // namespace OstrelKethra::Client::CharacterArt
