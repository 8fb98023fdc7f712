// The side of Texture that talks to the driver.
#include <algorithm>

#include "base/Log.h"
#include "base/Math.h"
#include "platform/render/BlockEncoder.h"
#include "platform/render/PictureMips.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"

namespace OstrelKethra::Platform {
namespace {

struct GlFormat {
    GLenum Internal;
    GLenum Channels;
    GLenum Type;
};

// In TextureFormat order.
constexpr GlFormat GlFormats[] = {
    {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
    {GL_RGBA16F, GL_RGBA, GL_FLOAT},
    {GL_R16F, GL_RED, GL_FLOAT},
};

// Where the driver cannot sample the blocks, they are unpacked here and it gets what it would have sampled.
GLenum InternalFormat(const Texture& texture) {
    if (!texture.IsCompressed() || !Gl::DeviceLimits().ColourBlocks) {
        return GlFormats[static_cast<int>(texture.Format())].Internal;
    }
    if (texture.Compression() == TextureCompression::Opaque) {
        return texture.IsSrgb() ? GL_COMPRESSED_SRGB_S3TC_DXT1_EXT : GL_COMPRESSED_RGB_S3TC_DXT1_EXT;
    }
    return texture.IsSrgb() ? GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT;
}

GLenum TargetOf(const Texture& texture) {
    return texture.IsCube() ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
}

GLenum MinifyingFilter(TextureFilter filter, bool mips) {
    if (filter == TextureFilter::Point) return mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
    if (!mips) return GL_LINEAR;
    return filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
}

std::vector<float> Halved(std::span<const float> image, int width, int height, int channels) {
    std::vector<float> half;
    const auto at = [&](int x, int y, int channel) {
        return image[(Min(y, height - 1) * width + Min(x, width - 1)) * channels + channel];
    };
    for (int y = 0; y < Max(height / 2, 1) * 2; y += 2) {
        for (int x = 0; x < Max(width / 2, 1) * 2; x += 2) {
            for (int c = 0; c < channels; ++c) {
                half.push_back(0.25f * (at(x, y, c) + at(x + 1, y, c) + at(x, y + 1, c) + at(x + 1, y + 1, c)));
            }
        }
    }
    return half;
}

// Drivers need not make the mips of float textures, so they are made here. The GPU's level 0 is level `skipped` of
// the picture.
void UploadFloatLevels(const Texture& texture, GLenum face, std::span<const float> image, int channels, int skipped) {
    const GlFormat& format = GlFormats[static_cast<int>(texture.Format())];
    std::vector<float> smaller;
    for (int level = 0; level < texture.MipCount(); ++level) {
        const int width = Max(texture.Width() >> level, 1);
        const int height = Max(texture.Height() >> level, 1);
        if (level >= skipped) {
            glTexSubImage2D(face, level - skipped, 0, 0, width, height, format.Channels, format.Type, image.data());
        }
        if (level + 1 < texture.MipCount()) image = smaller = Halved(image, width, height, channels);
    }
}

// A software driver makes mips by drawing: the first time for each kind of texture it compiles a program, and every
// time it first draws out whatever the frame holds so far. A world's first frame met dozens of textures that way.
void UploadByteLevels(const Texture& texture, GLenum face, std::span<const Color32> picture, int skipped) {
    std::vector<Color32> smaller;
    for (int level = 1; level < texture.MipCount(); ++level) {
        const int width = Max(texture.Width() >> (level - 1), 1);
        const int height = Max(texture.Height() >> (level - 1), 1);
        smaller = HalvedPicture(picture, width, height, texture.IsSrgb());
        picture = smaller;
        if (level < skipped) continue;
        glTexSubImage2D(face, level - skipped, 0, 0, Max(width / 2, 1), Max(height / 2, 1), GL_RGBA, GL_UNSIGNED_BYTE,
                        smaller.data());
    }
}

}  // namespace

void Texture::BindStorage(int skipMips) const {
    if (_gpu) return glBindTexture(TargetOf(*this), _gpu.Name());
    _gpu = GpuObject(GpuKind::Texture);
    glBindTexture(TargetOf(*this), _gpu.Name());
    SkipMips(Max(LevelsToSkip(skipMips), _packedFrom));
    glTexStorage2D(TargetOf(*this), MipCount() - _skippedMips, InternalFormat(*this), _width >> _skippedMips,
                   _height >> _skippedMips);
    ApplySampling();
    _firstChangedRow = 0;
    _changedRowsEnd = _height;
}

void Texture::Bind() const {
    BindWith(0);
}

void Texture::BindForScene() const {
    BindWith(QualitySettings::Current().SceneMipsSkipped);
}

void Texture::BindWith(int skipMips) const {
    BindStorage(skipMips);
    if (_changedRowsEnd > 0 || _regionsWaiting > 0) Upload();
    if (_appliedSampling != Sampling) ApplySampling();
}

void Texture::SendToGpu() const {
    GLint bound = 0;
    glGetIntegerv(_cube ? GL_TEXTURE_BINDING_CUBE_MAP : GL_TEXTURE_BINDING_2D, &bound);
    Bind();
    glBindTexture(TargetOf(*this), static_cast<GLuint>(bound));
}

void Texture::SendToGpuForScene() const {
    if (!Gl::HasContext()) return;
    GLint bound = 0;
    glGetIntegerv(_cube ? GL_TEXTURE_BINDING_CUBE_MAP : GL_TEXTURE_BINDING_2D, &bound);
    BindForScene();
    glBindTexture(TargetOf(*this), static_cast<GLuint>(bound));
}

void Texture::Upload() const {
    if (IsCompressed()) return UploadBlocks();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    const std::size_t facePixels = static_cast<std::size_t>(_width) * _height;
    for (int face = 0; face < (_cube ? CubeFaceCount : 1); ++face) {
        const GLenum target = _cube ? GL_TEXTURE_CUBE_MAP_POSITIVE_X + face : GL_TEXTURE_2D;
        if (!_floats.empty()) {
            const std::size_t faceFloats = facePixels * FloatChannels();
            UploadFloatLevels(*this, target, std::span(_floats).subspan(face * faceFloats, faceFloats), FloatChannels(),
                              _skippedMips);
        } else if (!_bytes.empty() && _changedRowsEnd > 0) {
            const std::span<const Color32> picture = std::span(_bytes).subspan(face * facePixels, facePixels);
            if (_skippedMips == 0) {
                glTexSubImage2D(target, 0, 0, _firstChangedRow, _width, _changedRowsEnd - _firstChangedRow, GL_RGBA,
                                GL_UNSIGNED_BYTE, picture.data() + _firstChangedRow * _width);
            }
            if (_mips) UploadByteLevels(*this, target, picture, _skippedMips);
        }
    }
    // Rectangles come without the rest of the picture, so unless their owner gives the smaller levels too, only the
    // driver can make their mips.
    const bool regionsSent = _regionsWaiting > 0;
    UploadRegions();
    if (_mips && regionsSent && !_levelsGiven) glGenerateMipmap(TargetOf(*this));
    _changedRowsEnd = 0;
    if (_readable) return;
    _bytes = std::vector<Color32>();
    _floats = std::vector<float>();
}

void Texture::UploadBlocks() const {
    FinishCompressing();
    const bool withAlpha = _compression != TextureCompression::Opaque;
    const std::span<const std::uint8_t> all = _blocks;
    std::size_t offset = 0;
    for (int level = _packedFrom; level < MipCount() && offset < all.size(); ++level) {
        const int width = Max(_width >> level, 1), height = Max(_height >> level, 1);
        const std::span<const std::uint8_t> blocks =
            all.subspan(offset, BlockEncoder::EncodedBytes(width, height, withAlpha));
        offset += blocks.size();
        if (level < _skippedMips) continue;
        if (Gl::DeviceLimits().ColourBlocks) {
            glCompressedTexSubImage2D(GL_TEXTURE_2D, level - _skippedMips, 0, 0, width, height, InternalFormat(*this),
                                      static_cast<GLsizei>(blocks.size()), blocks.data());
        } else {
            const std::vector<Color32> pixels = BlockEncoder::Decode(blocks, width, height, withAlpha);
            glTexSubImage2D(GL_TEXTURE_2D, level - _skippedMips, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                            pixels.data());
        }
    }
    _changedRowsEnd = 0;
    _blocks = std::vector<std::uint8_t>();
}

void Texture::UploadRegions() const {
    if (_skippedMips > 0 && _regionsWaiting > 0) {
        Log::Error("Texture {}: a rectangle cannot be sent to a picture drawn without its largest levels", Name);
        _regionsWaiting = 0;
        return;
    }
    for (const Region& region : std::span(_regions).first(static_cast<std::size_t>(_regionsWaiting))) {
        glTexSubImage2D(GL_TEXTURE_2D, region.Level, region.X, region.Y, region.Width, region.Height, GL_RGBA,
                        GL_UNSIGNED_BYTE, region.Pixels.data());
    }
    _regionsWaiting = 0;
}

void Texture::ApplySampling() const {
    const GLenum target = TargetOf(*this);
    const GLenum wrap = Sampling.Wrap == TextureWrap::Repeat && !_cube ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(target, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, MinifyingFilter(Sampling.Filter, _mips));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, MinifyingFilter(Sampling.Filter, false));
    if (const float most = Gl::DeviceLimits().MaxAnisotropy; most > 1.0f) {
        glTexParameterf(target, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                        Clamp(static_cast<float>(Sampling.Anisotropy), 1.0f, most));
    }
    _appliedSampling = Sampling;
}

}  // namespace OstrelKethra::Platform
