// A shader file taken apart: the GLSL with its includes resolved, and what its #pragma lines declare.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/PropertyBlock.h"
#include "platform/render/Shader.h"

namespace OstrelKethra::Platform {

enum class PropertyType { Float, Vector, Color, HdrColor, Texture, Cube };

struct ShaderProperty {
    PropertyId Id;
    PropertyType Type = PropertyType::Float;
    Vector4 Default;
    TexturePtr DefaultImage;
    KeywordSet KeywordWhenSet = 0;  // On while a float is not 0, or a texture is not the default.

    // Whether `values` turn its keyword on; null holds no values.
    bool TurnsOnIn(const PropertyBlock* values) const;
};

// A piece of render state: a number that the file fixes, or that a material's property holds.
struct StateValue {
    int Fixed = 0;
    std::optional<PropertyId> Property;

    int For(const PropertyBlock& material) const {
        return Property ? static_cast<int>(material.GetFloat(*Property)) : Fixed;
    }
};

enum class DepthTest { Always, Less, LessEqual, Greater };

// Keywords that change only the colour of a pixel, never its depth or whether it is drawn, unless one of `Unless` is
// also on. The shadow pass leaves them out, so that materials that differ only in colour share one program there.
struct ShadingKeywords {
    KeywordSet Keywords = 0;
    KeywordSet Unless = 0;
};

struct ShaderSource {
    std::string Code;                // Uniforms for the properties, then the body; both stages are compiled from it.
    std::vector<std::string> Files;  // By the numbers that the compiler's messages use.
    std::vector<ShaderProperty> Properties;
    KeywordSet Keywords = 0;
    int Queue = RenderQueue::Geometry;
    StateValue SourceBlend{static_cast<int>(BlendFactor::One)};
    StateValue DestinationBlend{static_cast<int>(BlendFactor::Zero)};
    StateValue Cull{static_cast<int>(CullMode::Back)};
    StateValue DepthWrite{1};
    StateValue DepthCompare{static_cast<int>(DepthTest::LessEqual)};
    float OffsetFactor = 0.0f;
    float OffsetUnits = 0.0f;
    bool CastsShadows = true;  // In opaque queues only.
    // Its shadow pass, with no keyword that the pass keeps, reads nothing of a material but the cull and the floats of
    // `ShadowValues`, so that every material of it that casts such a shadow, with those values, casts the same one.
    bool PlainShadow = false;
    std::vector<PropertyId> ShadowValues;
    std::vector<ShadingKeywords> ShadingOnly;

    const ShaderProperty* FindProperty(PropertyId id) const;
    // The keywords of a variant that only writes depth.
    KeywordSet DepthOnly(KeywordSet keywords) const;
};

// The text of a file by name, or nothing.
using ShaderFileReader = std::function<std::optional<std::string_view>(std::string_view)>;

// Throws std::runtime_error, naming the file and line, for a missing include or a malformed #pragma.
ShaderSource ParseShader(std::string_view fileName, const ShaderFileReader& read);

}  // namespace OstrelKethra::Platform
