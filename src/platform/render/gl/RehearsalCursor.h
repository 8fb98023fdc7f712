// Where a rehearsal of a view's drawing stands, over the frames that it is spread across. Its steps are counted in the
// order they are painted: those taken in an earlier frame are passed over, and once the frame's time is up no other is
// begun, though each frame takes at least one. A step whose draw an earlier launch readied the driver for, with its
// cache as it stands, is taken without drawing. A lending cursor hands its draws to the driver's helpers of its
// rehearsal's loading (see DriverHelpers) and notes which; a cursor after the helpers makes those draws alone, once
// they are done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>

#include "platform/render/RehearsalLedger.h"
#include "platform/render/RenderStats.h"
#include "platform/render/gl/DriverHelpers.h"

namespace OstrelKethra::Platform {

// The draws that a rehearsal handed to the driver's helpers.
using LentDraws = std::set<std::uint64_t>;

class RehearsalCursor {
public:
    // `done` counts the steps taken, and goes on counting; `until` is by MonotonicSeconds.
    // With a ledger, only the draws that it does not hold are made.
    RehearsalCursor(std::size_t& done, double until, RehearsalLedger* ledger = nullptr)
        : _done(done), _until(until), _ledger(ledger) {}

    static RehearsalCursor Lending(std::size_t& done, double until, RehearsalLedger* ledger, LentDraws& lent,
                                   DriverHelpers::Batch& helpers) {
        RehearsalCursor cursor(done, until, ledger);
        cursor._lent = &lent;
        cursor._helpers = &helpers;
        return cursor;
    }

    static RehearsalCursor AfterHelpers(std::size_t& done, double until, LentDraws& lent) {
        RehearsalCursor cursor(done, until);
        cursor._lent = &lent;
        return cursor;
    }

    // Whether any of the next `count` steps is to be taken; if not, they are passed over.
    bool AnyOf(std::size_t count) {
        if (_stopped || _seen + count > _done) return !_stopped;
        _seen += count;
        return false;
    }

    // Whether to take the next step.
    bool Next() {
        if (_seen < _done) return ++_seen, false;
        if (_stopped || (_taken > 0 && MonotonicSeconds() >= _until)) return _stopped = true, false;
        ++_seen;
        ++_done;
        ++_taken;
        return true;
    }

    // Whether the draw of the step taken is to be made; it is taken as made from now on.
    bool Fresh(std::uint64_t draw) {
        if (_lent && !_helpers) return _lent->contains(draw);
        return !_ledger || _ledger->Fresh(draw);
    }

    // Whether to hand the draws made to the helpers, noting each handed over. False where the helpers took no more:
    // then it is drawn here.
    bool Lending() const { return _helpers != nullptr; }
    bool Lend(std::uint64_t draw, DrawRecipe recipe) {
        if (!_helpers->Take(draw, std::move(recipe))) return false;
        Lent(draw);
        return true;
    }
    void Lent(std::uint64_t draw) { _lent->insert(draw); }

    // No step was left for a later frame.
    bool Finished() const { return !_stopped; }

private:
    std::size_t& _done;
    double _until;
    RehearsalLedger* _ledger;
    LentDraws* _lent = nullptr;
    DriverHelpers::Batch* _helpers = nullptr;  // While lending.
    std::size_t _seen = 0;
    std::size_t _taken = 0;
    bool _stopped = false;
};

}  // namespace OstrelKethra::Platform
