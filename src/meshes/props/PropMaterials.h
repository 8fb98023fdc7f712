// What the props do with materials: set properties that a shader may lack, swap them on a renderer, and make them
// from imported texture sets.
#pragma once

#include <functional>
#include <string>

#include "platform/math/Color.h"
#include "platform/render/Fwd.h"
#include "platform/render/PropertyId.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

void SetIfPresent(Material& material, PropertyId property, float value);
void SetIfPresent(Material& material, PropertyId property, Color value);
void SetIfPresent(Material& material, PropertyId property, TexturePtr value);

// Turns off what only the landscape's materials show, the veins of rock and the sway in the wind, on a copy of one.
void WithoutLandscapeLooks(Material& material);

// Passes each of the renderer's materials through `replace`.
void ReplaceMaterials(Renderer& renderer, const std::function<MaterialPtr(const MaterialPtr&)>& replace);

struct TextureSetLook {
    float VertexColor;
    // For a set without a mask.
    float Metallic;
    float Smoothness;
};

// A copy of `lit` wearing the textures `baseName` + "_albedo", "_normal" and "_mask"; null without the albedo.
MaterialPtr MaterialFromTextureSet(const Material& lit, std::string name, const std::string& baseName,
                                   TextureSetLook look);

}  // namespace OstrelKethra::Client
