#include "platform/render/TextMesh.h"

#include <algorithm>

#include "platform/gui/text/TextImage.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int EmPixels = 64;

TexturePtr TextureOf(const TextImage& image) {
    std::vector<Color32> pixels(image.Coverage.size());
    std::ranges::transform(image.Coverage, pixels.begin(),
                           [](std::uint8_t alpha) { return Color32(255, 255, 255, alpha); });
    TexturePtr texture = Texture::Create({.Name = "Text",
                                          .Width = image.Width,
                                          .Height = image.Height,
                                          .Mips = true,
                                          .Wrap = TextureWrap::Clamp,
                                          .Filter = TextureFilter::Trilinear,
                                          .Anisotropy = 4},
                                         pixels);
    texture->DropCpuCopy();
    return texture;
}

MeshPtr BoardOf(const WorldText& text, Vector2 size) {
    MeshData board = Primitives::Quad()->Data();
    for (int i = 0; i < board.VertexCount(); ++i)
        board.Positions[i] = {Vector2::Scale(board.Uv0[i] - text.Anchor, size), 0.0f};
    board.Colors.assign(board.Positions.size(), text.Tint.Linear());
    return Mesh::Create("Text", std::move(board));
}

}  // namespace

TextMesh::TextMesh(WorldText text) {
    SetShadows(false, false);
    SetText(std::move(text));
}

void TextMesh::SetText(WorldText text) {
    _text = std::move(text);
    const TextImage image = RasteriseText(_text.Text, EmPixels, _text.Bold, _text.Anchor.X);
    if (image.Coverage.empty()) return SetMesh(nullptr);
    SetMesh(BoardOf(_text, Vector2(image.Width, image.Height) * (_text.EmHeight / EmPixels)));
    SetMaterial(Material::Create("OstrelText"));
    GetMaterial()->SetTexture("_MainTex", TextureOf(image));
}

Component* TextMesh::CloneOnto(Node& node) const {
    return node.AddComponent<TextMesh>(*this);
}

}  // namespace OstrelKethra::Platform
