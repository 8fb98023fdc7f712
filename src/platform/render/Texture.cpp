/*
 * Holds a texture's pixels on the CPU and notes what has changed in them. The pixels live in one
 * of three stores: bytes, floats, or packed blocks for a compressed texture. Writing marks a span
 * of rows as changed, or queues a region when there are no bytes to write into. Compressing a
 * whole picture runs as a background task whose blocks are collected later, while painting in
 * bands packs them at once. A running total of GPU bytes is kept in step by the constructor, the
 * destructor and the skipping of mip levels.
 */
#include "platform/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>
#include <utility>

#include "base/Math.h"
#include "platform/render/BlockChain.h"
#include "platform/render/BlockEncoder.h"
#include "platform/render/PictureMips.h"
#include "platform/render/QualitySettings.h"

namespace OstrelKethra::Platform {
namespace {

std::atomic<std::int64_t> totalBytes = 0;
// Atomic because the count goes up where a task is started and down inside the task itself.
std::atomic<int> compressionsRunning = 0;

TexturePtr SinglePixel(std::string name, TextureFormat format, Color32 color) {
    return Texture::Create({.Name = std::move(name), .Format = format}, std::span<const Color32>(&color, 1));
}

int WrapCoordinate(int value, int size, TextureWrap wrap) {
    // The remainder of a negative number is negative, so the size is added before a second
    // remainder: at size 4, -1 becomes 3 and 5 becomes 1.
    return wrap == TextureWrap::Clamp ? Clamp(value, 0, size - 1) : (value % size + size) % size;
}

void Require(bool condition, const std::string& textureName) {
    if (!condition) throw std::invalid_argument("the pixels do not fit texture " + textureName);
}

// An uncompressed texture always passes. A compressed one needs a byte format, no cube, and sides
// that are whole numbers of blocks.
bool CanCompress(const TextureDesc& desc) {
    const bool bytes = desc.Format == TextureFormat::Srgb8 || desc.Format == TextureFormat::Linear8;
    const auto whole = [](int side) { return side > 0 && side % BlockEncoder::BlockSide == 0; };
    return desc.Compression == TextureCompression::None ||
           (bytes && !desc.Cube && whole(desc.Width) && whole(desc.Height));
}

}  // namespace

TexturePtr Texture::Create(TextureDesc desc) {
    return std::make_shared<Texture>(std::move(desc));
}

TexturePtr Texture::Create(TextureDesc desc, std::span<const Color32> pixels) {
    TexturePtr texture = Create(std::move(desc));
    texture->SetPixels(pixels);
    return texture;
}

TexturePtr Texture::Create(TextureDesc desc, std::span<const Color> pixels) {
    TexturePtr texture = Create(std::move(desc));
    texture->SetPixels(pixels);
    return texture;
}

TexturePtr Texture::CreateForDrawing(TextureDesc desc, std::span<const Color32> pixels) {
    TexturePtr texture = Create(std::move(desc), pixels);
    texture->DropCpuCopy();
    return texture;
}

TexturePtr Texture::CreateForDrawing(TextureDesc desc, std::vector<Color32>&& pixels) {
    if (desc.Compression == TextureCompression::None) return CreateForDrawing(std::move(desc), std::span(pixels));
    TexturePtr texture = Create(std::move(desc));
    // The picture is moved on to the task without copying it, and the caller's vector is left
    // empty.
    texture->Compress(std::exchange(pixels, {}));
    texture->DropCpuCopy();
    return texture;
}

TexturePtr Texture::CreateForDrawing(TextureDesc desc, int bandRows, const PaintRows& paint) {
    if (desc.Compression == TextureCompression::None) {
        // Without compression the whole picture is painted in one call from row 0, and `bandRows`
        // plays no part. The sides are raised to 1 just as the constructor does, so the pixel
        // count matches.
        std::vector<Color32> pixels(static_cast<std::size_t>(Max(desc.Width, 1)) *
                                    static_cast<std::size_t>(Max(desc.Height, 1)));
        paint(0, pixels);
        return CreateForDrawing(std::move(desc), std::span<const Color32>(pixels));
    }
    TexturePtr texture = Create(std::move(desc));
    texture->_blocks = {};  // Its blocks of zeros, which the painted ones replace.
    // Must be set before ChainShape is called, which takes its first level from here.
    texture->_packedFrom = texture->LevelsToPack();
    texture->_blocks = BlockChainOfBands(paint, bandRows, texture->ChainShape());
    texture->MarkRowsChanged(0, texture->_height);
    texture->DropCpuCopy();
    return texture;
}

TextureCompression Texture::ColourCompression(std::span<const Color32> colours) {
    // A single pixel below full alpha is enough to choose the format with alpha.
    const bool opaque = std::ranges::all_of(colours, [](Color32 colour) { return colour.A == 255; });
    return opaque ? TextureCompression::Opaque : TextureCompression::WithAlpha;
}

const TexturePtr& Texture::White() {
    static const TexturePtr texture = SinglePixel("white", TextureFormat::Srgb8, {255, 255, 255, 255});
    return texture;
}

const TexturePtr& Texture::Black() {
    static const TexturePtr texture = SinglePixel("black", TextureFormat::Srgb8, {0, 0, 0, 0});
    return texture;
}

const TexturePtr& Texture::FlatNormal() {
    // Read as a direction, 128 is about 0 and 255 is 1, so this points straight out along z. The
    // format is linear because these numbers are not colours.
    static const TexturePtr texture = SinglePixel("flat normal", TextureFormat::Linear8, {128, 128, 255, 255});
    return texture;
}

Vector3 Texture::CubeDirection(CubeFace face, int x, int y, int size) {
    // Takes the centre of the pixel on a face that runs from -1 to 1: at size 4, pixel 0 lies at
    // -0.75 and pixel 3 at 0.75.
    const float across = (2.0f * x + 1.0f) / size - 1.0f;
    const float down = (2.0f * y + 1.0f) / size - 1.0f;
    // The rows must stay in the order of the CubeFace values, which index them.
    const Vector3 onFace[CubeFaceCount] = {{1.0f, -down, -across}, {-1.0f, -down, across}, {across, 1.0f, down},
                                           {across, -1.0f, -down}, {across, -down, 1.0f},  {-across, -down, -1.0f}};
    return onFace[static_cast<int>(face)].Normalized();
}

// Sides are at least 1, and a cube's height is its width. `_height` reads `_width`, so `_width`
// must be declared before it.
Texture::Texture(TextureDesc desc, WithoutPixels)
    : Name(std::move(desc.Name)),
      Sampling{desc.Wrap, desc.Filter, desc.Anisotropy},
      _width(Max(desc.Width, 1)),
      _height(desc.Cube ? _width : Max(desc.Height, 1)),
      _format(desc.Format),
      _mips(desc.Mips),
      _cube(desc.Cube),
      _readable(false),
      _compression(desc.Compression),
      _sceneOnly(desc.SceneOnly),
      _sceneSized(desc.SceneSized) {
    // Throws before the bytes are counted, since no destructor runs for a texture that fails here.
    if (!CanCompress(desc)) throw std::invalid_argument("texture " + Name + " cannot be compressed");
    totalBytes += GpuBytes();
}

// The other constructor has finished by the time this body runs, so if an allocation here throws,
// the destructor still takes the bytes off the total.
Texture::Texture(TextureDesc desc) : Texture(std::move(desc), WithoutPixels{}) {
    if (IsCompressed()) {
        _blocks.assign(CompressedBytes(), 0);  // Blocks of zeros decode to transparent black.
        return;
    }
    _readable = true;
    // Byte formats have no float channels, so the floats stay empty, and that decides whether
    // bytes are needed.
    _floats.resize(PixelCount() * FloatChannels());
    if (_floats.empty()) _bytes.assign(PixelCount(), Color32{0, 0, 0, 0});
}

Texture::~Texture() {
    totalBytes -= GpuBytes();
}

std::int64_t Texture::TotalBytes() {
    return totalBytes;
}

int Texture::CompressionsRunning() {
    return compressionsRunning;
}

int Texture::MipCount() const {
    // Halving the longest side down to 1 gives this many levels: 256 has 9, and so does 300.
    return _mips ? std::bit_width(static_cast<unsigned>(Max(_width, _height))) : 1;
}

std::size_t Texture::PixelCount() const {
    return static_cast<std::size_t>(_width) * _height * (_cube ? CubeFaceCount : 1);
}

int Texture::FloatChannels() const {
    // Zero stands for a format kept in bytes, and the other methods test for it.
    return _format == TextureFormat::RgbaFloat ? 4 : _format == TextureFormat::RHalf ? 1 : 0;
}

std::int64_t Texture::GpuBytes() const {
    return BytesFrom(_skippedMips);
}

std::int64_t Texture::BytesFrom(int level) const {
    if (IsCompressed()) return static_cast<std::int64_t>(CompressedBytes(level));
    // Float formats count two bytes a channel on the GPU, although the CPU copy holds full floats.
    const std::int64_t topLevel = PixelCount() * (FloatChannels() > 0 ? 2 * FloatChannels() : sizeof(Color32));
    // Each level has a quarter of the pixels of the one before, and a whole chain comes to about
    // 4/3 of its top. At 256 by 256 in bytes, starting from level 1 gives 65536 * 4 / 3 = 87381.
    return _mips ? (topLevel >> (2 * level)) * 4 / 3 : topLevel;
}

namespace {

// Skipping leaves the smallest side of the GPU's level 0 at least this long: small pictures are mostly seen close.
constexpr int SmallestSideKept = 128;

// Stops before the side would fall below the limit: 1024 with 4 wanted skips 3 and ends at 128,
// while 200 skips none.
int LevelsToSkipAt(int smallestSide, int wanted) {
    int levels = 0;
    while (levels < wanted && (smallestSide >> (levels + 1)) >= SmallestSideKept) ++levels;
    return levels;
}

}  // namespace

int Texture::SceneSide(int side) {
    return SceneSide(side, QualitySettings::Current().SceneMipsSkipped);
}

int Texture::SceneSide(int side, int levelsSkipped) {
    return side >> LevelsToSkipAt(side, levelsSkipped);
}

int Texture::LevelsToSkip(int wanted) const {
    // Waiting regions name levels counted from the full picture, so none is skipped while there
    // are any.
    if (!_mips || _cube || _sceneSized || _regionsWaiting > 0) return 0;
    return LevelsToSkipAt(Min(_width, _height), wanted);
}

void Texture::SkipMips(int levels) const {
    // GpuBytes depends on the skipped levels, so the old size must come off before they change and
    // the new one go on after.
    totalBytes -= GpuBytes();
    _skippedMips = levels;
    totalBytes += GpuBytes();
}

std::size_t Texture::CompressedBytes(int fromLevel) const {
    BlockChainShape levels = ChainShape();
    // Overrides the packed level, so that the size can be asked for from any level and not just
    // the one the blocks start at.
    levels.FirstLevel = fromLevel;
    return ChainBytes(levels);
}

// Once on the GPU the texture keeps the levels it has there; before, a scene's picture leaves out those that the
// scene would skip anyway.
int Texture::LevelsToPack() const {
    if (_gpu) return _skippedMips;
    return _sceneOnly ? LevelsToSkip(QualitySettings::Current().SceneMipsSkipped) : 0;
}

void Texture::Compress(std::vector<Color32> pixels) {
    Require(pixels.size() == PixelCount(), Name);
    // Comes before the task is made, because the shape handed to it includes this level.
    _packedFrom = LevelsToPack();
    // Compressing takes longer than painting, so it goes on in the background until the texture is first drawn.
    ++compressionsRunning;
    // The task owns the picture and a copy of the shape and touches nothing of the texture, which
    // may go on changing meanwhile.
    _compressing = RunTask([picture = std::move(pixels), shape = ChainShape()]() mutable {
        // A destructor lowers the count, so it comes down even if packing throws.
        const struct Counted {
            ~Counted() { --compressionsRunning; }
        } counted;
        return BlockChain(std::move(picture), shape);
    });
    // The old blocks no longer match the picture; FinishCompressing puts the new ones in their
    // place.
    _blocks = std::vector<std::uint8_t>();
    MarkRowsChanged(0, _height);
}

BlockChainShape Texture::ChainShape() const {
    return {.Width = _width,
            .Height = _height,
            .Levels = MipCount(),
            .FirstLevel = _packedFrom,
            .WithAlpha = _compression != TextureCompression::Opaque,
            .NormalXInAlpha = _compression == TextureCompression::NormalMap,
            .Srgb = IsSrgb()};
}

// Moves the task's blocks in and lets the task go, so that a second call does nothing.
void Texture::FinishCompressing() const {
    if (!_compressing) return;
    _blocks = std::move(_compressing.Get());
    _compressing = {};
}

// Turns false as soon as the task is done, even if its blocks have not been collected yet.
bool Texture::Compressing() const {
    return _compressing && !_compressing.IsDone();
}

void Texture::MarkRowsChanged(int first, int end) {
    // An end of 0 means no row is marked, so the old first row is ignored. Otherwise the span
    // grows to hold both: rows 10 to 20 and then 40 to 50 become 10 to 50.
    _firstChangedRow = _changedRowsEnd > 0 ? Min(_firstChangedRow, first) : first;
    _changedRowsEnd = Max(_changedRowsEnd, end);
}

void Texture::Store(std::size_t index, Color color) {
    const float channels[] = {color.R, color.G, color.B, color.A};
    if (FloatChannels() == 0) _bytes[index] = Color32(color);
    // Copies nothing for a byte format, and only red for a format of one channel.
    std::copy_n(channels, FloatChannels(), _floats.begin() + index * FloatChannels());
}

// Everything but the name and the sampling changes hands, so whoever holds this texture sees the
// other's picture. The byte total needs no change, since the two sizes only trade places. A new
// field that describes the picture must be swapped here too.
void Texture::TakePictureOf(Texture& other) {
    using std::swap;
    swap(_width, other._width);
    swap(_height, other._height);
    swap(_format, other._format);
    swap(_mips, other._mips);
    swap(_cube, other._cube);
    swap(_readable, other._readable);
    swap(_levelsGiven, other._levelsGiven);
    swap(_compression, other._compression);
    swap(_sceneOnly, other._sceneOnly);
    swap(_sceneSized, other._sceneSized);
    swap(_bytes, other._bytes);
    swap(_floats, other._floats);
    swap(_blocks, other._blocks);
    swap(_packedFrom, other._packedFrom);
    swap(_compressing, other._compressing);
    swap(_regions, other._regions);
    swap(_regionsWaiting, other._regionsWaiting);
    swap(_firstChangedRow, other._firstChangedRow);
    swap(_changedRowsEnd, other._changedRowsEnd);
    swap(_appliedSampling, other._appliedSampling);
    swap(_gpu, other._gpu);
    swap(_skippedMips, other._skippedMips);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    // A compressed texture keeps no pixels to alter, so the whole picture is packed again.
    if (IsCompressed()) return Compress(std::vector<Color32>(pixels.begin(), pixels.end()));
    Require(_readable && pixels.size() == _bytes.size(), Name);
    std::ranges::copy(pixels, _bytes.begin());
    MarkRowsChanged(0, _height);
}

void Texture::SetPixels(std::span<const Color> pixels) {
    if (IsCompressed()) return Compress(std::vector<Color32>(pixels.begin(), pixels.end()));
    Require(_readable && pixels.size() == PixelCount(), Name);
    for (std::size_t i = 0; i < pixels.size(); ++i) Store(i, pixels[i]);
    MarkRowsChanged(0, _height);
}

void Texture::SetPixels(std::span<const float> channels) {
    // The channels of a pixel lie next to each other, so the count is pixels times channels.
    Require(_readable && channels.size() == _floats.size(), Name);
    std::ranges::copy(channels, _floats.begin());
    MarkRowsChanged(0, _height);
}

void Texture::SetPixel(int x, int y, Color color) {
    Require(_readable && x >= 0 && x < _width && y >= 0 && y < _height, Name);
    // The row is checked against the height of one face, so on a cube this reaches only the first.
    Store(static_cast<std::size_t>(y) * _width + x, color);
    MarkRowsChanged(y, y + 1);
}

void Texture::SetRegion(int x, int y, int width, int height, std::span<const Color32> pixels) {
    SetLevelRegion(0, x, y, width, height, pixels);
}

void Texture::SetLevelRegion(int level, int x, int y, int width, int height, std::span<const Color32> pixels) {
    Require(FloatChannels() == 0 && !_cube && !IsCompressed() && x >= 0 && y >= 0 && width >= 0 && height >= 0, Name);
    // Checked before the shifts below, which are undefined for a negative level.
    Require(level >= 0 && level < MipCount(), Name);
    const int levelWidth = Max(_width >> level, 1), levelHeight = Max(_height >> level, 1);
    Require(x + width <= levelWidth && y + height <= levelHeight && std::ssize(pixels) == width * height, Name);
    _levelsGiven = _levelsGiven || level > 0;
    // Without bytes on the CPU, the region itself is kept until it can be passed on.
    if (_bytes.empty()) {
        QueueRegion(level, x, y, width, height, pixels);
        return;
    }
    // The CPU copy holds level 0 alone.
    if (level > 0) return;
    for (int row = 0; row < height; ++row) {
        std::copy_n(pixels.begin() + row * width, width, _bytes.begin() + (y + row) * _width + x);
    }
    MarkRowsChanged(y, y + height);
}

void Texture::QueueRegion(int level, int x, int y, int width, int height, std::span<const Color32> pixels) {
    // The count, not the list's length, says how many regions wait. Slots beyond it are used again
    // with the room their pixels already have.
    if (_regionsWaiting == std::ssize(_regions)) _regions.emplace_back();
    Region& region = _regions[static_cast<std::size_t>(_regionsWaiting++)];
    region.Level = level;
    region.X = x;
    region.Y = y;
    region.Width = width;
    region.Height = height;
    // Copied, since the caller's pixels need not outlive the call.
    region.Pixels.assign(pixels.begin(), pixels.end());
}

Color Texture::GetPixel(int x, int y) const {
    const std::size_t index = WrapCoordinate(y, _height, Sampling.Wrap) * static_cast<std::size_t>(_width) +
                              WrapCoordinate(x, _width, Sampling.Wrap);
    if (!_bytes.empty()) return Color(_bytes[index]);
    if (_floats.empty()) throw std::logic_error("texture " + Name + " is not readable");
    const float* channels = &_floats[index * FloatChannels()];
    // A format of one channel reads as red, with full alpha.
    if (FloatChannels() == 1) return {channels[0], 0.0f, 0.0f, 1.0f};
    return {channels[0], channels[1], channels[2], channels[3]};
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres lie at halves, so half a pixel comes off: at width 4, a u of 0.5 gives 1.5, an
    // even mix of pixels 1 and 2.
    const float x = u * _width - 0.5f;
    const float y = v * _height - 0.5f;
    const int left = FloorToInt(x);
    const int bottom = FloorToInt(y);
    // Neighbours beyond an edge are clamped or wrapped by GetPixel.
    const auto alongRow = [&](int row) { return Color::Lerp(GetPixel(left, row), GetPixel(left + 1, row), x - left); };
    return Color::Lerp(alongRow(bottom), alongRow(bottom + 1), y - bottom);
}

}  // namespace OstrelKethra::Platform
