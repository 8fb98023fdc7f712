// The buggy's moving parts: four mismatched wheels with their mudguards, the suspension and the steering wheel.

#include <fmt/format.h>

#include "shared/vehicles/BuggySim.h"
#include "vehicles/models/ScrapMesh.h"
#include "vehicles/models/VehicleMeshes.h"

namespace OstrelKethra::Client::VehicleModels {
namespace {

// Before each wheel's own jitter. The tallest tread reaches 0.417 + 0.016 = 0.433, so nearly 5 cm
// stay free under the mudguard.
constexpr float FenderRadius = 0.48f;
// Wider than the widest tyre, whose half width is 0.17.
constexpr float FenderHalfWidth = 0.205f;
constexpr int FenderSlats = 7;
constexpr int Thin = ScrapMesh::ThinSides;
constexpr int FarSegments = 12;  // Round a far wheel, whose blocks and nuts are under a pixel.

// The two staggered rows of blocks round a tyre.
struct Tread {
    // In one row; the tyre carries twice as many.
    int Lugs;
    float Radius;
    float RowOffset;  // As a share of the tyre's half width.
    Vector3 BlockSize;
    float Skew;  // Degrees.
    bool Shoulders;
};

constexpr Tread WornTread{18, 0.404f, 0.4f, {0.08f, 0.012f, 0.05f}, 0, false};
constexpr Tread ChevronTread{14, 0.417f, 0.24f, {0.13f, 0.03f, 0.1f}, 25, false};
constexpr Tread PaddleTread{18, 0.417f, 0.4f, {0.1f, 0.032f, 0.075f}, 12, true};

struct WheelLook {
    float HalfWidth;
    float Radius;
    Tread Pattern;
    MaterialSlot Tyre;
    MaterialSlot Rim;
    MaterialSlot Fender;
};

// Indexed by wheel number, as is BuggySim::Wheels, so the two must keep the same order.
constexpr WheelLook WheelLooks[] = {
    {0.15f, 0.4f, WornTread, RubberOld, Pipe, Sheet},
    {0.17f, 0.405f, ChevronTread, Rubber, Pipe, Corr},
    {0.17f, 0.405f, PaddleTread, Rubber, Pipe, Corr},
    {0.17f, 0.405f, PaddleTread, Rubber, Paint, Paint},
};

float SideOf(int wheel) {
    // 1 for a wheel on the right and -1 on the left; the builders multiply x by it to tell outward
    // from inward.
    return SignOrOne(BuggySim::Wheels[wheel].X);
}

// Round the axle: 0 degrees is straight up and 90 forward.
Vector3 OnArc(float x, float radius, float degrees) {
    return {x, radius * CosDeg(degrees), radius * SinDeg(degrees)};
}

// The tyre's section from wall to wall, out to `crown` at the tread.
std::vector<Vector2> TyreProfile(const WheelLook& look, float crown) {
    const float wall = look.HalfWidth;
    std::vector<Vector2> profile{
        {0.03f - wall, 0.24f}, {-wall, 0.29f}, {-0.005f - wall, 0.33f}, {0.01f - wall, 0.375f}, {0.04f - wall, crown}};
    // Adds the same points mirrored, from the crown back to the rim, which makes ten in all. With
    // a half width of 0.17 the two crown points lie at -0.13 and 0.13, and the tread between them
    // is flat. The test comes before the decrement, so the unsigned index stops after 0.
    for (std::size_t i = profile.size(); i-- > 0;) profile.push_back({-profile[i].X, profile[i].Y});
    return profile;
}

void AddTyre(ScrapMesh& mesh, const WheelLook& look) {
    const float wall = look.HalfWidth;
    mesh.In(look.Tyre).Lathe(Vector3::Zero, Vector3::Right, TyreProfile(look, look.Radius), 32);

    const Tread& tread = look.Pattern;
    // With 18 lugs a block comes every 10 degrees and the rows take turns, so blocks in one row
    // are 20 degrees apart and the other row fills the gaps.
    for (int block = 0; block < 2 * tread.Lugs; ++block) {
        const float angle = block * 180.0f / tread.Lugs, row = BothSides[block % 2];
        // Turns the same way as OnArc, so a block's y axis points away from the axle at any angle.
        const Quaternion radial = Quaternion::Euler(angle, 0, 0);
        // The skew changes sign with the row, which makes the blocks of the two rows lean against
        // each other in a V.
        mesh.Box(OnArc(row * tread.RowOffset * wall, tread.Radius, angle), tread.BlockSize,
                 radial * Quaternion::FromYaw(-row * tread.Skew));
        if (tread.Shoulders)
            mesh.Box(OnArc(row * (wall - 0.005f), look.Radius - 0.01f, angle), {0.04f, 0.05f, 0.07f}, radial);
    }
}

void AddRimDisc(ScrapMesh& mesh, const WheelLook& look, float side, int segments) {
    const float wall = look.HalfWidth;
    // Turned about the outward axis, so the dished face looks away from the buggy on both sides.
    // The lip's radius of 0.235 sits just inside the tyre's inner edge at 0.24, and the last
    // point, at radius 0, closes the hub.
    mesh.In(look.Rim).Lathe(Vector3::Zero, Vector3::Right * side,
                            {{0.03f - wall, 0.235f},
                             {0.04f - wall, 0.225f},
                             {wall - 0.04f, 0.225f},
                             {wall - 0.03f, 0.235f},
                             {wall - 0.06f, 0.21f},
                             {0.03f, 0.12f},
                             {0.05f, 0.07f},
                             {0.07f, 0.06f},
                             {0.075f, 0}},
                            segments);
}

void AddRim(ScrapMesh& mesh, const WheelLook& look, float side) {
    const Vector3 outward = Vector3::Right * side;
    AddRimDisc(mesh, look, side, 20);
    for (int nut = 0; nut < 5; ++nut) {
        // Nuts are 72 degrees apart, and the side's sign puts them on the outer face.
        const Vector3 seat = OnArc(0.06f * side, 0.085f, 72.0f * nut);
        mesh.In(Engine).Rod(seat, seat + outward * 0.025f, 0.014f, Thin);
    }
}

MeshPtr WheelMesh(int wheel) {
    ScrapMesh mesh;
    AddTyre(mesh, WheelLooks[wheel]);
    AddRim(mesh, WheelLooks[wheel], SideOf(wheel));
    return mesh.ToMesh(fmt::format("buggy-wheel{}", wheel));
}

// The wheel as it looks from afar: a smooth tyre out to the tread's blocks, and a plain rim.
MeshPtr FarWheelMesh(int wheel) {
    const WheelLook& look = WheelLooks[wheel];
    const Tread& tread = look.Pattern;
    ScrapMesh mesh;
    // The smooth tyre takes the height of the blocks it leaves out, so the wheel keeps its outline
    // when the meshes are swapped: 0.417 + 0.016 = 0.433 for the paddles, and 0.41 instead of 0.4
    // for the worn tyre.
    mesh.In(look.Tyre).Lathe(Vector3::Zero, Vector3::Right,
                             TyreProfile(look, Max(look.Radius, tread.Radius + tread.BlockSize.Y / 2)), FarSegments);
    AddRimDisc(mesh, look, SideOf(wheel), FarSegments);
    return mesh.ToMesh(fmt::format("buggy-far-wheel{}", wheel));
}

void AddFenderStay(ScrapMesh& mesh, int wheel, float radius) {
    const float side = SideOf(wheel);
    // Minus the side is towards the body. The stay leaves the mudguard's inner edge, bends out
    // past it to 0.29, drops to a height of 0.22 and comes back in to its foot.
    const Vector3 elbow{-0.29f * side, radius - 0.07f, 0.02f}, foot{-0.16f * side, 0.13f, 0};
    mesh.In(Pipe).Bent(0.017f, Thin, {{-0.195f * side, radius + 0.005f, 0.02f}, elbow, elbow.WithY(0.22f), foot});
    // The brace leans towards the middle of the buggy: backward on a front wheel, forward on a
    // rear one.
    mesh.Rod(elbow, OnArc(-0.195f * side, radius, BuggySim::IsFront(wheel) ? -25.78f : 25.78f), 0.012f);
    mesh.Weld(foot, 0.03f);
}

struct FenderArc {
    float Radius, Start, Step;  // Metres; degrees of the first seam and from seam to seam.
};

// A front mudguard spans -52 to 48 degrees in steps of about 14.3, a rear one -58 to 54 in steps
// of 16. Slats, edge and rivets take their arc from here, so they stay together when it changes.
FenderArc ArcOf(int wheel) {
    return {FenderRadius + 0.008f * Jitter(300 + wheel), BuggySim::IsFront(wheel) ? -52.0f : -58.0f,
            (BuggySim::IsFront(wheel) ? 100.0f : 112.0f) / FenderSlats};
}

void AddFenderSlats(ScrapMesh& mesh, int wheel) {
    const auto [radius, start, step] = ArcOf(wheel);
    for (int slat = 0; slat < FenderSlats; ++slat) {
        // Half a step past its seam, which is the middle of the slat.
        const float angle = start + step * (slat + 0.5f);
        mesh.In(WheelLooks[wheel].Fender)
            .Slab(OnArc(0.006f * Jitter(9 * wheel + 310 + slat), radius + 0.01f, angle),
                  {2 * FenderHalfWidth, 0.018f, 2 * radius * SinDeg(step / 2) + 0.012f},
                  {angle, 0, 1.2f * Jitter(7 * wheel + 320 + slat)});
    }
}

MeshPtr FenderMesh(int wheel) {
    const auto [radius, start, step] = ArcOf(wheel);
    ScrapMesh mesh;
    AddFenderSlats(mesh, wheel);
    std::vector<Vector3> edge;
    // Seven slats have eight seams, hence the inclusive bound. The tube runs along the outer edge.
    for (int seam = 0; seam <= FenderSlats; ++seam)
        edge.push_back(OnArc(FenderHalfWidth * SideOf(wheel), radius, start + step * seam));
    mesh.In(Pipe).Bent(0.012f, Thin, edge);
    // A slat's top is at radius + 0.019, so the rivets stand 3 mm proud of it.
    for (const int seam : {1, 3, 5}) mesh.Rivet(OnArc(0, radius + 0.022f, start + step * seam), 0.011f);
    AddFenderStay(mesh, wheel, radius);
    return mesh.ToMesh(fmt::format("buggy-fender{}", wheel));
}

// The mudguard from afar: its slats, without the edge, the rivets and the stay, which are under a pixel.
MeshPtr FarFenderMesh(int wheel) {
    ScrapMesh mesh;
    // The same slats with the same jitter as the near mudguard, so nothing shifts when one
    // replaces the other.
    AddFenderSlats(mesh, wheel);
    return mesh.ToMesh(fmt::format("buggy-far-fender{}", wheel));
}

// For a right wheel.
MeshPtr KnuckleMesh() {
    ScrapMesh mesh;
    // Negative x is inboard for a right wheel. The shape is not symmetrical in x, so it does not
    // fit a left one unturned.
    mesh.In(Engine).Drum({-0.08f, 0, 0}, Vector3::Right, 0.03f, 0.15f, 16, 0.05f);
    mesh.In(Pipe).Slab({-0.13f, 0, 0}, {0.08f, 0.22f, 0.1f});
    return mesh.ToMesh("buggy-knuckle");
}

MeshPtr ArmMesh() {
    // The arm starts at the origin, with its two pivots 0.16 before and behind it on the z axis,
    // and narrows to the ball joint on the x axis. A turn about z therefore swings the joint and
    // leaves the pivots in place.
    const Vector3 ballJoint = Vector3::Right * RunningGearMeshes::ArmLength;
    ScrapMesh mesh;
    for (const float side : BothSides) mesh.In(Pipe).Rod({0, 0, 0.16f * side}, ballJoint, 0.024f);
    mesh.Weld(ballJoint, 0.04f);
    return mesh.ToMesh("buggy-arm");
}

MeshPtr ShockMesh() {
    ScrapMesh mesh;
    // The whole shock runs from 0 to 1 along x, so a scale in x is its length in metres. The coils
    // take up 0.12 to 0.8.
    for (int coil = 0; coil < 9; ++coil)
        mesh.In(Engine).Drum({0.12f + 0.085f * coil, 0, 0}, Vector3::Right, 0.012f, 0.058f, 12, 0.045f);
    // The rod begins at 0.5, inside the tube that ends at 0.55, so no gap shows where they meet.
    mesh.In(Steel).Rod({0.5f, 0, 0}, {1, 0, 0}, 0.014f);
    mesh.In(Pipe).Rod(Vector3::Zero, {0.55f, 0, 0}, 0.032f, 10);
    return mesh.ToMesh("buggy-shock");
}

// In the xy plane, facing -z, and mostly wrapped in rope.
MeshPtr SteeringWheelMesh() {
    constexpr int Segments = 20;
    const auto onRim = [](int segment) { return Vector3(Vector2::FromAngle(360.0f * segment / Segments) * 0.17f, 0); };
    ScrapMesh mesh;
    for (int segment = 0; segment < Segments; ++segment) {
        // Segments 0, 5, 10 and 15 are bare, a patch at each quarter turn. The rope is thicker
        // than the pipe, as if wound round it.
        const bool bare = segment % 5 == 0;
        // Neighbours share their end points, and the last one ends at 360 degrees, where the first
        // began, so the ring closes.
        mesh.In(bare ? Pipe : Rope).Tube(onRim(segment), onRim(segment + 1), bare ? 0.016f : 0.021f, Thin, false);
    }
    mesh.In(Pipe).Rod({-0.16f, 0, 0}, {0.16f, 0, 0}, 0.013f);
    mesh.Lathe(Vector3::Zero, Vector3::Back, {{-0.02f, 0}, {-0.02f, 0.035f}, {0.03f, 0.03f}, {0.03f, 0}}, 10);
    return mesh.ToMesh("steering-wheel");
}

}  // namespace

const RunningGearMeshes& RunningGearMeshes::Get() {
    // Made once, at the first call. Wheels and mudguards are built one by one because look, side
    // and jitter depend on the wheel number; each list must stay in that order, and the lists in
    // the order of the members.
    static const RunningGearMeshes meshes{KnuckleMesh(),
                                          ArmMesh(),
                                          ShockMesh(),
                                          SteeringWheelMesh(),
                                          {WheelMesh(0), WheelMesh(1), WheelMesh(2), WheelMesh(3)},
                                          {FenderMesh(0), FenderMesh(1), FenderMesh(2), FenderMesh(3)},
                                          {FarWheelMesh(0), FarWheelMesh(1), FarWheelMesh(2), FarWheelMesh(3)},
                                          {FarFenderMesh(0), FarFenderMesh(1), FarFenderMesh(2), FarFenderMesh(3)}};
    return meshes;
}

}  // namespace OstrelKethra::Client::VehicleModels
