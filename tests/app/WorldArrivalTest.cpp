#include "app/WorldArrival.h"

#include <chrono>
#include <thread>

#include "content/Content.h"
#include "meshes/art/ArtLibrary.h"
#include "meshes/skins/BuildingSkins.h"
#include "support/SceneTest.h"
#include "worldview/structures/looks/GradeLooks.h"

namespace OstrelKethra::Client {
namespace {

class WorldArrivalTest : public Testing::SceneTest {};

// The frames' clock stands still here, so the steps wait for the pool as long as it bakes.
TEST_F(WorldArrivalTest, TheArtComesInAFrameOfItsOwnAndTheSurfacesOnceBaked) {
    RegisterContent();
    WorldArrival arrival;
    EXPECT_FALSE(arrival.Step());
    const ArtLibrary* art = ArtLibrary::Instance();
    ASSERT_TRUE(GradeLooks::HasGrades(art));
    EXPECT_FALSE(arrival.Step());

    int frames = 0;
    while (!arrival.Step()) {
        ASSERT_LT(++frames, 6000) << "the surfaces were never baked";
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GT(frames, 0) << "the surfaces were baked in the frame that started them";
    EXPECT_FALSE(BuildingSkins::StillBaking());
    EXPECT_TRUE(LooksPrewarm::TakeBaked(art));
    EXPECT_TRUE(arrival.Step());
}

}  // namespace
}  // namespace OstrelKethra::Client
