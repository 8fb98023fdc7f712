// The way a body drawn between two of its samples moves. Drawn on the straight line from one sample to the next, a body
// that walks a curve as its view turns turns its way all at once at every sample, while its view, drawn turning from
// one sample's yaw to the next, turns evenly: whatever follows the way against the view, the lean into a turn and the
// hips, would swing to and fro as often as the samples come. Where the way keeps its angle to the view from one line to
// the next, as the keys that move a body turn with its view, it turns with the view as drawn, and runs along the line
// halfway between the samples; anywhere else it runs along the line, as the body is drawn, and is read off the places.
#pragma once

#include <optional>

#include "net/client/remote/RemotePlayer.h"

namespace OstrelKethra::Shared::DrawnMotion {

using Sample = RemotePlayer::Sample;

// Samples that far apart in so little time are a jump, not a walk, in m/s.
inline constexpr float JumpSpeed = 20.0f;
// Samples farther apart than this, in seconds, say too little of how the body turned between them.
inline constexpr double LongestLine = 0.45;
// Degrees that the way may leave its angle to the view from one line to the next and still be kept to it: the samples'
// steps of place turn a crouched walk's line by up to 3.
inline constexpr float KeptToTheView = 10.0f;

// The velocity from one sample to the next; zero from a sample to itself.
Vec3 Between(const Sample& from, const Sample& to);

// Whether the way from `from` to `to` keeps the angle to the view that the way to `from` from `before` had.
bool KeepsToTheView(const Sample* before, const Sample& from, const Sample& to);

// The velocity of a body drawn `progress` of the way from `from` to `to`, or past `to`, having come to `from` from
// `before`, or from nowhere known where it is null, as its view turns; none where it runs along the line.
std::optional<Vec3> At(const Sample* before, const Sample& from, const Sample& to, float progress);

}  // namespace OstrelKethra::Shared::DrawnMotion
