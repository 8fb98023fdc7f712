// The first-person arms and what they hold, with the view model's own field of view. A material with a cloth map is a
// procedural arm, skin where the vertex's alpha is 1 and sleeve where it is 0; any other is the general surface.

#pragma alias OstrelKethra/ViewModel
#include "LitSurface.glsl"

// x: how much of the arm's look shows; y: the sleeve's smoothness; z: its sheen; w: the skin's scattering.
#pragma vector _ArmParams 0 0 0 0
// x, y: the tiling of the cloth and of the skin; z, w: the depth of their bumps.
#pragma vector _DetailParams 70 26 0.85 0.12
#pragma color _ScatterColor 0.95 0.3 0.18 1
// Red and green hold a normal, blue the height.
#pragma texture _ClothMap normal HAS_ARM_DETAIL
#pragma texture _SkinMap normal

#ifdef VERTEX

void main() {
    Vertex vertex = ReadLitVertex();
#ifdef HAS_ARM_DETAIL
    vertex.color = mix(vertex.color, aColor, _ArmParams.x);
#endif
    WriteVertex(vertex);
    UseViewModelProjection();
}

#else

#ifdef HAS_ARM_DETAIL
void AddArmDetail(inout Surface surface) {
    float skin = vColor.a;
    vec3 detail = mix(texture(_ClothMap, vUv * _DetailParams.x), texture(_SkinMap, vUv * _DetailParams.y), skin).rgb;
    surface.normal = BumpNormal(surface.normal, vec4(detail.xy, 1.0, 1.0), mix(_DetailParams.z, _DetailParams.w, skin) * _ArmParams.x);
    surface.albedo *= mix(1.0, mix(0.72 + 0.4 * detail.z, 0.94 + 0.14 * detail.z, skin), _ArmParams.x);
    surface.smoothness = mix(_ArmParams.y, surface.smoothness, skin);

    // Light bleeds through skin just past the shadow's edge, and catches the fibres of cloth at a grazing angle.
    IncomingLight sun = Sun();
    float bleed = Saturate(1.0 - abs(dot(surface.normal, sun.direction)) * 2.5);
    float grazing = 1.0 - Saturate(dot(surface.normal, ViewDirection(vPosition)));
    vec3 scattered = _ScatterColor.rgb * sun.color * (0.2 * bleed * _ArmParams.w);
    vec3 sheen = AmbientLight(surface.normal) * (4.0 * grazing * grazing * grazing * _ArmParams.z);
    surface.emission += surface.albedo * mix(sheen, scattered, skin);
}
#endif

void main() {
    Surface surface = ReadLitSurface();
#ifdef HAS_ARM_DETAIL
    AddArmDetail(surface);
#endif
    WritePixel(vec4(FinishColor(Shade(surface)), 1.0));
}

#endif
