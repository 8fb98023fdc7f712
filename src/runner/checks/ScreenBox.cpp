#include "runner/checks/ScreenBox.h"

namespace OstrelKethra::Client::ScreenBox {
namespace {

// A quad clipped by the five planes gains at most one point at each.
constexpr int MostPoints = 4 + 5;

struct Polygon {
    std::array<Vector3, MostPoints> Points;
    int Count = 0;
};

// The side of a plane where Dot(Normal, p) + Offset >= 0 is kept.
struct Plane {
    Vector3 Normal;
    float Offset = 0.0f;

    float Of(Vector3 point) const { return Vector3::Dot(Normal, point) + Offset; }
};

Polygon Clip(const Polygon& polygon, const Plane& plane) {
    Polygon kept;
    for (int i = 0; i < polygon.Count; ++i) {
        const Vector3 from = polygon.Points[i];
        const Vector3 to = polygon.Points[(i + 1) % polygon.Count];
        const float fromSide = plane.Of(from), toSide = plane.Of(to);
        if (fromSide >= 0.0f) kept.Points[kept.Count++] = from;
        if ((fromSide >= 0.0f) != (toSide >= 0.0f))
            kept.Points[kept.Count++] = Vector3::Lerp(from, to, fromSide / (fromSide - toSide));
    }
    return kept;
}

}  // namespace

bool Shows(const Corners& corners, const View& view) {
    const float tanHalfWidth = view.TanHalfHeight * view.Aspect;
    const std::array<Plane, 5> planes{{{{0.0f, 0.0f, 1.0f}, -view.Nearest},
                                       {{-1.0f, 0.0f, tanHalfWidth}},
                                       {{1.0f, 0.0f, tanHalfWidth}},
                                       {{0.0f, -1.0f, view.TanHalfHeight}},
                                       {{0.0f, 1.0f, view.TanHalfHeight}}}};
    // Each face once: the corners that share one bit, in order round the face.
    for (const int axis : {1, 2, 4}) {
        const int first = axis == 1 ? 2 : 1;
        const int second = axis == 4 ? 2 : 4;
        for (const int side : {0, axis}) {
            Polygon face;
            face.Count = 4;
            face.Points = {corners[side], corners[side | first], corners[side | first | second],
                           corners[side | second]};
            for (const Plane& plane : planes) {
                face = Clip(face, plane);
                if (face.Count == 0) break;
            }
            if (face.Count > 0) return true;
        }
    }
    return false;
}

}  // namespace OstrelKethra::Client::ScreenBox
