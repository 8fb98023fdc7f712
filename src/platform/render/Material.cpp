#include "platform/render/Material.h"

#include "platform/render/ShaderSource.h"

namespace OstrelKethra::Platform {
namespace {

constexpr Vector4 NoTiling{1.0f, 1.0f, 0.0f, 0.0f};

}  // namespace

MaterialPtr Material::Create(ShaderPtr shader) {
    return std::make_shared<Material>(std::move(shader));
}

MaterialPtr Material::Create(std::string_view shaderName) {
    return Create(Shader::Find(shaderName));
}

Material::Material(ShaderPtr shader) {
    if (shader) Name = shader->Name();
    SetShader(std::move(shader));
}

MaterialPtr Material::Clone() const {
    return std::make_shared<Material>(*this);
}

MaterialPtr Material::Clone(std::string name) const {
    MaterialPtr copy = Clone();
    copy->Name = std::move(name);
    return copy;
}

void Material::SetShader(ShaderPtr shader) {
    _shader = std::move(shader);
    SetQueue(-1);
    if (!_shader) return;
    for (const ShaderProperty& property : _shader->Source().Properties) {
        if (property.Type == PropertyType::Texture) {
            SetVector(property.Id.Tiling(), Tiling(property.Id));
        } else if (property.Type != PropertyType::Cube && !Find(property.Id)) {
            SetVector(property.Id, property.Default);
        }
    }
}

bool Material::HasProperty(PropertyId id) const {
    return _shader && _shader->HasProperty(id);
}

Vector4 Material::Tiling(PropertyId texture) const {
    const Entry* entry = Find(texture.Tiling());
    return entry ? entry->Value : NoTiling;
}

void Material::SetTextureScale(PropertyId texture, Vector2 scale) {
    const Vector4 old = Tiling(texture);
    SetVector(texture.Tiling(), {scale.X, scale.Y, old.Z, old.W});
}

void Material::SetTextureOffset(PropertyId texture, Vector2 offset) {
    const Vector4 old = Tiling(texture);
    SetVector(texture.Tiling(), {old.X, old.Y, offset.X, offset.Y});
}

Vector2 Material::GetTextureScale(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.X, tiling.Y};
}

Vector2 Material::GetTextureOffset(PropertyId texture) const {
    const Vector4 tiling = Tiling(texture);
    return {tiling.Z, tiling.W};
}

void Material::SetQueue(int queue) {
    const int shaderQueue = _shader ? _shader->Source().Queue : RenderQueue::Geometry;
    _queue = queue < 0 ? shaderQueue : queue;
    RefreshShadowCasting();
}

void Material::SetPassEnabled(Keyword pass, bool enabled) {
    _disabledPasses = pass.SetIn(_disabledPasses, !enabled);
    RefreshShadowCasting();
}

bool Material::CastsLike(const Material& other, const PropertyBlock* overrides) const {
    if (this == &other) return _castsShadows;
    if (_shader != other._shader || !CastsPlainShadow(overrides) || !other.CastsPlainShadow(overrides)) return false;
    const ShaderSource& source = _shader->Source();
    for (const PropertyId id : source.ShadowValues) {
        if ((!overrides || !overrides->Find(id)) && GetFloat(id) != other.GetFloat(id)) return false;
    }
    return source.Cull.For(*this) == source.Cull.For(other);
}

bool Material::CastsPlainShadow(const PropertyBlock* overrides) const {
    if (!_castsShadows || !_shader->Source().PlainShadow) return false;
    const ShaderSource& source = _shader->Source();
    KeywordSet keywords = _keywords & source.Keywords;
    for (const ShaderProperty& property : source.Properties) {
        if (property.TurnsOnIn(this) || property.TurnsOnIn(overrides)) keywords |= property.KeywordWhenSet;
    }
    return source.DepthOnly(keywords) == 0;
}

void Material::RefreshShadowCasting() {
    static const Keyword shadowCaster = "ShadowCaster";
    _castsShadows =
        _shader && _shader->Source().CastsShadows && _queue <= RenderQueue::LastOpaque && IsPassEnabled(shadowCaster);
}

}  // namespace OstrelKethra::Platform
