/*
 * Draws simple weapons, ammunition and explosives into an IconMesh from lathed profiles, tubes,
 * boxes and flat faces, with sizes in metres. Use sets the material and At the transform for the
 * parts that follow, and both hold until they are set again, so the order of calls matters. Lathed
 * profiles are pairs of radius and height, and long objects are laid down by pitching them 90
 * degrees. The three kinds of rounds differ only in the numbers of a Round, which Cartridges turns
 * into a group of four.
 */
#include "icons/shapes/Arms.h"

#include <cmath>

namespace OstrelKethra::Client::IconModels {
namespace {

constexpr auto Open = IconMesh::Ends::Open;

// The callers fill this by position, so the order of the fields matters. BulletLength counts only
// what shows beyond the case: the pistol round is 0.0195 + 0.011 = 0.0305 tall.
struct Round {
    float CaseRadius, CaseLength;
    float BulletRadius, BulletLength;
    const char* CaseColor;
    const char* BulletColor;
    bool Bottleneck;
};

// Runs from the centre of the base up to the mouth. The rim is measured in case radii and the
// shoulder in case lengths, so one outline fits all calibres.
IconMesh::Profile CaseProfile(const Round& round) {
    const float radius = round.CaseRadius;
    const float length = round.CaseLength;
    // The rim and the extractor groove.
    IconMesh::Profile profile{{0, 0},
                              {1.02f * radius, 0},
                              {1.02f * radius, 0.35f * radius},
                              {0.86f * radius, 0.45f * radius},
                              {0.88f * radius, 0.75f * radius},
                              {radius, 0.9f * radius}};
    if (round.Bottleneck) {
        // The neck is 12% wider than the bullet. For the rifle round it is 0.00437 against a case
        // radius of 0.0062, and the shoulder runs from height 0.0281 to 0.0328.
        const float neck = 1.12f * round.BulletRadius;
        profile.insert(profile.end(), {{0.97f * radius, 0.72f * length}, {neck, 0.84f * length}, {neck, length}});
    } else {
        profile.emplace_back(0.98f * radius, length);
    }
    // Draws the mouth in to the bullet's radius, which closes the gap around it.
    profile.emplace_back(round.BulletRadius, length);
    return profile;
}

IconMesh::Profile BulletProfile(const Round& round) {
    // A taper of 1 follows an ellipse down to a point, while 0.85 keeps the nose blunter: at point
    // 5 of 6 the radius is 0.55 of the full one with the first and 0.64 with the second.
    const float taper = round.Bottleneck ? 1 : 0.85f;
    IconMesh::Profile profile{{round.BulletRadius, round.CaseLength - 0.0005f}};  // Tucked into the case's mouth.
    for (int point = 1; point <= 6; ++point) {
        const float along = point / 6.0f;
        // The last point is set to zero by hand. With a taper of 0.85 the formula would end at
        // 0.39 of the radius and leave the tip short of the axis.
        const float radius = point == 6 ? 0 : std::sqrt(1 - taper * Square(along)) * round.BulletRadius;
        profile.emplace_back(radius, round.CaseLength + along * round.BulletLength);
    }
    return profile;
}

void Cartridge(IconMesh& mesh, Vector3 at, Vector3 euler, const Round& round) {
    mesh.At(at, euler).Use(IconMat::Chrome).Lathe(CaseProfile(round), 16, C(round.CaseColor));
    mesh.Use(IconMat::Metal).Lathe(BulletProfile(round), 16, C(round.BulletColor));
    // Lies 0.1 mm below the base so that the two surfaces don't coincide. It faces down, so it
    // shows on the round lying on its side.
    mesh.Disc({0, -0.0001f, 0}, Vector3::Down, 0.35f * round.CaseRadius, 10, C("b0b0b0"));
}

// Three standing and one on its side.
void Cartridges(IconMesh& mesh, const Round& round) {
    const float gap = 2.6f * round.CaseRadius;
    Cartridge(mesh, {-gap, 0, 0}, {}, round);
    Cartridge(mesh, {0, 0, -0.4f * gap}, {0, 40, 0}, round);
    Cartridge(mesh, {gap, 0, 0.2f * gap}, {0, 80, 0}, round);
    // Pitched by 90 degrees, the round lies flat, and lifting it by one case radius rests its side
    // at the height where the others stand.
    Cartridge(mesh, {-0.2f * gap, round.CaseRadius, 1.3f * gap}, {90, 70, 0}, round);
}

void Arrow(IconMesh& mesh, Vector3 at, float yaw) {
    const Vector3 tip{0, 0, 0.3f};
    mesh.At(at, {0, yaw, 0}).Use(IconMat::Planks).Tube({{0, 0, -0.32f}, tip}, 0.0055f, 6, C("c09a6a"));
    // The tip's offset is turned by the same yaw as the shaft. At a yaw of 4 degrees the head
    // would otherwise sit about 21 mm to the side. The pitch of 90 points the lathe's height axis
    // along the shaft.
    mesh.At(at + Quaternion::AngleAxis(yaw, Vector3::Up) * tip, {90, yaw, 0});
    mesh.Use(IconMat::Stone).FacetedLathe({{0, -0.005f}, {0.016f, 0}, {0, 0.06f}}, 4, C("6a6862"), 0.35f);

    constexpr Vector3 Vane[] = {{0, 0.004f, -0.3f}, {0, 0.02f, -0.29f}, {0, 0.02f, -0.22f}, {0, 0.004f, -0.2f}};
    mesh.Use(IconMat::Matte);
    for (int vane = 0; vane < 3; ++vane) {
        mesh.At(at, {0, yaw, 120.0f * vane});
        mesh.FlatQuad(Vane[0], Vane[1], Vane[2], Vane[3], C(vane == 0 ? "b83a2a" : "e8e0d0"));
        // The same corners in reverse order give the vane a second face, a little darker, so that
        // it shows from both sides.
        mesh.FlatQuad(Vane[3], Vane[2], Vane[1], Vane[0], C(vane == 0 ? "a03020" : "d0c8b8"));
    }
}

// Thickest at the middle one of `steps + 1` points, and 12 mm less at the tips.
Varying<float, int> LimbRadius(int steps, float middle) {
    // `steps` has to match the count given to Trace. With 14 steps and a middle of 0.024, point 7
    // gives 0.024 and points 0 and 14 give 0.012. The float factor keeps the division from being
    // done in integers.
    return [=](int point) { return middle - 0.012f * std::abs(2.0f * point / steps - 1); };
}

}  // namespace

void CrossbowIcon(IconMesh& mesh) {
    mesh.Use(IconMat::Planks).At({});
    mesh.Box({0, 0, 0.06f}, {0.07f, 0.075f, 0.62f}, C("a0703e"), C("b8844c"));         // Stock.
    mesh.Box({0, -0.035f, -0.25f}, {0.065f, 0.13f, 0.12f}, C("8a5c30"), C("9c6a38"));  // Butt.
    mesh.Box({0, -0.09f, -0.04f}, {0.05f, 0.12f, 0.055f}, C("7a5028"));                // Grip.

    // The limbs curve forward: z is 0.32 at both tips and 0.37 in the middle.
    const IconMesh::Path prod = Trace(14, [](float along) {
        const float across = 2 * along - 1;
        return Vector3(0.36f * across, 0.035f, 0.32f + 0.05f * (1 - Square(across)));
    });
    mesh.Use(IconMat::Metal);
    mesh.Box({0, 0.045f, 0.12f}, {0.03f, 0.016f, 0.5f}, C("4a4e54"));    // Rail.
    mesh.Box({0, -0.06f, 0.04f}, {0.012f, 0.05f, 0.012f}, C("3a3c40"));  // Trigger.
    mesh.Tube(prod, LimbRadius(14, 0.024f), 8, C("2e3236"));
    mesh.Box({0, 0.035f, 0.36f}, {0.09f, 0.05f, 0.06f}, C("26292c"));
    // Takes its ends from the traced limbs, so it stays attached if their curve changes. The
    // middle is pulled back to z = 0, where the bolt's tail begins.
    mesh.Use(IconMat::Matte).Tube({prod.front(), {0, 0.05f, 0}, prod.back()}, 0.0045f, 5, C("f2ead8"), Open);

    // The bolt.
    mesh.Use(IconMat::Planks).Tube({{0, 0.062f, 0}, {0, 0.062f, 0.44f}}, 0.006f, 6, C("d8c090"));
    mesh.Use(IconMat::Metal).Tube({{0, 0.062f, 0.44f}, {0, 0.062f, 0.48f}}, 0.007f, 6, C("b0b4b8"));
    mesh.Use(IconMat::Matte).Box({0, 0.072f, 0.04f}, {0.004f, 0.02f, 0.06f}, C("ff7a1a"));
}

void Bow(IconMesh& mesh) {
    const IconMesh::Path stave = Trace(20, [](float along) {
        const float up = 2 * along - 1;
        // The fourth power hardly acts until near the tips, where it bends them forward. z goes
        // from -0.16 at the grip through -0.117 halfway out to 0.05 at the ends.
        return Vector3(0, 0.62f * up, 0.05f * Square(Square(up)) - 0.16f * (1 - Square(up)));
    });
    // Points 9, 10 and 11 of the 21 form the darker grip. Point 10 is the middle only as long as
    // the stave has 20 steps.
    const auto color = [](int point) { return C(std::abs(point - 10) < 2 ? "6a5040" : "f0e0c8"); };
    mesh.Use(IconMat::Bark).At({}, {0, -90, 0}).Tube(stave, LimbRadius(20, 0.02f), 8, color);
    // Still under the transform set for the stave, so the string meets its ends.
    mesh.Use(IconMat::Matte).Tube({stave.front(), stave.back()}, 0.0025f, 4, C("e8e0c8"), Open);
}

void Club(IconMesh& mesh) {
    const IconMesh::Profile club{{0, -0.12f},     {0.02f, -0.118f}, {0.022f, 0}, {0.034f, 0.25f},
                                 {0.048f, 0.42f}, {0.044f, 0.47f},  {0, 0.48f}};
    mesh.Use(IconMat::Bark).At({}, {90, 0, 0}).Lathe(club, 12, TwoTone(C("ece0d0"), 4, C("d8c4b0")));
    // The wrap's radius is slightly larger than the wood's at the same heights, or it would be
    // hidden inside the handle.
    mesh.Use(IconMat::Cloth).Lathe({{0.024f, -0.1f}, {0.025f, 0.02f}}, 12, C("5a4632"));
}

void Arrows(IconMesh& mesh) {
    Arrow(mesh, {0, -0.02f, 0}, 0);
    // Lies 45 mm above the first arrow and is turned by 4 degrees, so that the two can be told
    // apart.
    Arrow(mesh, {0, 0.025f, 0.01f}, 4);
}

void PistolRounds(IconMesh& mesh) {
    Cartridges(mesh, {0.0048f, 0.0195f, 0.0045f, 0.011f, "c9a14a", "b87333", false});
}

// The bullet is much narrower than the case, 0.0039 against 0.0062, so this is the one round drawn
// with a bottleneck.
void RifleRounds(IconMesh& mesh) {
    Cartridges(mesh, {0.0062f, 0.039f, 0.0039f, 0.022f, "c9a14a", "b87333", true});
}

void HeavyRounds(IconMesh& mesh) {
    Cartridges(mesh, {0.0072f, 0.033f, 0.0064f, 0.014f, "b8bcc4", "d4a95a", false});
}

void Shells(IconMesh& mesh) {
    // The last two points turn inward and back down, which gives the mouth a lip with some
    // thickness.
    const IconMesh::Profile hull{{0, 0},           {0.0085f, 0},     {0.0108f, 0.006f},
                                 {0.0108f, 0.06f}, {0.0085f, 0.06f}, {0.0085f, 0.054f}};
    const IconMesh::Profile primer{{0, -0.0015f}, {0.0042f, -0.0015f}, {0.0042f, 0.001f}, {0, 0.001f}};
    // Starts at 0.052, below the hull's mouth at 0.06, so no gap shows between the two.
    const IconMesh::Profile crimp{{0.0086f, 0.052f}, {0.0084f, 0.062f}, {0.0062f, 0.0655f}, {0, 0.0665f}};
    for (int shell = 0; shell < 3; ++shell) {
        mesh.At({(shell - 1) * 0.026f, 0, shell == 1 ? -0.01f : 0.004f}, {0, 37.0f * shell, 0});
        mesh.Use(IconMat::Metal).Lathe(hull, 12, C("7a726a"));
        // The rings stand at least 0.6 mm out from the hull's radius of 0.0108 and would vanish
        // inside it otherwise.
        for (const float ring : {0.02f, 0.037f})
            mesh.Lathe({{0.0114f, ring}, {0.0116f, ring + 0.0015f}, {0.0114f, ring + 0.003f}}, 12, C("a8946e"));
        mesh.Use(IconMat::Chrome).Lathe(primer, 8, C("c8c4ba"));
        mesh.Use(IconMat::Cloth).Lathe(crimp, 12, C("c4b084"));
    }
}

void Rocket(IconMesh& mesh) {
    const IconMesh::Profile body{{0, -0.3f}, {0.03f, -0.3f}, {0.03f, 0.05f}, {0.045f, 0.08f}, {0.045f, 0.2f}};
    mesh.At({}, {90, 0, 0}).Use(IconMat::Satin).Lathe(body, 16, TwoTone(C("4a5a3a"), 3, C("5e6e48")));
    for (int fin = 0; fin < 4; ++fin) {
        const Quaternion turn = Quaternion::AngleAxis(45 + 90.0f * fin, Vector3::Up);
        // The root lies on the tail's radius of 0.03, so the fin touches the body. The four fins
        // stand at 45, 135, 225 and 315 degrees.
        const Vector3 root = turn * Vector3(0.03f, -0.3f, 0);
        const Vector3 front = turn * Vector3(0.03f, -0.2f, 0);
        const Vector3 tip = turn * Vector3(0.07f, -0.3f, 0);
        // Each fin is one flat triangle, added in both windings so that it is visible from either
        // side.
        mesh.FlatTri(root, front, tip, C("3a4630")).FlatTri(root, tip, front, C("3a4630"));
    }
    mesh.Use(IconMat::Metal).Lathe({{0.045f, 0.2f}, {0.04f, 0.27f}, {0.018f, 0.33f}, {0, 0.345f}}, 16, C("8a8e94"));
    // Half a millimetre wider than the body, so the painted band stays on top of it.
    mesh.Use(IconMat::Matte).Lathe({{0.0455f, 0.12f}, {0.0455f, 0.14f}}, 16, C("c8b030"));
}

void FlareShells(IconMesh& mesh) {
    // The body begins at 0.006, inside the metal base that reaches up to 0.012, which hides the
    // joint.
    const IconMesh::Profile body{{0, 0.006f}, {0.0128f, 0.006f}, {0.0128f, 0.07f}, {0.011f, 0.074f}, {0, 0.075f}};
    for (int shell = 0; shell < 2; ++shell) {
        mesh.At({(shell - 0.5f) * 0.036f, 0, shell == 0 ? 0.006f : -0.006f}, {0, 50.0f * shell, 0});
        mesh.Use(IconMat::Satin).Lathe(body, 14, C("c03a28"));
        mesh.Use(IconMat::Metal).Lathe({{0, 0}, {0.0146f, 0}, {0.0146f, 0.012f}, {0.0128f, 0.012f}}, 14, C("b8944e"));
        mesh.Use(IconMat::Cloth).Lathe({{0.0105f, 0.0745f}, {0.004f, 0.0765f}, {0, 0.077f}}, 10, C("e8e4da"));
    }
}

void Satchel(IconMesh& mesh) {
    const IconMesh::Profile bag{{0, 0},          {0.07f, 0.005f}, {0.095f, 0.05f}, {0.09f, 0.11f},
                                {0.05f, 0.155f}, {0.022f, 0.17f}, {0.03f, 0.2f},   {0, 0.205f}};
    // The first point is repeated at the end to close the loop around the bag's neck, so the tube
    // needs no caps.
    const IconMesh::Path tie{
        {-0.024f, 0.168f, 0}, {0, 0.166f, 0.022f}, {0.024f, 0.168f, 0}, {0, 0.17f, -0.022f}, {-0.024f, 0.168f, 0}};
    // Starts at height 0.2, just under the bag's top at 0.205, so that the fuse seems to come out
    // of it.
    const IconMesh::Path fuse = Trace(
        10, [](float along) { return Vector3(0.09f * along, 0.2f + 0.04f * std::sin(3 * along), 0.02f * along); });
    mesh.Use(IconMat::Canvas).At({}).Lathe(bag, 16, C("8a6e4a"), 0.85f);
    mesh.Use(IconMat::Matte).Tube(tie, 0.006f, 6, C("5a4428"), Open);
    mesh.Use(IconMat::Satin).Tube(fuse, 0.0035f, 5, C("c8b890"));
    // Moves the origin to the end of the fuse, so the spark follows any change to the curve.
    mesh.Use(IconMat::Glow).At(fuse.back()).Blob({}, Vector3::Uniform(0.008f), 1, 0.1f, C("ffb040"), 8);
}

}  // namespace OstrelKethra::Client::IconModels
