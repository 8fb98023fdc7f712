// Turns a recorded magazine reload of some generic gun into a ReloadClip for one particular gun.

#include <algorithm>
#include <cmath>

#include "weapons/clips/FpClip.h"
#include "weapons/clips/ReloadClip.h"
#include "weapons/clips/SupportPath.h"

namespace OstrelKethra::Client {
namespace {

using enum ReloadEvent;
using At = ReloadClip::At;

constexpr float SamplesPerFrame = 0.5f;
constexpr int MinSamples = 12;
constexpr int MaxSamples = 90;
constexpr float GunFadeShare = 0.1f;
constexpr Vector3 PouchAxes{0.9f, 1.0f, 0.6f};  // Scales the trip to the pouch, in the camera's space.
constexpr float EarliestShare = 0.08f;          // For the tilt and the drop, when the clip does not say.
constexpr float CarryCurl = 0.88f;
constexpr float RackCurl = 0.7f;
constexpr float SlideReleased = 0.62f;  // Of the way through the rack.

// Builds one clip, then gives it away. It holds references to its arguments, so they must outlive
// Run.
class Conversion {
public:
    Conversion(const FpClip& baked, const BakedTimeline& timeline, const ReloadGun& gun, bool fromEmpty,
               const ReloadClip::GunInCamera& gunInCamera)
        : _baked(baked),
          _timeline(timeline),
          _gun(gun),
          _path(baked, timeline, gun),
          _fromEmpty(fromEmpty),
          _gunInCamera(gunInCamera),
          _samples(SampleCount()),
          _clip{.Baked = &baked} {}

    // The order matters: the left hand's keys pass the unfinished clip to _gunInCamera, so the
    // gun's motion and tilt have to be in it by then. Run moves the clip out, which is why it can
    // be called only on an expiring object.
    ReloadClip Run() && {
        AddGunTrack();
        AddTilt();
        AddLeftKeys();
        SetMagazineWindows();
        if (_timeline.Has(Rack)) AddSlide();
        return std::move(_clip);
    }

private:
    float Share(ReloadEvent event) const { return _timeline.ShareOf(event); }
    // Sample 0 falls on the timeline's first share and sample _samples on its last. The loops
    // below start at 1 and stop before _samples, because the end keys are added separately.
    float SampleShare(int sample) const {
        return Lerp(_timeline.First().Share, _timeline.Last().Share, static_cast<float>(sample) / _samples);
    }
    // A clip may mark where the rack starts and not where it ends.
    float RackEndShare() const { return _timeline.Has(RackEnd) ? Share(RackEnd) : (Share(Rack) + Share(Back)) / 2; }

    int SampleCount() const {
        // One sample for every two recorded frames: 2 seconds at 30 frames a second gives 30.
        const float count = (_timeline.Last().Time - _timeline.First().Time) * _baked.Fps * SamplesPerFrame;
        // A count that is infinite or not a number cannot be converted to an integer, so it falls
        // back to the minimum.
        return std::isfinite(count) ? Clamp(RoundToInt(count), MinSamples, MaxSamples) : MinSamples;
    }

    // The firing hand's motion, damped, and faded in and out.
    void AddGunTrack() {
        _clip.Gun.push_back({.T = 0});
        for (int sample = 1; sample < _samples; ++sample) {
            const float share = SampleShare(sample);
            // The product eases in over the first tenth and out over the last. At 0.05 from either
            // end the factor is 0.5, so the track meets its still end keys without a jump.
            const float fade = SmoothStep((share - _timeline.First().Share) / GunFadeShare) *
                               SmoothStep((_timeline.Last().Share - share) / GunFadeShare);
            const Pose moved = _baked.Delta(false, _timeline.First().Time, _timeline.TimeAt(share));
            _clip.Gun.push_back({share,
                                 {moved.Position * (fade * ReloadClip::GunMoveScale),
                                  Quaternion::Slerp({}, moved.Rotation, fade * ReloadClip::GunTurnScale)}});
        }
        _clip.Gun.push_back({.T = 1});
    }

    void AddTilt() {
        // Without a Grab mark the tilt is complete at 0.4 of the way to the pouch, but no sooner
        // than 0.08: a pouch at 0.3 gives 0.12, and one at 0.15 gives 0.08 instead of 0.06.
        const float tilted = _timeline.Has(Grab) ? Share(Grab) : Max(0.4f * Share(Pouch), EarliestShare);
        _clip.Tilt = {
            {0, 0}, {tilted, ReloadClip::BakedTiltScale}, {Share(Back) - 0.06f, ReloadClip::BakedTiltScale}, {1, 0}};
    }

    // Far from the gun the hand keeps its recorded path before the camera, however the gun is tilted.
    Pose AwayPose(float share, float time) const {
        const float start = _timeline.First().Time;
        // The starting pose joins the gun's own rest position with the recorded rotation, seen
        // from the camera. The recorded motion is then applied there.
        const Pose held = _gunAtStart * Pose{_gun.Rest, _path.OnGun(start).Rotation};
        const Pose moved = _baked.Delta(true, start, time);
        const Pose inCamera{held.Position + Vector3::Scale(moved.Position, PouchAxes), moved.Rotation * held.Rotation};
        // Undoing the gun's pose at this share brings the hand back into the gun's space, so the
        // gun's movement cancels out when the clip is played.
        return _gunInCamera(_clip, share).Inverse() * inCamera;
    }

    // A recorded curl of 0.4 becomes 0.4 * 1.1 + 0.25 = 0.69, and is raised to 0.88 while a
    // magazine is held. A handgun's old magazine falls by itself, so only the new one counts as
    // carried.
    float CurlAt(float share, float time) const {
        const auto between = [&](ReloadEvent from, ReloadEvent to) {
            return share >= Share(from) && share <= Share(to);
        };
        const bool carrying = (!_gun.Handgun && between(Grab, Drop)) || between(Pouch, Seat);
        return Clamp(_baked.Curl(true, time) * 1.1f + 0.25f, carrying ? CarryCurl : 0.0f, 1.0f);
    }

    ReloadClip::Key KeyAt(float share) const {
        const float time = _timeline.TimeAt(share);
        Pose pose = _path.At(time);
        // Blends from the path around the gun to the one before the camera as the hand gets
        // further away. Without a camera function the gun's path is used throughout.
        if (const float away = _path.Away(time); _gunInCamera && away > 0)
            pose = Pose::Lerp(pose, AwayPose(share, time), away);
        // Keys are stored relative to the magazine anchor, hence the subtraction.
        return {
            share, At::Mag, pose.Position - _gun.Mag, pose.Rotation.Forward(), pose.Rotation.Up(), CurlAt(share, time)};
    }

    // During the rack the hand is keyed to the slide, so that it travels with it.
    void AddLeftKeys() {
        // Must be set before the first key, since AwayPose starts from it.
        if (_gunInCamera) _gunAtStart = _gunInCamera(_clip, 0);
        const bool racks = _timeline.Has(Rack);
        _clip.LRest(0);
        for (int sample = 1; sample < _samples; ++sample) {
            const float share = SampleShare(sample);
            // Samples strictly inside the rack are dropped; the two slide keys below cover that
            // stretch.
            if (racks && share > Share(Rack) && share < RackEndShare()) continue;
            // With rounds left there is nothing more for the hand to do once the magazine is
            // seated, so it goes straight back to rest.
            if (!_fromEmpty && share > Share(Seat) + 0.01f) break;
            const ReloadClip::Key key = KeyAt(share);
            _clip.Left.push_back(key);
            // Passes only for the last sample at or before the rack's start. With the rack at 0.7
            // and samples at 0.68 and 0.71, the slide keys follow 0.68 and reuse its hand
            // directions, so the wrist does not twist on the way to the slide.
            if (!racks || share > Share(Rack) || SampleShare(sample + 1) <= Share(Rack)) continue;
            for (const float onSlide : {Share(Rack), RackEndShare()})
                _clip.L(onSlide, At::Slide, {}, key.Thumb, key.Elbow, RackCurl);
        }
        _clip.LRest(_fromEmpty ? 1.0f : Min(Share(Back) + 0.02f, 1.0f));
        // The closing rest key can fall before the last sample, and playback needs rising times. A
        // stable sort keeps keys of equal time in the order they were added.
        std::ranges::stable_sort(_clip.Left, {}, &ReloadClip::Key::T);
    }

    void SetMagazineWindows() {
        if (_gun.Handgun) {
            // A handgun's old magazine drops without the hand, so there is no first carry. Other
            // guns have it carried from Grab to Drop.
            _clip.DropFreeAt(_timeline.Has(Drop) ? Share(Drop) : EarliestShare);
            _clip.GrabT = Share(Seat);
        } else {
            _clip.DropAt = Share(Drop);
            _clip.GrabT = Share(Grab);
            _clip.Carry1 = {Share(Grab), Share(Drop)};
        }
        // Starts at DropAt, so the branch above has to run first. The magazine is out of sight
        // from the drop until the hand reaches the pouch.
        _clip.Hide = {_clip.DropAt, Share(Pouch)};
        _clip.Carry2 = {Share(Pouch), Share(Seat)};
    }

    // An empty handgun's slide is back from the start.
    void AddSlide() {
        // Maps a part of the rack to a share of the clip. For a rack from 0.6 to 0.8 the slide is
        // fully back at 0.7, let go at 0.724 and closed at 0.8.
        const auto intoRack = [&](float part) { return Lerp(Share(Rack), RackEndShare(), part); };
        if (_gun.Handgun)
            _clip.Slide.Add(0, 1);
        else
            _clip.Slide.Add(intoRack(0), 0).Add(intoRack(0.5f), 1);
        _clip.Slide.Add(intoRack(SlideReleased), 1).Add(RackEndShare(), 0);
    }

    // Members are initialised in this order, and SampleCount reads _baked and _timeline, so both
    // must stay above _samples.
    const FpClip& _baked;
    const BakedTimeline& _timeline;
    const ReloadGun& _gun;
    const SupportPath _path;
    const bool _fromEmpty;
    const ReloadClip::GunInCamera& _gunInCamera;
    const int _samples;
    Pose _gunAtStart;
    ReloadClip _clip;
};

}  // namespace

// Gives an empty name for styles other than Magazine, which have no recorded track.
std::string_view ReloadClip::TrackFor(const WeaponRig& rig, bool handgun) {
    if (rig.Style != ReloadStyle::Magazine) return {};
    return handgun ? "reload_pistol" : "reload_rifle";
}

// Returns nothing for a null clip or a timeline that is not usable. The result keeps a pointer to
// `baked`, so the recording must outlive it.
std::optional<ReloadClip> ReloadClip::FromTrack(const FpClip* baked, const WeaponRig& rig, bool handgun, bool fromEmpty,
                                                const AnchorOf& anchor, const Pose& mainGrip,
                                                const GunInCamera& gunInCamera) {
    if (!baked) return std::nullopt;
    const BakedTimeline timeline(*baked, handgun, fromEmpty);
    if (!timeline.IsUsable()) return std::nullopt;
    const ReloadGun gun{.MainGrip = mainGrip,
                        .Rest = anchor(At::Rest),
                        .Mag = anchor(At::Mag),
                        .Slide = anchor(At::Slide),
                        .MagOut = rig.MagOut.NormalizedOr(Vector3::Down),
                        .Handgun = handgun};
    // Conversion refers to the local timeline and gun, so it has to finish within this statement.
    return Conversion(*baked, timeline, gun, fromEmpty, gunInCamera).Run();
}

}  // namespace OstrelKethra::Client
