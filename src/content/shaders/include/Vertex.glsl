// The vertex stage's half of Common.glsl. Streams that a mesh lacks read as up, +x, white and zero.

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aTangent;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aUv3;
layout(location = 6) in vec4 aBones;
layout(location = 7) in vec4 aBoneWeights;

// Per instance or bone: the three rows of its matrix, then its parameters.
layout(std140) uniform ObjectBlock { vec4 ObjectRows[1024]; };

uniform float _OstrelViewModelFov;

struct Vertex {
    vec3 position;
    vec3 normal;
    vec4 tangent;
    vec4 color;
    vec2 uv;
};

mat3x4 ObjectMatrixAt(int index) {
    return mat3x4(ObjectRows[4 * index], ObjectRows[4 * index + 1], ObjectRows[4 * index + 2]);
}

// Stored by rows: vec4(point, 1.0) * ObjectToWorld() is the point in the world.
mat3x4 ObjectToWorld() {
#ifdef SKINNED
    ivec4 bones = ivec4(aBones);
    return ObjectMatrixAt(bones.x) * aBoneWeights.x + ObjectMatrixAt(bones.y) * aBoneWeights.y +
           ObjectMatrixAt(bones.z) * aBoneWeights.z + ObjectMatrixAt(bones.w) * aBoneWeights.w;
#else
    return ObjectMatrixAt(gl_InstanceID);
#endif
}

vec3 ObjectOrigin() { return vec4(0.0, 0.0, 0.0, 1.0) * ObjectToWorld(); }

// The mesh's vertex in world space, skinned when the renderer is.
Vertex ReadVertex() {
    mat3x4 toWorld = ObjectToWorld();
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    // The cofactors keep normals square to the surface under uneven scale.
    mat3 cofactors = mat3(cross(y, z), cross(z, x), cross(x, y));
    float handedness = dot(x, cofactors[0]) < 0.0 ? -1.0 : 1.0;

    Vertex vertex;
    vertex.position = vec4(aPosition, 1.0) * toWorld;
    vertex.normal = SafeNormalize(aNormal * cofactors) * handedness;
    vertex.tangent = vec4(SafeNormalize(vec4(aTangent.xyz, 0.0) * toWorld), aTangent.w * handedness);
    vertex.color = aColor;
    vertex.uv = aUv;
    return vertex;
}

void WriteVertex(Vertex vertex) {
    vPosition = vertex.position;
    vNormal = vertex.normal;
    vTangent = vertex.tangent;
    vColor = vertex.color;
    vUv = vertex.uv;
    vInstance = ObjectRows[4 * gl_InstanceID + 3].xy;
    gl_Position = WorldToClip(vertex.position);
#ifdef SHADOW_PASS
    // Casters between the light and the cascade are flattened onto its near plane.
    gl_Position.z = max(gl_Position.z, -1.0);
#endif
}

// First-person geometry is drawn up to this many metres from the eye, nearer than the world's near plane: a wind-up
// brings the hand that close. What lies in front of that plane keeps its order in depth within this share of the depth
// range, which is in front of everything of the world.
const float ViewModelNearest = 0.01;
const float ViewModelNearSlice = 1e-3;

// After WriteVertex: gives first-person geometry its own field of view, and its own near plane.
void UseViewModelProjection() {
#ifndef SHADOW_PASS
    gl_Position.xy *= _OstrelViewModelFov < 0.01 ? 1.0 : _OstrelViewModelFov;
    // Over w this runs from -1 at ViewModelNearest to just under -1 + ViewModelNearSlice far off, and it is affine in
    // the eye's space, so that it interpolates across a triangle as depth should. A vertex behind the eye keeps its
    // depth: the slice's would put it past the far plane, and the edge to it would be cut short in front.
    float nearSlice = -(1.0 - ViewModelNearSlice) * gl_Position.w - ViewModelNearSlice * ViewModelNearest;
    if (gl_Position.w > 0.0) gl_Position.z = max(gl_Position.z, nearSlice);
#endif
}

// After WriteVertex: moves the vertex towards the eye in depth only, so that a decal wins against its surface.
void PullTowardsCamera(float metres) {
    vec4 pulled = WorldToClip(vPosition + ViewDirection(vPosition) * min(metres, 0.5 * gl_Position.w));
    if (pulled.w > NearPlane) gl_Position.z = pulled.z / pulled.w * gl_Position.w;
}
