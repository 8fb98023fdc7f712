// Contact sheets of a character holding each kind of item, to look at.
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/HoldStage.h"
#include "hands/hold/HoldSpec.h"
#include "support/Picture.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "weapons/clips/ReloadClip.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;
using HoldPictures = RenderTest;

// One item or two of each way of holding that has a model here.
std::vector<ItemId> Items() {
    std::vector<ItemId> items;
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::Rifle, ItemId::Crossbow, ItemId::Pistol, ItemId::Bow,
                              ItemId::Spear, ItemId::Pickaxe, ItemId::Hatchet, ItemId::Satchel, ItemId::Bandage}) {
        // An item with no weapon or tool model is left out, so the sheet shrinks instead of the
        // stage being given something it cannot show.
        if (WeaponModels::Has(item) || ToolModels::Has(item)) items.push_back(item);
    }
    return items;
}

Picture Shot(Node& model, float yaw) {
    return Photograph(model, {.Width = 360, .Height = 420, .Yaw = yaw, .Pitch = 10.0f, .Ground = true});
}

// Each item gives six pictures, three states from two sides, which is the number the sheet is made
// with; a state or view added here calls for another number there.
TEST_F(HoldPictures, EachKindOfItemAtTheHipAimedAndReloading) {
    if (!PicturesWanted()) GTEST_SKIP();
    HoldStage stage;
    ContactSheet sheet(6);
    for (const ItemId item : Items()) {
        stage.Give(item);
        const HoldSpec& spec = stage.Arms.HeldSpec;
        const std::string name = std::string(NameOf(item)) + " " + std::string(NameOf(spec.Class));
        // Declared outside the loop over states because the pose takes a pointer into it. It stays
        // empty for anything but a long gun or handgun with a weapon model, and that emptiness
        // picks the action branch below.
        std::optional<ReloadClip> clip;
        if (WeaponModels::Has(item) && (spec.Class == HoldClass::LongGun || spec.Class == HoldClass::Handgun))
            clip = ReloadClip::For(WeaponModels::Get(item).Rig, spec.Class == HoldClass::Handgun, true, 1);
        // 0 is at the hip, 1 aimed, 2 the reload, or the action where there is no clip.
        for (const int state : {0, 1, 2}) {
            HoldState st = stage.Standing(state == 1 ? 1.0f : 0.0f);
            if (state == 2 && clip) {
                st.Reload = 0.35f;
                st.Clip = &*clip;
            } else if (state == 2) {
                st.BowSeq = 0.9f;  // A bow is drawn instead, or a tool swung.
                st.Aim = 1.0f;
                // Every item without a clip comes here, the bandage and satchel too; only the bow
                // keeps its action at zero, as its draw comes from the two fields above.
                st.Action = spec.Class == HoldClass::Bow ? 0.0f : 0.4f;
            }
            stage.Pose(st);
            const std::string label = name + (state == 0 ? "" : state == 1 ? " aimed" : clip ? " reload" : " action");
            sheet.Add(label, Shot(*stage.Figure.GetNode(), 200.0f));
            sheet.Add(label + " side", Shot(*stage.Figure.GetNode(), 260.0f));
        }
    }
    sheet.Save("avatar_hold_classes");
}

TEST_F(HoldPictures, PutAwayOntoTheBack) {
    if (!PicturesWanted()) GTEST_SKIP();
    HoldStage stage;
    ContactSheet sheet(5);
    for (const ItemId item : {ItemId::Bow, ItemId::AssaultRifle}) {
        stage.Give(item);
        // Closest together early on, and the five steps match the sheet's five, so each item has
        // its own row.
        for (const float stow : {0.2f, 0.3f, 0.4f, 0.6f, 1.0f}) {
            HoldState st = stage.Standing();
            st.Stow = stow;
            st.BowSeq = item == ItemId::Bow ? 0.62f : -1.0f;  // The arrow nocked.
            stage.Pose(st);
            sheet.Add(fmt::format("{} stow {}", NameOf(item), stow), Shot(*stage.Figure.GetNode(), 150.0f));
        }
    }
    sheet.Save("avatar_hold_put_away");
}

TEST_F(HoldPictures, HandsRoundTheGripAndOnTheForeEnd) {
    if (!PicturesWanted()) GTEST_SKIP();
    // Both settings are static and outlive this test, so they are put back at its end. The skip
    // above comes before they are touched.
    HandGrip::Async = false;
    const float blend = std::exchange(HandGrip::BlendTime, 0.0f);  // No frames pass here to ease the fingers in.
    HoldStage stage;
    // One grip for every item, as a body keeps: it puts the hands' frames back in the fists when the item changes.
    AvatarGrip grip(stage.Figure, stage.Arms);
    grip.Body = stage.Hold->Body;
    // A two-handed hold gives four pictures for each aim, two hands from two sides. A one-handed
    // one gives two, so its hip and aimed pictures share four places.
    ContactSheet sheet(4);
    for (const ItemId item : {ItemId::AssaultRifle, ItemId::MachineGun, ItemId::Pistol, ItemId::Spear, ItemId::Pickaxe,
                              ItemId::Bow, ItemId::Hatchet, ItemId::Hammer, ItemId::Machete, ItemId::Rock,
                              ItemId::Satchel, ItemId::MedKit, ItemId::Bandage, ItemId::WaterBottle}) {
        stage.Give(item);
        for (const float aim : {0.0f, 1.0f}) {
            // The order within a pass matters: the grip prepares, the hold is solved, then the
            // grip updates from that solve's results. Repeating it lets what one update leaves
            // behind reach the next pose before the picture is taken.
            for (int frame = 0; frame < 4; ++frame) {
                grip.BeforeHold(0.0f, 0.0f);
                stage.Pose(stage.Standing(aim));
                AvatarGrip::State st;
                st.Hold = stage.Arms.HeldSpec.Class;
                st.Aim = aim;
                // Read only after the pose, since before it the results would still be those of
                // the previous pass or item.
                st.SupportUsed = stage.Hold->Results().SupportUsed;
                st.SupportAt = stage.Hold->Results().SupportTarget;
                st.Distance = 2.0f;
                st.Placed = stage.Hold->Results().MainWeight;
                grip.Update(st, 0.0f);
            }
            const std::string label = std::string(NameOf(item)) + (aim > 0.5f ? " aimed" : "");
            const HoldSpec& spec = stage.Arms.HeldSpec;
            for (const HandFrame* hand : {stage.Arms.Main(), stage.Arms.Support()}) {
                // The support hand is left out where the hold has no place for it, except on a
                // bow, whose second hand is shown regardless.
                if (hand == stage.Arms.Support() && !spec.Support && spec.Class != HoldClass::Bow) continue;
                // Centred on the hand's own frame, so the close-up follows the hand wherever the
                // hold puts it.
                const Bounds around(hand->Frame->Position(), Vector3::Uniform(0.22f));
                for (const float yaw : {200.0f, 300.0f}) {
                    sheet.Add(label + (hand == stage.Arms.Main() ? " main" : " support"),
                              Photograph(*stage.Figure.GetNode(),
                                         {.Width = 300, .Height = 300, .Yaw = yaw, .Pitch = 15.0f, .Frame = around}));
                }
            }
        }
    }
    HandGrip::Async = true;
    HandGrip::BlendTime = blend;
    sheet.Save("avatar_hold_hands");
}

}  // namespace
}  // namespace OstrelKethra::Testing
