/*
 * Runs the idle timer and the life of one fidget in static state that Step advances. Idle seconds
 * build up to a randomly drawn delay, then Pick chooses a row and Begin starts it; it ends at its
 * length, or fades out once the player gets busy. A non-empty Force takes over before all this, so
 * it ignores Enabled, canPlay and busy.
 */
#include "firstperson/fidget/IdleFidget.h"

#include <cmath>

#include "platform/math/Rand.h"

namespace OstrelKethra::Client {
namespace {

constexpr float ShortestFade = 0.02f;

}  // namespace

void IdleFidget::Step(float dt, ItemId item, bool busy, bool canPlay, const Fits& fits) {
    if (!Force.empty()) return StepForced(dt, item);
    if (!Enabled || !canPlay) return Stop();
    if (_current && item != _item) Stop();

    if (busy || UiBusy) {
        _idleTime = 0.0f;
        _next = -1.0f;
        // Stays set when the player is idle again, so an interrupted fidget fades to its end.
        if (_current) _cancelling = true;
    } else {
        _idleTime += dt;
    }

    if (!_current) {
        if (_next < 0.0f) _next = Rand::Range(DelayMin, DelayMax);
        if (_idleTime < _next) return;
        const IdleFidgets::FidgetClass fidgetClass = IdleFidgets::ClassOf(item);
        const auto last = _last.find(fidgetClass);
        const Fidget* picked = Pick(IdleFidgets::For(fidgetClass), last != _last.end() ? &last->second : nullptr, fits);
        // When nothing fits, a full new delay passes before the next search.
        if (!picked) return Rest();
        _last[fidgetClass] = picked->Name;
        return Begin(*picked, item);
    }

    if (!_cancelling) {
        _t += dt;
        _share = Clamp01(_t / _current->Length);
        _weight = 1.0f;
        if (_t >= _current->Length) {
            _current = nullptr;
            _weight = 0.0f;
            Rest();
        }
        return;
    }
    // `_share` stands still here, so the pose fades from where it was cut off.
    _weight = MoveTowards(_weight, 0.0f, dt / Max(BlendOut, ShortestFade));
    if (_weight <= 0.0f) {
        _current = nullptr;
        _cancelling = false;
    }
}

void IdleFidget::StepForced(float dt, ItemId item) {
    const Fidget* forced = IdleFidgets::Find(Force, item);
    if (!forced) {
        _current = nullptr;
        _weight = 0.0f;
        return;
    }
    if (forced != _current || item != _item) {
        _current = forced;
        _item = item;
        _t = 0.0f;
        ++_started;
    }
    const float length = forced->Length;
    if (FreezeShare >= 0.0f) {
        _t = length * Clamp01(FreezeShare);
    } else {
        const float looped = _t + dt;
        // Wraps the time: 4.3 s into a 4 s fidget gives 0.3. A loop does not raise `_started`.
        _t = Clamp(looped - length * std::floor(looped / length), 0.0f, length);
    }
    _share = Clamp01(_t / length);
    _weight = 1.0f;
    _cancelling = false;
}

const IdleFidget::Fidget* IdleFidget::Pick(const IdleFidgets::List& list, const std::string* last, const Fits& fits) {
    const auto fitting = [&](const Fidget& fidget) { return !fits || fits(fidget); };
    _pool.clear();
    for (const Fidget* fidget : list)
        if (fitting(*fidget) && (!last || fidget->Name != *last)) _pool.push_back(fidget);
    // The last fidget may repeat when no other fits.
    if (_pool.empty())
        for (const Fidget* fidget : list)
            if (fitting(*fidget)) _pool.push_back(fidget);
    if (_pool.empty()) return nullptr;

    float sum = 0.0f;
    for (const Fidget* fidget : _pool) sum += fidget->Odds;
    // With odds 1 and 0.8, a draw of 0.6 gives 1.08; the first row leaves 0.08 and the second
    // takes it.
    float r = Rand::Value() * sum;
    for (const Fidget* fidget : _pool) {
        r -= fidget->Odds;
        if (r <= 0.0f) return fidget;
    }
    // Reached if rounding leaves a little of r over.
    return _pool.back();
}

void IdleFidget::Stop() {
    _current = nullptr;
    _weight = 0.0f;
    _cancelling = false;
    Rest();
}

void IdleFidget::Begin(const Fidget& fidget, ItemId item) {
    _current = &fidget;
    _item = item;
    _t = 0.0f;
    _share = 0.0f;
    _weight = 1.0f;
    _cancelling = false;
    ++_started;
}

// Idle time starts again, and the next delay is drawn anew.
void IdleFidget::Rest() {
    _idleTime = 0.0f;
    _next = -1.0f;
}

}  // namespace OstrelKethra::Client
