#include "content/handposes/HandPoseContent.h"

#include <gtest/gtest.h>

#include <iterator>

#include "hands/poses/HandPoseFile.h"
#include "hands/poses/HandPoses.h"
#include "platform/resources/Resources.h"
#include "support/LogCapture.h"

namespace OstrelKethra::Client {
namespace {

// The items whose built-in hold the shipped poses correct: guns, the food, drink and medicine whose boxy models are
// wider than the small-item grip, the spears, whose shaft the fist took too far out in the fingers, and the chainsaw,
// which was held below the view.
constexpr ItemId Corrected[] = {ItemId::Pistol,      ItemId::AssaultRifle, ItemId::MachineGun,  ItemId::Rifle,
                                ItemId::Crossbow,    ItemId::Berries,      ItemId::Bandage,     ItemId::Tuber,
                                ItemId::BakedTuber,  ItemId::MedKit,       ItemId::RawMeat,     ItemId::CookedMeat,
                                ItemId::WaterBottle, ItemId::CannedFood,   ItemId::DrumSmg,     ItemId::Spear,
                                ItemId::IronSpear,   ItemId::Chainsaw,     ItemId::HeavyPistol, ItemId::FlareGun,
                                ItemId::Smg,         ItemId::PipeGun,      ItemId::PipeShotgun, ItemId::RocketLauncher};

TEST(HandPoseContentTest, TheShippedPosesLoadWholeWhenNoPlayerFileIsThere) {
    RegisterHandPoses();
    const Testing::LogCapture log;
    HandPoses::UsePlaces(HandPoses::Places{});
    for (const ItemId item : Corrected) EXPECT_TRUE(HandPoses::Has(item)) << NameOf(item);
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();

    // Every entry of the file names an item, so none is passed over.
    const std::shared_ptr<const std::string> text = Resources::LoadText(HandPoses::ResourceName);
    ASSERT_TRUE(text);
    const HandPoseFile::Entries entries = HandPoseFile::Read(*text);
    EXPECT_EQ(entries.size(), std::size(Corrected));
    EXPECT_EQ(HandPoseFile::Write(entries), HandPoses::ToJson());
    HandPoses::UsePlaces();
}

}  // namespace
}  // namespace OstrelKethra::Client
