/*
 * Models the placeholder turret from boxes, beams and cylinders, with one builder function per
 * part. The head and the gun are drawn around their own joints, so the rig can turn them and
 * RestMesh can assemble the turret by translation alone. The meshes are function-local statics,
 * built on the first call and then shared between callers.
 */
#include "meshes/props/TurretShapes.h"

#include "meshes/builders/MeshBuilder.h"
#include "meshes/props/TurretModel.h"
#include "platform/render/Mesh.h"

namespace OstrelKethra::Client::TurretModel {
namespace {

constexpr Color32 Gun{52, 56, 50};
constexpr Color32 Olive{78, 84, 56};
constexpr Color32 Steel{96, 98, 102};
constexpr Color32 Wood{110, 80, 52};
constexpr Color32 Dark{30, 30, 32};

void AddTripod(MeshBuilder& builder) {
    // One foot ahead and two behind. The pads are 0.04 high around y = 0.02, so they rest on the
    // ground.
    constexpr Vector3 Feet[] = {{0, 0.02f, 0.4f}, {-0.36f, 0.02f, -0.26f}, {0.36f, 0.02f, -0.26f}};
    builder.Cylinder({0, 0.74f, 0}, 0.1f, 0.09f, 0.1f, 10, Gun);  // Bearing.
    for (const Vector3 foot : Feet) {
        builder.Beam({0, 0.8f, 0}, foot, 0.05f, 0.05f, Olive);
        builder.Box(foot, {0.1f, 0.04f, 0.1f}, Dark);
    }
}

void AddHead(MeshBuilder& builder) {
    builder.Cylinder({}, 0.08f, 0.08f, 0.05f, 10, Steel);
    // These reach 0.202 below the yaw joint. The receiver's top lies 0.262 - 0.085 = 0.177 below
    // it, so the two overlap in height by 0.025.
    builder.BoxPair({0.1f, -0.101f, 0}, {0.03f, 0.202f, 0.14f}, Gun);  // Cheeks.
}

void AddGun(MeshBuilder& builder) {
    builder.Box({0, 0, -0.02f}, {0.15f, 0.17f, 0.5f}, Gun);                          // Receiver.
    builder.Beam({0, 0.01f, 0.22f}, {0, 0.01f, 0.86f}, 0.12f, 0.12f, Steel);         // Shroud.
    builder.Beam({0, 0.01f, 0.86f}, {0, 0.01f, MuzzleReach}, 0.035f, 0.035f, Dark);  // Barrel.
    builder.Box({0, 0.03f, 0.26f}, {0.52f, 0.42f, 0.02f}, Olive);                    // Shield.
    builder.Box({0.13f, -0.05f, -0.02f}, {0.1f, 0.15f, 0.2f}, Olive);                // Ammunition box.
    // The receiver's back face is at -0.02 - 0.25 = -0.27, where the handles begin.
    for (const float side : BothSides)
        builder.Beam({side * 0.05f, 0, -0.27f}, {side * 0.05f, 0, -0.38f}, 0.03f, 0.03f, Wood);  // Handles.
}

void AddLamp(MeshBuilder& builder) {
    builder.Box({}, {0.035f, 0.025f, 0.035f}, Steel);
}

}  // namespace

const MeshPtr& BaseMesh() {
    static const MeshPtr mesh = BuildMesh("Turret base", AddTripod);
    return mesh;
}

const MeshPtr& HeadMesh() {
    static const MeshPtr mesh = BuildMesh("Turret head", AddHead);
    return mesh;
}

const MeshPtr& GunPartMesh() {
    static const MeshPtr mesh = BuildMesh("Turret gun", AddGun);
    return mesh;
}

const MeshPtr& LampMesh() {
    static const MeshPtr mesh = BuildMesh("Turret lamp", AddLamp);
    return mesh;
}

MeshPtr RestMesh() {
    static const MeshPtr mesh = [] {
        // These transforms start from the ground, so the gun is raised by the whole PitchY. In the
        // rig it hangs under the yaw node instead: 0.84 - 0.262 = 0.578.
        const CombinePart parts[] = {{&BaseMesh()->Data()},
                                     {&HeadMesh()->Data(), 0, Matrix4::Translate(Vector3::Up * YawY)},
                                     {&GunPartMesh()->Data(), 0, Matrix4::Translate(Vector3::Up * PitchY)}};
        return Mesh::Create("Turret (rest)", CombineMeshes(parts));
    }();
    return mesh;
}

}  // namespace OstrelKethra::Client::TurretModel
