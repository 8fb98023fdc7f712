/*
 * Turns a draw's material, overrides and flags into a shader variant and the GL state to draw it
 * with, and into a key that stands for both. ApplyPass, PassProgram and PassKey take their
 * keywords from KeywordsOf and add the pass's own, so that the key and the program speak of the
 * same variant. AddRenderState follows ApplyRenderState choice by choice: state added to one
 * belongs in the other too, or draws that differ in it would share a key. The draw's material and
 * its shader must not be null, as they are used unchecked.
 */
#include "platform/render/gl/PassState.h"

#include <bit>

#include "base/Fnv.h"
#include "platform/render/Material.h"
#include "platform/render/ShaderSource.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Gl.h"
#include "platform/render/gl/ShaderProgram.h"

namespace OstrelKethra::Platform {
namespace {

// In the order of BlendFactor and of DepthTest.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum DepthTests[] = {GL_ALWAYS, GL_LESS, GL_LEQUAL, GL_GREATER};

// Scales with a triangle's slope in depth, so surfaces steep to the light are pushed further than
// those that face it.
constexpr float ShadowSlopeOffset = 1.0f;

// A number outside the table takes the nearest end: for the depth tests, -1 gives GL_ALWAYS and 7
// gives GL_GREATER.
GLenum Pick(std::span<const GLenum> table, int index) {
    return table[Clamp(index, 0, static_cast<int>(table.size()) - 1)];
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

// Joins the material's keywords with the global ones. A property adds its keyword when either the
// material or the overrides turn it on, so overrides can add a keyword here but not take away one
// that the material brings. Skinning and fading come last, from the draw itself.
KeywordSet KeywordsOf(const DrawState& state, const ShaderSource& source) {
    KeywordSet keywords = state.Surface->Keywords() | ShaderGlobals::Keywords();
    for (const ShaderProperty& property : source.Properties) {
        if (property.KeywordWhenSet != 0 &&
            (property.TurnsOnIn(state.Surface) || property.TurnsOnIn(state.Overrides))) {
            keywords |= property.KeywordWhenSet;
        }
    }
    keywords = PipelineKeywords::Get().Skinned.SetIn(keywords, state.Skinned);
    return PipelineKeywords::Get().LodFade.SetIn(keywords, state.Fading);
}

// Sets each switch both on and off, so that nothing depends on what the draw before left behind.
void ApplyRenderState(const DrawState& state, const ShaderSource& source, bool shadowPass) {
    const Material& material = *state.Surface;
    const auto cull = static_cast<CullMode>(source.Cull.For(material));
    Switch(GL_CULL_FACE, cull != CullMode::Off);
    glCullFace(cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Front faces wind clockwise here. A mirroring transform turns the winding round, so the other
    // direction has to count as front, or culling would take the wrong side.
    glFrontFace(state.Mirrored ? GL_CCW : GL_CW);

    const GLenum sourceFactor = Pick(BlendFactors, source.SourceBlend.For(material));
    const GLenum destinationFactor = Pick(BlendFactors, source.DestinationBlend.For(material));
    // One and zero write the source colour as it is, so blending is turned off for them; the
    // shadow pass goes without it whatever the material asks for.
    Switch(GL_BLEND, !shadowPass && (sourceFactor != GL_ONE || destinationFactor != GL_ZERO));
    // An opaque target stays opaque under whatever is blended onto it.
    glBlendFuncSeparate(sourceFactor, destinationFactor, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(Pick(DepthTests, source.DepthCompare.For(material)));
    glDepthMask(source.DepthWrite.For(material) != 0);
    Switch(GL_POLYGON_OFFSET_FILL, shadowPass || source.OffsetFactor != 0.0f || source.OffsetUnits != 0.0f);
    // The shadow pass puts its own slope factor in place of the shader's but keeps the shader's
    // units.
    glPolygonOffset(shadowPass ? ShadowSlopeOffset : source.OffsetFactor, source.OffsetUnits);
}

// Each addition starts from the value so far, so the order of the additions is part of the key,
// and a number goes in as its bytes in memory.
class KeyHash {
public:
    void Add(std::string_view text) { _value = Fnv1a64(BytesOf(text), _value); }
    void Add(int number) { Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
    void Add(float number) { Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number)); }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = Fnv1a64({});
};

void AddRenderState(KeyHash& key, const DrawState& state, const ShaderSource& source, bool shadowPass) {
    const Material& material = *state.Surface;
    key.Add(source.Cull.For(material));
    key.Add(state.Mirrored ? 1 : 0);
    // Blending is off in the shadow pass, so a fixed pair stands in for the factors and materials
    // that differ only in blending share a key there.
    key.Add(shadowPass ? 0 : source.SourceBlend.For(material));
    key.Add(shadowPass ? 1 : source.DestinationBlend.For(material));
    key.Add(source.DepthCompare.For(material));
    key.Add(source.DepthWrite.For(material) != 0 ? 1 : 0);
    // Only whether there is an offset counts, not how much, so draws with offsets of 1 and 2 get
    // the same value here.
    key.Add(shadowPass || source.OffsetFactor != 0.0f || source.OffsetUnits != 0.0f ? 1 : 0);
}

// Where the program finds each of its textures, as ShaderProgram::Apply looks for them.
const Texture* TextureOf(const DrawState& state, const ShaderProperty& property) {
    for (const PropertyBlock* values : {state.Overrides, static_cast<const PropertyBlock*>(state.Surface),
                                        static_cast<const PropertyBlock*>(&ShaderGlobals::Values())}) {
        const PropertyBlock::Entry* entry = values ? values->Find(property.Id) : nullptr;
        if (entry && entry->Image) return entry->Image.get();
    }
    return property.DefaultImage.get();
}

// Goes through the properties in the shader's order and takes from each texture its kind and
// sampling, not its name or exact size. Two textures alike in these give the same key.
void AddTextures(KeyHash& key, const DrawState& state, const ShaderSource& source) {
    for (const ShaderProperty& property : source.Properties) {
        if (property.Type != PropertyType::Texture && property.Type != PropertyType::Cube) continue;
        const Texture* texture = TextureOf(state, property);
        if (!texture) {
            // Marks the place of a missing texture, so that it still counts in the key.
            key.Add(-1);
            continue;
        }
        key.Add(static_cast<int>(texture->Format()));
        key.Add(static_cast<int>(texture->Compression()));
        key.Add(texture->IsCube() ? 1 : 0);
        key.Add(texture->MipCount() > 1 ? 1 : 0);
        // Only whether the side is a power of two: 256 and 512 both add 1, while 300 adds 0.
        key.Add(std::has_single_bit(static_cast<unsigned>(texture->Width())) ? 1 : 0);
        key.Add(std::has_single_bit(static_cast<unsigned>(texture->Height())) ? 1 : 0);
        key.Add(static_cast<int>(texture->Sampling.Wrap));
        key.Add(static_cast<int>(texture->Sampling.Filter));
        key.Add(texture->Sampling.Anisotropy);
    }
}

}  // namespace

std::uint64_t PassKey(const DrawState& state, KeywordSet passKeywords) {
    const Shader& shader = *state.Surface->GetShader();
    const ShaderSource& source = shader.Source();
    KeyHash key;
    key.Add(shader.Name());
    key.Add(Keyword::Definitions(shader.VariantKeywords(KeywordsOf(state, source) | passKeywords)));
    AddRenderState(key, state, source, (passKeywords & PipelineKeywords::Get().ShadowPass.Bit()) != 0);
    AddTextures(key, state, source);
    return key.Value();
}

ShaderProgram* PassProgram(const DrawState& state, KeywordSet passKeywords) {
    Shader& shader = *state.Surface->GetShader();
    return shader.Variant(KeywordsOf(state, shader.Source()) | passKeywords);
}

// False when there is no program for the variant; no GL state has been set here by then, and the
// caller should not draw.
bool ApplyPass(const DrawState& state, KeywordSet passKeywords) {
    const Shader& shader = *state.Surface->GetShader();
    ShaderProgram* program = PassProgram(state, passKeywords);
    if (!program) return false;
    program->Use();
    program->Apply(*state.Surface, state.Overrides);
    ApplyRenderState(state, shader.Source(), (passKeywords & PipelineKeywords::Get().ShadowPass.Bit()) != 0);
    return true;
}

void ResetRenderState() {
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
    // A depth clear obeys this mask, so left off by a draw it would keep the next clear from
    // touching the depth.
    glDepthMask(GL_TRUE);
    // Keeps later index buffer bindings out of the last mesh's vertex array.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace OstrelKethra::Platform
