/*
 * Checks that the bow's string is drawn while the bow is plucked, but not during its inspection or
 * for another item. The fidget is forced and its share frozen, which gives the draw one exact
 * value.
 */
#include <gtest/gtest.h>

#include "firstperson/ViewModel.h"
#include "firstperson/fidget/IdleFidget.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

TEST(IdleBowDraw, OnlyAPluckDrawsTheString) {
    IdleFidget::Force = "bow_pluck";
    IdleFidget::FreezeShare = 0.4f;
    IdleFidget::Step(0.016f, ItemId::Bow, false, true, {});
    EXPECT_NEAR(ViewModel::IdleBowDraw(ItemId::Bow), 0.22f, 1e-5f);
    EXPECT_EQ(ViewModel::IdleBowDraw(ItemId::Rock), 0.0f);
    IdleFidget::Force = "bow_inspect";
    IdleFidget::Step(0.016f, ItemId::Bow, false, true, {});
    EXPECT_EQ(ViewModel::IdleBowDraw(ItemId::Bow), 0.0f);
    // These settings are static and would otherwise carry over into later tests.
    IdleFidget::Force.clear();
    IdleFidget::FreezeShare = -1.0f;
    IdleFidget::Stop();
}

}  // namespace
}  // namespace OstrelKethra::Testing
