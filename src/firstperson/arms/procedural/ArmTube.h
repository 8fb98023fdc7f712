// The one shape that a procedural arm is made of: a tube of rounded cross-sections along a path.
#pragma once

#include <span>
#include <vector>

#include "platform/render/MeshData.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client::ArmTube {

inline constexpr Color SkinTone{0.6f, 0.35f, 0.235f};

struct PathPoint {
    Vector3 Position;
    float Arc = 0.0f;  // Metres along the path.
};

struct Ring {
    Vector3 Center;
    Vector3 WideAxis;
    Vector3 ThickAxis;
    float Arc = 0.0f;
    float HalfWidth = 0.0f;
    float HalfThickness = 0.0f;
    float Squareness = 2.0f;  // The exponent of a superellipse: 2 is round, more is boxier.
    float HandWeight = 1.0f;  // The rest goes to the forearm bone.
    Color Tone = SkinTone;
    bool IsSkin = true;

    Vector3 Tangent() const { return Vector3::Cross(WideAxis, ThickAxis); }
};

// How far the surface stands out at an angle round a ring. The cosine is 1 along the wide axis.
using Relief = float (*)(float cosine, float sine, float arc);

// One ring for each point, without a size yet. Their axes start with the wide one up and never twist.
std::vector<Ring> RingsAlong(std::span<const PathPoint> path);

// Needs at least three rings. Each gives sides + 1 vertices.
void Add(MeshData& mesh, std::span<const Ring> rings, int sides, Relief relief = nullptr);

Color32 VertexColor(Color tone, bool isSkin);

}  // namespace OstrelKethra::Client::ArmTube
