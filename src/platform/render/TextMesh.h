// Text in the world, in the built-in font. It lies in its node's xy plane and reads properly from the -z side.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace OstrelKethra::Platform {

// A copy of the text drawn behind it, in the same call.
struct TextShadow {
    Vector3 Offset;  // From the text, in metres of its node's space.
    Color Tint = Color::Black;
};

struct WorldText {
    std::string Text;       // UTF-8; "\n" starts a line.
    float EmHeight = 1.0f;  // Metres.
    Color Tint = Color::White;
    bool Bold = false;
    Vector2 Anchor{0.5f, 0.0f};  // The point of the block that sits at the node; (0, 0) is its bottom left.
    std::optional<TextShadow> Shadow;
    Vector3 Offset;  // Where the anchor stands in the node's space, for one of several texts of one mesh.
};

// Lines are aligned as the anchor is. It is unlit, and neither casts nor receives shadows. Several texts of one mesh
// share one picture and are drawn in one call.
class TextMesh : public Renderer {
public:
    explicit TextMesh(WorldText text);
    explicit TextMesh(std::vector<WorldText> texts);

    const WorldText& GetText() const { return _texts.front(); }
    void SetText(WorldText text);
    // Draws only the first `count` of its texts.
    void ShowFirst(int count);

    Component* CloneOnto(Node& node) const override;

private:
    void Write();

    std::vector<WorldText> _texts;
    MaterialPtr _material;  // Of every text.
};

}  // namespace OstrelKethra::Platform
