// Items on their way into a pack or onto the ground. What does not fit lands in a sack, so nothing is ever lost.
#pragma once

#include <span>

#include "devserver/building/Estate.h"

namespace OstrelKethra::DevServer {

class Drops {
public:
    Drops(Realm& realm, Estate& estate);

    // `Gain` also shows the items in the player's feed.
    void Give(Player& player, ItemStack stack);
    void Gain(Player& player, const ItemStack& stack, bool bonus = false);
    void Refund(Player& player, CostList costs);
    // Takes the price, or tells the player what it is.
    bool Charge(Player& player, CostList costs);
    // Wears the item in the hand by one use.
    void WearHeld(Player& player);

    // The sacks are laid where they can be reached from the centre.
    void Spill(Vec3 centre, std::span<const ItemStack> stacks) { Spill(centre, stacks, centre); }
    void Toss(const Player& player, const ItemStack& stack);
    // Moves all that the player carries into a grave.
    void Bury(Player& player);

    // Sacks roll out from under feet, and emptied bags vanish.
    void Tick();

private:
    void Spill(Vec3 centre, std::span<const ItemStack> stacks, Vec3 from);
    Structure& PlaceSack(Vec3 point, std::span<const ItemStack> stacks, Vec3 from);
    // The point itself when a sack may lie there, else the free place round it nearest to `from`, but not at it, that
    // can be reached from there; `from` when there is none.
    Vec3 SackSpot(Vec3 point, Vec3 from) const;
    bool SackNear(Vec3 point, int except = 0) const;
    // Neither another sack nor anything solid (a rock, a node, a piece) where a sack would lie.
    bool SackFits(Vec3 point, int except = 0) const;
    bool SackPathBlocked(Vec3 from, Vec3 to) const;
    // Beside the body on the ground, where nothing stands between it and the feet.
    Vec3 GraveSpot(const Player& player) const;
    void MoveSack(Structure& sack, Vec3 to);
    void RemoveEmpty();
    void KickSacks();

    Realm& _realm;
    Estate& _estate;
    Subscription _onRemoved;
};

}  // namespace OstrelKethra::DevServer
