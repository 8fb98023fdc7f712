// What the four species are modelled with: lofted trunks painted by where a vertex lies, eyes, ears and legs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "creatures/animals/models/AnimalModel.h"
#include "meshes/builders/LoftBuilder.h"

namespace OstrelKethra::Client::Anatomy {

inline constexpr int FurSubmesh = 0;
inline constexpr int PlainSubmesh = 1;

// Where a vertex lies on its part. All but `Z` are 0..1.
struct Spot {
    int Ring = 0;
    float Along = 0.0f;  // From the first ring to the last.
    float Top = 0.0f;    // Towards the spine; on a leg, its front.
    float Under = 0.0f;
    float Flank = 0.0f;
    float Z = 0.0f;
};

// Gives sRGB.
using Painter = std::function<Color(const Spot& spot)>;

// A coat is painted in layers, each over a share of the last; the shares are clamped.
class Layers {
public:
    explicit constexpr Layers(Color base) : _color(base) {}
    constexpr Layers Over(Color paint, float share) const { return Layers(Color::Lerp(_color, paint, share)); }
    constexpr operator Color() const { return _color; }

private:
    Color _color;
};

Painter Plain(Color color);

// A ring on the body's plane of symmetry.
struct Section {
    float Y, Z;
    float HalfWidth, HalfHeight;
    float Belly = 1.0f;  // Scales the lower half.
};

struct TubeStyle {
    int Segments = 20;
    float VScale = 2.5f;
    float UScale = 1.0f;
    bool Round = true;
    int Submesh = FurSubmesh;
};

void AddTube(LoftBuilder& part, std::vector<LoftBuilder::Ring> rings, const Painter& paint,
             const TubeStyle& style = {});
void AddTrunk(LoftBuilder& part, std::initializer_list<Section> sections, const Painter& paint,
              const TubeStyle& style = {});
// A part that is one trunk and nothing else.
MeshPtr Trunk(std::string name, std::initializer_list<Section> sections, const Painter& paint,
              const TubeStyle& style = {});

// The pair of which `right` is the right one; likewise below.
void AddEyes(LoftBuilder& head, Vector3 right, float radius);

struct EarSection {
    float Distance;  // From the base.
    float HalfWidth, HalfHeight;
};

void AddEars(LoftBuilder& head, Vector3 rightBase, Vector3 rightDirection, std::initializer_list<EarSection> sections,
             const Painter& paint);
void AddHorns(LoftBuilder& head, std::vector<Vector3> rightPath, float rootRadius, float tipRadius, int segments,
              Color color);

// Half-widths run from side to side, half-depths from front to back.
struct SegmentShape {
    const char* Name;
    float Length;
    float TopWidth, BottomWidth;
    float TopDepth, BottomDepth;
};

struct Foot {
    enum class Kind { Hoof, Paw };

    Kind Type;
    Color Tint;
    float Size;
};

LegModel Leg(Vector3 hip, const SegmentShape& upper, const SegmentShape& mid, const SegmentShape& lower,
             const Painter& paint, const Foot& foot);

}  // namespace OstrelKethra::Client::Anatomy
