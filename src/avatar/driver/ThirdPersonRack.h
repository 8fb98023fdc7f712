// A drawn gun with a chambering action is racked once the draw is done: the timing, the sound, and the weapon's
// moving parts put back to rest whenever the rack ends or is cut short.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "platform/scene/Node.h"
#include "settings/Namespaces.h"
#include "shared/combat/RackState.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Client {

class PlayerAvatar;

class ThirdPersonRack {
public:
    static constexpr float RaiseSeconds = 0.32f;  // The draw's length.
    static constexpr float SoundHeight = 1.2f;

    explicit ThirdPersonRack(PlayerAvatar& avatar) : _avatar(avatar) {}

    void BeginRackTp();
    void StepRackTp(float dt);
    void CancelRackTp();
    void ResetRackParts();

    const Shared::RackState& Timing() const { return _rack; }
    const ReloadClip* Clip() const { return _clip; }

    // The weapon's parts that the rack moves, found on the model by the after-poses; any may be null.
    struct Parts {
        Handle<Node> Of;  // The held model they were found on.
        Handle<Node> Slide, Extra, Cylinder, Mag;
        Pose SlideRest, ExtraRest, MagRest;
        Quaternion CylinderRest;
    };
    Parts& MovingParts() { return _parts; }
    void FindParts(Node& model);

    // The first node under the root named by any of the names: direct children first, then the whole tree.
    static Node* FindAny(Node& root, std::initializer_list<std::string_view> names);

private:
    PlayerAvatar& _avatar;
    Shared::RackState _rack;
    const ReloadClip* _clip = nullptr;  // Kept for the gun.
    Parts _parts;
};

}  // namespace OstrelKethra::Client
