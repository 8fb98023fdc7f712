// The visible cartridges of a belt-fed gun.

#include <vector>

#include <fmt/format.h>

#include "base/Math.h"
#include "platform/scene/Node.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client::WeaponModels {
namespace {

constexpr int MaxCartridges = 64;

// Remembers a weapon's cartridges on its root, so that they are looked up once.
class Belt : public Component {
public:
    Belt() { FindCartridges(); }

    // The lowest numbers, deepest in the box, go first.
    void Show(int rounds, int capacity) {
        if (!_cartridges.empty() && !_cartridges.front()) FindCartridges();
        const int count = static_cast<int>(_cartridges.size());
        const int shown = rounds < 1 ? 0 : CeilToInt(static_cast<float>(rounds) * count / Max(capacity, 1));
        for (int i = 0; i < count; ++i) {
            if (_cartridges[i]) _cartridges[i]->SetActive(i >= count - shown);
        }
    }

private:
    void FindCartridges() {
        _cartridges.clear();
        for (int i = 0; i < MaxCartridges; ++i) {
            Node* cartridge = GetNode()->FindDeep(fmt::format("Part_Belt_{:02}", i));
            if (!cartridge) return;
            _cartridges.emplace_back(cartridge);
        }
    }

    std::vector<Handle<Node>> _cartridges;
};

}  // namespace

void ShowBelt(Node* root, int rounds, int capacity) {
    if (root) root->GetOrAddComponent<Belt>()->Show(rounds, capacity);
}

}  // namespace OstrelKethra::Client::WeaponModels
