// One compiled variant of a shader, and the feeding of its uniforms from materials, property blocks and globals.
#pragma once

#include <memory>
#include <vector>

#include "platform/render/GpuObject.h"
#include "platform/render/PropertyBlock.h"

namespace OstrelKethra::Platform {

// The keywords that the renderer itself sets. Every shader has the first three without declaring them.
struct PipelineKeywords {
    Keyword Skinned = "SKINNED";
    Keyword ShadowPass = "SHADOW_PASS";
    Keyword LodFade = "LOD_FADE";
    Keyword MainShadows = "MAIN_SHADOWS";

    static const PipelineKeywords& Get();
    static KeywordSet All() { return Get().Skinned.Bit() | Get().ShadowPass.Bit() | Get().LodFade.Bit(); }
};

namespace Bindings {
inline constexpr int FrameBlock = 0;
inline constexpr int ObjectBlock = 1;
inline constexpr int ShadowMapUnit = 15;
inline constexpr int ReflectionUnit = 14;
inline constexpr int SceneDepthUnit = 13;
}  // namespace Bindings

const Texture& BlackCube();

class ShaderProgram {
public:
    // Null, and a line in the log, when the driver refuses the code.
    static std::unique_ptr<ShaderProgram> Compile(const Shader& shader, KeywordSet keywords);

    bool IsLost() const { return !_program; }
    // Whether it samples the copy of the scene's depth, which then has to be taken before it draws.
    bool ReadsSceneDepth() const { return _readsSceneDepth; }
    void Use() const;
    // While in use. A value comes from `overrides` (which may be null), else the material, else the globals.
    void Apply(const PropertyBlock& material, const PropertyBlock* overrides);

private:
    struct ValueUniform {
        PropertyId Id;
        int Location;
        int Components;
        bool Srgb;
        Vector4 Sent;
    };
    struct ArrayUniform {
        PropertyId Id;
        int Location;
        int Length;
    };
    struct TextureUniform {
        PropertyId Id;
        int Unit;
        const Texture* Fallback;
    };

    void Reflect(const Shader& shader);
    void AddSampler(const Shader& shader, std::string_view name, int location, bool cube);
    static void Send(ValueUniform& uniform, Vector4 value);

    GpuObject _program;
    std::vector<ValueUniform> _values;
    std::vector<ArrayUniform> _arrays;
    std::vector<TextureUniform> _textures;
    bool _readsSceneDepth = false;
};

}  // namespace OstrelKethra::Platform
