#include <gtest/gtest.h>

#include <vector>

#include "hands/solver/HandContact.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using namespace Client::HandContact;

constexpr float Press = 0.001f;
constexpr float Range = 0.022f;
constexpr float BarRadius = 0.02f;
constexpr float PlateRadius = 0.006f;  // Thinner than the palm may be pressed in.
constexpr float RodRadius = 0.004f;

// A flat palm of nine points a centimetre apart, facing +Z, and a bar across it in front.
class SeatSearchTest : public testing::Test {
protected:
    SeatSearchTest() {
        for (const float x : {-0.01f, 0.0f, 0.01f})
            for (const float y : {-0.01f, 0.0f, 0.01f}) palm.push_back({x, y, 0.0f});
    }

    // With the palm's near side `clear` metres off the bar: negative in it.
    void PutBar(float clear, float radius = BarRadius) {
        target.Capsules.clear();
        AddRod({0.0f, 0.0f, clear + radius}, radius);
    }

    void AddRod(Vector3 middle, float radius) {
        target.Capsules.push_back({middle + Vector3::Left * 0.05f, middle + Vector3::Right * 0.05f, radius});
    }

    float Seat() const { return SeatPoints(palm, target, query); }

    std::vector<Vector3> palm;
    GripTarget target;
    SeatQuery query{.Normal = Vector3::Forward, .Press = Press, .MinDepth = -Range, .MaxDepth = Range};
};

// A palm sunk in the bar, with a rod behind it, which its middle row passes through as it backs out of the bar. Two
// such palms a millimetre apart are seated a millimetre apart, beyond the rod, rather than one there and one between
// the bar and the rod.
TEST_F(SeatSearchTest, PalmsAMillimetreApartAreSeatedAMillimetreApart) {
    const auto seatBeforeRod = [&](float sunk) {
        PutBar(-sunk);
        AddRod({0.0f, 0.0f, -sunk - 0.0095f}, RodRadius);
        return Seat();
    };
    // In the rod from 3 mm short of its middle to 3 mm past it, where the palm would be in it deeper than it may be.
    EXPECT_NEAR(seatBeforeRod(0.005f), 0.0175f, 1e-5f);
    EXPECT_NEAR(seatBeforeRod(0.004f), 0.0165f, 1e-5f);
}

TEST_F(SeatSearchTest, APalmPressesInOrBacksOutUntilItIsAsDeepAsItMayBe) {
    for (const float clear : {0.004f, 0.0f, -0.003f}) {
        PutBar(clear);
        EXPECT_NEAR(Seat(), -clear - Press, 1e-5f) << "bar " << clear;
    }
    PutBar(0.001f, PlateRadius);
    EXPECT_NEAR(Seat(), -0.002f, 1e-5f) << "pushed through a plate";
}

TEST_F(SeatSearchTest, APalmThatNeverTouchesOrNeverClearsStopsAtTheEndOfItsRange) {
    PutBar(0.025f);
    EXPECT_EQ(Seat(), -Range) << "an item under the palm, further than it may press in";
    PutBar(0.05f);
    EXPECT_EQ(Seat(), 0.0f) << "no item under the palm";

    target.Capsules.clear();
    AddRod(Vector3::Zero, 0.05f);
    EXPECT_EQ(Seat(), Range) << "the palm deep in the item";
    EXPECT_EQ(SeatPoints({}, target, query), 0.0f);
}

}  // namespace
}  // namespace OstrelKethra::Testing
