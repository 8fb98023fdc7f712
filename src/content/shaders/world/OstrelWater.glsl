// The sea and the ponds: a flat sheet whose waves are in its normals. It knows its depth from the island's heights.

#pragma texture _WaveMap normal
#pragma texture _HeightTex black
#pragma vector _HeightRect 0 0 0 0
#pragma vector _WaveParams 31 7.3 1 1
#pragma color _ShallowColor 0.15 0.41 0.39 1
#pragma color _DeepColor 0.04 0.16 0.22 1
#pragma color _FoamColor 0.86 0.88 0.88 1
#pragma float _Clarity 2.9
#pragma queue 2900
#pragma blend One OneMinusSrcAlpha
#pragma cull Off
#pragma depthwrite Off

#include "Lighting.glsl"
#include "Heavens.glsl"

#ifdef VERTEX
void main() { WriteVertex(ReadVertex()); }
#else

// _WaveParams: metres to a repeat of the swell and of the chop, their speed, and their strength.
// _Clarity: the depth in metres at which the bottom is lost from sight.

uniform vec4 _OstrelSkyWeights;
uniform vec4 _OstrelSkyRotations;
uniform vec4 _OstrelSkyTint;
uniform vec4 _OstrelSwimmers[4];  // Position and radius.
uniform float _OstrelSwimmerCount;

const float SurfDepth = 0.55;
const float OpenSeaDepth = 20.0;  // Where the heights are not known.

float Depth() {
    float ground = textureLod(_HeightTex, (vPosition.xz - _HeightRect.xy) * _HeightRect.z, 0.0).r;
    return _HeightRect.z > 0.0 ? max(vPosition.y - ground, 0.0) : OpenSeaDepth;
}

// The slope, and a lace for foam.
vec3 Waves() {
    float drift = Time * _WaveParams.z;
    vec3 swell = texture(_WaveMap, (vPosition.xz + drift * vec2(0.35, 0.6)) / _WaveParams.x).rgb;
    vec2 across = mat2(0.8, 0.6, -0.6, 0.8) * vPosition.xz;
    vec3 chop = texture(_WaveMap, (across + drift * vec2(0.12, -0.3)) / _WaveParams.y + 0.04 * swell.rg).rgb;
    return vec3((swell.rg + chop.rg - 1.0) * 0.34 * _WaveParams.w, 0.75 * chop.b + 0.25 * swell.b);
}

// Rings that spread from swimmers: their slope, and their foam.
vec3 Ripples() {
    vec3 ripples = vec3(0.0);
    for (int i = 0; i < int(_OstrelSwimmerCount); ++i) {
        vec2 offset = vPosition.xz - _OstrelSwimmers[i].xz;
        float away = max(length(offset), 0.01);
        float strength = smoothstep(2.0 * _OstrelSwimmers[i].w, 0.0, away);
        float ring = sin(away * 11.0 - Time * 5.0);
        ripples += strength * vec3(0.3 * ring * offset / away, strength * (0.4 + 0.15 * ring));
    }
    return ripples;
}

// Lines of surf run up the shallows, and a fringe stays at the water's edge.
float Surf(float depth) {
    float phase = 1.7 * depth / SurfDepth + 0.16 * Time * _WaveParams.z + 0.3 * sin(dot(vPosition.xz, vec2(0.11, 0.14)));
    float breaker = 1.0 - fract(phase);
    breaker *= smoothstep(1.0, 0.92, breaker);
    float surf = smoothstep(SurfDepth, 0.0, depth) * (0.25 + 0.6 * breaker * breaker) * _WaveParams.w;
    return surf + 0.28 * smoothstep(0.07, 0.0, depth);
}

vec3 MirroredSky(vec3 direction) {
    SkyMix sky = SkyMix(_OstrelSkyWeights.xyz, _OstrelSkyRotations.xyz, _OstrelSkyTint.rgb);
    vec3 color = ClearSky(sky, direction);
#ifndef OSTREL_LOW
    vec4 clouds = Clouds(sky, direction);
    color = mix(color, clouds.rgb, 0.7 * clouds.a);
#endif
    return IntoHaze(color, direction);
}

// Lays `top` over `under`; both are premultiplied.
vec4 Over(vec4 top, vec4 under) { return top + under * (1.0 - top.a); }

void main() {
    float depth = Depth();
    vec3 waves = Waves(), ripples = Ripples();
    vec3 toEye = ViewDirection(vPosition);
    bool fromBelow = toEye.y < 0.0;
    toEye.y = abs(toEye.y);
    vec3 normal = normalize(vec3(-waves.xy - ripples.xy, 1.0).xzy);
    // What shades the ground around the water shades the water too: at a low sun a pond's bowl lies in the shadow of
    // its far bank, and neither its surface nor the sun's glitter on it may stay lit there.
    vec3 sun = SunColor * SunShadow(vPosition, vec3(0.0, 1.0, 0.0));
    vec3 light = AmbientLight(vec3(0.0, 1.0, 0.0)) + sun * SunDirection.y;

    float murk = fromBelow ? 0.6 : Saturate(depth / _Clarity);
    vec3 body = mix(_ShallowColor.rgb, _DeepColor.rgb, smoothstep(0.05, 1.25, fromBelow ? 0.0 : depth / _Clarity));
    vec4 water = vec4(ToneMap(body * light * (1.0 - 0.55 * _OstrelSkySun.w)), 1.0) * (1.0 - pow(1.0 - murk, 2.5));

    // At a grazing angle one sees the faces of the waves that lean towards the eye, and those mirror higher sky.
    vec3 mirrored = reflect(-toEye, normal);
    mirrored.y = abs(mirrored.y) + 0.06 * _WaveParams.w * (1.0 - toEye.y);
    float fresnel = 0.03 + mix(0.7, 0.55, _WaveParams.w) * pow(1.0 - Saturate(dot(normal, toEye)), 5.0);
    water = Over(vec4(MirroredSky(normalize(mirrored)), 1.0) * fresnel, water);
    water.rgb += ToneMap(sun * 0.02 * Highlight(normal, SunDirection, toEye, 0.84));

    float foam = smoothstep(0.74, 1.1, waves.z + Surf(depth) + ripples.z);
    water = Over(vec4(ToneMap(_FoamColor.rgb * light), 1.0) * 0.85 * foam, water);
    water *= smoothstep(0.0, 0.035, depth);
    WritePixel(vec4(mix(FogColor * water.a, water.rgb, FogVisibility(vPosition)), water.a));
}

#endif
