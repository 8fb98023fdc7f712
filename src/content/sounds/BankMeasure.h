// The whole bank measured as a listener would compare it: each group's fingerprint, how far its own variations
// stray, and how loud it is; and every pair of groups by how far apart they sound.
#pragma once

#include <string>
#include <vector>

#include "content/sounds/Fingerprint.h"
#include "content/sounds/Levels.h"

namespace OstrelKethra::Client::Sounds {

struct MeasuredGroup {
    std::string Group;
    SoundKind Kind = SoundKind::Handling;
    Fingerprint Print;      // The mean of its variations'.
    float Spread = 0.0f;    // The largest distance between two of its variations.
    float MomentDb = 0.0f;  // The loudest moment of its loudest variation.
    float Peak = 0.0f;
};

struct GroupPair {
    const MeasuredGroup* A;
    const MeasuredGroup* B;
    float Distance;
};

// Renders every clip, on the worker pool.
std::vector<MeasuredGroup> MeasureBank();
// Every two groups, closest first.
std::vector<GroupPair> PairsByDistance(const std::vector<MeasuredGroup>& groups);

}  // namespace OstrelKethra::Client::Sounds
