// The tree models of one world: birches built wholly in code, and the art library's conifers fitted with a trunk.
#pragma once

#include <array>
#include <map>

#include "meshes/art/ModelEntry.h"
#include "platform/render/Fwd.h"

namespace OstrelKethra::Client {

class ArtLibrary;

class TreeKit {
public:
    static constexpr int Variants = 4;
    static constexpr float ConiferHeight = 9.6f;

    struct FittedConifer {
        ModelEntry Entry;
        float Scale = 1;  // At which it stands ConiferHeight tall.
    };

    // The birches' materials are copies of the library's saplings', or of `fallback`.
    TreeKit(Node* parent, const ArtLibrary& art, const MaterialPtr& fallback);

    // A birch, for any number.
    const ModelEntry& Entry(int variant) const;
    // Made on the first request for each model.
    const FittedConifer& Conifer(const ModelEntry& source);

private:
    ModelEntry MakeBirch(Node* templates, int variant) const;
    MaterialPtr MakePineBark() const;

    Handle<Node> _parent;
    MaterialPtr _bark;
    MaterialPtr _leaves;
    MaterialPtr _pineBarkTemplate;
    MaterialPtr _pineBark;
    std::array<ModelEntry, Variants> _entries;
    Handle<Node> _coniferRoot;
    std::map<const ModelEntry*, FittedConifer> _conifers;
};

}  // namespace OstrelKethra::Client
