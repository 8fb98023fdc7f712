/*
 * Turns a list of texts into one texture and one mesh. Each text is rasterised, the images are set
 * in a row with gaps between them, and a quad for each text, preceded by one for its shadow, shows
 * its part of the row. Finished pictures are found again by their texts, boldness and horizontal
 * anchors, so renderers that differ only in size, tint or offset can share one. Setting a text
 * rebuilds the mesh and material, while showing fewer texts changes only the number of materials.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

#include "platform/gui/text/TextImage.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/TextPicture.h"
#include "platform/render/Texture.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Platform {
namespace {

// The resolution of the picture alone; BoardOf divides by it to get back to metres.
constexpr int EmPixels = 64;
// Each text of a picture starts on a multiple of this many pixels, with at least as many transparent ones before the
// next: its small mip levels then take the same pixels as its own picture's would, and never blur two into one.
constexpr int Step = 64;

// Where each text lies in the picture, in pixels.
struct Placed {
    int Left = 0;
    int Width = 0;
    int Height = 0;
};

struct Picture {
    TexturePtr Image;
    std::vector<Placed> Texts;
};

struct KeptPicture {
    // Weak, so that the table never keeps a texture alive that nothing draws any more.
    std::weak_ptr<Texture> Image;
    std::vector<Placed> Texts;
};

// Texts written twice share one picture while either lives.
using PictureKey = std::vector<std::tuple<std::string, bool, float>>;  // Each text, bold, and its anchor across.
std::map<PictureKey, KeptPicture>& Pictures() {
    static std::map<PictureKey, KeptPicture> pictures;
    return pictures;
}

void ForgetDeadPictures() {
    std::erase_if(Pictures(), [](const auto& entry) { return entry.second.Image.expired(); });
}

// The texts side by side, on one baseline.
TexturePtr TextureOf(const std::vector<TextImage>& images, const std::vector<Placed>& placed) {
    // The row ends with the last text, without a gap after it. `placed` must not be empty, which
    // PictureOf ensures by returning early when no text has ink.
    const int width = placed.back().Left + placed.back().Width;
    int height = 0;
    for (const TextImage& image : images) height = Max(height, image.Height);
    std::vector<Color32> pixels = BlankInk(width, height);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const TextImage& image = images[i];
        for (int row = 0; row < image.Height; ++row) {
            for (int column = 0; column < image.Width; ++column) {
                // Only alpha is written, as the blank pixels are white already. Rows above a
                // shorter text stay transparent.
                pixels[static_cast<std::size_t>(row) * width + placed[i].Left + column].A =
                    image.Coverage[static_cast<std::size_t>(row) * image.Width + column];
            }
        }
    }
    return TextPicture("Text", width, height, pixels);
}

std::vector<Placed> Layout(const std::vector<TextImage>& images) {
    std::vector<Placed> placed;
    int left = 0;
    for (const TextImage& image : images) {
        placed.push_back({left, image.Width, image.Height});
        // Rounds up to a multiple of Step with at least one whole Step to spare: a width of 64
        // moves on by 128, and one of 65 by 192, leaving gaps of 64 and 127.
        left += (image.Width + 2 * Step - 1) / Step * Step;
    }
    return placed;
}

// Main thread only, as all scene work is.
std::optional<Picture> PictureOf(const std::vector<WorldText>& texts) {
    PictureKey key;
    // Size, tint, offset and shadow are left out of the key because they go into the vertices, not
    // the picture.
    for (const WorldText& text : texts) key.emplace_back(text.Text, text.Bold, text.Anchor.X);
    if (const auto kept = Pictures().find(key); kept != Pictures().end()) {
        // An entry whose texture has died falls through, and the new picture replaces it below.
        if (TexturePtr shared = kept->second.Image.lock()) return Picture{std::move(shared), kept->second.Texts};
    }
    std::vector<TextImage> images;
    bool empty = true;
    for (const WorldText& text : texts) {
        images.push_back(RasteriseText(text.Text, EmPixels, text.Bold, text.Anchor.X));
        // Stays true only while no text has ink. A blank text among others keeps its place, so
        // that pictures and texts share an index.
        empty &= images.back().Coverage.empty();
    }
    if (empty) return std::nullopt;
    std::vector<Placed> placed = Layout(images);
    TexturePtr image = TextureOf(images, placed);
    // Clearing here, when a new picture is about to be added, keeps the table from growing with
    // every text ever shown.
    ForgetDeadPictures();
    Pictures()[std::move(key)] = {image, placed};
    return Picture{std::move(image), std::move(placed)};
}

// Each text is a submesh: the quad of its shadow, then its own, so that the shadow is drawn first and lies behind it.
MeshPtr BoardOf(const std::vector<WorldText>& texts, const Picture& picture) {
    const MeshData& quad = Primitives::Quad()->Data();
    const Vector2 pictureSize(picture.Image->Width(), picture.Image->Height());
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<SubMesh> subMeshes;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const WorldText& text = texts[i];
        const Placed& placed = picture.Texts[i];
        // A text 128 pixels wide with an EmHeight of 0.5 becomes 1 metre wide.
        const Vector2 size = Vector2(placed.Width, placed.Height) * (text.EmHeight / EmPixels);
        std::vector<int> indices;
        const auto add = [&](Vector3 offset, Color tint) {
            // The quad's indices count from 0, so they are moved on by the vertices already on the
            // board.
            const int first = static_cast<int>(positions.size());
            for (int corner = 0; corner < quad.VertexCount(); ++corner) {
                const Vector2 uv = quad.Uv0[corner];
                // Subtracting the anchor puts that point of the block at the offset: with an
                // anchor of 0.5 across, a text 1 metre wide runs from -0.5 to 0.5.
                positions.push_back(Vector3(Vector2::Scale(uv - text.Anchor, size), 0.0f) + text.Offset + offset);
                normals.push_back(quad.Normals[corner]);
                uvs.push_back(
                    Vector2((placed.Left + uv.X * placed.Width) / pictureSize.X, uv.Y * placed.Height / pictureSize.Y));
                colors.push_back(tint.Linear());
            }
            for (const int index : quad.SubMeshes.front().Indices.Values()) indices.push_back(first + index);
        };
        if (placed.Width > 0 && text.Shadow) add(text.Shadow->Offset, text.Shadow->Tint);
        if (placed.Width > 0) add({}, text.Tint);
        // Added even for a blank text, so that submesh i is always text i, which ShowFirst counts
        // on.
        subMeshes.push_back({.Indices = std::move(indices)});
    }
    MeshData board;
    board.Positions = std::move(positions);
    board.Normals = std::move(normals);
    board.Uv0 = std::move(uvs);
    board.Colors = std::move(colors);
    board.SubMeshes = std::move(subMeshes);
    return Mesh::Create("Text", std::move(board));
}

}  // namespace

TextMesh::TextMesh(WorldText text) : TextMesh(std::vector{std::move(text)}) {}

TextMesh::TextMesh(std::vector<WorldText> texts) : _texts(std::move(texts)) {
    SetShadows(false, false);
    Write();
}

void TextMesh::SetText(WorldText text) {
    _texts = {std::move(text)};
    Write();
}

void TextMesh::Write() {
    const std::optional<Picture> picture = PictureOf(_texts);
    // Without ink there is no picture to map, so the renderer is left with no mesh.
    if (!picture) return SetMesh(nullptr);
    SetMesh(BoardOf(_texts, *picture));
    _material = Material::Create("OstrelText");
    _material->SetTexture("_MainTex", picture->Image);
    // One entry for each submesh, all pointing to the same material.
    SetMaterials(std::vector(_texts.size(), _material));
}

void TextMesh::ShowFirst(int count) {
    const auto shown = static_cast<std::size_t>(Clamp<int>(count, 0, static_cast<int>(_texts.size())));
    // Submeshes follow the order of the texts, so a shorter material list leaves out the last
    // ones. The size check avoids building a new list when the count stays the same.
    if (_material && Materials().size() != shown) SetMaterials(std::vector(shown, _material));
}

Component* TextMesh::CloneOnto(Node& node) const {
    return node.AddComponent<TextMesh>(*this);
}

}  // namespace OstrelKethra::Platform
