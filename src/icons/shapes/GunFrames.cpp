/*
 * Builds three weapon frames with the muzzle towards positive z, starting from a central receiver
 * or frame box and adding parts that touch or sink into it. Tilted grips get their own placement,
 * after which At must be reset for parts measured from the origin. The rifle alone adds a stock
 * made of hand-placed quads.
 */
#include "icons/shapes/GunFrames.h"

namespace OstrelKethra::Client::IconModels {
namespace {

// The wrist lies at z -0.09, exactly where RifleFrame's receiver ends, and is slightly smaller
// than it. The receiver therefore covers the open front, and moving either one would expose the
// hole.
void AddRifleStock(IconMesh& mesh, Color wood) {
    constexpr float HalfWidth = 0.018f;
    const auto wristTop = [](float side) { return Vector3(HalfWidth * side, 0.035f, -0.09f); };
    const auto wristBottom = [](float side) { return Vector3(HalfWidth * side, -0.005f, -0.09f); };
    const auto heel = [](float side) { return Vector3(HalfWidth * side, 0.025f, -0.3f); };
    const auto toe = [](float side) { return Vector3(HalfWidth * side, -0.07f, -0.3f); };
    mesh.Use(IconMat::Planks).At({});
    mesh.FlatQuad(wristBottom(1), toe(1), heel(1), wristTop(1), wood);
    // Mirroring by side reverses the winding, so this side lists its corners the other way round
    // to face outwards. The factors on wood imitate light from above: 1.1 on top, 0.7 below.
    mesh.FlatQuad(heel(-1), toe(-1), wristBottom(-1), wristTop(-1), wood * 0.85f);
    mesh.FlatQuad(wristTop(1), heel(1), heel(-1), wristTop(-1), wood * 1.1f);
    mesh.FlatQuad(toe(-1), toe(1), wristBottom(1), wristBottom(-1), wood * 0.7f);
    // Closes the stock's open rear. The factor 1.1 makes it 0.0198 to each side against the wood's
    // 0.018.
    mesh.Use(IconMat::Matte).FlatQuad(heel(1.1f), toe(1.1f), toe(-1.1f), heel(-1.1f), C("1e1e1e"));
}

}  // namespace

void PistolFrame(IconMesh& mesh) {
    const Color frame = C("2c2e30");
    const IconMesh::Path triggerGuard{{0, 0.01f, 0.06f}, {0, -0.02f, 0.06f}, {0, -0.028f, 0.03f}, {0, -0.012f, 0}};
    mesh.Use(IconMat::Satin).At({}).Box({0, 0.02f, 0.03f}, {0.028f, 0.022f, 0.17f}, frame);
    mesh.Box({0, 0.034f, 0.03f}, {0.02f, 0.006f, 0.16f}, C("44474a"));
    mesh.Tube(triggerGuard, 0.005f, 6, frame);

    // The grooves below are placed in this tilted frame, so they lean with the grip. Its front
    // face is at 0.023, and they stick out to 0.0245.
    mesh.At({0, -0.035f, -0.04f}, {-16, 0, 0}).Box({}, {0.032f, 0.105f, 0.046f}, C("1c1d1f"));  // Grip.
    mesh.Use(IconMat::Matte);
    for (int groove = 0; groove < 6; ++groove)
        mesh.Box({0, -0.02f - 0.012f * groove, 0.0235f}, {0.033f, 0.004f, 0.002f}, C("141516"));

    const IconMesh::Profile pin{{0, -0.016f}, {0.003f, -0.016f}, {0.003f, 0.016f}, {0, 0.016f}};
    mesh.Use(IconMat::Chrome).At({}).Box({0, -0.004f, 0.03f}, {0.006f, 0.022f, 0.006f}, C("9a9ea4"));  // Trigger.
    // Each pin is rolled to lie across the frame and is 0.032 long against a width of 0.028, so
    // both ends show.
    for (const float z : {-0.02f, 0.05f}) mesh.At({0, 0.02f, z}, {0, 0, 90}).Lathe(pin, 8, C("b8bcc0"));
}

void SmgFrame(IconMesh& mesh) {
    const Color receiver = C("4a4e52");
    const IconMesh::Path triggerGuard{
        {0, -0.005f, 0.02f}, {0, -0.03f, 0.02f}, {0, -0.03f, -0.02f}, {0, -0.01f, -0.03f}};
    const IconMesh::Profile barrelStub{{0, 0}, {0.011f, 0}, {0.011f, 0.06f}, {0.006f, 0.06f}, {0, 0.06f}};
    mesh.Use(IconMat::Metal).At({}).Box({0, 0.02f, 0.02f}, {0.042f, 0.05f, 0.26f}, receiver, C("5a5e62"));
    mesh.Box({0.0215f, 0.03f, 0.04f}, {0.002f, 0.012f, 0.06f}, C("1a1a1a"));  // Ejection port.
    mesh.Box({0, -0.035f, 0.07f}, {0.032f, 0.06f, 0.034f}, C("26282a"));      // Magazine well.
    mesh.Tube(triggerGuard, 0.004f, 6, receiver);
    // Pitching by 90 degrees points the profile's height along z. The stub starts at 0.15, the
    // receiver's front end: 0.02 + 0.13.
    mesh.At({0, 0.02f, 0.15f}, {90, 0, 0}).Lathe(barrelStub, 12, C("3a3c3e"));
    mesh.Use(IconMat::Satin).At({0, -0.04f, -0.05f}, {-14, 0, 0}).Box({}, {0.03f, 0.09f, 0.04f}, C("1e1f21"));
}

void RifleFrame(IconMesh& mesh) {
    const Color receiver = C("3e4246");
    const Color wood = C("8a5a34");
    const IconMesh::Path triggerGuard{{0, -0.005f, 0.06f}, {0, -0.03f, 0.06f}, {0, -0.03f, 0.02f}, {0, -0.01f, 0.01f}};
    mesh.Use(IconMat::Metal).At({}).Box({0, 0.02f, 0.06f}, {0.04f, 0.05f, 0.3f}, receiver, C("50545a"));
    // Centred on the receiver's top at 0.045, so half of the rail's height is sunk in.
    mesh.Box({0, 0.05f, 0.06f}, {0.02f, 0.01f, 0.24f}, C("2a2c2e"));           // Rail.
    mesh.Box({0.0205f, 0.025f, 0.08f}, {0.002f, 0.016f, 0.08f}, C("161616"));  // Ejection port.
    mesh.Box({0, -0.03f, 0.12f}, {0.03f, 0.05f, 0.05f}, C("2a2c2e"));          // Magazine well.
    mesh.Tube(triggerGuard, 0.004f, 6, receiver);
    mesh.Use(IconMat::Planks).At({0, -0.04f, 0}, {-18, 0, 0}).Box({}, {0.03f, 0.08f, 0.04f}, wood);
    // Comes last and sets its own material and placement, so the grip's tilt doesn't reach it.
    AddRifleStock(mesh, wood);
}

}  // namespace OstrelKethra::Client::IconModels
