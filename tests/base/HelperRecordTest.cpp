#include "base/HelperRecord.h"

#include <gtest/gtest.h>

namespace OstrelKethra {
namespace {

using std::chrono::microseconds;

const HelperRecord::Duration Own = microseconds(400);
const HelperRecord::Duration Late = microseconds(900);
const HelperRecord::Duration OnTime = microseconds(50);

void RunWith(HelperRecord& record, HelperRecord::Duration waited, int runs = 1) {
    for (int run = 0; run < runs; ++run) {
        if (record.WantsHelpers()) record.Record(Own, waited);
    }
}

// How many runs in a row go without helpers from now on.
int SpellAlone(HelperRecord& record) {
    int alone = 0;
    while (!record.WantsHelpers()) ++alone;
    record.Record(Own, OnTime);
    return alone;
}

void Disappoint(HelperRecord& record) {
    RunWith(record, Late, HelperRecord::LateRunsToGoAlone);
}

// Only a wait longer than both the caller's own work and the least that counts makes a run late, and only late runs
// within the window add up.
TEST(HelperRecord, OnlyLongWaitsWithinTheWindowSendTheLoopAlone) {
    HelperRecord record;
    for (const HelperRecord::Duration waited : {OnTime, Own, HelperRecord::LeastLateWait}) {
        RunWith(record, waited, 3 * HelperRecord::RecentRuns);
        EXPECT_FALSE(record.Alone());
    }
    HelperRecord shortWork;
    for (int run = 0; run < 10 * HelperRecord::LateRunsToGoAlone; ++run) {
        if (shortWork.WantsHelpers()) shortWork.Record(microseconds(10), microseconds(200));
    }
    EXPECT_FALSE(shortWork.Alone());

    for (int late = 0; late < 3 * HelperRecord::LateRunsToGoAlone; ++late) {
        RunWith(record, Late);
        RunWith(record, OnTime, HelperRecord::RecentRuns / (HelperRecord::LateRunsToGoAlone - 1));
    }
    EXPECT_FALSE(record.Alone());
    Disappoint(record);
    EXPECT_TRUE(record.Alone());
}

// Helpers that disappoint again soon after a spell alone earn one twice as long, up to the most; helpers that keep time
// for a whole window earn the short one again.
TEST(HelperRecord, SpellsAloneGrowWhileHelpersKeepComingLate) {
    HelperRecord record;
    Disappoint(record);
    EXPECT_EQ(SpellAlone(record), HelperRecord::FirstAloneRuns);
    int expected = HelperRecord::FirstAloneRuns;
    for (int spell = 0; spell < 6; ++spell) {
        Disappoint(record);
        expected = std::min(expected * 2, HelperRecord::MostAloneRuns);
        EXPECT_EQ(SpellAlone(record), expected) << "spell " << spell;
    }
    RunWith(record, OnTime, HelperRecord::RecentRuns);
    Disappoint(record);
    EXPECT_EQ(SpellAlone(record), HelperRecord::FirstAloneRuns);
}

}  // namespace
}  // namespace OstrelKethra
