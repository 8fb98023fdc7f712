// How the landscape varies from place to place. The terrain and the grass on it share this, and so their colour.

#pragma texture _VariationMap white

const vec3 LushGreen = vec3(0.030, 0.072, 0.014);
const vec3 FreshGreen = vec3(0.062, 0.108, 0.020);
const vec3 DryGreen = vec3(0.125, 0.125, 0.038);
const vec3 StrawColor = vec3(0.190, 0.160, 0.065);

// Where to read _VariationMap: features of 5 to 20 metres.
vec2 VariationUv(vec3 position) { return position.xz / 97.0; }

vec3 MeadowColor(vec4 variation) {
    vec3 green = mix(LushGreen, FreshGreen, Saturate(0.7 * variation.g + 0.4 * variation.a));
    return mix(green, DryGreen, 0.7 * smoothstep(0.55, 1.0, 0.8 * variation.r + 0.25 * variation.b));
}
