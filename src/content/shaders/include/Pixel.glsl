// The fragment stage's half of Common.glsl. Tone mapping happens here, per surface, so there is no pass for it, and
// fog follows it, so that the far distance meets a background of the fog's colour exactly.

out vec4 oColor;

const float Exposure = 0.64;
const float HueKeeping = 0.45;  // At 0 bright colours wash out to white; at 1 they never do.

// A short toe for contrast, and a long shoulder.
vec4 FilmicCurve(vec4 exposed) { return exposed * (2.3 * exposed + 0.17) / (exposed * (2.25 * exposed + 0.95) + 0.2); }

vec3 ToneMap(vec3 light) {
    vec3 exposed = max(light, 1e-6) * Exposure;
    float peak = max(exposed.r, max(exposed.g, exposed.b));
    vec4 curved = FilmicCurve(vec4(exposed, peak));
    vec3 mapped = mix(curved.rgb, exposed * (curved.a / peak), HueKeeping);
    return Saturate(mix(light, mapped, ToneMapping));
}

// The share of a surface's colour that comes through the fog.
float FogVisibility(vec3 position) {
    float thickness = FogDensity * distance(position, CameraPosition);
    return exp(-thickness * thickness);
}

// From the light that leaves this pixel's surface to what the screen shows.
vec3 FinishColor(vec3 light) { return mix(FogColor, ToneMap(light), FogVisibility(vPosition)); }

// An even spread of 0..1 over neighbouring pixels.
float Dither() { return fract(52.98292 * fract(dot(gl_FragCoord.xy, vec2(0.0671106, 0.0058372)))); }

// Writes a finished colour. In the shadow pass the colour goes unused, and the compiler drops the work behind it.
void WritePixel(vec4 color) {
#ifdef LOD_FADE
    // The incoming level (fade > 0) takes exactly the pixels that the outgoing one (fade < 0) gives up.
    if ((Dither() < abs(vInstance.y)) != (vInstance.y > 0.0)) discard;
#endif
#ifdef SHADOW_PASS
    oColor = vec4(0.0);
#else
    oColor = color;
#endif
}
