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

MeshPtr BoardOf(const WorldText& text, Vector2 size) {
    MeshData board = Primitives::Quad()->Data();
    for (int i = 0; i < board.VertexCount(); ++i)
        board.Positions[i] = {Vector2::Scale(board.Uv0[i] - text.Anchor, size), 0.0f};
    board.Colors.assign(board.Positions.size(), text.Tint.Linear());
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
