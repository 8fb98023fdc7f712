/*
 * Registers the words that act on the player's character: some write static switches and angles of
 * the avatar and first-person rigs, others send requests, print probes or start longer checks.
 * "avfix" and "anim4" go through tables that pair a word with a flag's address, which Set walks.
 * The static settings are shared by the whole program and nothing here puts them back, so what one
 * script line sets holds for later lines until something changes it. The plain copy and the studio
 * cameras belong to the object and outlast the word that used them.
 */
#include "runner/commands/AvatarCommands.h"

#include <array>
#include <string_view>

#include "app/GameRoot.h"
#include "avatar/arms/AvatarGrip.h"
#include "avatar/arms/AvatarHold.h"
#include "avatar/arms/HandFrame.h"
#include "avatar/body/ForearmTwist.h"
#include "avatar/driver/AvatarSwitches.h"
#include "avatar/driver/CharacterLibrary.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/views/ThirdPersonView.h"
#include "base/Utf8.h"
#include "firstperson/ViewModel.h"
#include "firstperson/arms/ViewArms.h"
#include "hands/solver/HandGrip.h"
#include "net/client/GameClient.h"
#include "platform/math/Scalar.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Scene.h"
#include "runner/checks/BodyCheck.h"
#include "runner/checks/FingerProbe.h"
#include "runner/checks/GripWait.h"
#include "runner/checks/Jitter.h"
#include "runner/checks/PlainCopy.h"
#include "runner/checks/RendererProbe.h"
#include "runner/checks/Studio.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/stage/Stage.h"
#include "shared/combat/FxKind.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float SmoothGripSeconds = 0.12f;  // How long a hand takes to settle on a new grip.

// One row of a switch table. Value points at the live flag and may be null, in which case Set
// passes over the row.
struct Switch {
    std::string_view Word;
    bool* Value;
};

bool* Named(std::string_view name) {
    return AvatarSwitches::Find(name);
}

// "avfix": the older pose corrections, one at a time.
std::array<Switch, 6> FixSwitches() {
    return {{{"exact", Named("ExactEvalCheck")},
             {"lowready", &AvatarHold::LowReady},
             {"legalign", Named("LegAlign")},
             {"wrist", Named("WristFix")},
             {"swim", Named("SwimSurface")},
             {"twist", &ForearmTwist::Enabled}}};
}

// "anim4": the carry and leg corrections; "all" stands for the first five.
std::array<Switch, 18> PoseSwitches() {
    // Each flag behind "all" also has a row under its own word, so turning "all" on and then
    // "ankle" off leaves four of the five on. "legalign" looks up the same name as the "avfix" row
    // does, so the later of the two words decides.
    return {{{"all", &AvatarHold::SteadyCarry},
             {"all", Named("SteadyGun")},
             {"all", &HandFrame::ArmsClear},
             {"all", &AvatarHold::FrontCarry},
             {"all", Named("AnkleTwistFix")},
             {"cross", Named("CrossFix")},
             {"knee", Named("KneeFix")},
             {"carry", &AvatarHold::FrontCarry},
             {"footpitch", Named("FootPitchFix")},
             {"legalign", Named("LegAlign")},
             {"armsclear", &HandFrame::ArmsClear},
             {"steady", Named("SteadyGun")},
             {"ankle", Named("AnkleTwistFix")},
             {"cliphands", &AvatarHold::ClipHands},
             {"feetik", Named("FeetIK")},
             {"wristclear", &AvatarHold::WristClearOn},
             {"armed", Named("ArmedClips")},
             {"steadycarry", &AvatarHold::SteadyCarry}}};
}

// Goes through the whole table without stopping at a match, because one word may own several rows.
// A word with no row changes nothing and logs nothing.
template <std::size_t Count>
void Set(const std::array<Switch, Count>& switches, std::string_view word, bool on) {
    for (const Switch& entry : switches) {
        if (entry.Word == word && entry.Value) *entry.Value = on;
    }
}

// "vmskin": whether the first-person arms take their bones afresh for every render of a frame.
void SkinArmsPerRender(bool perRender) {
    const ViewModel* view = ViewModel::Main();
    ViewArms* arms = view ? view->RealArms() : nullptr;
    if (!arms) return;
    // Inactive renderers are included, so that arms hidden at the moment already have the setting
    // when they are shown.
    arms->GetNode()->ForEachComponent<SkinnedMeshRenderer>(
        [&](SkinnedMeshRenderer& skin) { skin.RecalculatePerRender = perRender; }, Inactive::Include);
}

}  // namespace

AvatarCommands::AvatarCommands(Stage& stage, CommandTable& table) : CommandFamily(stage) {
    table.Add("body", [this](const ScriptLine& line) {
        return BodyCheck::Run(_stage, line.Word(1), line.Number(2), line.Name(3, "self"));
    });
    table.Add("jitter", [this](const ScriptLine& line) { return Jitter::Run(_stage, line.Word(1), line.Number(2)); });
    table.Add("gripwait", [this](const ScriptLine& line) { return GripWait::Run(_stage, line.Number(1)); });
    table.Add("avfix", [](const ScriptLine& line) { Set(FixSwitches(), line.Word(1), line.Flag(2)); });
    table.Add("grip", [](const ScriptLine& line) {
        if (line.Is(1, "contact")) AvatarGrip::Enabled = line.Flag(2);
        if (line.Is(1, "mesh")) ViewArms::MeshContact = line.Flag(2);
        if (line.Is(1, "toolhands")) ViewModel::ToolHands = line.Flag(2);
    });
    // One flag drives all three settings together: on, a grip blends over 0.12 seconds and the
    // seat and turn are smoothed; off, the blend time is zero and both smoothings stop.
    table.Add("gripsmooth", [](const ScriptLine& line) {
        HandGrip::BlendTime = line.Flag(1) ? SmoothGripSeconds : 0.0f;
        ViewArms::SmoothSeat = ViewArms::SmoothTurn = line.Flag(1);
    });
    table.Add("char",
              [](const ScriptLine& line) { CharacterLibrary::ForceNow(line.Is(1, "off") ? "" : line.Word(1)); });
    // The current values serve as the defaults, so a line with only the flag switches the view and
    // keeps its orbit and distance, and a line with two values changes the yaw alone besides.
    table.Add("tpv", [](const ScriptLine& line) {
        ThirdPersonView::On = line.Flag(1);
        ThirdPersonView::OrbitYaw = line.Number(2, ThirdPersonView::OrbitYaw);
        ThirdPersonView::Distance = line.Number(3, ThirdPersonView::Distance);
        ThirdPersonView::OrbitPitch = line.Number(4, ThirdPersonView::OrbitPitch);
    });
    table.Add("inland", [this](const ScriptLine&) { Inland(); });
    table.Add("seatp", [this](const ScriptLine& line) {
        const Vector3 spot = _stage.DeepWater(line.Number(1, 3.0f));
        // Only X and Z go into the request; the height of the spot is not passed on.
        _stage.Player().SendAdminTeleport(spot.X, spot.Z);
    });
    table.Add("fingers", [this](const ScriptLine& line) {
        _stage.Log("{}", FingerProbe(_stage, line.Name(1), line.Name(2, "self")));
    });
    table.Add("probe", [this](const ScriptLine& line) { _stage.Log("{}", ProbeFirstPerson(_stage, line.Name(1))); });
    table.Add("tpheld",
              [this](const ScriptLine& line) { _stage.Log("{}", ProbeThirdPersonHeld(_stage, line.Name(1))); });
    // "items" sets the first of Build's two flags, "both" sets both, and another word sets
    // neither. "0" clears the copy, and so does a missing camera, since there is then no node to
    // build from.
    table.Add("fpplain", [this](const ScriptLine& line) {
        const Camera* camera = _stage.View().Cam();
        if (line.Is(1, "0") || !camera) return _plainCopy.Clear();
        _plainCopy.Build(*camera->GetNode(), line.Is(1, "items") || line.Is(1, "both"), line.Is(1, "both"));
    });
    table.Add("vmskin", [](const ScriptLine& line) { SkinArmsPerRender(line.Flag(1)); });
    table.Add("twistlog", [this](const ScriptLine& line) { LogTwists(line.Name(1)); });
    // The first request is a toggle, so a second "god" in a script undoes the first, while the
    // animals are killed each time.
    table.Add("god", [this](const ScriptLine&) {
        _stage.Player().SendAdmin(AdminOp::ToggleGod);
        _stage.Player().SendAdmin(AdminOp::KillAnimals);
    });
    AddStudioWords(table);
}

void AvatarCommands::AddStudioWords(CommandTable& table) {
    table.Add("anim4", [](const ScriptLine& line) { Set(PoseSwitches(), line.Word(1), line.Flag(2)); });
    table.Add("idlegun", [](const ScriptLine& line) {
        AvatarHold::RifleIdlePitch = line.Number(1);
        AvatarHold::RifleIdleYaw = line.Number(2);
    });
    table.Add("carrypose", [](const ScriptLine& line) {
        AvatarHold::FrontPitch = line.Number(1);
        AvatarHold::FrontYaw = line.Number(2);
        AvatarHold::FrontCant = line.Number(3);
        // The butt position is replaced only when the line is long enough to hold all three of its
        // numbers; a shorter line changes the angles and keeps the position.
        if (line.Count() > 6) AvatarHold::FrontButt = {line.Number(4), line.Number(5), line.Number(6)};
    });
    table.Add("avfx", [this](const ScriptLine& line) { PlayOnAvatar(line); });
    table.Add("studio", [this](const ScriptLine& line) {
        const std::string words = line.Name(4, "front,side");
        std::vector<std::string> views;
        // Empty pieces are dropped, so "front,,side" gives two views. Each piece is copied into a
        // string of its own because the pieces are views into `words`, which is gone once this
        // lambda returns.
        for (const std::string_view view : Utf8::Split(words, ','))
            if (!view.empty()) views.emplace_back(view);
        return Studio::Run(_stage, _studioCameras, line.Word(1), line.Integer(2), line.Number(3), std::move(views),
                           line.Name(5, "self"));
    });
}

// Faces away from the nearest deep water, so that the player looks inland.
void AvatarCommands::Inland() const {
    const Vector3 spot = _stage.DeepWater(2.0f);
    const GameClient& player = _stage.Player();
    // The vector runs from the water to the player, and X comes first because a yaw of 0 looks
    // along +Z. With the water at X 4 and the player at X 10 on the same Z, the arguments are 6
    // and 0, which gives 90 degrees, towards +X and away from the water. The pitch is left as it
    // was.
    _stage.Root.Controls.Yaw = Atan2Deg(player.RenderX - spot.X, player.RenderZ - spot.Z);
}

void AvatarCommands::LogTwists(const std::string& name) const {
    for (ForearmTwist* twist : Scene::FindAll<ForearmTwist>()) {
        // "enabled" needs both the switch shared by every twist and this component's own state.
        // The static Enabled hides the inherited method of that name, hence the Component:: in the
        // call.
        _stage.Log("twist {} {}: enabled {} valid {} roll L {} R {} elbow L {} R {}", name, twist->GetNode()->Name(),
                   FormatBool(ForearmTwist::Enabled && twist->Component::Enabled()), FormatBool(twist->Valid()),
                   Fixed(twist->Roll(true), 0), Fixed(twist->Roll(false), 0), Fixed(twist->ElbowRoll(true), 0),
                   Fixed(twist->ElbowRoll(false), 0));
    }
}

// Calls the avatar's handlers directly and sends no request from here. Without an avatar, or with
// a word not listed, nothing is played and nothing is logged.
void AvatarCommands::PlayOnAvatar(const ScriptLine& line) const {
    PlayerAvatar* avatar = WatchedAvatar(_stage, "self");
    if (!avatar) return;
    if (line.Is(1, "drink")) avatar->OnUse(FxKind::Drink);
    if (line.Is(1, "loot")) avatar->OnUse(FxKind::Loot);
    if (line.Is(1, "reload")) avatar->OnReload();
    if (line.Is(1, "throw")) avatar->OnAttack(0);
}

}  // namespace OstrelKethra::Client
