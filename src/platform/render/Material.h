// A shader with values for its properties. Equal mesh-and-material pairs are always drawn instanced.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/render/LiveCount.h"
#include "platform/render/PropertyBlock.h"

namespace OstrelKethra::Platform {

// Starts with the shader's defaults. SetFloat, SetColor, SetTexture and their getters come from PropertyBlock.
class Material : public PropertyBlock, public LiveCount<Material> {
public:
    // Without a shader the material keeps its values but draws nothing.
    static MaterialPtr Create(ShaderPtr shader);
    static MaterialPtr Create(std::string_view shaderName);

    explicit Material(ShaderPtr shader);

    std::string Name;

    MaterialPtr Clone() const;
    MaterialPtr Clone(std::string name) const;

    const ShaderPtr& GetShader() const { return _shader; }
    void SetShader(ShaderPtr shader);       // Keeps the values that are set.
    bool HasProperty(PropertyId id) const;  // Whether the shader declares it.

    void SetTextureScale(PropertyId texture, Vector2 scale);
    void SetTextureOffset(PropertyId texture, Vector2 offset);
    Vector2 GetTextureScale(PropertyId texture) const;
    Vector2 GetTextureOffset(PropertyId texture) const;

    void SetKeyword(Keyword keyword, bool on) { _keywords = keyword.SetIn(_keywords, on); }
    void EnableKeyword(Keyword keyword) { SetKeyword(keyword, true); }
    void DisableKeyword(Keyword keyword) { SetKeyword(keyword, false); }
    bool IsKeywordEnabled(Keyword keyword) const { return (_keywords & keyword.Bit()) != 0; }
    KeywordSet Keywords() const { return _keywords; }

    int Queue() const { return _queue; }
    void SetQueue(int queue);  // Below 0 for the shader's own.

    // "ShadowCaster" is the one pass that the renderer has besides the main one; other names are only remembered.
    void SetPassEnabled(Keyword pass, bool enabled);
    bool IsPassEnabled(Keyword pass) const { return (_disabledPasses & pass.Bit()) == 0; }
    bool CastsShadows() const { return _castsShadows; }
    // Whether both cast the very same shadow from the same triangles, so that one call may draw the shadow of both,
    // each with the values of `overrides` over its own.
    bool CastsLike(const Material& other, const PropertyBlock* overrides = nullptr) const;

private:
    Vector4 Tiling(PropertyId texture) const;
    void RefreshShadowCasting();
    // Whether its shadow pass takes no keyword, and so only the values that its shader names, of this material.
    bool CastsPlainShadow(const PropertyBlock* overrides) const;

    ShaderPtr _shader;
    KeywordSet _keywords = 0;
    KeywordSet _disabledPasses = 0;
    int _queue = 0;
    bool _castsShadows = false;
};

}  // namespace OstrelKethra::Platform
