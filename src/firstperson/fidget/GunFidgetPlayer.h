// Plays the current idle fidget on one first-person gun: turns and shifts the gun by the fidget's move track, plays
// the fidget's hand clip on the gun with the moving parts following, and lets a free hand leave the gun.
//
// Each frame the gun view calls PoseGun while it composes the gun pose, and Apply once the gun is placed. Poses are
// camera-space gun poses, turned about the rig's grip; hand goals are in the gun's space. Main thread only.
#pragma once

#include <optional>

#include "firstperson/fidget/IdleFidgets.h"
#include "platform/scene/Node.h"

namespace OstrelKethra::Client {

class GunFidgetPlayer {
public:
    using Fidget = IdleFidgets::Fidget;

    // Where the gun's parts are and where a hand takes them, in the gun's own space.
    struct Parts {
        Node* Mag = nullptr;
        Node* Slide = nullptr;
        Node* Extra = nullptr;
        bool HasCylinder = false;
        Vector3 MagGrab, SlideGrab, CoverGrab, Muzzle;
        bool Handgun = false;
    };

    // The parts' current placements are taken as their rest.
    GunFidgetPlayer(ItemId item, const WeaponRig& rig, Node* root, const Parts& parts);

    ItemId Item() const { return _item; }
    Node* Root() const { return _root.Get(); }
    const IdleFidgets::GunAnchors& Anchors() const { return _anchors; }

    bool Fits(const Fidget& fidget, bool loaded, bool slideHeld) const;
    // Built once per start of a fidget, from the rest grips of that moment. Null when the fidget has no hand clip.
    const ReloadClip* ClipFor(const Fidget& fidget, const std::optional<Pose>& mainRest,
                              const std::optional<Pose>& supportRest);
    void PoseGun(const Fidget& fidget, float share, float weight, Pose& pose);

    struct Hands {
        HandTarget Left, Right;
    };
    // The rests are the hands' grips on the gun when no fidget plays.
    Hands Apply(const Fidget& fidget, float share, float weight, const std::optional<Pose>& leftRest,
                const std::optional<Pose>& rightRest);
    // Puts a moved magazine back.
    void Release();

    // The gun root's placement for a gun pose.
    static Pose Origin(const WeaponRig& rig, const Pose& pose);

private:
    static Vector3 MagBaseOf(const WeaponRig& rig, Node& root, Node& mag, Vector3 grab);
    ReloadClip::AnchorOf AnchorsAt(const ReloadClip& clip, float slide, float lift, float cover) const;
    void PlayParts(const ReloadClip& clip, float slide, float lift, float cover);
    void CarryMag(const ReloadClip& clip, float share, float weight, const HandTarget& left,
                  const ReloadClip::AnchorOf& anchors, float slide);
    // `placed` is the gun root as it stands, `withoutFidget` where it would stand without the fidget's motion.
    void LeftAway(const Fidget& fidget, float share, const Pose& rest, const Pose& placed, const Pose& withoutFidget,
                  HandTarget& left) const;
    void RightAway(const Fidget& fidget, float share, const Pose& rest, const Pose& placed, const Pose& withoutFidget,
                   HandTarget& right) const;

    WeaponRig _rig;
    ItemId _item;
    Handle<Node> _root;
    Handle<Node> _mag, _slide, _extra;
    Pose _magRest, _slideRest, _extraRest;
    IdleFidgets::GunAnchors _anchors;

    std::optional<ReloadClip> _clip;
    const Fidget* _clipFor = nullptr;
    int _clipStarted = -1;
    Pose _pre, _post;  // The gun pose before and after this frame's fidget motion.
    bool _partsMoved = false;
};

}  // namespace OstrelKethra::Client
