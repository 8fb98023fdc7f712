// The fires of furnaces and campfires: flame, flickering light, embers and chimney smoke.
#pragma once

#include <map>

#include "worldview/structures/StructVis.h"

namespace OstrelKethra::Client {

class ArtLibrary;
class ChimneySmoke;

class OvenFires {
public:
    explicit OvenFires(const ArtLibrary* art) : _art(art) {}

    // Call it after every build of a piece. An oven's fire starts out.
    void Fit(StructVis& vis);
    void Forget(int id) { _fires.erase(id); }
    // Lights the oven or puts it out, as its record says.
    void ShowLitState(const StructVis& vis);

    void Update(float dt, Vector3 eye, ChimneySmoke& smoke);

private:
    struct Fire {
        Handle<Node> Flames;
        Handle<Light> Glow;
        Handle<Node> Oven;
        bool HasChimney = false;
        bool Lit = false;

        void Flicker(float time) const;
    };

    const ArtLibrary* _art;
    std::map<int, Fire> _fires;
};

}  // namespace OstrelKethra::Client
