/*
 * Follows the Open flag of each chest's record with a linear openness, and eases it only when
 * posing the hinge.
 */
#include "worldview/structures/deployables/ChestLids.h"

#include "meshes/props/PropModels.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SwingSeconds = 0.22f;

}  // namespace

void ChestLids::Fit(const StructVis& vis) {
    Forget(vis.Piece->Id);
    const bool chest = vis.Kind == StructureKind::Box || vis.Kind == StructureKind::LargeBox;
    Node* hinge = chest && vis.Models ? vis.Models->Find("LidHinge") : nullptr;
    if (!hinge) return;

    // A chest that is already open starts at 1, so a new build does not swing its lid again.
    const Lid& lid = _lids[vis.Piece->Id] = {vis.Piece, hinge, vis.Piece->Open ? 1.0f : 0.0f};
    PropModels::SetLid(hinge, vis.Kind, lid.Openness);
}

void ChestLids::Update(float dt) {
    for (auto& [id, lid] : _lids) {
        const float target = lid.Chest->Open ? 1.0f : 0.0f;
        if (lid.Openness == target) continue;
        // Takes 0.22 seconds for the whole way, and lands exactly on the target, which the test
        // above relies on.
        lid.Openness = MoveTowards(lid.Openness, target, dt / SwingSeconds);
        PropModels::SetLid(lid.Hinge, lid.Chest->Kind, SmoothStep(lid.Openness));
    }
}

}  // namespace OstrelKethra::Client
