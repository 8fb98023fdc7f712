/*
 * Times the rack that follows a draw and puts the gun's moving parts back afterwards. Beginning it
 * needs a gun that is being drawn and has a model; stepping it then waits out the draw, plays the
 * sound when the timing says so, and ends in the same reset as a cancel. The clip is set only
 * while a rack is pending.
 */
#include "avatar/driver/ThirdPersonRack.h"

#include "audio/GameAudio.h"
#include "avatar/driver/PlayerAvatar.h"
#include "weapons/WeaponModels.h"
#include "weapons/clips/KeptClips.h"

namespace OstrelKethra::Client {

void ThirdPersonRack::BeginRackTp() {
    _rack.Cancel();
    _clip = nullptr;
    const HeldSwitch& held = _avatar.Switch();
    const bool gun = IsGun(held.Hold);
    if (held.Now != HeldSwitch::Phase::Drawing || !gun || !WeaponModels::Has(held.Held)) return;
    _rack.Begin(held.Held, RaiseSeconds);
    if (_rack.Pending()) _clip = &KeptClips::Rack(held.Held);
}

void ThirdPersonRack::StepRackTp(float dt) {
    if (!_rack.Pending()) return;
    // Checked before the step, so that a rack cut short in this frame makes no sound.
    const bool interrupted = _avatar.Base().Dead || _avatar.Motion().Swimming || _avatar.Seated() ||
                             _avatar.Upper().Reloading() || _avatar.HeldItem() != _rack.Item;
    if (interrupted) return CancelRackTp();
    if (_rack.Step(dt)) {
        const bool own = _avatar.AvatarId() == GameAudio::MyId();
        const Vector3 at = _avatar.Model()->Position() + Vector3::Up * SoundHeight;
        // The own rack is passed without a place; another player's sounds 1.2 m above its model's
        // position.
        GameAudio::Rack(_rack.Item, own ? std::nullopt : std::optional<Vector3>(at), own);
    }
    if (!_rack.Pending()) {
        _clip = nullptr;
        ResetRackParts();
    }
}

void ThirdPersonRack::CancelRackTp() {
    _rack.Cancel();
    _clip = nullptr;
    ResetRackParts();
}

void ThirdPersonRack::ResetRackParts() {
    // The handle is empty before FindParts has run and once the model is gone.
    if (!_parts.Of) return;
    if (_parts.Slide) _parts.Slide->SetLocalPose(_parts.SlideRest);
    // Only the rotation goes back here, as with the cylinder; the slide and the magazine get their
    // whole pose.
    if (_parts.Extra) _parts.Extra->SetLocalRotation(_parts.ExtraRest.Rotation);
    if (_parts.Cylinder) _parts.Cylinder->SetLocalRotation(_parts.CylinderRest);
    if (_parts.Mag) _parts.Mag->SetLocalPose(_parts.MagRest);
}

// Call it while the model is at rest: whatever pose the parts have now becomes the one that every
// reset returns to.
void ThirdPersonRack::FindParts(Node& model) {
    _parts = {};
    _parts.Of = &model;
    _parts.Slide = FindAny(model, {"Slide", "Part_Slide", "Part_Bolt"});
    _parts.Extra = FindAny(model, {"Extra", "Part_Cover"});
    _parts.Cylinder = FindAny(model, {"Part_Cylinder"});
    _parts.Mag = FindAny(model, {"Mag", "Part_Mag"});
    if (_parts.Slide) _parts.SlideRest = _parts.Slide->LocalPose();
    if (_parts.Extra) _parts.ExtraRest = _parts.Extra->LocalPose();
    if (_parts.Cylinder) _parts.CylinderRest = _parts.Cylinder->LocalRotation();
    if (_parts.Mag) _parts.MagRest = _parts.Mag->LocalPose();
}

Node* ThirdPersonRack::FindAny(Node& root, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        if (Node* child = root.Find(name)) return child;
    }
    Node* found = nullptr;
    root.ForEachNode([&](Node& node) {
        // The first match in tree order wins here, whichever name it has; among the direct
        // children the order of the names decides. The root itself never matches.
        if (found || &node == &root) return;
        for (std::string_view name : names) {
            if (node.Name() == name) found = &node;
        }
    });
    return found;
}

}  // namespace OstrelKethra::Client
