// The showcase's floating labels, all in one mesh and one draw: each label's number over its name, each text with its
// shadow behind it, laid out on one sheet of glyphs and turned here to face the camera upright. Labels within range
// are drawn from the farthest to the nearest, and one that a nearer label covers from the eye is left out, so that no
// text shows between the letters of another.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/Fwd.h"
#include "platform/render/GlyphSheet.h"
#include "platform/scene/Handle.h"
#include "settings/Namespaces.h"
#include "worldview/monuments/LabelStagger.h"

namespace OstrelKethra::Platform {
class Node;
}

namespace OstrelKethra::Client {

class LabelBoard {
public:
    static constexpr float Range = 70.0f;  // Metres from the camera to a label's foot.

    // A small label has a smaller number and name.
    void Add(Vector3 at, std::string_view number, std::string_view name, bool small);
    // Draws the labels added so far under `parent`, which must sit at the world's origin. Their picture is painted once
    // one first comes within range.
    void Finish(Node* parent);
    // Once a frame.
    void Update(Vector3 eye);

    int Count() const { return static_cast<int>(_labels.size()); }
    int ShownCount() const { return static_cast<int>(_near.size()); }

private:
    // What a text covers as it faces the eye, in metres: sideways from the label's foot, and up from the foot.
    struct Extent {
        float HalfWidth = 0.0f;
        float Bottom = 0.0f, Top = 0.0f;
    };

    // What a label covers as seen from the eye, in radians: its bearing about the vertical and half its width, and the
    // elevations of its lowest and highest point.
    struct SightBox {
        float Bearing = 0.0f, HalfWidth = 0.0f;
        float Low = 0.0f, High = 0.0f;

        bool Overlaps(const SightBox& other) const;
    };

    struct Label {
        Vector3 At;
        Extent NumberExtent, NameExtent;
        bool Covered = false;  // By a nearer label, from the last eye.
        Quaternion Turn = Quaternion::Identity;
        SheetText Number;
        SheetText Name;
        bool Small = false;
        float Distance = 0.0f;

        float NumberHeight() const { return Small ? 0.32f : 0.9f; }
        float NameHeight() const { return Small ? 0.11f : 0.34f; }
    };

    void Paint(MeshRenderer& renderer);
    // Raises the labels that would run into their neighbours in a row.
    void Stagger();
    LabelSpan Span(const Label& label) const;
    Extent ExtentOf(SheetText text, float rise) const;
    void FindNear(Vector3 eye);
    // Marks each label in range that a nearer one drawn before it covers, seen from the eye.
    void FindCovered(Vector3 eye);
    // What the label's drawn texts cover from the eye: the name only where it is legible.
    static SightBox SightOf(const Label& label, Vector3 eye);
    void Write();
    void WriteLabel(MeshData& data, const Label& label);
    // The text's shadow, moved by `shadowDrop` of its height, then the text over it.
    void WriteText(MeshData& data, const Label& label, SheetText text, Vector3 offset, float height, float shadowDrop,
                   Color tint);
    void WriteQuad(MeshData& data, const Label& label, const SheetQuad& quad, Vector3 offset, Color tint);

    GlyphSheet _sheet;
    std::vector<Label> _labels;
    std::vector<int> _near;       // Labels within range, the farthest first.
    std::vector<SightBox> _seen;  // Scratch: what the labels drawn so far cover from the eye, the nearest first.
    MeshPtr _mesh;
    Handle<MeshRenderer> _renderer;
    bool _painted = false;  // The sheet's picture, once a label has come within range.
    std::optional<Vector3> _lastEye;
    Vector3 _low, _high;  // Round the quads written.
};

}  // namespace OstrelKethra::Client
