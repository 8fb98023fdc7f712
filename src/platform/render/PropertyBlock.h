// A small set of shader property values: a material's, the globals, or those that one renderer overrides.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector4.h"
#include "platform/render/Fwd.h"
#include "platform/render/PropertyId.h"

namespace OstrelKethra::Platform {

class PropertyBlock {
public:
    struct Entry {
        PropertyId Id;
        Vector4 Value;  // A float is kept in X.
        TexturePtr Image;
    };

    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, Vector4 value);
    // In sRGB for properties that the shader declares as `color`; linear for `hdrcolor` ones and for globals.
    void SetColor(PropertyId id, Color value);
    void SetTexture(PropertyId id, TexturePtr texture);  // Null stands for the shader's default.

    // Zero or null for a property that is not set.
    float GetFloat(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    TexturePtr GetTexture(PropertyId id) const;

    const Entry* Find(PropertyId id) const;
    bool IsEmpty() const { return _entries.empty(); }
    void Clear() { _entries.clear(); }
    bool SameValues(const PropertyBlock& other) const;

private:
    Entry& FindOrAdd(PropertyId id);

    std::vector<Entry> _entries;
};

// Values and keywords that every shader sees, unless a material or a renderer sets its own.
namespace ShaderGlobals {

PropertyBlock& Values();

inline void SetFloat(PropertyId id, float value) {
    Values().SetFloat(id, value);
}
inline void SetVector(PropertyId id, Vector4 value) {
    Values().SetVector(id, value);
}
inline void SetColor(PropertyId id, Color value) {
    Values().SetColor(id, value);
}
inline void SetTexture(PropertyId id, TexturePtr texture) {
    Values().SetTexture(id, std::move(texture));
}
inline float GetFloat(PropertyId id) {
    return Values().GetFloat(id);
}
inline Vector4 GetVector(PropertyId id) {
    return Values().GetVector(id);
}

void SetVectorArray(PropertyId id, std::span<const Vector4> values);
std::span<const Vector4> GetVectorArray(PropertyId id);

void SetKeyword(Keyword keyword, bool on);
inline void EnableKeyword(Keyword keyword) {
    SetKeyword(keyword, true);
}
inline void DisableKeyword(Keyword keyword) {
    SetKeyword(keyword, false);
}
bool IsKeywordEnabled(Keyword keyword);
KeywordSet Keywords();

void Reset();

}  // namespace ShaderGlobals

}  // namespace OstrelKethra::Platform
