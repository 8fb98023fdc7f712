// The lighting that all lit shaders share: fill a Surface and call Shade, or build another model from its pieces.

#pragma keywords MAIN_SHADOWS OSTREL_LOW
#include "Common.glsl"

#ifdef FRAGMENT

#include "Shadows.glsl"

uniform mediump samplerCube _ReflectionMap;

// The bits of vInstance.x above those of the extra lights.
const int LitBySunBit = 1 << MaxExtraLights;
const int ReceivesShadowsBit = LitBySunBit << 1;

// How steeply a lamp dims within its range; gentler than the inverse square, so that its range means something.
const float LampFalloff = 36.0;

struct Surface {
    vec3 albedo;
    vec3 normal;  // World space, unit length.
    float metallic;
    float smoothness;
    float occlusion;
    float translucency;  // How much light from behind comes through: leaves, blades of grass.
    vec3 emission;
};

struct IncomingLight {
    vec3 direction;  // Towards the light.
    vec3 color;      // As it arrives.
};

Surface PlainSurface(vec3 albedo, vec3 normal) { return Surface(albedo, normal, 0.0, 0.0, 1.0, 0.0, vec3(0.0)); }

// The geometry's normal on the side that is seen.
vec3 FacingNormal() { return SafeNormalize(gl_FrontFacing ? vNormal : -vNormal); }

// Bends `normal` by a texel of a tangent-space normal map.
vec3 BumpNormal(vec3 normal, vec4 texel, float scale) {
    vec3 bump = texel.xyz * 2.0 - 1.0;
    vec3 bitangent = cross(vNormal, vTangent.xyz) * vTangent.w;
    return SafeNormalize((vTangent.xyz * bump.x + bitangent * bump.y) * scale + normal * max(bump.z, 0.05));
}

vec3 AmbientLight(vec3 n) {
    vec3 light = AmbientTerms[0].rgb + AmbientTerms[1].rgb * n.x + AmbientTerms[2].rgb * n.y + AmbientTerms[3].rgb * n.z;
    light += AmbientTerms[4].rgb * (n.x * n.y) + AmbientTerms[5].rgb * (n.y * n.z) + AmbientTerms[6].rgb * (n.x * n.z);
    light += AmbientTerms[7].rgb * (n.x * n.x - n.y * n.y) + AmbientTerms[8].rgb * (3.0 * n.z * n.z - 1.0);
    return max(light, 0.0);
}

// The surroundings as a surface of this roughness mirrors them; `ambient` stands in where there is no cubemap.
vec3 ReflectedLight(vec3 direction, float roughness, vec3 ambient) {
#ifdef OSTREL_LOW
    return ambient;
#else
    float mip = roughness * (2.0 - roughness) * ReflectionLastMip;
    return textureLod(_ReflectionMap, direction, mip).rgb * ReflectionIntensity + ambient * AmbientReflection;
#endif
}

// The main light at this pixel, shadowed.
IncomingLight Sun() {
    int bits = int(vInstance.x);
    float shadow = (bits & ReceivesShadowsBit) != 0 ? SunShadow(vPosition, SafeNormalize(vNormal)) : 1.0;
    return IncomingLight(SunDirection, (bits & LitBySunBit) != 0 ? SunColor * shadow : vec3(0.0));
}

// Bit i is set when ExtraLight(i) may reach this object.
int ExtraLightBits() { return int(vInstance.x) & (LitBySunBit - 1); }

// A further directional light, a point light or a spot light.
IncomingLight ExtraLight(int index) {
    vec4 place = LightPositions[index];
    vec3 toLight = place.w > 0.0 ? place.xyz - vPosition : place.xyz;
    float rangeShare = dot(toLight, toLight) * place.w;
    float window = Saturate(1.0 - rangeShare * rangeShare);
    vec3 direction = SafeNormalize(toLight);
    float cone = Saturate(dot(-direction, LightAxes[index].xyz) * LightColors[index].w + LightAxes[index].w);
    float strength = window * window * cone * cone / (1.0 + LampFalloff * rangeShare);
    return IncomingLight(direction, LightColors[index].rgb * strength);
}

// The strength of a microfacet highlight, on the scale on which a white matte surface facing the light gives 1.
float Highlight(vec3 normal, vec3 toLight, vec3 toEye, float smoothness) {
    float roughness = max((1.0 - smoothness) * (1.0 - smoothness), 0.012);
    float spread = roughness * roughness;
    vec3 halfway = SafeNormalize(toLight + toEye);
    float alignment = Saturate(dot(normal, halfway));
    float peak = alignment * alignment * (spread - 1.0) + 1.0;
    float incidence = max(dot(toLight, halfway), 0.32);
    return min(spread / (peak * peak * incidence * incidence * (4.0 * roughness + 2.0)), 200.0);
}

vec3 DiffuseColor(Surface surface) { return surface.albedo * (0.96 - 0.96 * surface.metallic); }
vec3 SpecularColor(Surface surface) { return mix(vec3(0.04), surface.albedo, surface.metallic); }

vec3 DirectLight(Surface surface, IncomingLight light, vec3 toEye) {
    float facing = dot(surface.normal, light.direction);
    vec3 highlight = SpecularColor(surface) * Highlight(surface.normal, light.direction, toEye, surface.smoothness);
    float through = surface.translucency * 0.5 * (1.0 - Saturate(facing));
    return light.color * ((DiffuseColor(surface) + highlight) * Saturate(facing) + DiffuseColor(surface) * through);
}

vec3 IndirectLight(Surface surface, vec3 toEye) {
    vec3 ambient = AmbientLight(surface.normal);
    float roughness = 1.0 - surface.smoothness;
    float grazing = 1.0 - Saturate(dot(surface.normal, toEye));
    grazing *= grazing;
    vec3 specular = SpecularColor(surface);
    vec3 mirrored = mix(specular, max(specular, vec3(surface.smoothness * surface.smoothness)), grazing * grazing);
    vec3 reflection = ReflectedLight(reflect(-toEye, surface.normal), roughness, ambient);
    return (DiffuseColor(surface) * ambient + mirrored * reflection * (1.0 - 0.4 * roughness * roughness)) *
           surface.occlusion;
}

// All the light that leaves the surface towards the eye. FinishColor makes a pixel of it.
vec3 Shade(Surface surface) {
    vec3 toEye = ViewDirection(vPosition);
    vec3 light = surface.emission + IndirectLight(surface, toEye) + DirectLight(surface, Sun(), toEye);
    for (int index = 0, bits = ExtraLightBits(); bits != 0; ++index, bits >>= 1) {
        if ((bits & 1) != 0) light += DirectLight(surface, ExtraLight(index), toEye);
    }
    return light;
}

// The light on something with no one facing, such as smoke: multiply its colour by this.
vec3 LightFromAllSides() {
    vec3 light = AmbientTerms[0].rgb + 0.4 * Sun().color;
    for (int index = 0, bits = ExtraLightBits(); bits != 0; ++index, bits >>= 1) {
        if ((bits & 1) != 0) light += 0.5 * ExtraLight(index).color;
    }
    return light;
}

#endif
