// Outlines in the scene what the aim target names: its meshes drawn again with a glowing rim, bright when aimed at,
// dimmer when only near, fading in and out as the target changes.
#pragma once

#include <vector>

#include "platform/render/Fwd.h"
#include "platform/render/PropertyBlock.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "screens/HudPart.h"

namespace OstrelKethra::Client {

class RimHighlight : public HudPart {
public:
    using HudPart::HudPart;

    void DrawRim(float dt);

private:
    struct Part {
        MeshPtr Mesh;
        Handle<Node> Owner;
        int SubMesh = 0;
    };

    void CollectRim();
    Node* ObjectOf(const HudTarget& target) const;
    bool EnsureMaterial();

    MaterialPtr _rimMat;
    PropertyBlock _rimProps;
    std::vector<Part> _rimParts;
    TargetKind _rimKind = TargetKind::None;
    int _rimId = 0;
    Handle<Node> _rimObject;
    float _rimFade = 0.0f;
    float _rimPulse = 0.0f;
};

}  // namespace OstrelKethra::Client
