/*
 * Checks that TagSight keeps its answer about a hidden name tag for a short time before testing
 * the line of sight again, and that repeated tests allocate no memory.
 */
#include "screens/social/TagSight.h"

#include <gtest/gtest.h>

#include "platform/render/RenderStats.h"
#include "support/StagedClient.h"

namespace OstrelKethra::Client {
namespace {

constexpr Vec3 Eye{0.0f, 6.0f, 0.0f};
constexpr Vec3 Tag{0.0f, 6.0f, 10.0f};
constexpr int Player = 3;

TEST(TagSight, AWallHidesATagUntilTheNextTestAndTurnsAllocateNothing) {
    StagedClient staged;
    TagSight sight;
    // Stands across the line of sight, halfway from Eye to Tag.
    SolidPtr wall = staged.AddBox({{0, 6, 5}, {4, 10, 1}});
    EXPECT_TRUE(sight.Occluded(staged.Game, Player, Eye, Tag, 0.0f));
    staged.Game.World->Remove(wall);
    EXPECT_TRUE(sight.Occluded(staged.Game, Player, Eye, Tag, 0.1f)) << "kept until it is tested again";
    EXPECT_FALSE(sight.Occluded(staged.Game, Player, Eye, Tag, 0.3f));

    std::int64_t allocated = 0;
    for (int turn = 0; turn < 6; ++turn) {
        const bool walled = turn % 2 == 0;
        if (walled) staged.Game.World->Add(wall);
        const std::int64_t before = MemoryStats::BytesAllocatedByThisThread();
        // Turns are 0.3 s apart, long enough for each to be tested afresh. Adding and removing the
        // wall stays outside the measured span, so its allocations are not counted.
        EXPECT_EQ(sight.Occluded(staged.Game, Player, Eye, Tag, 0.6f + 0.3f * static_cast<float>(turn)), walled);
        allocated += MemoryStats::BytesAllocatedByThisThread() - before;
        if (walled) staged.Game.World->Remove(wall);
    }
    EXPECT_EQ(allocated, 0);
}

}  // namespace
}  // namespace OstrelKethra::Client
