// The main light's cascaded shadows. The cascades are the quarters of one depth texture, in the order left, right,
// then the two above.

#ifdef MAIN_SHADOWS

uniform highp sampler2DShadow _ShadowMap;

const float CascadeMargin = 0.985;  // Keeps the filter inside its own quarter.
const float ShadowFadeStart = 0.8;  // Of the shadow distance.

// A tent filter three texels wide, from four hardware-filtered taps. The map holds only the quarters in use.
float FilterShadow(vec2 texel, float depth) {
    vec2 toUv = 1.0 / vec2(textureSize(_ShadowMap, 0));
#ifdef OSTREL_LOW
    return texture(_ShadowMap, vec3(texel * toUv, depth));
#else
    vec2 corner = floor(texel + 0.5);
    vec2 along = texel + 0.5 - corner;
    vec2 lowWeight = 3.0 - 2.0 * along;
    vec2 highWeight = 1.0 + 2.0 * along;
    vec2 low = mix(texel, corner - 2.5 + (2.0 - along) / lowWeight + 1.0, ShadowFilterWidth) * toUv;
    vec2 high = mix(texel, corner + 0.5 + along / highWeight, ShadowFilterWidth) * toUv;
    return (lowWeight.x * lowWeight.y * texture(_ShadowMap, vec3(low, depth)) +
            highWeight.x * lowWeight.y * texture(_ShadowMap, vec3(high.x, low.y, depth)) +
            lowWeight.x * highWeight.y * texture(_ShadowMap, vec3(low.x, high.y, depth)) +
            highWeight.x * highWeight.y * texture(_ShadowMap, vec3(high, depth))) / 16.0;
#endif
}

// 1 in full light, 1 - ShadowStrength in shadow. `normal` is the geometry's, not the bump map's.
float SunShadow(vec3 position, vec3 normal) {
    vec3 relative = position - CameraPosition;
    vec3 point = (ToShadowSpace * vec4(relative, 1.0)).xyz;

    // The finest cascade that holds the point, as a one-hot vector.
    vec4 inside = vec4(lessThan(max(abs(point.x - CascadeX), abs(point.y - CascadeY)), CascadeHalfSize * CascadeMargin));
    vec4 outside = 1.0 - inside;
    vec4 cascade = inside * vec4(1.0, outside.x, outside.x * outside.y, outside.x * outside.y * outside.z);
    float halfSize = max(dot(cascade, CascadeHalfSize), 1e-4);
    float texelMetres = 2.0 * halfSize / ShadowTileTexels;

    float facing = dot(normal, SunDirection);
    float slope = sqrt(Saturate(1.0 - facing * facing));
    point += mat3(ToShadowSpace) * normal * (texelMetres * ShadowNormalBias * slope * (facing < 0.0 ? -1.0 : 1.0));

    vec2 inTile = (point.xy - vec2(dot(cascade, CascadeX), dot(cascade, CascadeY))) / (2.0 * halfSize) + 0.5;
    vec2 tile = vec2(cascade.y + cascade.w, cascade.z + cascade.w);
    float lit = FilterShadow((inTile + tile) * ShadowTileTexels, point.z - texelMetres * ShadowDepthBias);

    float reach = Saturate((1.0 - length(relative) / ShadowDistance) / (1.0 - ShadowFadeStart));
    return mix(1.0, lit, ShadowStrength * reach * dot(cascade, vec4(1.0)));
}

#else

float SunShadow(vec3 position, vec3 normal) { return 1.0; }

#endif
