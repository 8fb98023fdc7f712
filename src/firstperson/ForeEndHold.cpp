/*
 * Finds a hand pose on a fore-end using nothing but inside tests on the grip surface, and keeps
 * one answer per item. For starts Search as a task, returns null while it runs, then moves the
 * result into the item's entry. Entries are not erased and map nodes do not move, so the pointers
 * it returns stay valid as long as this object. Search is static and touches no member, so it may
 * run on another thread, but the map has no lock: call For and Busy from one thread.
 */
#include "firstperson/ForeEndHold.h"

#include <cmath>

#include "base/Log.h"
#include "base/Math.h"
#include "hands/hold/GripDefs.h"
#include "hands/solver/HandGrip.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SearchRange = 0.1f;
constexpr int ExitSteps = 16;
constexpr float SearchStep = 0.01f;
constexpr float ThinnerBy = 0.004f;

class Section {
public:
    explicit Section(const GripSurface& surface) : _surface(surface) {}

    bool Inside(Vector3 point) const { return _surface.Inside(point, SearchRange); }

    // How far from a point inside the surface it is left along a direction, to the outer end of the last step.
    float Exit(Vector3 from, Vector3 direction) const {
        // Bisection: the surface is taken to end once between `inner` and `outer`. Sixteen
        // halvings narrow 0.1 m to about 0.0015 mm. If no probe falls outside, the answer stays at
        // the full 0.1 m.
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

    // Two exits add up to 0.2 m at most, so the 1.0 for a point outside can never pass for a thin
    // section.
    float Height(Vector3 point, Vector3 up) const { return Inside(point) ? Exit(point, up) + Exit(point, -up) : 1.0f; }

private:
    const GripSurface& _surface;
};

}  // namespace

ForeEndHold::Found ForeEndHold::Search(const GripSurface& surface, Vector3 near, Vector3 axis) {
    const Section section(surface);
    if (!section.Inside(near)) return {};

    const Vector3 along = axis.Normalized();
    // Needs an `axis` that is not parallel to Right, or the projection leaves no direction to
    // normalise.
    const Vector3 side = Vector3::ProjectOnPlane(Vector3::Right, along).Normalized();
    const Vector3 up = Vector3::Cross(along, side).Normalized();
    const float nearest = section.Height(near, up);
    float best = nearest;
    float forward = 0.0f;
    // The small allowance keeps the last step when the summed floats land just above the limit.
    for (float t = SearchStep; t <= GripDefs::ForeEndSearch + 0.0001f; t += SearchStep) {
        const float height = section.Height(near + along * t, up);
        // Only a section more than 4 mm thinner than the best so far moves the hand, so small
        // ripples do not. After 50 mm, 47 is passed over and 45 is taken; the next must be below
        // 41.
        if (height >= best - ThinnerBy) continue;
        best = height;
        forward = t;
    }
    std::string report = fmt::format("section {:.0f} mm at the hold, {:.0f} mm {:.0f} cm forward", nearest * 1000.0f,
                                     best * 1000.0f, forward * 100.0f);

    Vector3 point = near + along * forward;
    // With 30 mm to one side and 20 to the other, the point moves 5 mm towards the first. This
    // comes before `above` and `below`, which must be measured from the centred point.
    point += side * ((section.Exit(point, side) - section.Exit(point, -side)) * 0.5f);
    const float above = section.Exit(point, up);
    const float below = section.Exit(point, -up);
    const float palmAngle = GripDefs::ForeEndPalmAngle * DegToRad;
    const float diagonal = GripDefs::ForeEndDiagonal * DegToRad;
    const Vector3 palm =
        (along * std::sin(diagonal) + (up * std::cos(palmAngle) - side * std::sin(palmAngle)) * std::cos(diagonal))
            .Normalized();
    // Square to `palm` by construction, so the cross product below cannot vanish.
    const Vector3 across = side * std::cos(palmAngle) + up * std::sin(palmAngle);
    const Vector3 fingers = Vector3::Cross(across, palm).Normalized();
    return {Pose{point + up * ((above - below) * 0.5f), Quaternion::LookRotation(fingers, -palm)}, std::move(report)};
}

const ForeEndHold::Found* ForeEndHold::For(ItemId item, const GripSurfacePtr& surface, Vector3 near, Vector3 axis) {
    Entry& entry = _guns[item];
    if (entry.Done) return &*entry.Done;
    if (!entry.Job) {
        // The job owns a share of the surface, which may be asked from any thread.
        entry.Job = RunTask([surface, near, axis] { return Search(*surface, near, axis); });
    }
    if (!HandGrip::WaitsForSearches() && !entry.Job.IsDone()) return nullptr;
    try {
        // The job is emptied before Get can throw, and the handler fills Done too, so a failed
        // search is not run again on every request.
        entry.Done = std::exchange(entry.Job, {}).Get();
    } catch (const std::exception& error) {
        Log::Warning("Fore-end hold: {}", error.what());
        entry.Done = Found{};
    }
    return &*entry.Done;
}

bool ForeEndHold::Busy(ItemId item) const {
    const auto found = _guns.find(item);
    if (found == _guns.end() || found->second.Done) return false;
    // A finished search waits only to be collected by the next request.
    return found->second.Job && !found->second.Job.IsDone();
}

}  // namespace OstrelKethra::Client
