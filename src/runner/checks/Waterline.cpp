/*
 * Samples the player's avatar at the end of each frame for a given time, then logs the figures
 * with a FAIL line for each limit broken. Run makes the check, calls Sample once a frame and
 * writes Report at the end; when Sample finds the avatar or a required bone gone, Run logs a
 * failure and no report. Shoulder and head heights are kept in metres over the water and turned
 * into centimetres when written. Shoulder, head and incline figures grow in swimming frames alone,
 * while the hips' jump is measured on foot too.
 */
#include "runner/checks/Waterline.h"

#include <algorithm>
#include <cmath>

#include "avatar/driver/PlayerAvatar.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "platform/scene/Time.h"
#include "runner/checks/RigLimits.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/script/Report.h"
#include "runner/stage/Stage.h"
#include "shared/world/motion/Swim.h"

namespace OstrelKethra::Client {
namespace {

using Platform::HumanBone;

constexpr int SampleEvery = 15;

// 90 degrees upright, near 0 lying flat.
float Incline(Vector3 hips, Vector3 top) {
    // A top 0.3 m above the hips and 0.3 m to the side gives 45; a top lower than the hips gives a
    // negative angle.
    return Atan2Deg(top.Y - hips.Y, (top - hips).Flat().Length());
}

}  // namespace

Routine Waterline::Run(const Stage& stage, std::string name, float seconds) {
    PlayerAvatar* avatar = WatchedAvatar(stage, "self");
    if (!avatar) {
        stage.Log("waterline {}: no avatar", name);
        co_return;
    }
    // The name is copied, not moved, because the line for a lost avatar below still needs it.
    Waterline check(*avatar, name);
    const float until = Platform::Time::Now() + seconds;
    while (Platform::Time::Now() < until) {
        co_await EndOfFrame();
        if (!check.Sample(*stage.Player().Field)) {
            stage.Log("  FAIL waterline {}: the avatar went away during the check", name);
            co_return;
        }
    }
    stage.Log("{}", check.Report());
}

Waterline::Waterline(PlayerAvatar& avatar, std::string name)
    : _avatar(&avatar),
      _hips(BoneOf(avatar, HumanBone::Hips)),
      _head(BoneOf(avatar, HumanBone::Head)),
      _leftArm(BoneOf(avatar, HumanBone::LeftUpperArm)),
      _rightArm(BoneOf(avatar, HumanBone::RightUpperArm)),
      _neck(BoneOf(avatar, HumanBone::Neck)),
      _name(std::move(name)) {}

bool Waterline::Sample(const HeightField& field) {
    // The neck is not required here, since the incline falls back on the head without it.
    if (!_avatar || !_hips || !_head || !_leftArm || !_rightArm) return false;
    const Vector3 at = _avatar->Model()->Position();
    const float water = Swim::SurfaceAt(field, at.X, at.Z);
    const float shoulders = (_leftArm->Position().Y + _rightArm->Position().Y) / 2.0f - water;
    const float head = _head->Position().Y - water;
    const float hips = _hips->Position().Y;
    // The first frame has no height to compare with, which NaN marks, so it makes no jump. Hips at
    // 1.00 m and then 1.08 m raise the pop to 8 cm unless it was already higher. The heights are
    // the world's, not counted from the water.
    if (!std::isnan(_previousHips)) _pop = std::max(_pop, std::abs(hips - _previousHips));
    _previousHips = hips;
    const float incline = Incline(_hips->Position(), (_neck ? _neck : _head)->Position());
    ++_frames;
    const bool swimming = _avatar->IsSwimming();
    if (swimming) {
        ++_floating;
        _shouldersMin = std::min(_shouldersMin, shoulders);
        _shouldersMax = std::max(_shouldersMax, shoulders);
        _shouldersSum += shoulders;
        _headMin = std::min(_headMin, head);
        _headSum += head;
        _inclineSum += incline;
        if (head < RigLimits::HeadUnderLine) ++_under;
    }
    // Frames 1, 16, 31 and so on are written out, whether swimming or on foot.
    if (_frames % SampleEvery == 1)
        _samples += fmt::format(" [{} sh {} hd {} inc {}]", swimming ? "swim" : "foot", Fixed(shoulders * 100.0f, 0),
                                Fixed(head * 100.0f, 0), Fixed(incline, 0));
    return true;
}

std::string Waterline::Report() const {
    // Without a swimming frame the sums are divided by one instead of zero, and the two water
    // limits below are not tested.
    const float floating = static_cast<float>(std::max(_floating, 1));
    std::string text = fmt::format(
        "waterline {} ({} frames, {} floating): shoulders {} cm over the water on average ({}..{}), head lowest {} cm, "
        "mean {} cm, trunk incline {}°, biggest hips jump {} cm between two frames\n   samples:{}",
        _name, _frames, _floating, Fixed(_shouldersSum / floating * 100.0f, 0), Fixed(_shouldersMin * 100.0f, 0),
        Fixed(_shouldersMax * 100.0f, 0), Fixed(_headMin * 100.0f, 0), Fixed(_headSum / floating * 100.0f, 0),
        Fixed(_inclineSum / floating, 0), Fixed(_pop * 100.0f, 1), _samples);
    if (_floating > 0 && _under >= 1)
        text += fmt::format("\n  FAIL {}: the head under the water on {} frames", _name, _under);
    if (_floating > 0 && (_shouldersMin < RigLimits::ShouldersLowest || _shouldersMax > RigLimits::ShouldersHighest))
        text += fmt::format("\n  FAIL {}: shoulders off the waterline ({}..{} cm)", _name,
                            Fixed(_shouldersMin * 100.0f, 0), Fixed(_shouldersMax * 100.0f, 0));
    if (_pop > RigLimits::HipsPopLimit)
        text += fmt::format("\n  FAIL {}: the body pops ({} cm in a frame)", _name, Fixed(_pop * 100.0f, 1));
    return text;
}

}  // namespace OstrelKethra::Client
