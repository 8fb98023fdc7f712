// A vehicle's outer panels, their dark inner sides, its windows and its wheel arches.
#include <algorithm>
#include <array>
#include <optional>

#include "content/world/paint/Tiling.h"
#include "content/world/wrecks/Coachwork.h"
#include "meshes/builders/MeshBuilder.h"
#include "shared/world/wrecks/Wrecks.h"

namespace OstrelKethra::Client::WorldArt {
namespace {

// The strips of panels along each side, from the bottom up.
enum Strip { Skirt, Flank, WindowBand, RoofEdge, RoofTop, StripCount };

using Section = std::array<Vector3, StripCount + 1>;

constexpr int ArchSegments = 8;

// Seams closer than this become one. LowerEdge compares it with a squared height, where it stands
// for a rise of about 0.063.
constexpr float SmallestPanel = 0.004f;
constexpr float SheetThickness = 0.012f;

// The sill, or the arch's circle where that is higher. With a wheel radius of 0.4 and an arch
// radius of 0.5, turning wheels give 0.9 right over the axle and 0.8 at 0.3 to either side.
float LowerEdge(const BodyStyle& style, float z) {
    const float hub = style.WheelRadius * (style.Running == Wheels::Turning ? 1.0f : 0.75f);
    float edge = style.Sill;
    for (const float axle : style.Axles) {
        const float riseSq = Square(style.ArchRadius()) - Square(z - axle);
        // Away from the arch the value is negative and has no root, so the edge stays at the sill.
        if (riseSq > SmallestPanel) edge = Max(edge, hub + std::sqrt(riseSq));
    }
    return edge;
}

// The outline of one side from the lower edge up to the middle of the roof. A strip lies between
// the point of its own number and the next, so the points must stay in the order of Strip.
Section SectionAt(const BodyStyle& style, float z, float side) {
    const Station station = style.At(z);
    // A tall arch is held 0.04 under the belt and the waist 0.02 above the arch. So the points
    // keep their order and no panel folds over.
    const float bottom = Min(LowerEdge(style, z), station.Belt - 0.04f);
    const float waist = Max(Lerp(style.Sill, station.Belt, 0.55f), bottom + 0.02f);
    const float gutter = Max(0.07f, 0.2f * (station.Roof - station.Belt));
    // The skirt tucks in by 0.05 at the sill and by nothing at the waist. An arch that cuts it
    // halfway up tucks in by 0.025, so its edge stays on the slope of the skirt.
    return {{{side * (station.HalfWidth - Remap(bottom, style.Sill, waist, 0.05f, 0)), bottom, z},
             {side * station.HalfWidth, waist, z},
             {side * (station.HalfWidth - 0.02f), station.Belt, z},
             {side * station.RoofHalfWidth, station.Roof - gutter, z},
             {side * (station.RoofHalfWidth - 0.08f), station.Roof - 0.015f, z},
             {0, station.Roof + 0.015f, z}}};
}

// Every place along the body at which a panel ends, from the front.
std::vector<float> Seams(const BodyStyle& style) {
    std::vector<float> seams;
    for (const Station& station : style.Stations) seams.push_back(station.Z);
    for (const Stretch& window : style.Windows) seams.insert(seams.end(), {window.Rear, window.Front});
    for (const WreckPartShape& part : style.Shape.Parts) seams.insert(seams.end(), {part.Box.Z0, part.Box.Z1});
    // Equal steps of angle, not of length, keep the arch round: with eight segments the seams lie
    // at 1, 0.92, 0.71, 0.38 and 0 of its radius, and the same behind the axle.
    for (const float axle : style.Axles)
        for (int step = 0; step <= ArchSegments; ++step)
            seams.push_back(axle + style.ArchRadius() * CosDeg(180.0f * step / ArchSegments));
    // Arches and parts may reach past the shell; what lies outside falls onto its end and is
    // merged there.
    for (float& z : seams) z = Clamp(z, style.Stations.back().Z, style.Stations.front().Z);
    // Falling order comes first: the merging below looks only at neighbours and needs a - b not to
    // be negative.
    std::ranges::sort(seams, std::greater());
    seams.erase(std::unique(seams.begin(), seams.end(), [](float a, float b) { return a - b < SmallestPanel; }),
                seams.end());
    return seams;
}

// Doors take the strips below the roof top on their own side, and other parts take the roof top on
// both. `z` is the middle of a panel. The first part that matches wins, and its workshop is made
// in the map on first use.
Workshop& OwnerOf(Coachwork& coachwork, const BodyStyle& style, Strip strip, float z, float side) {
    for (const WreckPartShape& part : style.Shape.Parts) {
        const bool inStrip =
            Wrecks::IsDoor(part.Kind) ? strip < RoofTop && part.OnLeft() == (side < 0) : strip == RoofTop;
        if (inStrip && Stretch{part.Box.Z0, part.Box.Z1}.Holds(z)) return coachwork.Parts[part.Kind];
    }
    return coachwork.Body;
}

// What a panel is made of; nothing where the glass is gone.
std::optional<Stuff> StuffOf(const BodyStyle& style, Strip strip, float z, float side) {
    const auto pane = [&](int row, int column) {
        // The hash depends only on the pane and the model, so all panels of one pane are whole or
        // gone together.
        const bool whole = Tiling::Hash(row, column, static_cast<int>(style.Shape.Model)) < style.Glazed;
        return whole ? std::optional(Stuff::Glass) : std::nullopt;
    };
    // A screen spans both sides, so its column is 0 for either. Side windows use -1 and 1 and so
    // never share its draw.
    if (strip == RoofTop && style.At(z).Screen) return pane(z > 0, 0);
    for (int window = 0; strip == WindowBand && window < std::ssize(style.Windows); ++window)
        if (style.Windows[window].Holds(z)) return pane(window, ToInt(side));
    return Stuff::Paint;
}

// Smooth round the section, and creased at the seams.
Vector3 NormalAt(const Section& section, int point, Vector3 lengthwise, float side) {
    // At the middle of the roof the next point is the mirror image of the one before. That gives
    // both halves the same normal there and hides the join.
    const Vector3 next = point == StripCount ? section[point - 1].WithX(-section[point - 1].X) : section[point + 1];
    return (Vector3::Cross(next - section[Max(point - 1, 0)], lengthwise) * side).NormalizedOr(Vector3::Up);
}

void AddPanel(Workshop& shop, Stuff stuff, const Section& front, const Section& rear, int strip, float side) {
    // The product of the diagonals, which gives one direction for the texture over the whole
    // panel.
    const Vector3 facing = Vector3::Cross(front[strip + 1] - rear[strip], front[strip] - rear[strip + 1]) * side;
    // The skirt's upper edge can rise over an arch; following it would bend the shading there.
    const Vector3 lengthwise = strip == Skirt ? Vector3::Forward : front[strip + 1] - rear[strip + 1];
    for (const bool inner : {false, true}) {
        const auto corner = [&](const Section& section, int point) {
            const Vector3 normal = NormalAt(section, point, lengthwise, side);
            // The inner skin is set in along the normals by the thickness of the sheet and faces
            // the other way.
            return shop.Projected(section[point] - normal * (inner ? SheetThickness : 0), inner ? -normal : normal,
                                  facing);
        };
        const int corners[] = {corner(front, strip), corner(front, strip + 1), corner(rear, strip + 1),
                               corner(rear, strip)};
        shop.In(inner ? Stuff::Dark : stuff).Quad(corners[0], corners[1], corners[2], corners[3]);
    }
}

// Closes one end of the body strip by strip, with a painted plate and a dark one just inside it.
void AddEnd(Workshop& shop, const BodyStyle& style, float z, Vector3 outwards) {
    const Section right = SectionAt(style, z, 1), left = SectionAt(style, z, -1);
    for (int strip = 0; strip < StripCount; ++strip) {
        std::vector outline{left[strip], right[strip], right[strip + 1]};
        // Left and right meet in one point at the top, so the highest piece is a triangle; a
        // fourth corner would repeat the third.
        if (strip != RoofTop) outline.push_back(left[strip + 1]);
        shop.In(Stuff::Paint).Plate(outline, outwards);
        for (Vector3& corner : outline) corner -= outwards * SheetThickness;
        shop.In(Stuff::Dark).Plate(outline, -outwards);
    }
}

}  // namespace

void AddShell(Coachwork& coachwork, const BodyStyle& style) {
    const std::vector<float> seams = Seams(style);
    for (size_t seam = 1; seam < seams.size(); ++seam) {
        // Stuff and owner are asked for at the middle, since a seam itself belongs to both
        // neighbours. Between seams at 0.9 and 0.5 it is 0.7, clear of a window that starts at
        // 0.5.
        const float middle = (seams[seam - 1] + seams[seam]) / 2;
        for (const float side : BothSides) {
            const Section front = SectionAt(style, seams[seam - 1], side), rear = SectionAt(style, seams[seam], side);
            for (const Strip strip : {Skirt, Flank, WindowBand, RoofEdge, RoofTop}) {
                if (const std::optional<Stuff> stuff = StuffOf(style, strip, middle, side))
                    AddPanel(OwnerOf(coachwork, style, strip, middle, side), *stuff, front, rear, strip, side);
            }
        }
    }
    // The ends close at the seams that were kept, not at the stations, so they still meet the
    // panels if a seam there was merged.
    AddEnd(coachwork.Body, style, seams.front(), Vector3::Forward);
    AddEnd(coachwork.Body, style, seams.back(), Vector3::Back);
}

}  // namespace OstrelKethra::Client::WorldArt
