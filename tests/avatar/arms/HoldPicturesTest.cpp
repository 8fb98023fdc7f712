// Contact sheets of a character holding each kind of item, to look at.
#include <string>

#include "avatar/arms/HoldStage.h"
#include "hands/hold/HoldSpec.h"
#include "support/Picture.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using HoldPictures = RenderTest;

// One item or two of each way of holding that has a model here.
std::vector<ItemId> Items() {
    std::vector<ItemId> items;
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::Rifle, ItemId::Crossbow, ItemId::Pistol, ItemId::Bow,
                              ItemId::Spear, ItemId::Pickaxe, ItemId::Hatchet, ItemId::Satchel, ItemId::Bandage}) {
        if (WeaponModels::Has(item) || ToolModels::Has(item)) items.push_back(item);
    }
    return items;
}

Picture Shot(Node& model, float yaw) {
    return Photograph(model, {.Width = 360, .Height = 420, .Yaw = yaw, .Pitch = 10.0f, .Ground = true});
}

TEST_F(HoldPictures, EachKindOfItemAtTheHipAndAimed) {
    if (!PicturesWanted()) GTEST_SKIP();
    HoldStage stage;
    ContactSheet sheet(4);
    for (const ItemId item : Items()) {
        stage.Give(item);
        for (const float aim : {0.0f, 1.0f}) {
            stage.Pose(stage.Standing(aim));
            const std::string label = std::string(NameOf(item)) + " " + std::string(NameOf(HoldSpec::For(item).Class)) +
                                      (aim > 0.5f ? " aimed" : "");
            sheet.Add(label + " front", Shot(*stage.Figure.GetNode(), 200.0f));
            sheet.Add(label + " side", Shot(*stage.Figure.GetNode(), 260.0f));
        }
    }
    sheet.Save("avatar_hold_classes");
}

}  // namespace
}  // namespace OstrelKethra::Testing
