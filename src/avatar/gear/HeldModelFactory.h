// What builds the held items' models: the world view installs one, a test its own. Models of one item that one builder
// makes are alike, so what is measured of the first is shared by the rest; two builders may make an item differently,
// and installing another forgets what was measured of the last one's models.
#pragma once

#include <functional>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client {

class HeldModelFactory {
public:
    using Builder = std::function<void(ItemId, Node*)>;

    HeldModelFactory() = default;
    HeldModelFactory(const HeldModelFactory&) = delete;
    HeldModelFactory& operator=(const HeldModelFactory&) = delete;

    // Installs the builder, or with null none.
    HeldModelFactory& operator=(Builder builder);

    explicit operator bool() const { return static_cast<bool>(_builder); }
    // Builds the item's model under the node.
    void operator()(ItemId item, Node* parent) const { _builder(item, parent); }

private:
    Builder _builder;
};

}  // namespace OstrelKethra::Client
