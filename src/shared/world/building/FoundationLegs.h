// How foundations meet uneven ground: the heights that they may take, and the block or posts that they stand on.
#pragma once

#include "shared/core/GameConfig.h"
#include "shared/world/building/BuildGrid.h"

namespace OstrelKethra::Shared {

class HeightField;

struct FoundationLegs {
    bool Solid = false;      // Close enough to the ground to reach down to it as one block, instead of on posts.
    float Bottom = 0.0f;     // The underside of the slab.
    float GroundMin = 0.0f;  // The lowest ground under it.
    // The foot of each post, sunk into the ground. A triangle repeats its third.
    float Foot0 = 0.0f, Foot1 = 0.0f, Foot2 = 0.0f, Foot3 = 0.0f;

    float Foot(int post) const { return post == 0 ? Foot0 : post == 1 ? Foot1 : post == 2 ? Foot2 : Foot3; }
};

namespace Build {

inline constexpr float MaxFoundationLegs = 4.0f;     // The most that a top may stand above the lowest ground under it.
inline constexpr float FoundationLift = 0.3f;        // The usual height of a top above the ground at its centre.
inline constexpr float FoundationClearance = 0.15f;  // The least above the highest ground under it,
inline constexpr float FlushSink = 0.25f;            // less this much in order to be level with a neighbour.
inline constexpr float FoundationFreeboard = 0.5f;   // The least above the water: the sea's or a pond's.
inline constexpr float FoundationSlab = 0.4f;
inline constexpr float FoundationSink = 0.3f;  // How deep blocks and posts reach into the ground.
inline constexpr float FoundationPostInset = 0.3f;
inline constexpr float TriPostR = 1.1320508f;                      // From a triangle's centre to a post.
inline constexpr float ShoreHeight = GameConfig::SeaLevel + 0.2f;  // Lower ground counts as water.

float LowestDeck(float groundMax);
bool FoundationFits(float top, HeightRange ground);
bool FitsFlush(float top, HeightRange ground);
bool CellOnLand(const HeightField& field, GridCell cell);
HeightRange TriGround(const HeightField& field, PlanVec centre, int edge);

// Half the width of a post.
float PostHalf(BuildGrade grade);
// Where the posts stand, in the order of `FoundationLegs::Foot`.
PerSide<PlanVec> FoundationPosts(StructureKind kind, PlanVec centre, int edge);
// For a square and for a triangular foundation, by the centre of its top.
FoundationLegs Legs(Vec3 top, const HeightField& field);
FoundationLegs TriLegs(Vec3 top, int edge, const HeightField& field);

}  // namespace Build
}  // namespace OstrelKethra::Shared
