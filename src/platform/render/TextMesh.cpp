#include "platform/render/TextMesh.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "platform/gui/text/TextImage.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

constexpr int EmPixels = 64;

// A text written twice, as a text and its shadow are, shares one picture while either lives.
using PictureKey = std::tuple<std::string, bool, float>;  // The text, bold, and the anchor across.
std::map<PictureKey, std::weak_ptr<Texture>>& Pictures() {
    static std::map<PictureKey, std::weak_ptr<Texture>> pictures;
    return pictures;
}

void ForgetDeadPictures() {
    std::erase_if(Pictures(), [](const auto& entry) { return entry.second.expired(); });
}

TexturePtr TextureOf(const TextImage& image) {
    std::vector<Color32> pixels(image.Coverage.size());
    std::ranges::transform(image.Coverage, pixels.begin(),
                           [](std::uint8_t alpha) { return Color32(255, 255, 255, alpha); });
    return Texture::CreateForDrawing({.Name = "Text",
                                      .Width = image.Width,
                                      .Height = image.Height,
                                      .Mips = true,
                                      .Wrap = TextureWrap::Clamp,
                                      .Filter = TextureFilter::Trilinear,
                                      .Anisotropy = 4},
                                     pixels);
}

// The quad of the text, after that of its shadow, which is drawn first and so lies behind it.
MeshPtr BoardOf(const WorldText& text, Vector2 size) {
    const MeshData& quad = Primitives::Quad()->Data();
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;
    const auto add = [&](Vector3 offset, Color tint) {
        const int first = static_cast<int>(positions.size());
        for (int i = 0; i < quad.VertexCount(); ++i) {
            positions.push_back(Vector3(Vector2::Scale(quad.Uv0[i] - text.Anchor, size), 0.0f) + offset);
            normals.push_back(quad.Normals[i]);
            uvs.push_back(quad.Uv0[i]);
            colors.push_back(tint.Linear());
        }
        for (const int index : quad.SubMeshes.front().Indices.Values()) indices.push_back(first + index);
    };
    if (text.Shadow) add(text.Shadow->Offset, text.Shadow->Tint);
    add({}, text.Tint);
    MeshData board;
    board.Positions = std::move(positions);
    board.Normals = std::move(normals);
    board.Uv0 = std::move(uvs);
    board.Colors = std::move(colors);
    board.SubMeshes.push_back({.Indices = std::move(indices)});
    return Mesh::Create("Text", std::move(board));
}

// Main thread only, as all scene work is.
TexturePtr PictureOf(const WorldText& text) {
    PictureKey key{text.Text, text.Bold, text.Anchor.X};
    if (TexturePtr shared = Pictures()[key].lock()) return shared;
    const TextImage image = RasteriseText(text.Text, EmPixels, text.Bold, text.Anchor.X);
    if (image.Coverage.empty()) return nullptr;
    TexturePtr picture = TextureOf(image);
    ForgetDeadPictures();
    Pictures()[std::move(key)] = picture;
    return picture;
}

}  // namespace

TextMesh::TextMesh(WorldText text) {
    SetShadows(false, false);
    SetText(std::move(text));
}

void TextMesh::SetText(WorldText text) {
    _text = std::move(text);
    const TexturePtr picture = PictureOf(_text);
    if (!picture) return SetMesh(nullptr);
    SetMesh(BoardOf(_text, Vector2(picture->Width(), picture->Height()) * (_text.EmHeight / EmPixels)));
    SetMaterial(Material::Create("OstrelText"));
    GetMaterial()->SetTexture("_MainTex", picture);
}

Component* TextMesh::CloneOnto(Node& node) const {
    return node.AddComponent<TextMesh>(*this);
}

}  // namespace OstrelKethra::Platform
