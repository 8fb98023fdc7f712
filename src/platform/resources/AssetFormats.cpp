/*
 * Reads a whole asset file and turns it into a shared resource whose type is erased. A table pairs
 * a resource type and an extension with a loader function; callers reach it through AssetFormats,
 * choose a row and call its function. The loaders catch nothing, so a failed read or a malformed
 * file reaches that caller as an exception.
 */
#include "platform/resources/AssetFormats.h"

#include <stdexcept>

#include "base/Files.h"
#include "platform/resources/Image.h"
#include "platform/resources/Wav.h"
#include "platform/resources/gltf/GltfImport.h"

namespace OstrelKethra::Platform {
namespace {

using Path = std::filesystem::path;
using Resource = std::shared_ptr<const void>;
using Resources::Detail::KeyOf;

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

std::string Contents(const Path& path) {
    std::optional<std::string> contents = ReadFile(path.string());
    if (!contents) throw std::runtime_error("the file cannot be read");
    return std::move(*contents);
}

std::span<const std::uint8_t> AsBytes(const std::string& contents) {
    return {reinterpret_cast<const std::uint8_t*>(contents.data()), contents.size()};
}

Resource LoadTextFile(const Path& path) {
    const std::string text = Contents(path);
    // Copies from behind a leading byte order mark: those 3 bytes followed by "hi" give "hi".
    return std::make_shared<std::string>(text, text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
}

Resource LoadWavFile(const Path& path) {
    return AudioClip::Create(path.stem().string(), DecodeWav(AsBytes(Contents(path))));
}

Resource LoadPngFile(const Path& path) {
    const std::string name = path.stem().string();
    // Normals and masks are numbers, so they must skip the sRGB conversion that would bend their
    // values on sampling.
    const bool holdsData = name.ends_with("_normal") || name.ends_with("_mask");
    return Image::Decode(AsBytes(Contents(path)))
        .ToTexture(name, holdsData ? TextureFormat::Linear8 : TextureFormat::Srgb8);
}

Resource LoadGltfFile(const Path& path) {
    // The byte span points into a temporary string, which lives until the import call has
    // returned.
    return ModelAsset::Build(path.stem().string(), [&](Node* root) {
        ImportGltf(AsBytes(Contents(path)), path.parent_path().string(), *root);
    });
}

// Order matters within a type: LoadFile tries the rows from first to last, so "a.txt" is preferred
// to "a.json".
constexpr AssetFormat Formats[] = {
    {KeyOf<std::string>, ".txt", LoadTextFile}, {KeyOf<std::string>, ".json", LoadTextFile},
    {KeyOf<AudioClip>, ".wav", LoadWavFile},    {KeyOf<Texture>, ".png", LoadPngFile},
    {KeyOf<ModelAsset>, ".glb", LoadGltfFile},  {KeyOf<ModelAsset>, ".gltf", LoadGltfFile},
};

}  // namespace

std::shared_ptr<ModelAsset> ModelAsset::Build(std::string name, const std::function<void(Node*)>& build) {
    auto model = std::make_shared<ModelAsset>();
    model->Root = Node::CreateTemplate(std::move(name));
    build(model->Root);
    return model;
}

std::span<const AssetFormat> AssetFormats() {
    return Formats;
}

}  // namespace OstrelKethra::Platform
