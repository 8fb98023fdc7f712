/*
 * Gathers facets with loose winding and turns them into smooth skin by one round of subdivision.
 * Vertices go in first, then bands, bridges and caps that join them by index. Subdivided then
 * builds the edge table, which both the winding pass and the smoothing rely on. Positions, weights
 * and fine facets share one numbering: cage vertices, then edges, then facets. Run Subdivided
 * once, since the edge table is added to and not cleared.
 */
#include "content/character/body/Cage.h"

#include <algorithm>

namespace OstrelKethra::Client::CharacterArt {
namespace {

int NextCorner(const Facet& facet, int corner) {
    return facet.Corners[(corner + 1) % facet.CornerCount()];
}

bool RunsAlong(const Facet& facet, int from, int to) {
    for (int i = 0; i < facet.CornerCount(); ++i) {
        if (facet.Corners[i] == from && NextCorner(facet, i) == to) return true;
    }
    return false;
}

void Flip(Facet& facet) {
    const int count = facet.CornerCount();
    // Only the real corners are reversed, then the last is repeated again, so a triangle a, b, c,
    // c becomes c, b, a, a and still counts as one.
    std::reverse(facet.Corners.begin(), facet.Corners.begin() + count);
    facet.Corners[3] = facet.Corners[count - 1];
}

// The vertex of the shorter loop that faces vertex `index` of the longer one.
int Facing(const VertexLoop& shorter, std::size_t index, std::size_t longerSize) {
    // Rounds to the nearest vertex. With 6 against 10, indices 0 to 4 face 0, 1, 1, 2, 2. The last
    // modulo brings index 10 back to 0, which Bridge needs for its closing facet.
    return shorter[(index * shorter.size() + longerSize / 2) / longerSize % shorter.size()];
}

}  // namespace

Vector3 Section::Point(float index, int count) const {
    const float step = 360.0f / static_cast<float>(count);
    const float across = CosDeg(index * step);
    const float up = SinDeg(index * step);
    // At Squareness 1 this is the curve x^4 + y^4 = 1: unchanged on the axes, and about 1.19 times
    // as far out at 45 degrees.
    const float toSquare =
        Lerp(1.0f, 1.0f / std::sqrt(std::sqrt(Square(Square(across)) + Square(Square(up)))), Squareness);
    // Subdivision draws a ring vertex in to 6/8 of itself plus 1/8 of each neighbour. For 6 points
    // that leaves 7/8 of the radius, so the cage point is set further out by the inverse.
    const float shrinkage = (6.0f + 2.0f * CosDeg(step)) / 8.0f;
    return Centre + (Across * across + (up > 0.0f ? Up : -Down) * up) * (toSquare / shrinkage);
}

bool TubeHole::Covers(int row, int column, int ringSize) const {
    // Adding the ring size keeps the remainder from going negative past the seam. In a ring of 18,
    // a hole of 3 columns from 17 covers 17, 0 and 1.
    return row >= FirstRow && row < FirstRow + Rows && (column - FirstColumn + ringSize) % ringSize < Columns;
}

VertexLoop TubeHole::Rim(std::span<const VertexLoop> rings) const {
    const auto at = [&](int row, int column) {
        return rings[FirstRow + row][(FirstColumn + column) % rings[0].size()];
    };
    // Each side leaves its end corner to the next, so no vertex comes twice: 2 rows by 3 columns
    // give a loop of 10.
    VertexLoop rim;
    for (int column = 0; column < Columns; ++column) rim.push_back(at(0, column));
    for (int row = 0; row < Rows; ++row) rim.push_back(at(row, Columns));
    for (int column = Columns; column > 0; --column) rim.push_back(at(Rows, column));
    for (int row = Rows; row > 0; --row) rim.push_back(at(row, 0));
    return rim;
}

int Cage::Add(Vector3 position, const SkinWeights& weights) {
    _positions.push_back(position);
    _weights.push_back(weights);
    return static_cast<int>(_positions.size()) - 1;
}

void Cage::AddBand(std::span<const VertexLoop> rings, int row, BodyRegion region, std::span<const TubeHole> holes) {
    const VertexLoop& near = rings[row];
    const VertexLoop& far = rings[row + 1];
    const int size = static_cast<int>(near.size());
    for (int column = 0; column < size; ++column) {
        if (std::ranges::any_of(holes, [=](const TubeHole& hole) { return hole.Covers(row, column, size); })) continue;
        const int next = (column + 1) % size;
        AddFacet({near[column], near[next], far[next], far[column]}, region);
    }
}

float Cage::Twist(const VertexLoop& from, const VertexLoop& to) const {
    float sum = 0.0f;
    for (std::size_t i = 0; i < to.size(); ++i)
        sum += Vector3::DistanceSq(_positions[Facing(from, i, to.size())], _positions[to[i]]);
    return sum;
}

// Tries every starting point in both directions and keeps the order with the least sum of squared
// distances. Only the order of `to` changes, not its vertices.
void Cage::Bridge(const VertexLoop& from, const VertexLoop& to, BodyRegion region) {
    VertexLoop best = to;
    VertexLoop tried = to;
    float leastTwist = Infinity;
    for (std::size_t attempt = 0; attempt < 2 * to.size(); ++attempt) {
        if (attempt == to.size()) std::reverse(tried.begin(), tried.end());
        std::rotate(tried.begin(), tried.begin() + 1, tried.end());
        if (const float twist = Twist(from, tried); twist < leastTwist) {
            leastTwist = twist;
            best = tried;
        }
    }
    const std::size_t size = best.size();
    // Where two neighbours in the longer loop face the same vertex, the last two corners are equal
    // and the facet is a proper triangle. This is why the shorter loop's corners come last.
    for (std::size_t i = 0; i < size; ++i)
        AddFacet({best[i], best[(i + 1) % size], Facing(from, i + 1, size), Facing(from, i, size)}, region);
}

void Cage::Cap(const VertexLoop& loop, int apex, BodyRegion region) {
    for (std::size_t i = 0; i < loop.size(); i += 2)
        AddFacet({loop[i], loop[i + 1], loop[(i + 2) % loop.size()], apex}, region);
}

int Cage::EdgeBetween(int from, int to) const {
    for (const int edge : _edgesAtVertex[from]) {
        if (_edges[edge].From == to || _edges[edge].To == to) return edge;
    }
    return -1;
}

// The first facet on an edge creates it and the second fills the other slot, so an edge may carry
// at most two. A slot left at -1 marks a border, such as an open ring.
void Cage::FindEdges() {
    _edgesAtVertex.resize(_positions.size());
    for (int index = 0; index < std::ssize(_facets); ++index) {
        const Facet& facet = _facets[index];
        for (int i = 0; i < facet.CornerCount(); ++i) {
            const int from = facet.Corners[i];
            const int to = NextCorner(facet, i);
            if (const int known = EdgeBetween(from, to); known >= 0) {
                _edges[known].Facets[1] = index;
                continue;
            }
            for (const int end : {from, to}) _edgesAtVertex[end].push_back(static_cast<int>(_edges.size()));
            _edges.push_back({from, to, {index, -1}});
        }
    }
}

// The first facet is on the trunk, where outwards is away from the vertical axis; its winding spreads to the rest.
void Cage::TurnFacetsOutwards() {
    if (Vector3::Dot(_facets[0].AreaNormal(_positions), _facets[0].Centre(_positions).Flat()) < 0.0f) Flip(_facets[0]);
    std::vector<bool> settled(_facets.size());
    settled[0] = true;
    for (std::vector<int> open{0}; !open.empty();) {
        const Facet facet = _facets[open.back()];
        open.pop_back();
        for (int i = 0; i < facet.CornerCount(); ++i) {
            for (const int other : _edges[EdgeBetween(facet.Corners[i], NextCorner(facet, i))].Facets) {
                if (other < 0 || settled[other]) continue;
                // Neighbours wound alike run along their shared edge in opposite directions, so
                // one that runs the same way is flipped. Only facets connected to the first
                // through edges are reached.
                if (RunsAlong(_facets[other], facet.Corners[i], NextCorner(facet, i))) Flip(_facets[other]);
                settled[other] = true;
                open.push_back(other);
            }
        }
    }
}

// Catmull-Clark: the moved vertices, then a point for each edge, then one for each facet.
std::vector<Vector3> Cage::SubdividedPositions() const {
    std::vector<Vector3> centres;
    for (const Facet& facet : _facets) centres.push_back(facet.Centre(_positions));
    const auto middleOf = [&](const Edge& edge) { return (_positions[edge.From] + _positions[edge.To]) * 0.5f; };
    const auto besideOf = [&](const Edge& edge) { return (centres[edge.Facets[0]] + centres[edge.Facets[1]]) * 0.5f; };

    std::vector<Vector3> points = _positions;
    for (std::size_t vertex = 0; vertex < _positions.size(); ++vertex) {
        Vector3 inner;
        Vector3 border;
        bool onBorder = false;
        for (const int index : _edgesAtVertex[vertex]) {
            const Edge& edge = _edges[index];
            onBorder |= edge.Facets[1] < 0;
            if (edge.Facets[1] < 0)
                border += middleOf(edge) - _positions[vertex];
            else
                inner += besideOf(edge) + 2.0f * middleOf(edge) - 3.0f * _positions[vertex];
        }
        const float valence = Max(static_cast<float>(_edgesAtVertex[vertex].size()), 1.0f);
        // Inside, the edge sums hold each facet centre twice at half weight, so dividing by the
        // valence squared gives the usual (F + 2R - 3P) / n. On a border the vertex becomes 3/4 of
        // itself plus 1/8 of each border neighbour, so the rim ignores the skin beside it.
        points[vertex] += onBorder ? border * 0.25f : inner / Square(valence);
    }
    for (const Edge& edge : _edges)
        points.push_back(edge.Facets[1] < 0 ? middleOf(edge) : (middleOf(edge) + besideOf(edge)) * 0.5f);
    points.insert(points.end(), centres.begin(), centres.end());
    return points;
}

std::vector<BoneWeight> Cage::SubdividedWeights() const {
    std::vector<BoneWeight> packed;
    const auto addMean = [&](std::span<const int> vertices) {
        SkinWeights sum;
        for (const int vertex : vertices) sum.Add(_weights[vertex], 1.0f);
        packed.push_back(sum.Packed());
    };
    for (const SkinWeights& weights : _weights) packed.push_back(weights.Packed());
    for (const Edge& edge : _edges) addMean(std::array{edge.From, edge.To});
    // A triangle's repeated corner is left out, or it would weigh double.
    for (const Facet& facet : _facets) addMean(std::span(facet.Corners).first(facet.CornerCount()));
    return packed;
}

BodySurface Cage::Subdivided() {
    FindEdges();
    TurnFacetsOutwards();
    // The facets must be turned before they are copied as the coarse level. Their indices stay
    // valid because cage vertices keep their numbers. With 8 vertices and 12 edges, edge points
    // start at 8 and facet centres at 20.
    BodySurface surface{.Positions = SubdividedPositions(), .Weights = SubdividedWeights(), .Coarse = _facets};
    const int firstEdgePoint = static_cast<int>(_positions.size());
    int centre = firstEdgePoint + static_cast<int>(_edges.size());
    for (const Facet& facet : _facets) {
        const auto edgePoint = [&](int corner) {
            return firstEdgePoint + EdgeBetween(facet.Corners[corner], NextCorner(facet, corner));
        };
        const int count = facet.CornerCount();
        // One quad for each corner: the corner, the edge point ahead, the centre, the edge point
        // behind. This order keeps the winding of the parent facet.
        for (int i = 0; i < count; ++i)
            surface.Fine.push_back(
                {{facet.Corners[i], edgePoint(i), centre, edgePoint((i + count - 1) % count)}, facet.Region});
        ++centre;
    }
    return surface;
}

}  // namespace OstrelKethra::Client::CharacterArt
