// A held item's sample points gathered by the cell of space they lie in, each group with a bounding sphere, so that a
// body query passes over every group that lies far from the body without looking at its points. The points keep
// their order; a group only tells whether its points need asking. Made once for a list of points, never changed.
#pragma once

#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

class PointGroups {
public:
    static constexpr float Cell = 0.1f;  // Metres, in the item's space.
    // More groups than any held model has, for the room that a query's scratch takes when a body is made.
    static constexpr std::size_t MostGroups = 512;

    PointGroups() = default;
    explicit PointGroups(std::span<const Vector3> points);

    std::size_t Count() const { return _centres.size(); }
    Vector3 Centre(std::size_t group) const { return _centres[group]; }
    float Radius(std::size_t group) const { return _radii[group]; }
    int GroupOf(std::size_t point) const { return _groupOf[point]; }
    // The points of a group, in their order.
    std::span<const int> MembersOf(std::size_t group) const {
        return std::span<const int>(_members).subspan(
            static_cast<std::size_t>(_firstMember[group]),
            static_cast<std::size_t>(_firstMember[group + 1] - _firstMember[group]));
    }
    // The centre of the box round all the points, and the farthest point's distance from it.
    Vector3 BoundCentre() const { return _boundCentre; }
    float BoundRadius() const { return _boundRadius; }

private:
    void Bound(std::span<const Vector3> points);
    void GatherMembers();

    std::vector<Vector3> _centres;
    std::vector<float> _radii;
    std::vector<int> _groupOf;
    std::vector<int> _members;      // The points of each group in turn...
    std::vector<int> _firstMember;  // ...from here, with one more entry for the end.
    Vector3 _boundCentre;
    float _boundRadius = 0.0f;
};

}  // namespace OstrelKethra::Client
