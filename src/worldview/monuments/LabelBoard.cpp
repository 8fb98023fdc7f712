#include "worldview/monuments/LabelBoard.h"

#include <algorithm>
#include <cmath>

#include "meshes/builders/FinishMesh.h"
#include "platform/math/Scalar.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {
namespace {

constexpr Color NumberTint{1.0f, 0.85f, 0.35f, 1.0f};
constexpr Color ShadowTint{0.0f, 0.0f, 0.0f, 0.85f};
constexpr float NumberShadowDrop = 0.04f;  // Of the text's height.
constexpr float NameShadowDrop = 0.06f;
constexpr float ShadowDepth = 0.02f;  // Metres behind the text.
constexpr float NumberRise = 1.3f;    // Names' heights from the label's foot to the number's.
// Metres of distance for each metre of a text's height within which it is drawn: further off it would be under about
// four pixels tall on a screen of 720 lines, a smudge that nobody reads.
constexpr float LegibleDistancePerMetre = 150.0f;
constexpr float SidewaysEnough =
    1e-4f;  // Squared metres: a label nearer than that to straight overhead keeps its turn.
constexpr Vector2 FootCentre{0.5f, 0.0f};
// Metres, along the ground, that a label right above or below the eye is taken to stand off it, so that its width
// still spans a finite angle.
constexpr float LeastAcross = 1e-3f;

bool Legible(float height, float distance) {
    return distance < height * LegibleDistancePerMetre;
}

}  // namespace

void LabelBoard::Add(Vector3 at, std::string_view number, std::string_view name, bool small) {
    Label label{.At = at, .Small = small};
    label.Number = _sheet.Add(number, label.NumberHeight(), true, FootCentre);
    label.Name = _sheet.Add(name, label.NameHeight(), false, FootCentre);
    _labels.push_back(label);
}

void LabelBoard::Finish(Node* parent) {
    Stagger();
    MaterialPtr material = Material::Create("OstrelText");  // Its picture is painted once a label is first near.
    MeshData data;
    IndicesOfSlot(data, 0);
    _mesh = Mesh::Create("Labels", std::move(data));
    _mesh->MarkDynamic();
    // Room for every label at once, so that no frame needs more.
    const std::size_t vertices = static_cast<std::size_t>(_sheet.QuadCount()) * 2 * 4;
    MeshData& room = _mesh->Edit();
    room.Positions.reserve(vertices);
    room.Uv0.reserve(vertices);
    room.Colors.reserve(vertices);
    room.SubMeshes.front().Indices.reserve(vertices / 4 * 6);
    _near.reserve(_labels.size());
    MeshRenderer* renderer = MeshRenderer::Create("Labels", parent, _mesh, material);
    renderer->SetShadows(false, false);
    renderer->ForceRenderingOff = true;
    _renderer = Handle<MeshRenderer>(renderer);
}

void LabelBoard::Stagger() {
    std::vector<LabelSpan> spans;
    spans.reserve(_labels.size());
    for (Label& label : _labels) {
        label.NumberExtent = ExtentOf(label.Number, NumberRise * label.NameHeight());
        label.NameExtent = ExtentOf(label.Name, 0.0f);
        spans.push_back(Span(label));
    }
    const std::vector<float> rises = StaggerLabels(spans);
    for (std::size_t i = 0; i < _labels.size(); ++i) _labels[i].At.Y += rises[i];
    _seen.reserve(_labels.size());
}

LabelBoard::Extent LabelBoard::ExtentOf(SheetText text, float rise) const {
    Extent extent{.Bottom = Infinity, .Top = -Infinity};
    for (const SheetQuad& quad : _sheet.Quads(text)) {
        extent.HalfWidth = std::max(extent.HalfWidth, std::max(-quad.Min.X, quad.Max.X));
        extent.Bottom = std::min(extent.Bottom, rise + quad.Min.Y);
        extent.Top = std::max(extent.Top, rise + quad.Max.Y);
    }
    return extent;  // Upside down when the text has no glyphs, so that it covers nothing.
}

LabelSpan LabelBoard::Span(const Label& label) const {
    const Extent& number = label.NumberExtent;
    const Extent& name = label.NameExtent;
    LabelSpan span{.X = label.At.X,
                   .Z = label.At.Z,
                   .Bottom = label.At.Y + std::min(number.Bottom, name.Bottom),
                   .Top = label.At.Y + std::max(number.Top, name.Top),
                   .HalfWidth = std::max(number.HalfWidth, name.HalfWidth)};
    if (span.Top < span.Bottom) span.Bottom = span.Top = label.At.Y;  // Nothing to draw: a point.
    return span;
}

void LabelBoard::Update(Vector3 eye) {
    MeshRenderer* renderer = _renderer.Get();
    if (!renderer || (_lastEye && *_lastEye == eye)) return;
    _lastEye = eye;
    FindNear(eye);
    FindCovered(eye);
    if (!_near.empty() && !_painted) Paint(*renderer);
    Write();
    renderer->ForceRenderingOff = _mesh->Data().Positions.empty();  // Nothing near, or nothing legible.
}

// From further off no label is drawn, and the picture would only wait on the CPU. Painting it places each text on it,
// which writing the labels needs.
void LabelBoard::Paint(MeshRenderer& renderer) {
    renderer.GetMaterial(0)->SetTexture("_MainTex", _sheet.MakePicture());
    _painted = true;
}

void LabelBoard::FindNear(Vector3 eye) {
    _near.clear();
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        Label& label = _labels[i];
        const Vector3 offset = label.At - eye;
        if (offset.LengthSq() >= Range * Range) continue;
        label.Distance = offset.Length();
        if (offset.Flat().LengthSq() > SidewaysEnough) label.Turn = Quaternion::LookRotation(offset.Flat());
        _near.push_back(static_cast<int>(i));
    }
    std::ranges::sort(_near, [this](int a, int b) {
        return _labels[static_cast<std::size_t>(a)].Distance > _labels[static_cast<std::size_t>(b)].Distance;
    });
}

bool LabelBoard::SightBox::Overlaps(const SightBox& other) const {
    const float apart = std::abs(std::remainder(Bearing - other.Bearing, TwoPi));
    return apart < HalfWidth + other.HalfWidth && Low < other.High && other.Low < High;
}

LabelBoard::SightBox LabelBoard::SightOf(const Label& label, Vector3 eye) {
    const Vector3 offset = label.At - eye;
    const float across = std::max(offset.Flat().Length(), LeastAcross);
    const bool named = Legible(label.NameHeight(), label.Distance);
    const Extent& lowest = named ? label.NameExtent : label.NumberExtent;
    const float halfWidth = std::max(label.NumberExtent.HalfWidth, named ? label.NameExtent.HalfWidth : 0.0f);
    return {.Bearing = std::atan2(offset.X, offset.Z),
            .HalfWidth = std::atan(halfWidth / across),
            .Low = std::atan2(offset.Y + lowest.Bottom, across),
            .High = std::atan2(offset.Y + label.NumberExtent.Top, across)};
}

void LabelBoard::FindCovered(Vector3 eye) {
    _seen.clear();
    for (auto index = _near.rbegin(); index != _near.rend(); ++index) {
        Label& label = _labels[static_cast<std::size_t>(*index)];
        label.Covered = false;
        if (!Legible(label.NumberHeight(), label.Distance)) continue;  // Not drawn: it covers nothing.
        const SightBox box = SightOf(label, eye);
        label.Covered = std::ranges::any_of(_seen, [&](const SightBox& nearer) { return nearer.Overlaps(box); });
        if (!label.Covered) _seen.push_back(box);
    }
}

void LabelBoard::Write() {
    MeshData& data = _mesh->Edit();
    data.Clear();
    _low = Vector3::Uniform(Infinity);
    _high = Vector3::Uniform(-Infinity);
    for (const int index : _near) WriteLabel(data, _labels[static_cast<std::size_t>(index)]);
    if (!data.Positions.empty()) _mesh->SetBounds(Bounds::FromMinMax(_low, _high));
}

// The number is the taller of the two, so the name is never legible without it.
void LabelBoard::WriteLabel(MeshData& data, const Label& label) {
    const float number = label.NumberHeight();
    const float name = label.NameHeight();
    if (label.Covered || !Legible(number, label.Distance)) return;
    WriteText(data, label, label.Number, {0.0f, NumberRise * name, 0.0f}, number, NumberShadowDrop, NumberTint);
    if (Legible(name, label.Distance)) WriteText(data, label, label.Name, {}, name, NameShadowDrop, Color::White);
}

void LabelBoard::WriteText(MeshData& data, const Label& label, SheetText text, Vector3 offset, float height,
                           float shadowDrop, Color tint) {
    const Vector3 shadowOffset = offset + Vector3(shadowDrop * height, -shadowDrop * height, ShadowDepth);
    for (const SheetQuad& quad : _sheet.Quads(text)) WriteQuad(data, label, quad, shadowOffset, ShadowTint);
    for (const SheetQuad& quad : _sheet.Quads(text)) WriteQuad(data, label, quad, offset, tint);
}

void LabelBoard::WriteQuad(MeshData& data, const Label& label, const SheetQuad& quad, Vector3 offset, Color tint) {
    const int first = data.VertexCount();
    const Vector2 corners[] = {quad.Min, {quad.Min.X, quad.Max.Y}, quad.Max, {quad.Max.X, quad.Min.Y}};
    const Vector2 uvs[] = {quad.UvMin, {quad.UvMin.X, quad.UvMax.Y}, quad.UvMax, {quad.UvMax.X, quad.UvMin.Y}};
    const Color linear = tint.Linear();
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 local = Vector3(corners[corner].X, corners[corner].Y, 0.0f) + offset;
        const Vector3 position = label.At + label.Turn * local;
        data.Positions.push_back(position);
        data.Uv0.push_back(uvs[corner]);
        data.Colors.push_back(linear);
        _low = Vector3::Min(_low, position);
        _high = Vector3::Max(_high, position);
    }
    AppendQuad(data.SubMeshes.front().Indices, first, false);
}

}  // namespace OstrelKethra::Client
