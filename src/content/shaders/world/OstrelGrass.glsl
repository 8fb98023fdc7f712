// A clump of grass: it sways, shrinks away with distance, and flowers in patches. The vertex colour's alpha runs from
// 0 at the root to 1 at the tip. The blades' texture holds brightness, petals and straw.

#pragma texture _BladeMap white
#pragma cull Off
#pragma shadows Off

#include "Lighting.glsl"
#include "Meadow.glsl"
#include "Noise.glsl"

uniform vec4 _OstrelGrassFade;  // Metres at which clumps begin to shrink, and at which they are gone.

flat VARYING vec4 vPetals;  // Their colour; alpha is 0 in a clump without flowers.

#ifdef VERTEX

const int BladeVertices = 6;
const vec3 Downwind = vec3(0.8, 0.0, 0.6);

// Gusts roll across the meadow, and each blade flutters on top of them.
vec3 Sway(vec3 position) {
    float travel = dot(position, Downwind);
    float gust = sin(travel * 0.35 - Time * 1.5) * (0.6 + 0.4 * sin(position.z * 0.13 + Time * 0.4));
    return Downwind * (0.03 + 0.055 * gust) + 0.014 * sin(Time * vec3(3.7, 0.0, 4.3) + position.zyx * vec3(5.0, 0.0, 4.0));
}

vec4 Petals(vec4 variation, float chance) {
    const vec3 White = vec3(0.62, 0.62, 0.55), Yellow = vec3(0.66, 0.46, 0.03), Violet = vec3(0.24, 0.15, 0.52);
    vec3 color = variation.g < 0.42 ? Yellow : variation.g < 0.68 ? White : Violet;
    return vec4(color, step(chance, 0.02 + 0.6 * smoothstep(0.55, 0.85, variation.b)));
}

void main() {
    Vertex vertex = ReadVertex();
    vec3 root = ObjectOrigin();
    vec4 variation = textureLod(_VariationMap, VariationUv(root), 0.0);
    float chance = Hash(root.xz * 37.0);
    float tip = vertex.color.a;
    float size = 1.0 - smoothstep(_OstrelGrassFade.x, _OstrelGrassFade.y, distance(root.xz, CameraPosition.xz));

    // Spread out, neighbouring clumps run together into one sward.
    vec3 offset = (vertex.position - root) * vec3(1.55, mix(0.7, 1.2, variation.a), 1.55);
    offset += Sway(vertex.position) * tip * tip;
    vertex.position = root + offset * vec3(sqrt(size), size, sqrt(size));
    vertex.color.rgb = MeadowColor(variation) * mix(0.7, 1.25, fract(chance + 0.618 * float(gl_VertexID / BladeVertices)));
    vPetals = Petals(variation, chance);
    WriteVertex(vertex);
}

#else

void main() {
    vec4 blade = texture(_BladeMap, vUv, -1.0);
    // Mips average the blades' alpha away; far off, less of it is asked for.
    float cutoff = mix(0.55, 0.25, Saturate(distance(vPosition, CameraPosition) / 30.0));
    if (blade.a - blade.g * (1.0 - vPetals.a) < cutoff) discard;

    float tip = vColor.a;
    vec3 green = vColor.rgb * mix(vec3(0.6), vec3(1.45, 1.38, 1.2), tip);
    vec3 albedo = mix(green, StrawColor, blade.b) * (0.05 + 1.8 * blade.r);
    Surface surface = PlainSurface(mix(albedo, vPetals.rgb, Saturate(2.0 * blade.g) * vPetals.a), SafeNormalize(vNormal));
    surface.translucency = 0.3 + 0.8 * tip;
    WritePixel(vec4(FinishColor(Shade(surface)), 1.0));
}

#endif
