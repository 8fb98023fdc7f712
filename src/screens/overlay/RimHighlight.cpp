/*
 * Redraws the meshes of the current aim target with a highlight material. DrawRim runs the whole
 * cycle: a change of target makes CollectRim gather the mesh parts, then the fade moves towards
 * its goal and each part is drawn through one shared material and property block. The gathered
 * parts outlive the target, so the outline can fade out on the object it last showed. Nothing is
 * drawn until EnsureMaterial has found a shader.
 */
#include "screens/overlay/RimHighlight.h"

#include <cmath>
#include <set>

#include "app/GameRoot.h"
#include "creatures/animals/AnimalView.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/LodGroup.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/ShaderSource.h"
#include "platform/scene/Node.h"
#include "vehicles/VehicleView.h"
#include "worldview/WorldView.h"
#include "worldview/structures/StructureBatcher.h"

namespace OstrelKethra::Client {
namespace {

// A full fade takes 1 / 5 = 0.2 s in and 1 / 6, about 0.17 s, out.
constexpr float FadeIn = 5.0f, FadeOut = 6.0f;  // Per second.
constexpr float NearStrength = 0.38f;           // For a target picked by nearness rather than the eye ray.
constexpr int MaxParts = 96;
constexpr Color Ordinary{1.0f, 0.82f, 0.45f}, Carcass{1.0f, 0.55f, 0.40f};

// Must agree with the cases of ObjectOf: a kind allowed only here would get no object, and DrawRim
// would gather again on every call.
bool Outlined(TargetKind kind) {
    return kind == TargetKind::Structure || kind == TargetKind::Vehicle || kind == TargetKind::Carcass;
}

// A negative queue on the material means it sets none, so the shader's own counts.
int QueueOf(const Material& material) {
    return material.Queue() >= 0 ? material.Queue() : material.GetShader()->Source().Queue;
}

}  // namespace

Node* RimHighlight::ObjectOf(const HudTarget& target) const {
    const WorldView& view = *_root.View;
    switch (target.Kind) {
        case TargetKind::Carcass: return view.Animals() ? view.Animals()->RootOf(target.Id) : nullptr;
        case TargetKind::Vehicle: return view.Vehicles() ? view.Vehicles()->RootOf(target.Id) : nullptr;
        case TargetKind::Structure: return view.StructureObject(target.Id);
        default: return nullptr;
    }
}

// Kind and id are noted even when no object is found. The empty _rimObject then makes DrawRim try
// again on its next call, which picks up an object that appears late.
void RimHighlight::CollectRim() {
    _rimParts.clear();
    _rimKind = _state.Target.Kind;
    _rimId = _state.Target.Id;
    Node* object = ObjectOf(_state.Target);
    _rimObject = object;

    if (!object) return;
    // Only the most detailed level is outlined; a renderer that the groups also show at it stays.
    std::set<const Renderer*> coarse, finest;
    for (const LodGroup* group : object->GetComponentsInChildren<LodGroup>()) {
        const auto& levels = group->Levels();
        for (std::size_t level = 0; level < levels.size(); ++level) {
            for (const Handle<Renderer>& renderer : levels[level].Renderers)
                (level == 0 ? finest : coarse).insert(renderer.Get());
        }
    }
    // A renderer listed at both level 0 and level 1 is in both sets; without this it would be
    // dropped as coarse.
    std::erase_if(coarse, [&](const Renderer* renderer) { return finest.contains(renderer); });
    for (MeshRenderer* renderer : object->GetComponentsInChildren<MeshRenderer>()) {
        // A disabled renderer is normally hidden, but one merged by the batcher is still outlined
        // from its own mesh.
        if (!renderer->Enabled() && !StructureBatcher::Merged(*renderer)) continue;
        if (coarse.contains(renderer) || !renderer->GetMesh()) continue;
        const MeshPtr& mesh = renderer->GetMesh();
        for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) {
            const MaterialPtr material = renderer->GetMaterial(sub);
            // Sub-meshes queued at 3000 or later get no rim; one without a material is kept.
            if (material && QueueOf(*material) > 2999) continue;
            _rimParts.push_back({mesh, renderer->GetNode(), sub});
        }
        // Tested after a whole renderer, so the list may pass MaxParts by the sub-meshes of the
        // last one.
        if (std::ssize(_rimParts) > MaxParts) break;
    }
}

bool RimHighlight::EnsureMaterial() {
    if (_rimMat) return true;
    ShaderPtr shader = Shader::Find("OstrelHighlight");
    if (!shader) shader = Shader::Find("OstrelKethra/Highlight");
    if (!shader) return false;
    _rimMat = Material::Create(shader);
    _rimMat->Name = "Highlight";
    return true;
}

void RimHighlight::DrawRim(float dt) {
    const HudTarget& target = _state.Target;
    if (!Outlined(target.Kind) || !_root.View) {
        _rimFade = MoveTowards(_rimFade, 0.0f, FadeOut * dt);
        // Parts are dropped only once the fade has run out. Resetting the kind makes a return to
        // the same target gather its parts afresh.
        if (_rimFade <= 0.0f) {
            _rimParts.clear();
            _rimObject = {};
            _rimKind = TargetKind::None;
        }
    } else {
        // The fade isn't reset here, so moving straight from one target to another keeps the
        // brightness.
        if (_rimKind != target.Kind || _rimId != target.Id || !_rimObject) CollectRim();
        // This also dims: going from aimed to merely near falls from 1 to 0.38 at the FadeIn rate,
        // in about 0.12 s.
        _rimFade = MoveTowards(_rimFade, target.Aimed ? 1.0f : NearStrength, FadeIn * dt);
    }
    const Camera* camera = _root.View ? _root.View->Cam() : nullptr;
    if (_rimFade <= 0.001f || _rimParts.empty() || !camera || !EnsureMaterial()) return;
    _rimPulse += dt;
    // The pulse swings between 0.7 and 1 times the fade, once in about 1.6 s.
    _rimProps.SetFloat("_Strength", (0.85f + 0.15f * std::sin(4.0f * _rimPulse)) * _rimFade);
    _rimProps.SetColor("_Color", _rimKind == TargetKind::Carcass ? Carcass : Ordinary);
    for (const Part& part : _rimParts) {
        const Node* owner = part.Owner.Get();
        // The node may have gone or been switched off since the parts were gathered.
        if (!owner || !owner->ActiveInHierarchy()) continue;
        Graphics::DrawMesh(
            part.Mesh, owner->LocalToWorld(), _rimMat,
            {.SubMesh = part.SubMesh, .OnlyFor = camera, .Properties = &_rimProps, .ReceiveShadows = false});
    }
}

}  // namespace OstrelKethra::Client
