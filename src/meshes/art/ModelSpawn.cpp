/*
 * Clones a template under a parent, poses and scales it, then tunes the copy's detail levels and
 * shadows. Stand goes through Place and only works out the position first. ToHeight and ToSize
 * turn a wanted size into the scale to pass in.
 */
#include "meshes/art/ModelSpawn.h"

#include "platform/render/LodGroup.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client::ModelSpawn {
namespace {

constexpr float MinModelSize = 0.01f;
constexpr int FarLevel = 2;

void TuneLevels(LodGroup& group, Lods lods) {
    group.CrossFade = true;
    // Groups of one or two levels keep their own switch heights and get only the cross-fade.
    if (group.LevelCount() <= FarLevel) return;
    const float transitions[] = {lods.L1, lods.L2, lods.Cull};
    for (int level = 0; level < group.LevelCount(); ++level)
        group.SetScreenHeight(level, level <= FarLevel ? transitions[level] : lods.Cull / 2);
    // The third level casts no shadow even when the caller asks for shadows.
    for (Renderer* renderer : group.Levels()[FarLevel].Renderers)
        if (renderer) renderer->Shadows = ShadowMode::Off;
}

}  // namespace

Node* Place(const ModelEntry& entry, Node* parent, Vector3 localPosition, Quaternion localRotation, Vector3 scale,
            Lods lods, bool shadows) {
    Node* model = entry.Template->Clone(parent);
    model->SetLocalPose(localPosition, localRotation);
    model->SetLocalScale(scale);
    Tune(model, lods, shadows);
    return model;
}

Node* Stand(const ModelEntry& entry, Node* parent, Vector3 foot, float yawDegrees, Vector3 scale, Lods lods) {
    const Quaternion turn = Quaternion::FromYaw(yawDegrees);
    // Scaled and then turned like the model itself: with scale 2, no yaw and an underside centre
    // at x = 1, a foot at x = 5 puts the origin at x = 3.
    const Vector3 underside = entry.Bounds.Center.WithY(entry.Bounds.Min().Y);
    return Place(entry, parent, foot - turn * Vector3::Scale(underside, scale), turn, scale, lods, true);
}

void Tune(Node* model, Lods lods, bool shadows) {
    if (LodGroup* group = model->GetComponent<LodGroup>()) TuneLevels(*group, lods);
    if (!shadows) model->ForEachComponent<Renderer>([](Renderer& renderer) { renderer.Shadows = ShadowMode::Off; });
}

float ToHeight(const ModelEntry& entry, float height) {
    return ToSize(entry.Bounds.Size(), Vector3::Uniform(height)).Y;
}

Vector3 ToSize(Vector3 modelSize, Vector3 size) {
    // An axis thinner than 0.01 counts as 0.01, so a flat model does not divide by zero.
    const Vector3 divisor = Vector3::Max(modelSize, Vector3::Uniform(MinModelSize));
    return {size.X / divisor.X, size.Y / divisor.Y, size.Z / divisor.Z};
}

}  // namespace OstrelKethra::Client::ModelSpawn
