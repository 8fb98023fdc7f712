// The reference surface as one look wears it: fleshed out, with muscles and a face of its own, and tinted.
#pragma once

#include "content/character/Looks.h"
#include "content/character/body/BodySurface.h"

namespace OstrelKethra::Client::CharacterArt {

// One value for each vertex of the surface.
struct Physique {
    std::vector<Vector3> Positions;
    std::vector<Vector3> Normals;
    std::vector<Color> Tints;  // Linear factors on the colour of the skin.
};

// Works out once what all looks share.
class Sculptor {
public:
    explicit Sculptor(const BodySurface& surface);

    Physique Sculpt(const Look& look) const;

private:
    Color TintOf(std::size_t vertex, const Look& look) const;

    const BodySurface& _surface;
    std::vector<Vector3> _normals;
    std::vector<float> _relief;
    std::vector<float> _flush;
    std::vector<float> _shade;
};

// Metres by which a point of the head lies inside the hairline; negative on bare skin.
float DepthInHair(Vector3 point, const Look& look);

}  // namespace OstrelKethra::Client::CharacterArt
