// The island's scenery in the scene: ferns, saplings, trunks, stumps and boulders, switched on and off by distance.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "meshes/art/ModelEntry.h"

namespace OstrelKethra::Shared {
class HeightField;
struct SceneryProp;
}  // namespace OstrelKethra::Shared

namespace OstrelKethra::Client {

class ArtLibrary;

class Decor {
public:
    float DrawDistance = 250.0f;

    // Without art there is no decor.
    Decor(Node* parent, const ArtLibrary* art, const HeightField& field, bool highQuality);

    // Looks at a few hundred props, in turn.
    void Update(Vector3 eye);
    // Hides the ferns and saplings round a point for good; does nothing unless `hide`.
    void Clear(Vector3 at, float radius, bool hide);

    // The nearest entry that exists; null for an empty list.
    static const ModelEntry* Nth(const ModelList& list, int index);

private:
    struct Prop {
        Handle<Node> Model;
        Vector2 At;
        bool Cleared = false;
    };

    void Place(const SceneryProp& prop, const ArtLibrary& art, Node* root);

    std::vector<Prop> _props;
    std::unordered_map<std::uint64_t, std::vector<size_t>> _softByCell;  // Indices into _props.
    size_t _cursor = 0;
};

}  // namespace OstrelKethra::Client
