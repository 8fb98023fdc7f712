// Where the support hand takes a long gun's fore-end: forward along it while the section gets thinner, centred across
// it, with the palm turned under it.
#include <cmath>

#include "base/Math.h"
#include "firstperson/ViewModel.h"
#include "hands/hold/GripDefs.h"
#include "hands/surface/GripSurface.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SearchRange = 0.1f;
constexpr int ExitSteps = 16;
constexpr float SearchStep = 0.01f;
constexpr float ThinnerBy = 0.004f;

class Section {
public:
    explicit Section(const GripSurface& surface) : _surface(surface) {}

    bool Inside(Vector3 point) const { return _surface.Distance(point, SearchRange) < 0.0f; }

    // How far from a point inside the surface it is left along a direction, to the outer end of the last step.
    float Exit(Vector3 from, Vector3 direction) const {
        float inner = 0.0f;
        float outer = SearchRange;
        for (int step = 0; step < ExitSteps; ++step) {
            const float middle = (inner + outer) * 0.5f;
            if (Inside(from + direction * middle))
                inner = middle;
            else
                outer = middle;
        }
        return outer;
    }

    float Height(Vector3 point, Vector3 up) const { return Inside(point) ? Exit(point, up) + Exit(point, -up) : 1.0f; }

private:
    const GripSurface& _surface;
};

}  // namespace

std::optional<Pose> ViewModel::ForeEndHold(const WeaponRig& rig, Vector3 near, Vector3 axis) {
    const GripSurfacePtr& surface = GripSurface::For(rig.Id);
    if (!surface) return std::nullopt;
    const Section section(*surface);
    if (!section.Inside(near)) return std::nullopt;

    const Vector3 along = axis.Normalized();
    const Vector3 side = Vector3::ProjectOnPlane(Vector3::Right, along).Normalized();
    const Vector3 up = Vector3::Cross(along, side).Normalized();
    const float nearest = section.Height(near, up);
    float best = nearest;
    float forward = 0.0f;
    for (float t = SearchStep; t <= GripDefs::ForeEndSearch + 0.0001f; t += SearchStep) {
        const float height = section.Height(near + along * t, up);
        if (height >= best - ThinnerBy) continue;
        best = height;
        forward = t;
    }
    LastForeEnd = fmt::format("section {:.0f} mm at the hold, {:.0f} mm {:.0f} cm forward", nearest * 1000.0f,
                              best * 1000.0f, forward * 100.0f);

    Vector3 point = near + along * forward;
    point += side * ((section.Exit(point, side) - section.Exit(point, -side)) * 0.5f);
    const float above = section.Exit(point, up);
    const float below = section.Exit(point, -up);
    const float palmAngle = GripDefs::ForeEndPalmAngle * DegToRad;
    const float diagonal = GripDefs::ForeEndDiagonal * DegToRad;
    const Vector3 palm =
        (along * std::sin(diagonal) + (up * std::cos(palmAngle) - side * std::sin(palmAngle)) * std::cos(diagonal))
            .Normalized();
    const Vector3 across = side * std::cos(palmAngle) + up * std::sin(palmAngle);
    const Vector3 fingers = Vector3::Cross(across, palm).Normalized();
    return Pose{point + up * ((above - below) * 0.5f), Quaternion::LookRotation(fingers, -palm)};
}

}  // namespace OstrelKethra::Client
