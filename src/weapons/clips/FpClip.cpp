/*
 * Loads baked clips from JSON text, keeps them by name and samples them at a given time. Get goes
 * through Parse, which refuses a clip unless it has two frames or more and both hand tracks cover
 * them; Hand indexes its track on the strength of that. Frame turns a time into two neighbouring
 * frames, and the samplers blend between them. Elbows, shoulders and curls are optional, so their
 * length is checked at each read.
 */
#include "weapons/clips/FpClip.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/Log.h"
#include "platform/resources/Resources.h"

namespace OstrelKethra::Client {
namespace {

// Values per frame.
constexpr int PoseStride = 7;
// Also where the rotation starts inside a pose.
constexpr int PointStride = 3;
constexpr int CurlStride = 5;

constexpr float DefaultCurl = 0.8f;

// Counts whole frames: 20 values at a stride of 7 cover 2. A track may be longer than needed.
bool Covers(const std::vector<float>& track, int stride, int frames) {
    return std::ssize(track) / stride >= frames;
}

// `index` counts floats, not frames.
Vector3 PointAt(const std::vector<float>& track, int index) {
    return {track[index], track[index + 1], track[index + 2]};
}

Pose PoseAt(const std::vector<float>& track, int frame) {
    const float* rotation = &track[frame * PoseStride + PointStride];
    return {PointAt(track, frame * PoseStride), {rotation[0], rotation[1], rotation[2], rotation[3]}};
}

Vector3 SamplePoint(const FpClip& clip, const std::vector<float>& track, float time) {
    if (!Covers(track, PointStride, clip.Frames)) return {};
    const auto [frame, blend] = clip.Frame(time);
    // frame + 1 is in range, because Frame stops at Frames - 2.
    return Vector3::Lerp(PointAt(track, frame * PointStride), PointAt(track, (frame + 1) * PointStride), blend);
}

FpClip::Arm ReadArm(const nlohmann::json& json, const std::string& side) {
    // The key is prefix plus side: "er" is the right elbow, plain "r" the right hand.
    const auto track = [&](const char* prefix) { return json.value(prefix + side, std::vector<float>{}); };
    return {.Hand = track(""), .Elbow = track("e"), .Shoulder = track("s"), .Curls = track("c")};
}

FpClip ReadClip(const nlohmann::json& json) {
    FpClip clip{.Name = json.value("name", ""),
                .Length = json.value("length", 0.0f),
                .Frames = json.value("frames", 0),
                .Right = ReadArm(json, "r"),
                .Left = ReadArm(json, "l")};
    // Set after the rest, so that the struct's own 30 is the fallback.
    clip.Fps = json.value("fps", clip.Fps);
    for (const nlohmann::json& event : json.value("events", nlohmann::json::array()))
        clip.Events.push_back({event.value("name", ""), event.value("t", 0.0f)});
    return clip;
}

// Returning nullopt_t lets Parse log and refuse in one statement.
std::nullopt_t Refuse(std::string_view name, std::string_view reason) {
    Log::Warning("FpClip {}: {}", name, reason);
    return std::nullopt;
}

}  // namespace

const FpClip* FpClip::Get(std::string_view name) {
    static std::map<std::string, std::optional<FpClip>, std::less<>> cache;
    // Tested ahead of the cache, so switching clips off also hides those already loaded, and
    // switching them on brings them back.
    if (!Enabled || name.empty()) return nullptr;
    auto entry = cache.find(name);
    if (entry == cache.end()) {
        const auto text = Resources::LoadText(fmt::format("FpClips/{}", name));
        // A failure is stored as well, so a missing clip is looked for just once. Map entries stay
        // put, which keeps returned pointers valid.
        entry = cache.emplace(name, text ? Parse(name, *text) : std::nullopt).first;
    }
    return entry->second ? &*entry->second : nullptr;
}

std::optional<FpClip> FpClip::Parse(std::string_view name, std::string_view json) {
    FpClip clip;
    try {
        clip = ReadClip(nlohmann::json::parse(json));
    } catch (const nlohmann::json::exception& failure) {
        return Refuse(name, failure.what());
    }
    // Blending needs two frames. This refusal logs nothing, unlike those below.
    if (clip.Frames < 2 || !Covers(clip.Right.Hand, PoseStride, clip.Frames)) return std::nullopt;
    if (!Covers(clip.Left.Hand, PoseStride, clip.Frames))
        return Refuse(name, "the left hand's track is missing or short");
    // A negative length would turn round the range that Frame clamps to. Zero passes, and then
    // each time reads the first frame.
    if (clip.Length < 0) return Refuse(name, "its length is negative");
    return clip;
}

float FpClip::Event(std::string_view event, float fallback) const {
    const auto match = std::ranges::find(Events, event, &FpEvent::Name);
    return match == Events.end() ? fallback : match->T;
}

float FpClip::Share(std::string_view event, float fallback) const {
    // An event at 0.9 s in a clip of 1.5 s gives 0.6. The length is tested to avoid dividing by
    // zero.
    return Has(event) && Length > 0 ? Event(event) / Length : fallback;
}

FpClip::FrameBlend FpClip::Frame(float time) const {
    const float position = Fps * Clamp(time, 0.0f, Length);
    // At 30 fps, 0.51 s is position 15.3: frame 15, blend 0.3. With 31 frames, the end at 1 s is
    // position 30, which becomes frame 29 with blend 1, so the next frame always exists.
    const int index = Clamp(FloorToInt(position), 0, Frames - 2);
    return {index, Clamp01(position - index)};
}

Pose FpClip::Hand(bool left, float time) const {
    const std::vector<float>& track = (left ? Left : Right).Hand;
    const auto [frame, blend] = Frame(time);
    return Pose::Lerp(PoseAt(track, frame), PoseAt(track, frame + 1), blend);
}

Vector3 FpClip::Elbow(bool left, float time) const {
    return SamplePoint(*this, (left ? Left : Right).Elbow, time);
}

Vector3 FpClip::Shoulder(bool left, float time) const {
    return SamplePoint(*this, (left ? Left : Right).Shoulder, time);
}

float FpClip::Curl(bool left, int finger, float time) const {
    const std::vector<float>& track = (left ? Left : Right).Curls;
    if (!Covers(track, CurlStride, Frames)) return DefaultCurl;
    const auto [frame, blend] = Frame(time);
    // `finger` must be 0 (index) to 4 (thumb); beyond that it would read another frame's values.
    return Lerp(track[frame * CurlStride + finger], track[(frame + 1) * CurlStride + finger], blend);
}

float FpClip::Curl(bool left, float time) const {
    return (Curl(left, 0, time) + Curl(left, 1, time) + Curl(left, 2, time) + Curl(left, 3, time)) / 4;
}

Pose FpClip::LeftInRight(float time) const {
    // Multiplied onto another right hand's pose, this puts the left hand in the same place
    // relative to it.
    return Hand(false, time).Inverse() * Hand(true, time);
}

Pose FpClip::Delta(bool left, float from, float time) const {
    const Pose start = Hand(left, from), now = Hand(left, time);
    // The turn goes on the left: this rotation times the starting one gives the present one.
    return {now.Position - start.Position, now.Rotation * start.Rotation.Inverse()};
}

Pose FpClip::Mirror(const Pose& pose) {
    return {pose.Position.WithX(-pose.Position.X), pose.Rotation.MirroredX()};
}

}  // namespace OstrelKethra::Client
