/*
 * Builds the record of a spawned gun that later posing and hand code works from. Describe looks
 * the moving parts up by name, stores their rest poses so that animation can return to them, and
 * derives the points where hands take hold. Part does the lookup, while CentreOf and HandleOf turn
 * mesh bounds and vertices into grab points.
 */
#include "firstperson/gun/GunObject.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace OstrelKethra::Client::GunObject {
namespace {

constexpr float HandgunReachSq = 0.0036f;  // Support within 6 cm of the grip.

Pose RestOf(Node* part) {
    return part ? part->LocalPose() : Pose{};
}

bool Named(const Node& node, Names names) {
    return std::ranges::find(names, std::string_view(node.Name())) != names.end();
}

Node* FirstNamed(Node& node, Names names) {
    if (Named(node, names)) return &node;
    for (Node* child : node.Children())
        if (Node* found = FirstNamed(*child, names)) return found;
    return nullptr;
}

Renderer* FirstRenderer(Node& node) {
    if (auto* renderer = node.GetComponent<Renderer>()) return renderer;
    for (Node* child : node.Children())
        if (Renderer* found = FirstRenderer(*child)) return found;
    return nullptr;
}

}  // namespace

Gun Describe(ItemId item, Node* root) {
    Gun gun;
    gun.Item = item;
    gun.Root = root;
    gun.M = &WeaponModels::Get(item);
    gun.W = Weapons::Get(item);
    const WeaponRig& rig = gun.M->Rig;
    gun.Mag = Part(root, MagNames);
    gun.Slide = Part(root, SlideNames);
    gun.Extra = Part(root, ExtraNames);
    gun.Cylinder = Part(root, CylinderNames);
    gun.MagRest = RestOf(gun.Mag);
    gun.SlideRest = RestOf(gun.Slide);
    gun.ExtraRest = RestOf(gun.Extra);
    gun.CylinderRest = gun.Cylinder ? gun.Cylinder->LocalRotation() : Quaternion::Identity;
    Node* muzzle = Part(root, MuzzleNames);
    // The muzzle node's position is in world space and must be brought into the gun's space; the
    // rig's own muzzle stands in when the model has no such node.
    gun.Muzzle = muzzle ? root->InverseTransformPoint(muzzle->Position()) : rig.Muzzle;
    gun.Handgun = (rig.Support - rig.Grip).LengthSq() < HandgunReachSq;

    const WeaponModel& model = *gun.M;
    // The model's own mesh is preferred, and the spawned node is measured only when the model
    // lists no magazine.
    gun.MagGrab = model.Mag ? model.Mag.Mesh->LocalBounds().Center : CentreOf(gun.Mag, root, rig.Support);
    gun.SlideGrab = model.Slide ? HandleOf(*model.Slide.Mesh, gun.Handgun) : CentreOf(gun.Slide, root, rig.Support);
    if (model.Extra) {
        const Bounds& cover = model.Extra.Mesh->LocalBounds();
        // The hand takes the top of the cover. The mesh bounds are offset by the hinge in height
        // and length, while the sideways place is the hinge's alone.
        gun.CoverGrab = {rig.Hinge.X, cover.Center.Y + cover.Extents.Y + rig.Hinge.Y, cover.Center.Z + rig.Hinge.Z};
    }
    return gun;
}

Node* Part(Node* root, Names names) {
    if (!root) return nullptr;
    for (std::string_view name : names)
        for (Node* child : root->Children())
            if (child->Name() == name) return child;
    // This search tests the root itself as well, and here the order in the tree decides, not the
    // order of the names.
    return FirstNamed(*root, names);
}

Vector3 CentreOf(Node* part, Node* root, Vector3 fallback) {
    if (!part) return fallback;
    const Renderer* renderer = FirstRenderer(*part);
    if (!renderer || !renderer->GetMesh()) return root->InverseTransformPoint(part->Position());
    // The renderer may sit on a node below the part, so the centre goes through that node's
    // transform to world space and then back into the root's.
    const Vector3 world = renderer->GetNode()->TransformPoint(renderer->GetMesh()->LocalBounds().Center);
    return root->InverseTransformPoint(world);
}

Vector3 HandleOf(const Mesh& slide, bool handgun) {
    const Bounds& bounds = slide.LocalBounds();
    const Vector3 c = bounds.Center;
    const Vector3 e = bounds.Extents;
    // A handgun's slide is taken at its middle, 6 mm under the top and 22 mm in from the low Z
    // end.
    if (handgun) return {0.0f, c.Y + e.Y - 0.006f, c.Z - e.Z + 0.022f};
    const float left = std::abs(c.X - e.X);
    const float right = std::abs(c.X + e.X);
    // The handle is the part that sticks out furthest to one side. A bolt from X -0.01 to 0.03 has
    // its limit at 0.0225, and only vertices beyond that on the positive side are averaged.
    const float limit = 0.75f * std::max(left, right);
    const float side = right >= left ? 1.0f : -1.0f;
    Vector3 sum;
    int count = 0;
    for (const Vector3& vertex : slide.Data().Positions) {
        if (vertex.X * side <= limit) continue;
        sum += vertex;
        ++count;
    }
    // Without vertices past the limit the centre of the bounds is used, which also avoids a
    // division by zero.
    return count > 0 ? sum / static_cast<float>(count) : c;
}

}  // namespace OstrelKethra::Client::GunObject
