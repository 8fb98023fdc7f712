/*
 * Finds the eye-closing blend shapes once, at construction, then drives them all with one weight.
 * Update counts _next down to a blink, then counts _t up through it, with Closedness turning that
 * time into a weight. It writes the weight on idle frames too, which reopens the eyes once the
 * character is no longer dead.
 */
#include "avatar/arms/AvatarFace.h"

#include <array>
#include <string>

#include "platform/math/Rand.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace OstrelKethra::Client {
namespace {

constexpr std::array<std::string_view, 5> BlinkNames{"blink", "eyesclosed", "eye_close", "eyeclose", "eyes_closed"};
constexpr int SeedSpread = 37;
constexpr float SeedStep = 0.08f;  // Seconds between neighbouring seeds' first blinks.
constexpr float FirstWait = 1.0f;

float FirstBlink(int seed) {
    return static_cast<float>(seed % SeedSpread) * SeedStep + FirstWait;
}

}  // namespace

AvatarFace::AvatarFace(std::span<SkinnedMeshRenderer* const> renderers, int seed) : _next(FirstBlink(seed)) {
    for (SkinnedMeshRenderer* renderer : renderers) {
        if (!renderer || !renderer->GetMesh()) continue;
        const auto& shapes = renderer->GetMesh()->Data().BlendShapes;
        const std::size_t before = _shapes.size();
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (IsBlinkShape(shapes[i].Name)) _shapes.push_back({renderer, static_cast<int>(i)});
        }
        if (_shapes.size() > before) renderer->PrepareShapes();  // Its first blink then allocates nothing.
    }
}

void AvatarFace::Reseed(int seed) {
    if (Blinking()) Write(0.0f);
    _t = -1.0f;
    _next = FirstBlink(seed);
}

bool AvatarFace::IsBlinkShape(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    for (const std::string_view wanted : BlinkNames) {
        if (lower.find(wanted) != std::string::npos) return true;
    }
    return false;
}

// Closed marks when the lids begin to lift, not when they meet: 0.03 seconds gives 0.5 on the way
// down, 0.08 gives 1, and 0.15 gives 0.5 on the way up.
float AvatarFace::Closedness(float t) {
    if (t < Closing) return t / Closing;
    if (t < Closed) return 1.0f;
    if (t < Opened) return 1.0f - (t - Closed) / (Opened - Closed);
    return 0.0f;
}

void AvatarFace::Update(float dt, bool dead) {
    if (_shapes.empty()) return;
    // Returns before either clock moves, so a blink interrupted here would resume where it
    // stopped.
    if (dead) {
        Write(Shut);
        return;
    }
    _next -= dt;
    if (_t < 0.0f && _next <= 0.0f) {
        _t = 0.0f;
        _double = Rand::Value() < DoubleChance;
        // Drawn as the blink starts, so the wait includes the blink and its repeat.
        _next = Rand::Range(ShortestWait, LongestWait);
    }
    float weight = 0.0f;
    if (_t >= 0.0f) {
        _t += dt;
        weight = Shut * Closedness(_t);
        if (_t > Opened) {
            // A double blink restarts the clock once; clearing _double prevents a third.
            _t = _double ? 0.0f : -1.0f;
            _double = false;
        }
    }
    Write(weight);
}

void AvatarFace::Write(float weight) const {
    for (const Shape& shape : _shapes) {
        if (SkinnedMeshRenderer* renderer = shape.Renderer) renderer->SetBlendShapeWeight(shape.Index, weight);
    }
}

}  // namespace OstrelKethra::Client
