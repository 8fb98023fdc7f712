// The island's ground. The vertex colour holds the shares of forest, sand, rock and dirt, and the texture coordinates
// those of damp shore and a large-scale variation; grass has the rest. Each layer's texture holds brightness, a place
// between the layer's two colours, and a slope.

#pragma texture _TurfMap white
#pragma texture _ForestMap white
#pragma texture _SandMap white
#pragma texture _RockMap white
#pragma texture _DirtMap white
#pragma float _SeaLevel 0
// Most chunks have no rock: with no share at any vertex, its weight is zero at every pixel, and it need not be read.
#pragma keywords NO_ROCK
#pragma shadingonly NO_ROCK

#include "Lighting.glsl"
#include "Meadow.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadVertex()); }
#else

const vec3 Needles = vec3(0.055, 0.043, 0.026), DeadLeaves = vec3(0.115, 0.080, 0.036), Moss = vec3(0.036, 0.064, 0.015);
const vec3 DrySand = vec3(0.30, 0.245, 0.155), Shingle = vec3(0.23, 0.205, 0.165);
const vec3 CoolRock = vec3(0.088, 0.091, 0.094), WarmRock = vec3(0.135, 0.121, 0.100);
const vec3 Soil = vec3(0.076, 0.053, 0.028), Pebbles = vec3(0.112, 0.098, 0.072);
const vec3 Mud = vec3(0.052, 0.047, 0.024);
const vec3 SeaAbsorption = vec3(0.55, 0.14, 0.1);  // Of the light that reaches the bottom, per metre.
const float HighestBeach = 3.5;  // Metres above the sea. Sand higher up is the bank of a pond.
const float Sharpen = -0.7;  // The ground is mostly seen at a slant, where mips blur it too early.
const float WetBand = 0.55;  // Metres above the sea that the waves keep dark.

// The layers so far, weighted.
struct Blend {
    vec3 color;
    vec2 slope;
    float weight;
};

// Where layers meet, the bright (and so high) parts of each win, which frays the border. Returns the layer's weight.
float AddLayer(inout Blend blend, float share, vec4 texel, vec3 color) {
    float weight = max(share, 0.0) * (0.25 + texel.r);
    weight *= weight;
    weight *= weight;
    blend.color += color * (2.0 * texel.r * weight);
    blend.slope += (texel.ba * 2.0 - 1.0) * weight;
    blend.weight += weight;
    return weight;
}

// Slabs, with a finer grain over them that also climbs with height, so that steep faces are not smeared.
vec4 RockTexel(vec2 plan) {
    vec4 above = texture(_RockMap, plan / 9.0);
#ifdef OSTREL_LOW
    return above;
#else
    vec4 close = texture(_RockMap, (plan.yx + vec2(0.6, 0.9) * vPosition.y) / 2.3, Sharpen);
    return clamp(above + (close - 0.5) * vec4(0.8, 0.3, 0.7, 0.7), 0.05, 1.0);
#endif
}

void main() {
    vec3 normal = SafeNormalize(vNormal);
    vec4 broad = texture(_VariationMap, VariationUv(vPosition));
#ifdef OSTREL_LOW
    vec4 fine = broad.abgr;
#else
    vec4 fine = texture(_VariationMap, mat2(0.8, 0.6, -0.6, 0.8) * vPosition.xz / 13.0);
#endif
    // Bending the coordinates keeps the textures' repeats from lining up.
    vec2 plan = vPosition.xz + 1.6 * broad.rg;
    vec4 turf = texture(_TurfMap, plan / 2.9, Sharpen);
    vec4 forest = texture(_ForestMap, plan / 3.1, Sharpen);
    vec4 sand = texture(_SandMap, plan / 3.7, Sharpen);
    vec4 dirt = texture(_DirtMap, plan / 2.7, Sharpen);

    float damp = vUv.x;
    float height = vPosition.y - _SeaLevel;
    float bank = (vColor.g + damp) * smoothstep(HighestBeach, HighestBeach + 1.0, height);
    float grassShare = 1.0 - dot(vColor, vec4(1.0)) - damp + 0.75 * bank * smoothstep(0.15, 0.95, fine.b);
    float mossy = smoothstep(0.42, 0.7, 0.5 * (fine.g + broad.b) + 0.25 * (0.5 - forest.r));
    vec3 meadow = MeadowColor(broad) * mix(0.9, 1.1, vUv.y);

    Blend blend = Blend(vec3(0.0), vec2(0.0), 0.0);
    AddLayer(blend, grassShare * (0.6 + fine.r) + 0.01, turf, mix(meadow, StrawColor, turf.g * turf.g * 0.7));
    AddLayer(blend, vColor.r, forest, mix(mix(Needles, DeadLeaves, forest.g), Moss, 0.85 * mossy));
#ifndef NO_ROCK
    vec4 rock = RockTexel(plan);
    AddLayer(blend, vColor.b * (0.7 + 0.6 * fine.b), rock, mix(CoolRock, WarmRock, rock.g));
#endif
    AddLayer(blend, vColor.a * (0.6 + 0.8 * fine.g), dirt, mix(Soil, Pebbles, dirt.g));
    AddLayer(blend, 0.7 * bank, dirt, mix(Mud, Soil, dirt.g));
    float sandy = AddLayer(blend, vColor.g + damp - bank, sand, mix(DrySand, Shingle, sand.g)) / blend.weight;

    float wet = smoothstep(WetBand, 0.5 * WetBand, height + 0.3 * (broad.a - 0.5));
    vec3 albedo = blend.color / blend.weight * mix(mix(0.66, 1.28, fine.a), mix(0.94, 1.06, fine.a), sandy);
    albedo *= (1.0 - 0.42 * max(wet, 0.6 * damp)) * exp(min(height, 0.0) * SeaAbsorption);
    vec2 slope = blend.slope / blend.weight * (1.0 - 0.6 * wet);

    Surface surface = PlainSurface(albedo, normalize(normal - vec3(slope.x, 0.0, slope.y)));
    surface.smoothness = 0.55 * wet;
    surface.occlusion = 1.0 - 0.25 * vColor.r;  // The trees hide some of the sky.
    WritePixel(vec4(FinishColor(Shade(surface)), 1.0));
}
#endif
