// Where each hand's grip was last shown, in the body's own space: the place a draw takes its item from, wherever the
// body has moved or turned since.
#pragma once

#include <array>
#include <optional>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"

namespace OstrelKethra::Client {

struct HeldArms;

class ShownHands {
public:
    // After the pass, with the arms as they will be seen.
    void Note(const HeldArms& arms, const Node& body);
    void Forget() { _hands = {}; }
    // In the body's space; none before the hand was first shown.
    std::optional<Vector3> Of(bool left) const { return _hands[left ? 1 : 0]; }

    static Vector3 IntoWorld(Vector3 local, const Node& body);

private:
    std::array<std::optional<Vector3>, 2> _hands;  // Right, left.
};

}  // namespace OstrelKethra::Client
