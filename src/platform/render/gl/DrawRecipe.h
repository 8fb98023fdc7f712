// What the driver makes code for when a draw is first made, read off the context's state as it stands, so that a
// context in another process can make the same draw and leave that code in the driver's disk cache. Only what the code
// depends on is kept: the program's code and the units its samplers read, the render state, the kind, format and
// sampling of each texture bound, the vertex layout and the primitive, and the kind of each of the target's
// attachments. The values drawn with are not: the other process draws zeros into objects of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace OstrelKethra::Platform {

struct DrawRecipe {
    // A texture as the driver's code sees it: its size matters only by whether each side is a power of two.
    struct Image {
        unsigned Target = 0;
        int Format = 0;
        int Width = 1;
        int Height = 1;
        int Depth = 1;
        int Levels = 1;
        int Samples = 0;  // Of a renderbuffer; 0 is one sample.
    };
    struct Sampling {
        int MinFilter = 0;
        int MagFilter = 0;
        int Wrap[3] = {};
        int CompareMode = 0;
        int CompareFunc = 0;
        int BaseLevel = 0;
        int MaxLevel = 0;
        float MinLod = 0.0f;
        float MaxLod = 0.0f;
        int Swizzle[4] = {};
        float Anisotropy = 1.0f;
        int SrgbDecode = 0;  // 0 where the driver does not say.
    };
    struct Texture {
        unsigned Unit = 0;
        Image Kind;
        Sampling Sampled;
    };
    struct Sampler {
        std::string Name;
        int Unit = 0;
    };
    struct Attribute {
        unsigned Index;
        int Components;
        unsigned Type;
        bool Normalized;
        bool Integer;
        int Stride;
        std::uintptr_t Offset;  // Bytes into the buffer.
        unsigned Divisor;
    };
    struct Attachment {
        unsigned Point = 0;
        bool Renderbuffer = false;
        Image Kind;
        int Level = 0;
        int Layer = 0;
        unsigned Face = 0;  // 0 unless a face of a cube.
    };

    std::string VertexCode;
    std::string FragmentCode;
    std::vector<Sampler> Samplers;
    bool Cull = false;
    int CullFace = 0;
    int FrontFace = 0;
    bool Blend = false;
    int BlendFactors[4] = {};  // Source and destination colour, then alpha.
    bool DepthTest = false;
    int DepthFunc = 0;
    bool DepthWrite = false;
    bool PolygonOffset = false;
    float OffsetFactor = 0.0f;
    float OffsetUnits = 0.0f;
    bool ColorWrite[4] = {};
    std::vector<Texture> Textures;
    std::vector<Attribute> Attributes;
    std::vector<Attachment> Attachments;
    int DrawBuffer = 0;
    unsigned Mode = 0;
    int Count = 0;
    unsigned IndexType = 0;

    // With the draw's program, state, vertex layout and target bound as they would be for the draw of `count` indices
    // of `indexType` as `mode`. None when it draws into the window's own framebuffer, which only this process has, or
    // where the program's code is not known.
    static std::optional<DrawRecipe> OfBoundState(unsigned mode, int count, unsigned indexType);

    // The greatest offset of an attribute that the stand-in buffer serves.
    static constexpr std::uintptr_t StandInBytes = 64 * 1024;
    // Makes the draw in the context current on this thread from objects of its own, zeros for vertices, indices and
    // uniform blocks alike, waits until the driver is done with it and deletes them. False where the driver refused
    // the program.
    bool Make() const;
};

// The program's code as it was compiled, kept so that a recipe can carry it: the driver keeps none once linked.
void RememberCode(unsigned program, std::string vertex, std::string fragment);

}  // namespace OstrelKethra::Platform
