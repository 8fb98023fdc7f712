// Owns one object of the graphics driver. It may die on any thread, and after the context has gone: the driver's
// object is deleted at the start of the next rendering, if there is one.
#pragma once

#include <cstdint>

namespace OstrelKethra::Platform {

enum class GpuKind : std::uint8_t { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

class GpuObject {
public:
    GpuObject() = default;
    explicit GpuObject(GpuKind kind);  // Needs a current context.
    GpuObject(GpuObject&& other) noexcept;
    GpuObject& operator=(GpuObject&& other) noexcept;
    ~GpuObject();

    // False when empty, or made in a context that is gone.
    explicit operator bool() const;
    std::uint32_t Name() const { return _name; }

private:
    std::uint32_t _name = 0;
    std::uint16_t _context = 0;
    GpuKind _kind = GpuKind::Buffer;
};

}  // namespace OstrelKethra::Platform
