/*
 * Drives the hand pose editor through the calls behind its commands and checks the result in its
 * working pose, its status text and the HandPoses store that the game reads. The editor and the
 * store are each shared by the whole program, so the fixture points the store at a temporary
 * folder and the tests close the editor when done. Opening and closing are followed by a stepped
 * frame before the outcome is looked at. Edits go through BeginEdit, Move and EndEdit, which
 * together make one undo step.
 */
#include "poseeditor/HandPoseEditor.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "content/Content.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "firstperson/gun/GunPoses.h"
#include "platform/scene/Node.h"
#include "platform/system/CommandLine.h"
#include "poseeditor/EditorItems.h"
#include "support/Characters.h"
#include "support/Rendering.h"
#include "support/SceneTest.h"
#include "weapons/WeaponModels.h"

namespace OstrelKethra::Client {
namespace {

namespace fs = std::filesystem;
using HandPoses::Places;

// Gives each test an empty pose store on disk; nothing is written to the game's own pose files.
class HandPoseEditorTest : public Testing::SceneTest {
protected:
    const fs::path Folder = fs::temp_directory_path() / ("ostrel-poseeditor-" + std::to_string(getpid()));
    const Places Writable{(Folder / "data" / "HandPoses.json").string(), ""};

    HandPoseEditorTest() {
        RegisterContent();
        Testing::Characters();
        // Clears what an earlier process with the same id may have left, before the store is
        // pointed there.
        fs::remove_all(Folder);
        HandPoses::UsePlaces(Writable);
    }
    ~HandPoseEditorTest() override {
        // The store outlives the fixture, so it leaves the folder before the folder is deleted.
        HandPoses::UsePlaces();
        fs::remove_all(Folder);
    }

    // The reference is to the one open editor; tests do not use it once a close has been carried
    // out by a frame.
    static HandPoseEditor& OpenOn(ItemId item) {
        HandPoseEditor& editor = *HandPoseEditor::Open(item);
        Testing::StepFrame();
        return editor;
    }

    // Each call is one step for Undo, however many Moves stand between begin and end.
    static void Edit(HandPoseEditor& editor, HandPoseEditor::Sel sel, Vector3 delta) {
        editor.BeginEdit();
        editor.Move(sel, delta);
        editor.EndEdit();
    }

    // Places whose data folder cannot be made, since a file stands where it should be.
    Places Unwritable() const {
        // "blocked" is a plain file, so a path that runs through it can be neither created nor
        // written. Folder has to exist first, or the stream would fail without a sign.
        fs::create_directories(Folder);
        std::ofstream(Folder / "blocked") << "x";
        return {(Folder / "blocked" / "HandPoses.json").string(), ""};
    }
};

TEST_F(HandPoseEditorTest, AnEditedPoseIsSavedAndTheGameHoldsTheGunByItAfterARestart) {
    HandPoseEditor& editor = OpenOn(ItemId::Rifle);
    ASSERT_EQ(editor.Current(), ItemId::Rifle);
    const Vector3 before = editor.Work().Hip.ItemPos;
    Edit(editor, HandPoseEditor::Sel::Item, {0.02f, -0.01f, 0.03f});
    EXPECT_TRUE(editor.Unsaved());

    editor.Save();
    EXPECT_FALSE(editor.Unsaved());
    // Just the beginning of the text is compared; the whole status is printed if it differs.
    EXPECT_TRUE(editor.Status().starts_with("Сохранено: ")) << editor.Status();
    // With false the editor closes without saving, so what is read below can come only from the
    // Save above.
    editor.Close(false);
    Testing::StepFrame();
    EXPECT_FALSE(HandPoseEditor::IsOpen());

    HandPoses::UsePlaces(Writable);  // The store as a new run reads it.
    const HandPoses::Entry* stored = HandPoses::Get(ItemId::Rifle);
    ASSERT_NE(stored, nullptr);
    const Vector3 expected = before + Vector3{0.02f, -0.01f, 0.03f};
    EXPECT_NEAR(Vector3::Distance(stored->Hip.ItemPos, expected), 0.0f, 1e-5f);
    // The game's own way from a stored entry to the hold in the hand: the position must come
    // through it unchanged.
    const GunPoses::EulerPose hip = GunPoses::HipOf(WeaponModels::Get(ItemId::Rifle).Rig, stored);
    EXPECT_NEAR(Vector3::Distance(hip.Position, expected), 0.0f, 1e-5f);
}

// The game holds the crossbow with the gun view, so its pose must be made in the gun's frame, not in a held item's.
TEST_F(HandPoseEditorTest, TheCrossbowIsPosedInTheFrameThatTheGunViewHoldsItIn) {
    ASSERT_TRUE(EditorItems::IsGun(ItemId::Crossbow));
    EXPECT_EQ(EditorItems::Group(ItemId::Crossbow), 2);
    HandPoseEditor& editor = OpenOn(ItemId::Crossbow);
    ASSERT_EQ(editor.Current(), ItemId::Crossbow);
    // After a reset the pose must equal the hold that the rig gives by itself, which is HipOf
    // called without an entry.
    editor.ResetPose();
    const GunPoses::EulerPose hip = GunPoses::HipOf(WeaponModels::Get(ItemId::Crossbow).Rig);
    EXPECT_NEAR(Vector3::Distance(editor.Work().Hip.ItemPos, hip.Position), 0.0f, 1e-5f);
    editor.Close(false);
}

TEST_F(HandPoseEditorTest, AFailedSaveKeepsTheChangesUnsavedAndTheEditorOpen) {
    HandPoseEditor& editor = OpenOn(ItemId::Pistol);
    // Changed after opening, so the editor starts normally and the saving is the first thing to
    // fail.
    HandPoses::UsePlaces(Unwritable());
    Edit(editor, HandPoseEditor::Sel::Item, {0.01f, 0.0f, 0.0f});

    editor.Save();
    EXPECT_TRUE(editor.Unsaved());
    EXPECT_TRUE(editor.Status().starts_with("Ошибка сохранения: ")) << editor.Status();

    editor.Export();
    EXPECT_TRUE(editor.Unsaved());
    EXPECT_TRUE(editor.Status().starts_with("Ошибка сохранения: ")) << editor.Status();

    // Closing with true saves first. That fails, so the editor stays open, and the stepped frame
    // shows that no close is pending.
    editor.Close(true);
    Testing::StepFrame();
    EXPECT_TRUE(HandPoseEditor::IsOpen());
    EXPECT_TRUE(editor.Status().starts_with("Ошибка сохранения: "));
    // Gives up the unsaved changes, as saving can't succeed here and the editor would stay open
    // for the next test.
    editor.Close(false);
}

TEST_F(HandPoseEditorTest, ClosingWithoutSavingGivesTheGameTheLastSavedPoses) {
    HandPoseEditor& editor = OpenOn(ItemId::Pistol);
    Edit(editor, HandPoseEditor::Sel::Item, {0.01f, 0.0f, 0.0f});
    editor.Save();
    // Copied by value, since Get returns a pointer into the store, whose entry may change with the
    // next edit.
    const Vector3 saved = HandPoses::Get(ItemId::Pistol)->Hip.ItemPos;
    // Never saved. The store must go back to the first edit, not keep this one and not fall back
    // to having no entry.
    Edit(editor, HandPoseEditor::Sel::Item, {0.05f, 0.0f, 0.0f});

    editor.Close(false);
    Testing::StepFrame();
    ASSERT_NE(HandPoses::Get(ItemId::Pistol), nullptr);
    EXPECT_EQ(HandPoses::Get(ItemId::Pistol)->Hip.ItemPos, saved);
}

TEST_F(HandPoseEditorTest, UndoGoesBackFortyStepsAndNoFurther) {
    HandPoseEditor& editor = OpenOn(ItemId::Pistol);
    const Vector3 start = editor.Work().Hip.ItemPos;
    // 41 edits with room for 40 steps: the oldest is dropped, so 40 undos lead back to the pose
    // after the first edit, start + 0.001, and not to the start.
    for (int step = 0; step < 41; ++step) Edit(editor, HandPoseEditor::Sel::Item, {0.001f, 0.0f, 0.0f});

    for (int step = 0; step < 40; ++step) editor.Undo();
    EXPECT_EQ(editor.Status(), "Отменено (осталось шагов: 0)");
    EXPECT_NEAR(editor.Work().Hip.ItemPos.X, start.X + 0.001f, 1e-5f);
    editor.Undo();
    EXPECT_EQ(editor.Status(), "Отменять нечего");
    editor.Close(false);
}

TEST_F(HandPoseEditorTest, AnElbowHintSwingsAboutTheWristAndKeepsItsDistance) {
    HandPoseEditor& editor = OpenOn(ItemId::Rifle);
    const ViewArms* arms = editor.View()->RealArms();
    // Without character arms there are no joints to measure from.
    if (!arms) GTEST_SKIP() << "no character arms";
    const Vector3 wrist = arms->Joints(false).Wrist;
    editor.SetSelected(HandPoseEditor::Sel::ElbowR);
    Edit(editor, HandPoseEditor::Sel::ElbowR, {0.0f, 0.01f, 0.0f});
    // The hint keeps the arm's own distance from elbow to wrist, but at least 0.15. The move of
    // 0.01 may change its direction, not that length.
    const float length = Max(Vector3::Distance(arms->Joints(false).Elbow, wrist), 0.15f);
    EXPECT_NEAR(Vector3::Distance(editor.Work().Hip.Right.Elbow, wrist), length, 1e-4f);
    editor.Close(false);
}

TEST_F(HandPoseEditorTest, TheCommandLineChoosesTheItemAndTheMode) {
    struct Case {
        std::vector<std::string> Arguments;
        ItemId Item;
        bool Aiming;
    };
    // Without an item the pistol is taken, and without a mode the hip. The hatchet's expectation
    // asks CanAim, as the aim mode holds only for an item that can be aimed.
    const Case cases[] = {
        {{"-poseeditor"}, ItemId::Pistol, false},
        {{"-poseeditor", "-posemode", "aim"}, ItemId::Pistol, true},
        {{"-poseeditor", "Rifle", "-posemode", "aim"}, ItemId::Rifle, true},
        {{"-poseeditor", "Rifle", "-posemode", "hip"}, ItemId::Rifle, false},
        {{"-poseeditor", "Hatchet", "-posemode", "aim"}, ItemId::Hatchet, EditorItems::CanAim(ItemId::Hatchet)},
    };
    for (const Case& c : cases) {
        CommandLine::Set(c.Arguments);
        HandPoseEditor::TryStartFromArgs();
        ASSERT_TRUE(HandPoseEditor::IsOpen());
        // Called with None on an open editor to get hold of it; the item chosen by the command
        // line must stay.
        HandPoseEditor& editor = *HandPoseEditor::Open(ItemId::None);
        EXPECT_EQ(editor.Current(), c.Item) << c.Arguments.size();
        EXPECT_EQ(editor.Aiming(), c.Aiming) << c.Arguments.size();
        editor.Close(false);
        // Carries out the close, so the next case starts from a closed editor.
        Testing::StepFrame();
    }
    // Empties the shared command line for later tests and shows that without the argument nothing
    // opens.
    CommandLine::Set({});
    HandPoseEditor::TryStartFromArgs();
    EXPECT_FALSE(HandPoseEditor::IsOpen());
}

TEST_F(HandPoseEditorTest, CopyingAHandgunPoseReachesOnlyTheOtherHandguns) {
    HandPoseEditor& editor = OpenOn(ItemId::Pistol);
    const std::vector<ItemId> similar = editor.SameClass();
    ASSERT_FALSE(similar.empty());
    for (const ItemId item : similar) {
        EXPECT_TRUE(EditorItems::IsGun(item)) << NameOf(item);
        EXPECT_TRUE(EditorItems::Handgun(item)) << NameOf(item);
    }
    // A long gun's pose, or its want of one, is left as it was.
    const HandPoses::Entry* longGun = HandPoses::Get(ItemId::Smg);
    // The entry itself is copied, because the pointer leads into the store that CopyToClass writes
    // to. An empty optional stands for having no entry, which must also stay so.
    const std::optional<HandPoses::Entry> longGunBefore =
        longGun ? std::optional<HandPoses::Entry>(*longGun) : std::nullopt;
    Edit(editor, HandPoseEditor::Sel::Item, {0.01f, 0.0f, 0.0f});
    editor.CopyToClass();
    for (const ItemId item : similar) EXPECT_TRUE(HandPoses::Has(item)) << NameOf(item);
    const HandPoses::Entry* longGunAfter = HandPoses::Get(ItemId::Smg);
    EXPECT_EQ(longGunAfter != nullptr, longGunBefore.has_value());
    if (longGunAfter && longGunBefore) {
        EXPECT_TRUE(*longGunAfter == *longGunBefore);
    }
    editor.Close(false);
}

TEST_F(HandPoseEditorTest, AnUneditedLongGunStartsFromTheHoldThatTheGameShows) {
    HandPoseEditor& editor = OpenOn(ItemId::Smg);
    // The support hand finds its place along the fore-end in the background.
    for (int frame = 0; frame < 6000 && !editor.View()->HoldSettled(); ++frame) {
        Testing::StepFrame();
        usleep(10000);
    }
    ASSERT_TRUE(editor.View()->HoldSettled());
    // One more frame after settling, for the editor to take up the hold that was found.
    Testing::StepFrame();
    const std::optional<HandPoses::HandShape> shown = editor.View()->CaptureHand(true);
    if (!shown) GTEST_SKIP() << "no character arms";
    EXPECT_LT(Vector3::Distance(editor.Work().Hip.Left.Pos, shown->Pos), 0.002f);
    editor.Close(false);
}

TEST_F(HandPoseEditorTest, SelectingAnItemWithoutHandsChangesNothingAndNextSkipsIt) {
    HandPoseEditor& editor = OpenOn(ItemId::Pistol);
    for (const ItemId item : editor.Items()) {
        // Items with hands are passed over here, since selecting one would change the current
        // item.
        if (!EditorItems::NoHands(item)) continue;
        editor.Select(item);
        EXPECT_EQ(editor.Current(), ItemId::Pistol);
    }
    // As many steps as the list has items, to bring the walk past those without hands.
    for (std::size_t step = 0; step < editor.Items().size(); ++step) {
        editor.Next();
        EXPECT_FALSE(EditorItems::NoHands(editor.Current())) << NameOf(editor.Current());
    }
    editor.Close(false);
}

}  // namespace
}  // namespace OstrelKethra::Client
