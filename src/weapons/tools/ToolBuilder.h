// Sweeps and grids the smooth, vertex-coloured surfaces of the code-built tools.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/MeshData.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Client::ToolModels {

struct Finish {
    Color Col;
    Slot SubMesh = SlotSteel;
};

// One cross-section of a swept shape.
struct Ring {
    Vector3 Center;
    float RadiusX = 0;  // Across the tool.
    float RadiusY = 0;
    Finish Surface;
};

struct GridPoint {
    Vector3 Position;
    Finish Surface;
};

class Builder {
public:
    Builder() { _data.SubMeshes.resize(Slots); }

    // A tube through two or more rings. `squareness` is 2 for an ellipse and more for a boxier section. Paint gives way
    // to `wear` on the section's corners.
    void Tube(const std::vector<Ring>& rings, int sides, float squareness, std::optional<Color> wear = {});
    // A sheet whose points are given by their shares, 0 to 1, along its two directions.
    void Grid(int columns, int rows, Vector3 outward, const std::function<GridPoint(float u, float v)>& pointAt);
    // Lies just above the surface at `center`.
    void Disc(Vector3 center, Vector3 normal, float radius, Finish surface);

    MeshPtr ToMesh(std::string name) const;

private:
    int AddVertex(Vector3 position, Vector3 normal, Color color, Vector2 uv);
    void Tri(int a, int b, int c, Slot slot, Vector3 outward);
    void Quad(int a, int b, int c, int d, Slot slot);

    MeshData _data;
};

void Hatchet(Builder& builder);
void Pickaxe(Builder& builder);
void Hammer(Builder& builder);

}  // namespace OstrelKethra::Client::ToolModels
