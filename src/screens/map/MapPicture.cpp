#include "screens/map/MapPicture.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Fnv.h"
#include "platform/render/Texture.h"
#include "shared/world/ruins/Ruin.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

// FNV-1a over whole words: a float's bits or a count.
class Digest {
public:
    void Add(std::uint32_t word) { _value = (_value ^ word) * 0x100000001B3u; }
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(std::span<const float> values) {
        Add(static_cast<std::uint32_t>(values.size()));
        for (const float value : values) Add(value);
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xCBF29CE484222325u;
};

// Everything the bake reads.
std::uint64_t DigestOf(const MapSource& source) {
    Digest digest;
    digest.Add(static_cast<std::uint32_t>(source.Size));
    digest.Add(source.Field.Heights());
    for (const Pond& pond : source.Field.Ponds) {
        for (const float value : {pond.X, pond.Z, pond.Radius, pond.Level, pond.Rim}) digest.Add(value);
    }
    for (const Ruin& ruin : source.Field.Ruins()) {
        digest.Add(static_cast<std::uint32_t>(ruin.Id));
        digest.Add(static_cast<std::uint32_t>(ruin.Layout));
        digest.Add(static_cast<std::uint32_t>(ruin.Rot));
        for (const float value : {ruin.X, ruin.Y, ruin.Z, ruin.Radius}) digest.Add(value);
    }
    const MapBake::Layers& layers = source.Layers;
    digest.Add(static_cast<std::uint32_t>(layers.Res));
    for (const std::span<const float> layer : {layers.Forest, layers.Sand, layers.Damp, layers.Rock, layers.Dirt})
        digest.Add(layer);
    for (const MonumentLayout& monument : source.Monuments) {
        digest.Add(static_cast<std::uint32_t>(monument.Place.Kind));
        for (const float value : {monument.Place.X, monument.Place.Y, monument.Place.Z}) digest.Add(value);
        digest.Add(Fnv1a32(monument.Name));
    }
    return digest.Value();
}

// The rows of the island's picture painted at once: each band is packed and halved as it is painted, so that the
// 2,048² picture is never held whole, at its highest point in the frames just after the world is first drawn.
constexpr int BandRows = 64;

std::span<std::uint8_t> AsBytes(std::span<Color32> pixels) {
    static_assert(sizeof(Color32) == 4 && offsetof(Color32, R) == 0 && offsetof(Color32, G) == 1 &&
                  offsetof(Color32, B) == 2 && offsetof(Color32, A) == 3);
    return {reinterpret_cast<std::uint8_t*>(pixels.data()), pixels.size() * 4};
}

// Made and compressed on a worker, so that the main thread only hands the blocks to the GPU. Every pixel of the map
// is opaque.
TexturePtr Bake(const MapSource& source) {
    const MapBake::Painter painter(source.Field, source.Layers, source.Monuments, source.Size);
    return Texture::CreateForDrawing(
        {.Name = "IslandMap",
         .Width = source.Size,
         .Height = source.Size,
         .Mips = true,
         .Wrap = TextureWrap::Clamp,
         .Filter = TextureFilter::Trilinear,
         .Anisotropy = 2,
         .Compression = TextureCompression::Opaque},
        BandRows, [&painter](int firstRow, std::span<Color32> rows) { painter.PaintRows(firstRow, AsBytes(rows)); });
}

// A program that goes back and forth between two islands keeps both.
constexpr std::size_t MostKept = 2;

struct KeptPicture {
    std::uint64_t Digest = 0;
    TexturePtr Picture;
};

// The latest first.
class Kept {
public:
    TexturePtr Find(std::uint64_t digest) {
        const std::scoped_lock lock(_guard);
        const auto found = std::ranges::find(_pictures, digest, &KeptPicture::Digest);
        if (found == _pictures.end()) return nullptr;
        std::rotate(_pictures.begin(), found, found + 1);
        return _pictures.front().Picture;
    }

    void Keep(std::uint64_t digest, TexturePtr picture) {
        const std::scoped_lock lock(_guard);
        if (_pictures.size() == MostKept) _pictures.pop_back();
        _pictures.insert(_pictures.begin(), {digest, std::move(picture)});
    }

private:
    std::mutex _guard;
    std::vector<KeptPicture> _pictures;
};

Kept& TheKept() {
    static Kept kept;
    return kept;
}

}  // namespace

TexturePtr MapPicture::Make(const MapSource& source) {
    const std::uint64_t digest = DigestOf(source);
    if (TexturePtr kept = TheKept().Find(digest)) return kept;
    TexturePtr picture = Bake(source);
    TheKept().Keep(digest, picture);
    return picture;
}

}  // namespace OstrelKethra::Client
