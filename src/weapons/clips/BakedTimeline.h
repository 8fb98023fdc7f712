// Retimes a baked reload: whenever its events were recorded, each falls on a fixed share of the converted clip.
#pragma once

#include <vector>

namespace OstrelKethra::Client {

struct FpClip;

// In the order in which they happen.
enum class ReloadEvent { Leave, Grab, Drop, Pouch, Insert, Seat, Rack, RackEnd, Back };

class BakedTimeline {
public:
    struct Moment {
        ReloadEvent Event;
        float Time;  // Seconds of the baked clip.
        float Share;
    };

    // Events that are missing or out of order are left out, and so is the rack unless the gun was empty.
    BakedTimeline(const FpClip& baked, bool handgun, bool fromEmpty);

    // Whether enough is left to convert. First, Last and TimeAt need that.
    bool IsUsable() const { return _moments.size() >= 3 && Has(ReloadEvent::Back); }
    const Moment& First() const { return _moments.front(); }
    const Moment& Last() const { return _moments.back(); }
    float TimeAt(float share) const;

    bool Has(ReloadEvent event) const { return Find(event) != nullptr; }
    // Both are -1 for an event that was left out.
    float TimeOf(ReloadEvent event) const;
    float ShareOf(ReloadEvent event) const;

private:
    const Moment* Find(ReloadEvent event) const;

    std::vector<Moment> _moments;
};

}  // namespace OstrelKethra::Client
