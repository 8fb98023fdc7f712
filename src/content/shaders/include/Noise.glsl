// Hashes and value noise, all in 0..1.

float Hash(vec3 point) {
    point = fract(point * vec3(0.1173, 0.1319, 0.1471));
    point += dot(point, point.yzx + 27.41);
    return fract((point.x + point.y) * point.z);
}

float Hash(vec2 point) { return Hash(point.xyx); }

float ValueNoise(vec2 point) {
    vec2 cell = floor(point);
    vec2 along = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), along.x),
               mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + 1.0), along.x), along.y);
}

float ValueNoise(vec3 point) {
    const vec2 LayerShift = vec2(37.0, 17.0);
    float layer = floor(point.z);
    return mix(ValueNoise(point.xy + LayerShift * layer), ValueNoise(point.xy + LayerShift * (layer + 1.0)),
               smoothstep(0.0, 1.0, point.z - layer));
}
