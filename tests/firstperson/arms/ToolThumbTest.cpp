// The first-person hand on a tool's handle, posed and solved frame by frame as the view model does in the game, and
// measured on the drawn skin as the grip check measures it.
#include <gtest/gtest.h>

#include "content/weapons/WeaponContent.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/diagnostics/GripMetrics.h"
#include "hands/solver/GripKey.h"
#include "hands/solver/HandGrip.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "shared/combat/Melee.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "weapons/WeaponModels.h"
#include "weapons/tools/ToolModels.h"

namespace OstrelKethra::Testing {
namespace {

using namespace Client;

constexpr float Frame = 1.0f / 60.0f;
constexpr float Limit = 0.003f;  // Metres, of a gap that should touch.
constexpr float Mm = 1000.0f;
constexpr int SettleFrames = 120;
constexpr int PlaceFrames = 10;
constexpr float SwayStep = 0.001f;  // Metres.
constexpr int ThumbTip = HandRig::Id(Finger::Thumb, Phalanx::Distal);
constexpr int WatchedFrames = 24;
constexpr float StillMetres = 0.00005f;  // From one frame to the next.

struct Moment {
    std::string_view Name;
    float SwingShare;  // Of the blow's length, held there; negative at rest.
};

constexpr Moment AtRest{"at rest", -1.0f};
constexpr Moment LateInTheBlow{"late in the blow", 0.95f};
constexpr float AfterTheWindup = 0.5f;  // Seconds that a blow runs on after its wind-up.

class ToolThumbTest : public SceneTest {
protected:
    ToolThumbTest() {
        RegisterWeaponContent();
        Characters();
        HandGrip::Async = false;
        camera = AddCamera(Vector3::Zero, Vector3::Forward);
        camera->FieldOfView = 68.0f;
    }
    ~ToolThumbTest() override { HandGrip::Async = true; }

    // A new view model with the player's arms, holding the item as the game draws it in first person.
    void Hold(ItemId item) {
        if (model) model->GetNode()->DestroyNow();
        model = ViewModel::Create(camera);
        model->UseCharacter(1);
        model->SetItem(item);
        held = Node::Create("Held " + std::string(NameOf(item)), model->Holder());
        if (WeaponModels::Has(item)) {
            WeaponModels::Spawn(item, held, nullptr, false, false, true)
                ->SetLocalPosition(-WeaponModels::Get(item).Rig.Grip);
            return;
        }
        MeshRenderer::Create({}, held, ToolModels::Get(item), std::vector<MaterialPtr>{});
    }

    static ViewModelMotion MotionAt(ItemId item, Moment moment) {
        if (moment.SwingShare < 0.0f) return {};
        const float windup = Melee::Windup(item);
        const float length = windup + AfterTheWindup;
        return {.SwingT = moment.SwingShare * length,
                .Windup = windup,
                .SwingLength = length,
                .Style = Melee::StyleOf(item)};
    }

    // The widest gap of the right thumb's tip over the places round where the hand settles, the item moved by up to
    // a millimetre each way under it, as far as a hand sways.
    float WorstThumbTip(ItemId item, Moment moment) {
        const ViewModelMotion motion = MotionAt(item, moment);
        Settle(motion);
        float worst = 0.0f;
        const Vector3 rest = held->LocalPosition();
        for (int across = -1; across <= 1; ++across) {
            for (int up = -1; up <= 1; ++up) {
                for (int along = -1; along <= 1; ++along) {
                    held->SetLocalPosition(rest + Vector3(across, up, along) * SwayStep);
                    for (int frame = 0; frame < PlaceFrames; ++frame) Step(motion);
                    worst = Max(worst, Measured().Gap[ThumbTip]);
                }
            }
        }
        return worst;
    }

    void Settle(const ViewModelMotion& motion) {
        for (int frame = 0; frame < SettleFrames; ++frame) Step(motion);
    }

    // The right hand on the item, as the grip check measures it.
    GripMetrics::Result Measured() {
        ViewArms& arms = *model->RealArms();
        return GripMetrics::Measure(&arms.RigOf(false), &arms.TargetOf(false));
    }

    void Step(const ViewModelMotion& motion) {
        Time::Advance(Frame);
        model->AnimateFrame(Frame, motion);
    }

    Camera* camera = nullptr;
    ViewModel* model = nullptr;
    Node* held = nullptr;
};

// A tool's first hand squeezes the handle, its thumb closing over the fingers. Where no closing fit left its tip on
// them, the thumb was swept through its reach and laid on the fingers at their whole girth, as if it only lay beside
// them: the tip then lay on their very edge, and at places a millimetre from where the hand rests it stood 4-9 mm off
// both the fingers and the handle.
TEST_F(ToolThumbTest, AToolsThumbTipRestsOnTheHandleOrTheFingersWhereverTheHandSways) {
    for (const ItemId item : {ItemId::Pickaxe, ItemId::BoneKnife, ItemId::StoneHatchet, ItemId::StoneCrusher}) {
        for (const Moment moment : {AtRest, LateInTheBlow}) {
            Hold(item);
            ASSERT_NE(model->RealArms(), nullptr);
            const float gap = WorstThumbTip(item, moment);
            EXPECT_LE(gap, Limit) << NameOf(item) << " " << moment.Name;
            RecordProperty(fmt::format("{} {}", NameOf(item), moment.Name), fmt::format("{:.1f} mm", gap * Mm));
        }
    }
}

// A tool's fist lays its thumb along the haft, as a body's fist does, with every segment of the hand within the check's
// limit. Closed as a fist's over the fingers, the tools' thumbs stood up off the haft, their root and middle up to 19
// mm off it.
TEST_F(ToolThumbTest, AToolsFistLaysItsThumbAlongTheHandle) {
    for (const ItemId item : {ItemId::Pickaxe, ItemId::HeavyAxe, ItemId::Hatchet, ItemId::StoneHatchet,
                              ItemId::StoneCrusher, ItemId::Hammer}) {
        for (const Moment moment : {AtRest, LateInTheBlow}) {
            Hold(item);
            ASSERT_NE(model->RealArms(), nullptr);
            Settle(MotionAt(item, moment));
            const GripMetrics::Result held = Measured();
            const std::string at = fmt::format("{} {}", NameOf(item), moment.Name);
            for (int joint = 0; joint < HandRig::Count; ++joint)
                EXPECT_LE(held.Gap[joint], Limit) << at << " " << HandRig::NameOf(joint) << ": " << held.ToString();
            RecordProperty(at, held.ToString());
        }
    }
}

// Where the right hand lies on its item, as its grip is looked up.
Pose HandOnItem(ViewArms& arms) {
    return GripKey::OnItem(arms.RigOf(false).Hand->WorldPose(), arms.TargetOf(false).Space);
}

// A tool's hand at rest keeps still on its handle. With its forearm at just the leverage from which the hand rolls
// about the handle, the hand rolled 25 degrees in two frames and not in the next two, and on every two-handed tool it
// turned about its grip for good, the wrist moving 1.3 mm a frame, the fingers drawn where their answer had been
// found a frame or two before.
TEST_F(ToolThumbTest, AToolsHandAtRestKeepsStillOnItsHandle) {
    for (const ItemId item : {ItemId::Pickaxe, ItemId::HeavyAxe, ItemId::Hatchet, ItemId::StoneHatchet,
                              ItemId::StoneCrusher, ItemId::Hammer, ItemId::Machete, ItemId::BoneKnife}) {
        Hold(item);
        ASSERT_NE(model->RealArms(), nullptr);
        Settle(MotionAt(item, AtRest));
        float most = 0.0f;
        Pose last = HandOnItem(*model->RealArms());
        for (int frame = 0; frame < WatchedFrames; ++frame) {
            Step(MotionAt(item, AtRest));
            const Pose now = HandOnItem(*model->RealArms());
            most = Max(most, Vector3::Distance(now.Position, last.Position));
            last = now;
        }
        EXPECT_LE(most, StillMetres) << NameOf(item);
        RecordProperty(std::string(NameOf(item)), fmt::format("{:.3f} mm a frame", most * Mm));
    }
}

}  // namespace
}  // namespace OstrelKethra::Testing
