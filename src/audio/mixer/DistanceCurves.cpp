/*
 * Builds the volume curves over distance, with both axes running from 0 to 1, and keeps them for
 * the rest of the program. Near and Far are made from fixed key tables on their first call. Shot
 * samples the shared gunshot falloff for a given range and caches the result. Callers get shared
 * pointers to constant curves, so many voices can use one curve at once.
 */
#include "audio/mixer/DistanceCurves.h"

#include <array>
#include <map>
#include <vector>

#include "base/Math.h"
#include "shared/audio/ShotFalloff.h"

namespace OstrelKethra::Client::DistanceCurves {
namespace {

constexpr std::array<Vector2, 7> NearKeys = {
    {{0, 1}, {0.04f, 0.8f}, {0.12f, 0.45f}, {0.25f, 0.22f}, {0.45f, 0.09f}, {0.7f, 0.03f}, {1, 0}}};
constexpr std::array<Vector2, 7> FarKeys = {
    {{0, 0.12f}, {0.1f, 0.55f}, {0.2f, 0.5f}, {0.4f, 0.28f}, {0.65f, 0.12f}, {0.85f, 0.04f}, {1, 0}}};
// Metres at which the gunshot curve is keyed, up to the start of the range's fade.
constexpr std::array<float, 21> ShotKeyDistances = {0,  1,  2,   3,   5,   7,   10,  15,  20,  25, 35,
                                                    50, 70, 100, 125, 150, 200, 250, 300, 350, 400};
constexpr float FadeStart = 0.92f;  // Of the range.
constexpr float JustInside = 0.9999f;

// Flat slopes at every key: each segment eases in and out.
std::shared_ptr<const Curve> Eased(std::span<const Vector2> points) {
    std::vector<CurveKey> keys;
    for (const Vector2 point : points) keys.push_back({point.X, point.Y, 0.0f, 0.0f});
    return std::make_shared<const Curve>(std::move(keys));
}

std::shared_ptr<const Curve> BuildShot(float range) {
    std::vector<Vector2> points;
    for (const float d : ShotKeyDistances) {
        // Stopping here keeps the keys in rising order before the fade's own key is added. For a
        // range of 100 m the table is used up to 70 m, followed by keys at 92 m and 100 m.
        if (d >= FadeStart * range) break;
        points.push_back({d / range, ShotFalloff::VoiceGain(Min(d, JustInside * range), range)});
    }
    points.push_back({FadeStart, ShotFalloff::VoiceGain(FadeStart * range, range)});
    points.push_back({1.0f, 0.0f});
    return std::make_shared<const Curve>(Curve::Linear(points));
}

}  // namespace

const std::shared_ptr<const Curve>& Near() {
    static const std::shared_ptr<const Curve> curve = Eased(NearKeys);
    return curve;
}

const std::shared_ptr<const Curve>& Far() {
    static const std::shared_ptr<const Curve> curve = Eased(FarKeys);
    return curve;
}

const std::shared_ptr<const Curve>& Shot(float range) {
    static std::map<int, std::shared_ptr<const Curve>> cache;
    // Ranges that round to the same metre share the curve of whichever was asked for first; 99.8
    // and 100.2 both use key 100. References to map entries stay valid as the cache grows.
    const int key = RoundToInt(range);
    auto entry = cache.find(key);
    if (entry == cache.end()) entry = cache.emplace(key, BuildShot(range)).first;
    return entry->second;
}

}  // namespace OstrelKethra::Client::DistanceCurves
