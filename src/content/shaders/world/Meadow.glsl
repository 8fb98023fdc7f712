// How the landscape varies from place to place. The terrain and the grass on it share this, and so their colour.

#pragma texture _VariationMap white

const vec3 LushGreen = vec3(0.052, 0.112, 0.018);
const vec3 FreshGreen = vec3(0.110, 0.165, 0.026);
const vec3 DryGreen = vec3(0.200, 0.190, 0.052);
const vec3 StrawColor = vec3(0.270, 0.225, 0.085);

// Where to read _VariationMap: features of 5 to 20 metres.
vec2 VariationUv(vec3 position) { return position.xz / 97.0; }

vec3 MeadowColor(vec4 variation) {
    vec3 green = mix(LushGreen, FreshGreen, Saturate(0.7 * variation.g + 0.4 * variation.a));
    return mix(green, DryGreen, 0.75 * smoothstep(0.5, 0.95, 0.8 * variation.r + 0.25 * variation.b));
}
