// The support hand of a baked reload, carried onto one gun and bent so that it meets that gun's magazine and slide.
#pragma once

#include <optional>
#include <vector>

#include "platform/math/Pose.h"
#include "settings/Namespaces.h"
#include "weapons/clips/BakedTimeline.h"

namespace OstrelKethra::Client {

// The gun that a reload is fitted to, in the anchors' space.
struct ReloadGun {
    Pose MainGrip;
    Vector3 Rest;  // The support hand's hold.
    Vector3 Mag;
    Vector3 Slide;
    Vector3 MagOut;  // Of unit length.
    bool Handgun = false;
};

// Times are seconds of the baked clip. The clip and the timeline must outlive the path.
class SupportPath {
public:
    SupportPath(const FpClip& baked, const BakedTimeline& timeline, const ReloadGun& gun);

    // The recorded pose, turned and scaled to suit the gun.
    Pose OnGun(float time) const;
    // The same with the corrections.
    Pose At(float time) const;
    // 0 while the hand touches the gun or is about to, 1 when it is far from any contact.
    float Away(float time) const;

private:
    struct Fix {
        float T = 0;
        Pose Correction;  // Added to the position, and applied after the rotation.
    };

    float GripTime() const;
    void Align(const ReloadGun& gun);
    void AddFixes(const ReloadGun& gun);
    void AddFix(float time, Vector3 position, std::optional<Quaternion> rotation = {});

    const FpClip& _baked;
    const BakedTimeline& _timeline;
    Pose _mainGrip;
    Quaternion _align;
    float _scale = 1;
    std::vector<Fix> _fixes;  // Ascending.
};

}  // namespace OstrelKethra::Client
