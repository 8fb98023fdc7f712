#include "runner/checks/ItemSweep.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "app/GameRoot.h"
#include "avatar/driver/PlayerAvatar.h"
#include "avatar/views/ThirdPersonView.h"
#include "firstperson/gun/WeaponView.h"
#include "icons/IconKeys.h"
#include "icons/studio/IconStudio.h"
#include "net/client/GameClient.h"
#include "net/protocol/Protocol.h"
#include "platform/gui/GuiAudit.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Time.h"
#include "runner/checks/HoldWatch.h"
#include "runner/checks/LogTally.h"
#include "runner/checks/ViewModelWatch.h"
#include "runner/checks/WatchedAvatar.h"
#include "runner/stage/Finders.h"
#include "runner/stage/PlayerActions.h"
#include "runner/stage/Stage.h"
#include "screens/Hud.h"
#include "screens/items/ItemPick.h"
#include "screens/overlay/WorldOverlay.h"
#include "settings/ScriptHooks.h"
#include "shared/core/HeldItems.h"
#include "shared/core/Items.h"
#include "shared/loot/Loot.h"
#include "shared/world/building/StructureDefs.h"
#include "worldview/WorldView.h"

namespace OstrelKethra::Client {
namespace {

constexpr float AnswerSeconds = 3.0f;
constexpr float WatchSeconds = 0.25f;
constexpr float SettleSeconds = 0.3f;  // For the third-person body to take up the hold.
constexpr int CardFrames = 3;          // For the backpack to open and lay out its card.
constexpr float CardSlack = 1.0f;      // Pixels of text past its box that rounding may leave.
constexpr int IconSide = 64;
constexpr float LeastIconCover = 0.03f;  // Of the icon's square, for it to show anything.
constexpr float FarthestFromHand = 0.35f;
// The trigger is held long enough for a bow to come to full draw and a throw to be raised, then let go.
constexpr float DrawnUseSeconds = 1.4f;
constexpr float UseSeconds = 0.3f;  // A swing, a shot, a bite.
constexpr float UsePitch = -30.0f;  // Degrees: up, into the open sky that a flare wants.
constexpr float UseAnswerSeconds = 1.2f;
constexpr int GunAmmo = 60;
constexpr float WearSeconds = 5.0f;

bool Consumed(ItemUse use) {
    return use == ItemUse::Food || use == ItemUse::Heal || use == ItemUse::Drink || use == ItemUse::Explosive;
}

// What a use of the item spends: its ammunition for a launcher, else the item itself.
ItemId Spent(ItemId item) {
    const ItemDef& def = Items::Get(item);
    if (def.Use != ItemUse::Ranged) return item;
    return def.Ammo != ItemId::None ? def.Ammo : ItemId::Ammo;
}

// The piece that a player puts down by spending the item itself, one for one, or none.
StructureKind PlacedAs(ItemId item) {
    for (int value = 1; value <= std::numeric_limits<std::uint8_t>::max(); ++value) {
        const auto kind = static_cast<StructureKind>(value);
        const CostList cost = StructureDefs::Cost(kind);
        if (cost.size() == 1 && cost.front() == ItemCost{item, 1}) return kind;
    }
    return StructureKind::None;
}

int CoveredPixels(const IconStudio::Pixels& pixels) {
    return static_cast<int>(std::ranges::count_if(pixels, [](const Color32& pixel) { return pixel.A > 127; }));
}

}  // namespace

Routine ItemSweep::PollFor(std::function<bool()> done, float seconds) {
    const double end = Time::RealtimePrecise() + seconds;
    while (!done() && Time::RealtimePrecise() < end) co_await NextFrame();
}

Routine ItemSweep::Run(Stage& stage, std::string name) {
    ItemSweep sweep(stage);
    stage.Player().SendAdmin(AdminOp::ToggleGod);
    int faulty = 0, items = 0;
    std::string holdsOff;
    for (std::size_t id = 1; id < ItemIdCount; ++id) {
        const auto item = static_cast<ItemId>(id);
        sweep._faults.clear();
        sweep._holdFaults.clear();
        sweep._note.clear();
        {
            const LogTally tally;
            co_await sweep.Take(item);
            if (tally.Errors() > 0) sweep.Fault("{} errors logged", tally.Errors());
        }
        ++items;
        faulty += !sweep._faults.empty();
        if (!sweep._holdFaults.empty()) holdsOff += fmt::format(" {}", NameOf(item));
        std::string line = fmt::format("{} {:16}", name, NameOf(item));
        for (const std::string& fault : sweep._faults) line += " | " + fault;
        for (const std::string& fault : sweep._holdFaults) line += " | " + fault;
        if (!sweep._note.empty()) line += " | " + sweep._note;
        stage.Log("{}{}", line, sweep._faults.empty() && sweep._holdFaults.empty() ? " | pass" : "");
    }
    ThirdPersonView::On = false;
    stage.Log("{}: {} of {} items with a fault; held off the hands' limits:{}", name, faulty, items,
              holdsOff.empty() ? " none" : holdsOff);
}

Routine ItemSweep::Take(ItemId item) {
    _stage.Player().SendAdmin(AdminOp::ClearInventory);
    co_await PollFor([this] { return _stage.Player().Inv.IsEmpty() && _stage.Player().Wear.IsEmpty(); }, AnswerSeconds);
    co_await Give(item, 1);
    if (_stage.Player().Inv.CountOf(item) < 1) co_return;
    co_await CheckCard(item);
    CheckIcon(item);
    if (!HeldItems::Holdable(item)) {
        co_await DropAndPickUp(item);
        if (Items::Get(item).Use == ItemUse::Armor) co_await Wear(item);
        if (const StructureKind kind = PlacedAs(item); kind != StructureKind::None) co_await Place(item, kind);
        co_return;
    }
    co_await CheckHold(item);
    co_await DropAndPickUp(item);
    co_await Use(item);
}

Routine ItemSweep::Give(ItemId item, int count) {
    const int before = _stage.Player().Inv.CountOf(item);
    _stage.Player().SendAdminGive(item, count);
    co_await PollFor([this, item, before] { return _stage.Player().Inv.CountOf(item) > before; }, AnswerSeconds);
    if (_stage.Player().Inv.CountOf(item) <= before) Fault("give {}: not in the inventory", NameOf(item));
}

// The card pinned over the backpack as a player pins it, and every text on the screen measured against its box. Text
// that runs on below its box is left to the eye, as in the layout sweep: most boxes are a line's height.
Routine ItemSweep::CheckCard(ItemId item) {
    // The line that the gift put in the feed slides in from the window's edge, as it is meant to.
    _stage.Hud().Overlay->Feed.Clear();
    _stage.Root.InventoryOpen = true;
    _stage.Hud().Items->PinCard(item);
    for (int frame = 0; frame < CardFrames; ++frame) co_await EndOfFrame();
    GuiAudit::Start();
    co_await EndOfFrame();
    const GuiAuditReport audit = GuiAudit::Stop();
    _stage.Hud().Items->PinCard(ItemId::None);
    _stage.Root.InventoryOpen = false;
    if (audit.TooWide.Pixels > CardSlack)
        Fault("card text {:.0f} px too wide: \"{}\"", audit.TooWide.Pixels, audit.TooWide.What);
    if (audit.OffWindow.Pixels > CardSlack)
        Fault("card {:.0f} px off the window: {}", audit.OffWindow.Pixels, audit.OffWindow.What);
    if (audit.WordCut.Words > 0) Fault("card cuts {} words: \"{}\"", audit.WordCut.Words, audit.WordCut.What);
}

void ItemSweep::CheckIcon(ItemId item) {
    const auto pixels = IconStudio::Render(IconModels::Key(item), IconSide);
    if (!pixels) return Fault("icon: no model");
    const float cover = static_cast<float>(CoveredPixels(*pixels)) / static_cast<float>(pixels->size());
    if (cover < LeastIconCover) Fault("icon blank ({:.1f} % covered)", cover * 100.0f);
}

Routine ItemSweep::CheckHold(ItemId item) {
    co_await PlayerActions::Equip(_stage, item);
    if (_stage.View().HeldShown() != item) co_return Fault("first person holds {}", NameOf(_stage.View().HeldShown()));
    int unseen = 0;
    co_await ViewModelWatch::Run(_stage, std::string(NameOf(item)), WatchSeconds, &unseen);
    if (unseen > 0) Fault("first person: unseen in {} frames", unseen);
    co_await CheckThirdPerson(item);
}

Routine ItemSweep::CheckThirdPerson(ItemId item) {
    ThirdPersonView::On = true;
    co_await WaitSeconds(SettleSeconds);
    HoldWatch watch("sweep", "self");
    for (const float end = Time::Now() + WatchSeconds; Time::Now() < end;) {
        co_await EndOfFrame();
        watch.Sample(WatchedAvatar(_stage, "self"), std::string(NameOf(item)));
    }
    ThirdPersonView::On = false;
    const PlayerAvatar* avatar = WatchedAvatar(_stage, "self");
    if (!avatar) co_return Fault("third person: no body");
    const HeldArms& arms = avatar->Arms();
    const Node* held = arms.HeldObject.Get();
    if (arms.HeldItem != item || !held) co_return Fault("third person holds {}", NameOf(arms.HeldItem));
    bool drawn = false;
    held->ForEachComponent<Renderer>([&](Renderer& part) { drawn = drawn || part.Enabled(); }, Inactive::Skip);
    if (!drawn) Fault("third person: no model drawn");
    const Node* hand = BoneOf(*avatar, arms.HeldSpec.LeftMain ? HumanBone::LeftHand : HumanBone::RightHand);
    if (hand && (held->Position() - hand->Position()).Length() > FarthestFromHand)
        Fault("third person: model {:.2f} m from the hand", (held->Position() - hand->Position()).Length());
    JudgeHold(watch.Figures());
}

void ItemSweep::JudgeHold(const HoldWatch::Worsts& worst) {
    const auto off = [this](const char* what, float metres) {
        if (metres > HoldWatch::OffLimit)
            _holdFaults.push_back(fmt::format("hold: {} {:.1f} cm", what, metres * 100.0f));
    };
    off("grip off by", worst.Grip.Value);
    off("second hand off by", worst.Second.Value);
    off("in the body by", worst.Body.Value);
}

// Thrown out of the pack as the inventory's drop does, and taken back from the sack it fell in.
Routine ItemSweep::DropAndPickUp(ItemId item) {
    GameClient& player = _stage.Player();
    const int count = player.Inv.CountOf(item);
    const int slot = Find::Slot(player.Inv, item);
    player.SendDropItem(Protocol::SelfContainer, slot);
    co_await PollFor([&player, item] { return player.Inv.CountOf(item) == 0; }, AnswerSeconds);
    if (player.Inv.CountOf(item) != 0) co_return Fault("drop: still {} in the pack", player.Inv.CountOf(item));
    co_await CheckHandsEmpty();
    const auto newestSack = [&player, this]() -> const Structure* {
        const auto sacks =
            Find::Structures(player, _stage.Feet(), [](const Structure& found) { return Loot::IsDropBag(found.Kind); });
        const auto newest = std::ranges::max_element(sacks, {}, &Structure::Id);
        return newest == sacks.end() ? nullptr : *newest;
    };
    co_await PollFor([&] { return newestSack() != nullptr; }, AnswerSeconds);
    const Structure* sack = newestSack();
    if (!sack) co_return Fault("drop: no sack came");
    player.SendTakeAll(sack->Id);
    co_await PollFor([&player, item, count] { return player.Inv.CountOf(item) == count; }, AnswerSeconds);
    if (player.Inv.CountOf(item) != count) Fault("pick up: {} of {} back", player.Inv.CountOf(item), count);
}

Routine ItemSweep::CheckHandsEmpty() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    if (!_stage.Root.HotbarStack().IsEmpty())
        Fault("drop: the hotbar slot still holds {}", NameOf(_stage.Root.HotbarStack().Item));
    const ItemId shown = _stage.View().HeldShown();
    if (shown != ItemId::None && shown != ItemId::Count) Fault("drop: {} still in the hands", NameOf(shown));
}

// Used as a player would: selected, and the trigger held and let go, looking up into the open. Medicine is used by a
// player who has been hurt, and must heal them.
Routine ItemSweep::Use(ItemId item) {
    const ItemDef& def = Items::Get(item);
    if (def.Use == ItemUse::Ranged) co_await Give(Spent(item), GunAmmo);
    const bool heals = def.Use == ItemUse::Heal;
    if (heals) co_await Hurt();
    co_await PlayerActions::Equip(_stage, item);
    const ItemId spent = Spent(item);
    GameClient& player = _stage.Player();
    WeaponView* gun = _stage.View().Weapons();
    const auto stock = [&] {
        return player.Inv.CountOf(spent) + (gun ? std::max(gun->Mag(_stage.Root.HotbarSlot), 0) : 0);
    };
    const int before = stock();
    const float hurtHp = player.Hp;
    _stage.Look(_stage.Root.Controls.Yaw, UsePitch);
    Script.FireHeld = true;
    co_await WaitSeconds(_stage.Root.HoldingBow() || _stage.Root.HoldingThrowable() ? DrawnUseSeconds : UseSeconds);
    Script.FireHeld = false;
    const bool spends = def.Use == ItemUse::Ranged || Consumed(def.Use);
    const auto answered = [&] { return stock() < before && (!heals || player.Hp > hurtHp); };
    if (spends) co_await PollFor(answered, UseAnswerSeconds);
    _stage.Look(_stage.Root.Controls.Yaw, 0.0f);
    if (spends && stock() >= before) Fault("use: nothing spent ({} {})", before, NameOf(spent));
    if (heals) _note = fmt::format("health {:.0f} before the use, {:.0f} after", hurtHp, player.Hp);
    if (heals && !(player.Hp > hurtHp)) Fault("use: did not heal");
    if (player.Dead) Fault("use: the player died");
    if (heals && !player.AdminGod) player.SendAdmin(AdminOp::ToggleGod);
}

// Put on from the hand, as a player puts on what they wear.
Routine ItemSweep::Wear(ItemId item) {
    co_await PlayerActions::Equip(_stage, item);
    // Held until it is worn: the pause after the last item's use may still run.
    Script.FireHeld = true;
    co_await PollFor([this, item] { return _stage.Player().Wear.CountOf(item) == 1; }, WearSeconds);
    Script.FireHeld = false;
    if (_stage.Player().Wear.CountOf(item) != 1) Fault("wear: not worn");
}

}  // namespace OstrelKethra::Client
