/*
 * Runs player actions as coroutines: they send a request or set the walking controls, then give
 * the frame back until the client's own state shows the result or a limit runs out. Join connects
 * and waits for the world, so it comes before the rest. It throws when that wait fails, while Give
 * and AwaitServer only log a missing answer and let the script go on.
 */
#include "runner/stage/PlayerActions.h"

#include "app/GameRoot.h"
#include "base/Files.h"
#include "platform/render/Png.h"
#include "platform/scene/Time.h"
#include "platform/system/Application.h"
#include "platform/system/CommandLine.h"
#include "runner/script/ScriptLine.h"
#include "runner/stage/Finders.h"
#include "settings/ScriptHooks.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace PlayerActions {
namespace {

constexpr float PollSeconds = 0.05f;
constexpr double ConnectSeconds = 60.0;
constexpr int FirstWorldFrames = 2;  // The world is first drawn in the frame that built its view.
// With -loadingshots, every so many frames of the loading screen are pictured, up to a number of pictures. Each
// picture makes its frame longer than it would be.
constexpr int FramesPerPicture = 4;
constexpr int MostPictures = 12;

Routine PictureFrame(Stage& stage, std::string name) {
    co_await EndOfFrame();
    Application::SaveScreen(stage.Output.PathOf(name));
}
constexpr float AnswerSeconds = 5.0f;  // Real time: a loaded machine lengthens the frames, not the round trip.
constexpr int MaxPolls = 30;
constexpr float GoalReach = 0.6f;
constexpr int LastHotbarSlot = Inventory::HotbarSlots - 1;

// Gives up after 30 waits of 0.05 s, about 1.5 s, without telling the caller, who has to test the
// condition again. `done` is taken by value, so the coroutine keeps its own copy across the waits.
Routine PollUntil(std::function<bool()> done) {
    for (int poll = 0; poll < MaxPolls && !done(); ++poll) co_await WaitSeconds(PollSeconds);
}

}  // namespace

// Taking the last slot rests on the pack being full: with no empty slot, slot Size() - 1 is
// occupied.
int SlotToFree(const Inventory& pack) {
    return Find::Slot(pack, ItemId::None) < 0 ? pack.Size() - 1 : -1;
}

Routine Join(Stage& stage) {
    GameRoot& root = stage.Root;
    root.Connect();
    stage.Loading.Start();
    const double start = Time::RealtimePrecise();
    const bool pictured = CommandLine::Has("-loadingshots");
    // Ends when the client is gone, the world stands or 60 s of real time have passed; the check
    // after the loop tells the world from the other two.
    for (int frame = 1; root.Client && !root.InGame() && Time::RealtimePrecise() - start < ConnectSeconds; ++frame) {
        co_await NextFrame();
        stage.Loading.Frame();
        // Frames 4, 8 and so on up to 48 give pictures 1 to 12.
        const int picture = frame / FramesPerPicture;
        if (pictured && frame % FramesPerPicture == 0 && picture <= MostPictures && !root.InGame())
            co_await PictureFrame(stage, fmt::format("loading_{:02}.png", picture));
    }
    if (!root.InGame()) throw ScriptError("could not connect: " + root.MenuMessage);
    // The world's first frame is pictured once it has been timed, so that the picture does not lengthen the loading.
    const bool worldPictured = CommandLine::Has("-worldshot");
    for (int frame = 0; frame < FirstWorldFrames; ++frame) {
        co_await NextFrame();
        stage.Loading.Frame();
        if (worldPictured && frame == 0) co_await PictureFrame(stage, "loading_world.png");
    }
    stage.Log("{}", stage.Loading.Summary());
    WriteFileAtomically(stage.Output.PathOf("loading_frames.txt"), stage.Loading.Timeline());
}

Routine Give(Stage& stage, ItemId item, int count) {
    const auto carried = [&stage, item] { return Find::Slot(stage.Player().Inv, item) >= 0; };
    if (const int slot = SlotToFree(stage.Player().Inv); slot >= 0 && !carried()) {
        stage.Log("backpack full: threw out {}", NameOf(stage.Player().Inv.Slots[slot].Item));
        stage.Player().SendDropItem(Protocol::SelfContainer, slot);
        co_await WaitSeconds(0.4f);
    }
    stage.Player().SendAdminGive(item, count);
    // An item that was carried before ends this poll at once, so it confirms that the item is
    // there, not that its count rose.
    co_await PollUntil(carried);
    if (!carried()) stage.Log("give {}: not in the inventory", NameOf(item));
}

Routine Equip(Stage& stage, ItemId item) {
    Script.HeldOverride = ItemId::Count;
    stage.View().HideHeld = false;
    int slot = Find::Slot(stage.Player().Inv, item);
    if (slot < 0) {
        stage.Log("no {} in the inventory", NameOf(item));
        co_return;
    }
    // HotbarSlot takes a hotbar index, so anything further back is moved first: an item in
    // backpack slot 20 goes to slot 0, while for bare hands the empty slot 20 receives what the
    // last hotbar slot held.
    if (slot > LastHotbarSlot) {
        // An item is swapped into the first slot; for bare hands the last slot is emptied into the backpack.
        const bool bare = item == ItemId::None;
        stage.Player().SendMoveItem(Protocol::SelfContainer, bare ? LastHotbarSlot : slot, Protocol::SelfContainer,
                                    bare ? slot : 0);
        slot = bare ? LastHotbarSlot : 0;
        const auto arrived = [&stage, slot, item] { return stage.Player().Inv.Slots[slot].Item == item; };
        co_await PollUntil(arrived);
    }
    stage.Root.HotbarSlot = slot;
    co_await WaitSeconds(0.8f);
}

Routine AwaitServer(Stage& stage, std::string word) {
    // Taken before the wait begins, so an answer to an older step does not end the loop.
    const std::uint32_t step = stage.Player().NextStepNumber();
    const double end = Time::RealtimePrecise() + AnswerSeconds;
    while (stage.Player().AnsweredStepNumber() < step) {
        if (Time::RealtimePrecise() > end)
            co_return stage.Log("FAIL {}: the server did not answer within {} s", word, AnswerSeconds);
        co_await NextFrame();
    }
}

Routine WalkTo(Stage& stage, std::function<std::optional<Vector3>()> target, float reach, float limitSeconds) {
    for (float spent = 0.0f; spent < limitSeconds; spent += Time::DeltaTime()) {
        const std::optional<Vector3> point = target();
        if (!point || stage.DistanceTo(*point) < reach) break;
        Script.Walking = true;
        // Set anew each frame, so the walk bends after a moving target.
        Script.WalkYaw = stage.YawTo(*point);
        co_await NextFrame();
    }
    // Both the time limit and the break end here; left set, the flag would outlast the walk.
    Script.Walking = false;
}

Routine GoTo(Stage& stage, Vector3 goal, float limitSeconds) {
    const auto target = [goal] { return goal; };
    co_await WalkTo(stage, target, GoalReach, limitSeconds);
    // The walk steers by Script.WalkYaw; copying it to the controls keeps the facing once Walking
    // is off.
    stage.Root.Controls.Yaw = Script.WalkYaw;
    co_await WaitSeconds(0.3f);
    stage.LogPos("goto");
}

}  // namespace PlayerActions

}  // namespace OstrelKethra::Client
