// The sky in any direction, as it appears on screen: for the sky itself and for the water that mirrors it.

#pragma texture _CloudMap black

#ifdef FRAGMENT

uniform mediump samplerCube _OstrelSkyDay;
uniform mediump samplerCube _OstrelSkyDusk;
uniform mediump samplerCube _OstrelSkyNight;
uniform vec4 _OstrelSkySun;  // The way to the sun, and how much it is night.

const float CloudCover = 0.54;  // The density at which cloud begins.
const vec2 CloudDrift = vec2(0.0011, 0.0008);

// How the three pictures are mixed: a weight and a turn about the vertical for each, and a tint for all.
struct SkyMix {
    vec3 weights;
    vec3 rotations;
    vec3 tint;
};

vec3 Turned(vec3 direction, float angle) {
    float c = cos(angle), s = sin(angle);
    return vec3(direction.x * c - direction.z * s, direction.y, direction.x * s + direction.z * c);
}

vec3 MoonDirection() { return _OstrelSkySun.xyz * vec3(-1.0, -1.0, 1.0); }

vec3 ClearSky(SkyMix sky, vec3 direction) {
    return sky.tint * (sky.weights.x * textureLod(_OstrelSkyDay, Turned(direction, sky.rotations.x), 0.0).rgb +
                       sky.weights.y * textureLod(_OstrelSkyDusk, Turned(direction, sky.rotations.y), 0.0).rgb +
                       sky.weights.z * textureLod(_OstrelSkyNight, Turned(direction, sky.rotations.z), 0.0).rgb);
}

// The colour of cloud, from its shaded heart (lit = 0) to its sunny side (1).
vec3 CloudColor(SkyMix sky, vec3 direction, float lit) {
    float sunward = Saturate(0.5 + 0.5 * dot(direction, _OstrelSkySun.xyz));
    float moonward = pow(Saturate(dot(direction, MoonDirection())), 10.0);
    vec3 day = mix(vec3(0.44, 0.52, 0.66), vec3(0.97, 0.96, 0.94), lit);
    vec3 dusk = mix(vec3(0.15, 0.115, 0.17), mix(vec3(0.62, 0.3, 0.3), vec3(1.1, 0.5, 0.18), sunward * sunward), lit);
    vec3 night = mix(vec3(0.026, 0.042, 0.09), vec3(0.065, 0.095, 0.19) * (1.0 + 3.0 * moonward), lit);
    return sky.weights.x * day + sky.weights.y * dusk + sky.weights.z * night;
}

// Where a ray meets the layer of cloud, which curves down to the horizon.
vec2 CloudUv(vec3 direction) { return 0.17 * direction.xz / (abs(direction.y) + 0.16) + CloudDrift * Time; }

// Colour and cover.
vec4 Clouds(SkyMix sky, vec3 direction) {
    vec2 uv = CloudUv(direction);
    vec2 here = texture(_CloudMap, uv).rg;
    float density = here.r - CloudCover;
    float lit = 0.95 - 1.9 * max(density, 0.0);
#ifndef OSTREL_LOW
    // Cloud is bright where it thins towards the light and towards the zenith, which is the top of a distant heap.
    vec2 towardsLight = 0.008 * (SunDirection.xz - direction.xz);
    float billows = texture(_CloudMap, uv * 5.3 + CloudDrift * Time).r - 0.5;
    lit += 2.2 * (here.r - texture(_CloudMap, uv + towardsLight).r) + 0.22 * billows;
    density += 0.13 * billows;
#endif
    float heaps = smoothstep(0.0, 0.17, density);
    float streaks = 0.3 * smoothstep(0.5, 1.1, here.g);
    float cover = max(heaps, streaks) * smoothstep(0.0, 0.14, direction.y);
    return vec4(CloudColor(sky, direction, Saturate(lit)), 0.96 * cover);
}

vec3 IntoHaze(vec3 color, vec3 direction) { return mix(color, FogColor, exp(-22.0 * max(direction.y, 0.0))); }

#endif
