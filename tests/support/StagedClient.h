// A client that never connects, on made-up terrain. A test fills its tables and raises its events by hand.
#pragma once

#include "net/client/GameClient.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"
#include "settings/Convert.h"
#include "shared/world/collision/CollisionWorld.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {

// Wraps a GameClient whose state is written directly. The terrain comes from Shape, and Ground,
// AddAnimal and Move read their heights from it at the moment of the call.
struct StagedClient {
    static constexpr int OwnId = 7;
    static constexpr float GroundLevel = 5.0f;

    StagedClient() {
        Game.MyId = OwnId;
        Shape([](float, float) { return GroundLevel; });
    }

    // Builds a fresh collision world on the new field, so boxes added before are no longer in it,
    // while animals keep their old heights. Shape the terrain first, then add things, or call Move
    // again for each animal.
    void Shape(const TerrainFunction& height) {
        Game.Field = std::make_unique<HeightField>(height);
        Game.World = std::make_unique<CollisionWorld>(*Game.Field);
    }

    Vector3 Ground(float x, float z) const { return {x, Game.Field->Sample(x, z), z}; }

    SolidPtr AddBox(const Bounds& box, SolidKind kind = SolidKind::Structure) {
        const Vector3 min = box.Min(), max = box.Max();
        SolidPtr solid = Solid::Box(kind, 1, min.X, max.X, min.Y, max.Y, min.Z, max.Z);
        Game.World->Add(solid);
        return solid;
    }

    RemoteAnimal& AddAnimal(int id, AnimalKind kind, float x, float z, std::uint8_t flags = AnimalFlags::Male) {
        RemoteAnimal animal{.Id = id, .Kind = kind, .Visible = true, .Flags = flags};
        Move(animal, x, z);
        // An id already in the table gets a new object in place of the old one. The reference is
        // to the shared object and not to the table's slot, so it holds while that object is kept.
        return *(Game.Animals[id] = std::make_shared<RemoteAnimal>(animal));
    }

    void Move(RemoteAnimal& animal, float x, float z) const {
        animal.X = x;
        animal.Y = Ground(x, z).Y;
        animal.Z = z;
    }

    // For pictures of terrain that is one plane.
    void DrawGround(Color color) const {
        constexpr float Reach = 200.0f;
        MeshData quad;
        quad.Positions = {Ground(-Reach, -Reach), Ground(-Reach, Reach), Ground(Reach, Reach), Ground(Reach, -Reach)};
        quad.SubMeshes.push_back({{0, 1, 2, 0, 2, 3}});
        quad.RecalculateNormals();
        MeshRenderer::Create("Ground", nullptr, Mesh::Create("ground", std::move(quad)), Painted(color));
    }

    MaterialPtr Painted(Color color) const {
        // Works on a clone, so that the colour does not spread to Lit and whatever else uses it.
        MaterialPtr material = Lit->Clone();
        material->SetColor("_BaseColor", color);
        return material;
    }

    GameClient Game;
    MaterialPtr Lit = Material::Create("OstrelLit");
    Node* Root = Node::Create("World");
};

}  // namespace OstrelKethra::Client
