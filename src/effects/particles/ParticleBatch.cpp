/*
 * Simulates a list of live particles and rebuilds one quad mesh from them each frame. `Add` and
 * `Puff` only store particles; `Draw` ages each one, moves it, turns it into four world-space
 * corners and a faded colour, and submits the result. `SetQuadCount` keeps the mesh arrays in
 * step: it has to run before corners are written, and again once the number of visible quads is
 * known.
 */
#include "effects/particles/ParticleBatch.h"

#include <algorithm>
#include <optional>

#include "effects/QuadMesh.h"
#include "meshes/builders/FinishMesh.h"
#include "platform/math/Rand.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "shared/world/terrain/HeightField.h"

namespace OstrelKethra::Client {
namespace {

constexpr int RenderQueue = 3100;
constexpr float NeverCulledSize = 2000.0f;
constexpr float FadeOutRate = 2.5f;  // Fades over the last 40 % of the life.

constexpr float GroundClearance = 0.01f;
constexpr float DeepestBounce = 0.6f;  // Anything deeper did not just come through the ground, and falls on.
constexpr float Rebound = 0.2f;
constexpr float Skid = 0.3f;

struct ViewAxes {
    Vector3 Eye, Right, Up, Forward;
};

MaterialPtr CreateMaterial(const TexturePtr& texture, ParticleBatch::Blend blend, float lit) {
    const bool additive = blend == ParticleBatch::Blend::Additive;
    MaterialPtr material = Material::Create("OstrelFx");
    material->Name = "fx " + texture->Name;
    // Nothing is sorted, so fire comes last: otherwise an explosion's own smoke would hide its fireball.
    material->SetQueue(additive ? RenderQueue + 1 : RenderQueue);
    material->SetTexture("_MainTex", texture);
    material->SetFloat("_Lit", lit);
    material->SetFloat("_SrcBlend", static_cast<float>(additive ? BlendFactor::One : BlendFactor::SrcAlpha));
    material->SetFloat("_DstBlend", static_cast<float>(additive ? BlendFactor::One : BlendFactor::OneMinusSrcAlpha));
    return material;
}

void Bounce(Particle& particle, const HeightField& ground) {
    const float floor = ground.Sample(particle.Pos.X, particle.Pos.Z) + GroundClearance;
    // With ground at 10, the floor is 10.01 and only heights between 9.41 and 10.01 bounce. A fall
    // at 5 then rises at 1, and sideways speed drops to 30 %.
    if (!(particle.Pos.Y < floor && particle.Pos.Y > floor - DeepestBounce)) return;
    particle.Vel = {particle.Vel.X * Skid, std::abs(particle.Vel.Y) * Rebound, particle.Vel.Z * Skid};
    particle.Pos.Y = floor;
    particle.Spin *= 0.5f;
}

void Move(Particle& particle, float dt, const HeightField* ground) {
    // The clamp stops a particle on a long frame instead of turning it round: drag 2.5 over 0.5 s
    // would give a factor of -0.25.
    particle.Vel *= std::max(1.0f - particle.Drag * dt, 0.0f);
    particle.Vel.Y -= particle.Gravity * dt;
    particle.Pos += particle.Vel * dt;
    particle.Rot += particle.Spin * dt;
    if (ground && particle.Gravity > 0.0f) Bounce(particle, *ground);
}

Color FadedColor(const Particle& particle) {
    const float fadeIn = particle.FadeIn > 0.0f ? Clamp01((particle.Max - particle.Life) / particle.FadeIn) : 1.0f;
    // With `Max` 1, the alpha is whole down to a `Life` of 0.4 and half at 0.2.
    return particle.Col.ScaledAlpha(Clamp01(FadeOutRate * particle.Life / particle.Max) * fadeIn);
}

// Turned about its own axis to face the eye. Nothing when it is seen end-on.
std::optional<QuadCorners> Ribbon(const Particle& particle, float halfWidth, const ViewAxes& view) {
    const float speedSq = particle.Vel.LengthSq();
    const Vector3 heading = speedSq > 1e-8f ? particle.Vel * (1.0f / std::sqrt(speedSq)) : view.Forward;
    const Vector3 head = particle.Pos;
    const Vector3 tail = head - heading * particle.Length;
    const Vector3 fromEye = (head + tail) * 0.5f - view.Eye;

    Vector3 side = Vector3::Cross(heading, fromEye);
    // Heading and line of sight are parallel here, so there is no side to scale, and the division
    // below would be by almost nothing.
    if (side.LengthSq() < 1e-10f) return std::nullopt;
    // The width grows with distance to look constant: 0.01 becomes 0.2 at 20 m, and nearer than
    // 0.5 m it stops shrinking.
    if (particle.Angular) halfWidth *= std::max(0.5f, fromEye.Length());
    side *= halfWidth / side.Length();
    return QuadCorners{head + side, head - side, tail - side, tail + side};
}

std::optional<QuadCorners> CornersOf(const Particle& particle, const ViewAxes& view) {
    // `Max - Life` is the age: size 0.1 with growth 2 is 0.2 after half a second.
    const float size = particle.Size * (1.0f + particle.Grow * (particle.Max - particle.Life));
    if (particle.Streak) return Ribbon(particle, size, view);
    if (particle.Flat) {
        const Vector3 across = SurfaceTangent(particle.N) * size;
        return SquareAround(particle.Pos, across, Vector3::Cross(particle.N, across));
    }
    const float cosine = CosDeg(particle.Rot) * size, sine = SinDeg(particle.Rot) * size;
    return SquareAround(particle.Pos, view.Right * cosine + view.Up * sine, view.Up * cosine - view.Right * sine);
}

// Texture coordinates and indices depend only on a quad's place in the list, so only those of new quads are written.
void SetQuadCount(MeshData& mesh, std::size_t quads) {
    std::vector<int>& indices = mesh.SubMeshes[0].Indices;
    // Going from 2 quads to 4 appends only those that start at vertices 8 and 12. This relies on
    // indices and coordinates holding the same number of quads on entry.
    while (mesh.Uv0.size() < quads * 4) {
        AppendQuad(indices, static_cast<int>(mesh.Uv0.size()), false);
        mesh.Uv0.insert(mesh.Uv0.end(), QuadUvs.begin(), QuadUvs.end());
    }
    indices.resize(quads * 6);
    mesh.Uv0.resize(quads * 4);
    mesh.Positions.resize(quads * 4);
    mesh.Colors.resize(quads * 4);
}

}  // namespace

ParticleBatch::ParticleBatch(const TexturePtr& texture, Blend blend, float lit, int capacity)
    : _capacity(static_cast<std::size_t>(capacity)),
      _material(CreateMaterial(texture, blend, lit)),
      _mesh(CreateQuadMesh("fx batch", 0)) {
    _live.reserve(_capacity);
    // Claims the memory of a full batch now.
    SetQuadCount(_mesh->Edit(), _capacity);
    // Shrinking a vector keeps its memory, so later frames can grow to capacity without
    // allocating.
    SetQuadCount(_mesh->Edit(), 0);
}

void ParticleBatch::Add(const Particle& particle) {
    if (_live.size() < _capacity) return _live.push_back(particle);
    // The first slot overwritten is 1, then 2 and so on round to 0. The capacity must be above 0
    // for the remainder.
    _evict = (_evict + 1) % _live.size();
    _live[_evict] = particle;
}

void ParticleBatch::Puff(Vector3 at, Vector3 velocity, float size, float life, Color color, float grow, float jitter) {
    Add({.Pos = at + Rand::InsideUnitSphere() * (0.2f * jitter),
         .Vel = velocity,
         .Life = life,
         .Max = life,
         .Size = size,
         .Grow = grow,
         .Drag = 2.5f,
         .Rot = Rand::Range(0.0f, 360.0f),
         .Spin = Rand::Range(-60.0f, 60.0f),
         .Col = color,
         .FadeIn = 0.08f});
}

void ParticleBatch::Draw(float dt, const Pose& camera, const HeightField* ground) {
    const ViewAxes view{camera.Position, camera.Rotation.Right(), camera.Rotation.Up(), camera.Rotation.Forward()};
    MeshData& mesh = _mesh->Edit();
    SetQuadCount(mesh, _live.size());

    std::size_t quads = 0;
    // Runs backwards so that the last particle, which fills a dead one's slot, has already been
    // moved and written this frame.
    for (std::size_t i = _live.size(); i-- > 0;) {
        Particle& particle = _live[i];
        particle.Life -= dt;
        if (particle.Life <= 0.0f) {
            particle = _live.back();
            _live.pop_back();
            continue;
        }
        Move(particle, dt, ground);
        // An end-on streak has no corners but lives on. `quads` counts separately from `i`, so it
        // leaves no gap in the mesh.
        if (const std::optional<QuadCorners> corners = CornersOf(particle, view)) {
            std::ranges::copy(*corners, &mesh.Positions[quads * 4]);
            std::fill_n(&mesh.Colors[quads * 4], 4, FadedColor(particle));
            ++quads;
        }
    }

    SetQuadCount(mesh, quads);
    if (quads == 0) return;
    // Positions are already in world space, and the huge box around the eye keeps the mesh from
    // being culled.
    _mesh->SetBounds({view.Eye, Vector3::Uniform(NeverCulledSize)});
    Graphics::DrawMesh(_mesh, Matrix4::Identity, _material);
}

const MeshData& ParticleBatch::Quads() const {
    return _mesh->Data();
}

}  // namespace OstrelKethra::Client
