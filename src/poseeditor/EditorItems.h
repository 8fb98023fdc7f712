// Which items the hand-pose editor lists, how it names and orders them, and how it holds them.
#pragma once

#include <string>
#include <vector>

#include "settings/Namespaces.h"
#include "shared/core/ItemId.h"

namespace OstrelKethra::Client::EditorItems {

// A firearm with a model of its own, the crossbow too: the game holds it with the gun view.
bool IsGun(ItemId item);
// A gun whose support hand sits close under the firing hand.
bool Handgun(ItemId item);
bool CanAim(ItemId item);
bool NoHands(ItemId item);
std::string NameOf(ItemId item);
// Bare hands first, then handguns, long guns, ranged, melee, healing, food and drink, explosives, the rest, and last
// the items held without hands.
int Group(ItemId item);

// Bare hands and everything that can be held, in the order of the list.
std::vector<ItemId> Listed();

// The other items of the list that a change to `item` carries over to.
std::vector<ItemId> SameClass(ItemId item, const std::vector<ItemId>& listed);

}  // namespace OstrelKethra::Client::EditorItems
