// The scene's record of one drawn structure.
#pragma once

#include <memory>

#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/world/building/Structure.h"

namespace OstrelKethra::Client {

struct StructVis {
    std::shared_ptr<const Structure> Piece;
    Handle<Node> Root;
    Handle<MeshRenderer> Body;  // On the root. Off while models draw the piece, or a merged mesh does.
    Handle<Node> Models;        // See Holder. Destroyed on every rebuild.

    // The piece as it was last seen.
    StructureKind Kind = StructureKind::None;
    BuildGrade Grade = BuildGrade::Straw;
    float Hp = 0.0f;
    int RoofJoin = -1;
    bool InsideIsFront = false;  // A wall's two face materials are exchanged.

    Vector3 Position() const { return ToVector3(Piece->Position()); }

    // The parent of the piece's models and moving parts, made on first use.
    Node* Holder() {
        if (!Models) Models = Node::Create("Models", Root);
        return Models;
    }
};

}  // namespace OstrelKethra::Client
