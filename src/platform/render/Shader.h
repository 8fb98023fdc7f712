// A shader as materials know it: its name, its properties and its render state. docs/shaders.md describes the files.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/EmbeddedFile.h"
#include "platform/render/Fwd.h"
#include "platform/render/PropertyId.h"

namespace OstrelKethra::Platform {

class ShaderProgram;
struct ShaderSource;

// Draws are ordered by queue. Those above LastOpaque follow the sky and go from far to near.
namespace RenderQueue {
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
}  // namespace RenderQueue

// The numbers that "_SrcBlend", "_DstBlend" and "_Cull" hold.
enum class BlendFactor {
    Zero,
    One,
    DstColor,
    SrcColor,
    OneMinusDstColor,
    SrcAlpha,
    OneMinusSrcColor,
    DstAlpha,
    OneMinusDstAlpha,
    SrcAlphaSaturate,
    OneMinusSrcAlpha,
};
enum class CullMode { Off, Front, Back };

class Shader {
public:
    // Makes shader files, and the files they include, known. Registering a name again replaces it.
    static void Register(std::span<const EmbeddedFile> files);
    static void Register(std::string_view fileName, std::string_view text);

    // By file name without ".glsl", or by an alias. Null when there is none; a malformed file is logged and is null.
    static ShaderPtr Find(std::string_view name);
    static std::vector<ShaderPtr> All();  // Those whose names begin with "Ostrel".
    // A hash of the names and texts of every file registered, which changes when any of them does.
    static std::uint64_t LibraryDigest();

    Shader(std::string name, ShaderSource source);
    ~Shader();

    const std::string& Name() const { return _name; }
    bool HasProperty(PropertyId id) const;
    const ShaderSource& Source() const { return *_source; }

    // For the renderer: the variant for these keywords, compiled on first use. Null when that failed, which is logged.
    ShaderProgram* Variant(KeywordSet keywords);
    // The keywords of the variant that those keywords pick: the shader's own, and for the shadow pass those of depth.
    KeywordSet VariantKeywords(KeywordSet keywords) const;

private:
    struct CompiledVariant;

    std::string _name;
    std::unique_ptr<ShaderSource> _source;
    std::vector<CompiledVariant> _variants;
};

}  // namespace OstrelKethra::Platform
