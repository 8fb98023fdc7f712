/*
 * Keeps each grip as an offset with the body's turn taken out, which IntoWorld puts back for
 * wherever the body stands by then.
 */
#include "avatar/driver/ShownHands.h"

#include "avatar/arms/HeldArms.h"

namespace OstrelKethra::Client {

void ShownHands::Note(const HeldArms& arms, const Node& body) {
    const Quaternion toBody = body.Rotation().Inverse();
    const auto note = [&](const HandFrame* arm) -> std::optional<Vector3> {
        // An arm not shown now loses its older place too.
        if (!arm || !arm->Frame) return std::nullopt;
        return toBody * (arm->Frame->Position() - body.Position());
    };
    _hands = {note(arms.RightHand.get()), note(arms.LeftHand.get())};
}

Vector3 ShownHands::IntoWorld(Vector3 local, const Node& body) {
    return body.Position() + body.Rotation() * local;
}

}  // namespace OstrelKethra::Client
