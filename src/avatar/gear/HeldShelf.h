// The held models that one character has built, one per item kind, kept hidden in the hand while another item is
// held, so that switching back builds nothing. A model comes back as it was built: reloads and racks move and hide
// its parts, and those are put back when it is taken again. Main thread only.
#pragma once

#include <map>
#include <vector>

#include "platform/math/Pose.h"
#include "platform/scene/Handle.h"
#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class HeldShelf {
public:
    HeldShelf() = default;
    ~HeldShelf();
    HeldShelf(const HeldShelf&) = delete;
    HeldShelf& operator=(const HeldShelf&) = delete;

    // A model just built for the item, shown and in hand; its parts' poses now are the ones it comes back with.
    void Add(ItemId item, Node& model);
    // The item's kept model, shown and put back as built; null where none was built or it went with its hand.
    Node* Take(ItemId item);
    // Hides the item's model until it is taken again.
    void Stow(ItemId item);
    bool Has(ItemId item) const;
    int Kept() const { return static_cast<int>(_kept.size()); }

private:
    struct Part {
        Handle<Node> Target;
        Pose Rest;
        bool Active = true;
    };
    struct Model {
        Handle<Node> Root;
        std::vector<Part> Parts;
    };

    std::map<ItemId, Model> _kept;
};

}  // namespace OstrelKethra::Client
