// The sky: three pictures mixed by the time of day, with the sun, the moon, the stars and drifting clouds.

#pragma vector _Weights 1 0 0 1
#pragma vector _Rotations 0 0 0 0
#pragma vector _Tint 1 1 1 1
#pragma vector _SunDisk 0 0.9997 0 0
#pragma keywords OSTREL_LOW DAY_ONLY

#include "Sky.glsl"
#include "Heavens.glsl"
#include "Noise.glsl"

#ifdef FRAGMENT

const float StarCells = 70.0;  // To a radian.
const float StarShare = 0.11;  // Of the cells.

// The distance from the middle of a disc in the sky, in its radii. _SunDisk.y is the cosine of that radius.
float FromDisc(vec3 direction, vec3 center) { return distance(direction, center) * inversesqrt(2.0 - 2.0 * _SunDisk.y); }

vec3 SunGlare(vec3 direction) {
    float away = FromDisc(direction, _OstrelSkySun.xyz);
    vec3 color = mix(vec3(1.0, 0.42, 0.13), vec3(1.0, 0.93, 0.78), smoothstep(0.0, 0.35, _OstrelSkySun.y));
    float glare = 6.0 * smoothstep(1.1, 0.8, away) + 0.9 * exp(-0.5 * away) + 0.22 * exp(-0.09 * away);
    return color * glare * smoothstep(-0.12, -0.02, _OstrelSkySun.y);
}

vec3 Stars(vec3 direction) {
    vec3 point = direction * StarCells;
    vec3 cell = floor(point);
    float chance = Hash(cell * 7.3);
    vec3 star = cell + 0.25 + 0.5 * fract(chance * vec3(53.0, 311.0, 1217.0));
    float magnitude = Saturate(1.0 - chance / StarShare);
    float twinkle = 0.8 + 0.2 * sin(Time * 3.0 + chance * 900.0);
    float spot = smoothstep(0.16, 0.03, length(cross(star, direction)));
    vec3 color = mix(vec3(0.7, 0.8, 1.0), vec3(1.0, 0.88, 0.72), fract(chance * 97.0));
    return color * spot * twinkle * magnitude * (0.12 + magnitude * magnitude * magnitude);
}

vec3 NightLights(vec3 direction) {
    float away = FromDisc(direction, MoonDirection()) / 1.25;
    float disc = smoothstep(1.0, 0.92, away);
    float seas = smoothstep(0.35, 0.7, ValueNoise((direction - MoonDirection()).xy * 70.0 + 11.0));
    vec3 halo = vec3(0.3, 0.42, 0.7) * (0.3 * exp(-0.7 * away) + 0.035 * exp(-0.12 * away));
    return mix(Stars(direction) + halo, vec3(0.86, 0.9, 0.95) * (1.0 - 0.4 * seas), disc) * _OstrelSkySun.w;
}

void main() {
    SkyMix sky = SkyMix(_Weights.xyz, _Rotations.xyz, _Tint.rgb);
    vec3 direction = SkyDirection();
    vec4 clouds = Clouds(sky, direction);
#ifdef DAY_ONLY
    // Neither dusk's nor night's picture has a share, and the moon and the stars are not out.
    vec3 clear = sky.tint * sky.weights.x * textureLod(_OstrelSkyDay, Turned(direction, sky.rotations.x), 0.0).rgb;
#else
    vec3 clear = ClearSky(sky, direction) + NightLights(direction);
#endif
    vec3 color = IntoHaze(mix(clear, clouds.rgb, clouds.a), direction);
    color += SunGlare(direction) * (1.0 - 0.9 * clouds.a) * smoothstep(-0.002, 0.02, direction.y);
    // The dither breaks up the bands of so smooth a gradient.
    WritePixel(vec4(color * (0.99 + 0.02 * Dither()), 1.0));
}

#endif
