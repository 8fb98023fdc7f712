/*
 * Draws the hit capsules of nearby animals as coloured lines. Each Draw empties one shared mesh
 * and fills it again: AnimalHits gives the capsules for the animal's pose, and a CapsuleWire turns
 * each into line ends in world space. The mesh is therefore drawn with the identity matrix.
 * Nothing is built while the switch is off or the shader is missing.
 */
#include "creatures/animals/AnimalHitDebug.h"

#include "net/client/GameClient.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shader.h"
#include "settings/Convert.h"
#include "shared/combat/hits/AnimalHits.h"
#include "shared/combat/hits/AnimalShapes.h"

namespace OstrelKethra::Client::AnimalHitDebug {
namespace {

constexpr float Range = 60.0f;
// Twice Range and 10 more, so that the box about the eye also holds the parts of an animal that
// stands right at the limit.
constexpr float BoundsSize = 130.0f;
constexpr int RingSegments = 16;
constexpr int CapSegments = 8;
// On a shorter capsule a middle ring would all but touch the other two.
constexpr float ShortestWithMiddleRing = 0.05f;
constexpr const char* Name = "animal hitboxes";

constexpr Color32 BodyCol{255, 214, 64, 230};  // And any part that is neither head nor leg.
constexpr Color32 HeadCol{255, 70, 60, 240};
constexpr Color32 LegCol{90, 170, 255, 230};

Color32 ColorOf(AnimalHitPart part) {
    if (part == AnimalHitPart::Head) return HeadCol;
    return part == AnimalHitPart::Leg ? LegCol : BodyCol;
}

// Draws one capsule, given in the body's frame, into a list of lines in the world.
class CapsuleWire {
public:
    // Members are initialised in the order of their declaration, so _length must stay declared
    // before _axis, which divides by it. A capsule whose ends coincide is a ball and gets an
    // upright axis.
    CapsuleWire(MeshData& lines, const RemoteAnimal& animal, const HitCapsule& capsule)
        : _lines(lines),
          _animal(animal),
          _capsule(capsule),
          _scale(AnimalHits::Scale(animal.Kind, animal.Id, animal.Male())),
          _length((capsule.B - capsule.A).Length()),
          _axis(_length > 1e-5f ? (capsule.B - capsule.A) / _length : Vec3::Up) {
        const Vec3 side = Vec3::Cross(_axis, capsule.U);
        // With U along the axis the product vanishes and gives no direction, so Right stands in
        // for it.
        _side = (side.LengthSq() < 1e-8f ? Vec3::Cross(_axis, Vec3::Right) : side).Normalized();
    }

    void Draw() {
        Ring(_capsule.A);
        if (_length >= ShortestWithMiddleRing) Ring(_capsule.Centre());
        Ring(_capsule.B);
        // Opposite angles give arcs that meet at the tip, so each end shows two crossing half
        // circles.
        for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
            const Vec3 offset = Offset(angle);
            Line(_capsule.A + offset, _capsule.B + offset);
            Cap(_capsule.A, offset, -_axis);
            Cap(_capsule.B, offset, _axis);
        }
    }

private:
    // From the axis to the surface. K flattens the section along U: with a radius of 0.2 and a K
    // of 0.5 it is 0.2 to the side and 0.1 along a U of length one.
    Vec3 Offset(float degrees) const {
        return (_side * CosDeg(degrees) + _capsule.U * (_capsule.K * SinDeg(degrees))) * _capsule.R;
    }

    void Ring(Vec3 centre) {
        Arc(360.0f, RingSegments, [&](float angle) { return centre + Offset(angle); });
    }

    // A quarter arc from the rim, at 0 degrees, to the tip, at 90. The tip is a full radius out,
    // whatever K is.
    void Cap(Vec3 end, Vec3 offset, Vec3 outward) {
        Arc(90.0f, CapSegments,
            [&](float angle) { return end + offset * CosDeg(angle) + outward * (_capsule.R * SinDeg(angle)); });
    }

    // Rings take steps of 22.5 degrees and caps of 11.25. The last segment ends at the full angle,
    // which closes a ring.
    void Arc(float degrees, int segments, const auto& pointAt) {
        const float step = degrees / static_cast<float>(segments);
        for (int i = 0; i < segments; ++i)
            Line(pointAt(step * static_cast<float>(i)), pointAt(step * static_cast<float>(i + 1)));
    }

    void Line(Vec3 from, Vec3 to) {
        for (const Vec3 point : {from, to}) {
            // The index is taken before the position is added, so it is that of the new vertex.
            // Each line has two vertices of its own. Sub-mesh 0 must exist; CreateMesh adds it.
            _lines.SubMeshes[0].Indices.push_back(_lines.VertexCount());
            // Scaling comes only here, so all the lengths above are those of the unscaled body.
            _lines.Positions.push_back(ToVector3(AnimalHits::ToWorld(point, _scale, _animal.Position(), _animal.Yaw)));
            _lines.Colors32.push_back(ColorOf(_capsule.Part));
        }
    }

    MeshData& _lines;
    const RemoteAnimal& _animal;
    const HitCapsule& _capsule;
    float _scale;
    float _length;
    Vec3 _axis;
    Vec3 _side;
};

MeshPtr CreateMesh() {
    MeshData lines;
    lines.SubMeshes.push_back({{}, MeshTopology::Lines});
    lines.SrgbColors = true;
    MeshPtr mesh = Mesh::Create(Name, std::move(lines));
    mesh->MarkDynamic();
    return mesh;
}

// Null for as long as the shader is missing.
const MaterialPtr& LineMaterial() {
    // The shader is looked for again on each call until it is found; after that the same material
    // is returned.
    static MaterialPtr material;
    if (material) return material;
    if (ShaderPtr shader = Shader::Find("OstrelDebugLines")) {
        material = Material::Create(std::move(shader));
        material->Name = Name;
    }
    return material;
}

}  // namespace

void Draw(const GameClient& client, Vector3 eye) {
    if (!On || !LineMaterial()) return;
    // Made on the first call that gets this far, and kept for the later ones.
    static const MeshPtr mesh = CreateMesh();
    MeshData& lines = mesh->Edit();
    lines.Clear();

    for (const auto& [id, animal] : client.Animals) {
        if (!animal->Visible || Vector3::DistanceSq(ToVector3(animal->Position()), eye) > Square(Range)) continue;
        // Taken from the same state that the animal is shown in, so the capsules change when it
        // falls or is knocked down.
        const AnimalPose pose = AnimalHits::PoseOf(animal->Dead(), animal->Knocked(), animal->State);
        for (const HitCapsule& capsule : AnimalHits::AnimalShapes(animal->Kind, id, pose, animal->Male()))
            CapsuleWire(lines, *animal, capsule).Draw();
    }
    // With no animal in range there is nothing to draw, and the emptied mesh waits for the next
    // call.
    if (lines.Positions.empty()) return;
    mesh->SetBounds({eye, Vector3::Uniform(BoundsSize)});
    Graphics::DrawMesh(mesh, Matrix4::Identity, LineMaterial());
}

}  // namespace OstrelKethra::Client::AnimalHitDebug
