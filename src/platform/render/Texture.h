// An image or cubemap filled in code. Row 0 is the bottom row. It needs no GPU until it is first drawn.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/Tasks.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/BlockChain.h"
#include "platform/render/Fwd.h"
#include "platform/render/GpuObject.h"
#include "platform/render/LiveCount.h"

namespace OstrelKethra::Platform {

enum class TextureFormat : std::uint8_t {
    Srgb8,      // RGBA bytes holding a colour picture: shaders read it as linear light.
    Linear8,    // RGBA bytes holding data: normals, masks.
    RgbaFloat,  // Linear and unbounded; half precision on the GPU.
    RHalf,      // One linear channel.
};

// How a byte texture keeps its pixels. A compressed one holds an eighth (opaque) or a quarter (with alpha) of the
// memory, on the CPU until it is drawn and on the GPU after, makes its mips on the CPU, and can be neither read back
// nor changed in part. Its sides are multiples of four.
enum class TextureCompression : std::uint8_t {
    None,
    Opaque,     // Colour only: alpha reads as full.
    WithAlpha,  // Colour, with alpha kept apart at its own precision.
    NormalMap,  // For the lit surface, which takes x from alpha when red is full: x moves there and keeps more detail.
};

enum class TextureWrap : std::uint8_t { Repeat, Clamp };
enum class TextureFilter : std::uint8_t { Point, Bilinear, Trilinear };
enum class CubeFace : std::uint8_t { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
inline constexpr int CubeFaceCount = 6;

struct TextureSampling {
    TextureWrap Wrap = TextureWrap::Repeat;
    TextureFilter Filter = TextureFilter::Bilinear;
    int Anisotropy = 1;

    bool operator==(const TextureSampling&) const = default;
};

struct TextureDesc {
    std::string Name;
    int Width = 1;
    int Height = 1;
    TextureFormat Format = TextureFormat::Srgb8;
    bool Mips = false;
    TextureWrap Wrap = TextureWrap::Repeat;
    TextureFilter Filter = TextureFilter::Bilinear;
    int Anisotropy = 1;
    bool Cube = false;  // Six square faces, whose pixels follow one another in CubeFace order.
    TextureCompression Compression = TextureCompression::None;
    // Drawn only as a material of the scene, so a compressed one never makes the blocks of the largest levels that the
    // quality settings leave out there.
    bool SceneOnly = false;
    // Made at the size that the scene draws it (see SceneSide), so that the quality settings leave none of its levels
    // out.
    bool SceneSized = false;
};

class Texture : public LiveCount<Texture> {
public:
    static TexturePtr Create(TextureDesc desc);  // All zero.
    static TexturePtr Create(TextureDesc desc, std::span<const Color32> pixels);
    static TexturePtr Create(TextureDesc desc, std::span<const Color> pixels);
    // A texture that is only ever drawn: its CPU copy goes as soon as the GPU has the pixels.
    static TexturePtr CreateForDrawing(TextureDesc desc, std::span<const Color32> pixels);
    // The same, taking the pixels over: a compressed one's blocks are then made from them without another copy.
    static TexturePtr CreateForDrawing(TextureDesc desc, std::vector<Color32>&& pixels);
    // A compressed one whose largest level `paint` paints a band of `bandRows` rows at a time: each band is packed and
    // halved as it is painted, so that the whole picture is never held (see BlockChainOfBands). Made on the calling
    // thread.
    static TexturePtr CreateForDrawing(TextureDesc desc, int bandRows, const PaintRows& paint);
    // Opaque or WithAlpha, whichever the colours need.
    static TextureCompression ColourCompression(std::span<const Color32> colours);
    // The side that the scene's pictures with mips of this side are drawn at, once the quality settings have left out
    // their largest levels: a picture that would only be made to be halved can be made at this side at once.
    static int SceneSide(int side);
    // The same where `levelsSkipped` are left out, as read from the settings where they are written.
    static int SceneSide(int side, int levelsSkipped);

    static const TexturePtr& White();
    static const TexturePtr& Black();
    static const TexturePtr& FlatNormal();

    // The unit direction that pixel (x, y) of a cubemap's face shows.
    static Vector3 CubeDirection(CubeFace face, int x, int y, int size);

    explicit Texture(TextureDesc desc);
    Texture(const Texture&) = delete;
    virtual ~Texture();

    std::string Name;
    TextureSampling Sampling;

    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    bool IsSrgb() const { return _format == TextureFormat::Srgb8; }
    bool IsCube() const { return _cube; }
    TextureCompression Compression() const { return _compression; }
    bool IsCompressed() const { return _compression != TextureCompression::None; }
    int MipCount() const;

    // Values are stored as given, with no gamma conversion, and show from the next draw on, with fresh mips.
    // A wrong number of pixels throws std::invalid_argument.
    void SetPixels(std::span<const Color32> pixels);
    void SetPixels(std::span<const Color> pixels);
    void SetPixels(std::span<const float> channels);  // For the float formats: four per pixel, or one.
    void SetPixel(int x, int y, Color color);
    // Replaces a rectangle of a flat byte texture; only the rows it touches are sent to the GPU again. Once the CPU's
    // copy is gone, the rectangle is kept on its own until the next draw sends it.
    void SetRegion(int x, int y, int width, int height, std::span<const Color32> pixels);
    // The same for one of the smaller levels, in its own texels. A texture that is given its smaller levels this way
    // gets none made by the driver, so its owner keeps each of them in step with the largest. While the CPU's copy is
    // at hand they are made from that, and only a rectangle of the largest level is taken.
    void SetLevelRegion(int level, int x, int y, int width, int height, std::span<const Color32> pixels);

    // Takes the other's picture in place of its own: its pixels or blocks, its size and levels, and its copy on the
    // GPU, so that every material that holds this texture draws that picture from its next draw on. Its name and
    // sampling stay. The other is left with this one's picture, which goes when it dies. Main thread only.
    void TakePictureOf(Texture& other);

    // Frees the CPU's copy as soon as the GPU has the pixels. They cannot be read afterwards, and only SetRegion can
    // change them.
    void DropCpuCopy() { _readable = false; }
    bool IsReadable() const { return _readable; }
    Color GetPixel(int x, int y) const;              // Wraps or clamps as the texture does.
    Color GetPixelBilinear(float u, float v) const;  // Of the stored values.
    std::span<const Color32> Pixels32() const { return _bytes; }

    // For drawing code inside platform/: binds the texture to the active unit, uploading it first when it has changed.
    void Bind() const;
    // The same for a material of the scene. A picture first sent this way leaves out the mip levels that the quality
    // settings skip, so it must not be sampled at its full size elsewhere, nor be changed by rectangles.
    void BindForScene() const;
    // Sends what has changed to the GPU now rather than at the next draw, so that a CPU copy that is to be dropped
    // goes at once. Needs the graphics context; what is bound stays as it was.
    void SendToGpu() const;
    // The same as a material of the scene would first send it (see BindForScene): for a picture made ahead of the
    // first draw, whose blocks would otherwise wait beside the driver's copy.
    void SendToGpuForScene() const;
    // Waits until a compressed texture's blocks are made, so that one made on a worker goes to the GPU at once.
    void FinishCompressing() const;
    // Whether its blocks are still being made in the background, so that sending it now would wait for them.
    bool Compressing() const;

    static std::int64_t TotalBytes();  // GPU memory that all living textures take or will take.
    // Textures whose blocks are still being made in the background, so that a loading screen can wait for them
    // rather than the first frame that draws them.
    static int CompressionsRunning();

protected:
    struct WithoutPixels {};
    Texture(TextureDesc desc, WithoutPixels);
    // Creates the GPU's texture when there is none, without the largest `skipMips` levels where it has that many and
    // more to spare.
    void BindStorage(int skipMips = 0) const;

private:
    struct Region {
        int Level;
        int X, Y, Width, Height;
        std::vector<Color32> Pixels;
    };

    std::size_t PixelCount() const;
    int FloatChannels() const;
    std::int64_t GpuBytes() const;
    std::int64_t BytesFrom(int level) const;
    int LevelsToSkip(int wanted) const;
    void SkipMips(int levels) const;
    void BindWith(int skipMips) const;
    std::size_t CompressedBytes(int fromLevel = 0) const;
    int LevelsToPack() const;
    BlockChainShape ChainShape() const;
    void Compress(std::vector<Color32> pixels);
    void UploadBlocks() const;
    void Store(std::size_t index, Color color);
    void MarkRowsChanged(int first, int end);
    void Upload() const;
    void QueueRegion(int level, int x, int y, int width, int height, std::span<const Color32> pixels);
    void UploadRegions() const;
    void ApplySampling() const;

    friend class RenderTexture;

    int _width;
    int _height;
    TextureFormat _format;
    bool _mips;
    bool _cube;
    bool _readable = true;
    bool _levelsGiven = false;  // By SetLevelRegion.
    TextureCompression _compression;
    bool _sceneOnly;
    bool _sceneSized;
    mutable std::vector<Color32> _bytes;
    mutable std::vector<float> _floats;
    // Compressed: the blocks of every mip from `_packedFrom` on, the largest first, until sent.
    mutable std::vector<std::uint8_t> _blocks;
    int _packedFrom = 0;  // The GPU's texture skips at least the levels that were never packed.
    mutable Task<std::vector<std::uint8_t>> _compressing;
    // Waiting for the GPU, when the CPU's copy is gone: the first `_regionsWaiting`. Sent ones keep their room for the
    // next, since a texture that takes rectangles takes them again and again.
    mutable std::vector<Region> _regions;
    mutable int _regionsWaiting = 0;
    mutable int _firstChangedRow = 0;
    mutable int _changedRowsEnd = 0;
    mutable TextureSampling _appliedSampling;
    mutable GpuObject _gpu;
    mutable int _skippedMips = 0;  // Of the GPU's texture: its level 0 is this level of the picture.
};

}  // namespace OstrelKethra::Platform
