/*
 * Runs the players' craft queues and research jobs, and unlocks tech tree nodes at once. Craft and
 * research requests are checked first and charged last, and then only record what is to be made or
 * learned; Tick counts the time down and hands out the result. The bench is checked when the
 * request arrives, not while the time runs. Cancelling, or the player going, returns the price
 * through Drops, which tosses what the pack cannot hold.
 */
#include "devserver/items/Workshop.h"

#include <algorithm>

#include "shared/core/Crafting.h"
#include "shared/core/TechTree.h"

namespace OstrelKethra::DevServer {
namespace {

constexpr std::string_view NeedsBench = "Нужен верстак поблизости";
constexpr std::string_view WontFit = "Нет места в инвентаре: готовое выпадет рядом в мешочке";

// Whether everything queued would still find room in the pack as it stands, each result in its turn.
bool QueueFits(const Player& player) {
    // A copy, so that the trial additions leave the real pack alone; Add returns what did not fit.
    Inventory pack = player.Pack;
    return std::ranges::all_of(player.CraftQueue, [&](int id) {
        const Recipe& recipe = *Items::FindRecipe(id);
        return pack.Add(recipe.Result, recipe.ResultCount) == 0;
    });
}

// The countdown belongs to the front of the queue, so this must follow every change of the front.
void StartNextCraft(Player& player) {
    player.CraftSecondsLeft = player.CraftQueue.empty() ? 0.0f : Items::FindRecipe(player.CraftQueue.front())->Seconds;
}

// Charging and refunding both build the price here, so for the same mode they match.
std::vector<ItemCost> ResearchPrice(const Recipe& recipe, ResearchMode mode) {
    std::vector<ItemCost> price{{Research::Currency, Research::Cost(recipe, mode)}};
    if (mode == ResearchMode::Item) price.push_back({recipe.Result, 1});
    return price;
}

}  // namespace

Workshop::Workshop(Realm& realm, Drops& drops) : _realm(realm), _drops(drops) {
    // Cancelling index 0 shortens the queue each time, which ends the loop.
    _onGone = realm.PlayerGone.Subscribe([this](Player& player) {
        while (!player.CraftQueue.empty()) Cancel(player, 0);
        Handle(player, ToServer::CancelResearch{});
    });
}

bool Workshop::AtBench(const Player& player) const {
    return Crafting::NearWorkbench(_realm.Land.Structures, player.Feet());
}

void Workshop::Handle(Player& player, const ToServer::Craft& request) {
    const Recipe* recipe = Items::FindRecipe(request.Recipe);
    if (!recipe || recipe->Hidden) return;
    if (!player.Known.Knows(*recipe)) return _realm.Out.Toast(player, "Рецепт не изучен");
    if (!Crafting::CanCraftHere(*recipe, &player.Known, AtBench(player))) return _realm.Out.Toast(player, NeedsBench);
    if (std::ssize(player.CraftQueue) >= GameConfig::MaxCraftQueue)
        return _realm.Out.Toast(player, "Очередь заполнена");
    if (!_drops.Charge(player, recipe->Costs)) return;
    player.CraftQueue.push_back(recipe->Id);
    if (player.CraftQueue.size() == 1) StartNextCraft(player);
    // Checked after paying, since the costs may have freed slots. It only warns: the craft stays
    // queued.
    if (!QueueFits(player)) _realm.Out.Toast(player, WontFit);
}

void Workshop::Handle(Player& player, const ToServer::CancelCraft& request) {
    if (request.Index < player.CraftQueue.size()) Cancel(player, request.Index);
}

void Workshop::Cancel(Player& player, std::size_t index) {
    _drops.Refund(player, Items::FindRecipe(player.CraftQueue[index])->Costs);
    player.CraftQueue.erase(player.CraftQueue.begin() + static_cast<std::ptrdiff_t>(index));
    // Only the front is being timed; removing a later entry leaves the countdown as it is.
    if (index == 0) StartNextCraft(player);
}

void Workshop::Handle(Player& player, const ToServer::Research& request) {
    const Recipe* recipe = Items::FindRecipe(request.Recipe);
    if (!recipe || !Research::IsResearchable(*recipe)) return;
    if (player.Known.Knows(*recipe)) return _realm.Out.Toast(player, "Рецепт уже изучен");
    if (player.Study.Recipe >= 0) return _realm.Out.Toast(player, "Изучение уже идёт");
    if (!AtBench(player)) return _realm.Out.Toast(player, NeedsBench);
    if (_drops.Charge(player, ResearchPrice(*recipe, request.Mode)))
        player.Study = {recipe->Id, request.Mode, Research::Seconds(*recipe)};
}

void Workshop::Handle(Player& player, const ToServer::CancelResearch&) {
    // The job is cleared as it is read, so a second cancel finds nothing to return.
    const ResearchJob job = std::exchange(player.Study, {});
    if (const Recipe* recipe = Items::FindRecipe(job.Recipe)) _drops.Refund(player, ResearchPrice(*recipe, job.Mode));
}

void Workshop::Handle(Player& player, const ToServer::TechUnlock& request) {
    const TechNode* node = TechTree::Get(request.Node);
    const TechResult result =
        TechTree::Check(request.Node, player.Known, player.Pack.CountOf(TechTree::Currency), AtBench(player));
    if (result != TechResult::Ok) return _realm.Out.Toast(player, TechTree::ResultText(result, node));
    // The node is dereferenced only past the check, which relies on Ok meaning that it exists.
    player.Pack.Remove(TechTree::Currency, node->Cost);
    player.Known.Unlock(node->Id);
    _realm.Out.Toast(player, "Изучено: " + std::string(node->Name()));
}

void Workshop::AdvanceCrafting(Player& player) {
    // An empty queue leaves the countdown untouched. With ticks of 0.5 s, a 2 s recipe would
    // finish on the fourth; time past zero is not carried over to the next craft.
    if (player.CraftQueue.empty() || (player.CraftSecondsLeft -= Realm::Dt) > 0.0f) return;
    const Recipe& recipe = *Items::FindRecipe(player.CraftQueue.front());
    // The queue holds only ids, so the recipe reference stays valid after the pop.
    player.CraftQueue.pop_front();
    StartNextCraft(player);
    _drops.Gain(player, {recipe.Result, recipe.ResultCount});
}

void Workshop::AdvanceResearch(Player& player) {
    if (player.Study.Recipe < 0 || (player.Study.SecondsLeft -= Realm::Dt) > 0.0f) return;
    // Clears the job while reading its id, so the next tick does not teach the recipe again.
    const Recipe& recipe = *Items::FindRecipe(std::exchange(player.Study, {}).Recipe);
    player.Known.Learn(recipe.Id);
    _realm.Out.Toast(player, "Изучено: " + Items::Get(recipe.Result).Name);
}

void Workshop::Tick() {
    for (Player* player : _realm.Players.Online()) {
        AdvanceCrafting(*player);
        AdvanceResearch(*player);
    }
}

}  // namespace OstrelKethra::DevServer
