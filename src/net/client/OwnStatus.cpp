/*
 * Copies the server's messages about the own player into public fields that screens read. Timers
 * are kept as the seconds left and the clock at which they were received, so the remaining time is
 * worked out on demand and nothing has to tick. Dying also closes the open container on this side.
 */
#include "net/client/OwnStatus.h"

#include "net/client/Session.h"
#include "net/protocol/Operations.h"
#include "net/protocol/toclient/StatusMessages.h"

namespace OstrelKethra::Shared {
namespace {

float CountDown(float seconds, double elapsed) {
    // Stops at zero when the server's next word is late.
    return Max(0.0f, seconds - static_cast<float>(elapsed));
}

}  // namespace

float OwnStatus::CraftRemainingNow() const {
    return CraftQueued < 1 ? 0.0f : CountDown(CraftRemaining, _session.Clock - _craftStamp);
}

float OwnStatus::ResearchRemainingNow() const {
    return ResearchRecipe < 0 ? 0.0f : CountDown(_researchLeft, _session.Clock - _researchStamp);
}

void OwnStatus::ForgetContainer(int id) {
    if (id != OpenContainerId) return;
    OpenContainerId = 0;
    OpenContainer.reset();
}

void OwnStatus::ReadInventory(const ToClient::Inventory& message) {
    // A part that is absent has not changed and keeps its value.
    if (message.Pack) Inv = *message.Pack;
    if (message.Wear) Wear = *message.Wear;
}

void OwnStatus::ReadStats(const ToClient::Stats& stats) {
    Hp = stats.Hp.value_or(Hp);
    Hunger = stats.Hunger.value_or(Hunger);
    Thirst = stats.Thirst.value_or(Thirst);
    BagAvailable = stats.BagAvailable;
    CraftQueued = stats.CraftQueued;
    CraftRecipe = stats.CraftRecipe;
    // Must come before the stamp is renewed. If 10 seconds were stamped at 100 and a message at
    // 104 gives no time, 6 are stored with the new stamp; with nothing queued any more it becomes
    // 0.
    CraftRemaining = stats.CraftRemaining.value_or(CraftRemainingNow());
    CraftQueue = stats.CraftQueue;
    _craftStamp = _session.Clock;
}

void OwnStatus::ReadContainer(const ToClient::Container& message) {
    if (message.Id == 0) return ForgetContainer(OpenContainerId);
    OpenContainerId = message.Id;
    OpenContainer = message.Contents;
}

void OwnStatus::ReadBlueprints(const ToClient::Blueprints& message) {
    // Saved across the assignment, which overwrites the whole object, so the version rises by one
    // with each message whatever the message holds.
    const int version = Blueprints.Version;
    Blueprints = message.Known;
    Blueprints.Version = version + 1;
    ResearchRecipe = message.ResearchRecipe;
    ResearchMode = message.Mode;
    _researchLeft = message.ResearchSecondsLeft;
    _researchStamp = _session.Clock;
    // Raised last, so that listeners find the research fields up to date.
    BlueprintsChanged.Raise();
}

void OwnStatus::ReadAdmin(const ToClient::Admin& message) {
    IsAdmin = (message.Flags & Admin::FlagAdmin) != 0;
    AdminGod = (message.Flags & Admin::FlagGod) != 0;
    AdminFly = (message.Flags & Admin::FlagFly) != 0;
}

void OwnStatus::ReadGained(const ToClient::Gained& gain) {
    Gained.Raise(gain.Item, gain.Count, gain.Bonus);
}

void OwnStatus::Die(std::string message) {
    Dead = true;
    DeathMessage = std::move(message);
    Hp = 0.0f;
    ForgetContainer(OpenContainerId);
}

void OwnStatus::Revive() {
    Dead = false;
    DeathMessage.clear();
}

}  // namespace OstrelKethra::Shared
