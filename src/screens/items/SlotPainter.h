// How an item slot looks: its cell, the item's picture, its count and the small overlays of wear, rounds and
// attachments. Every container window, the hotbar and the recipe tiles draw their stacks with these.
#pragma once

#include "platform/math/Rect.h"
#include "settings/Namespaces.h"
#include "shared/core/ItemStack.h"

namespace OstrelKethra::Client {

class GameRoot;
class Ui;

enum class SlotLook { Normal, Picked, Active, Target };

// The rounds and the loaded look that a slot shows: a gun in the hotbar shows the magazine that the weapon view
// predicts for it, any other the server's. `ownSlot` is the stack's slot in the own inventory, or -1.
int ShownRounds(const GameRoot& root, const ItemStack& stack, int ownSlot);
bool ShownLoaded(const GameRoot& root, const ItemStack& stack, int ownSlot);

// `ownSlot` is the stack's slot in the own inventory, or -1. All three draw only in the repaint pass.
void DrawSlot(const Ui& ui, const GameRoot& root, const Rect& rect, const ItemStack& stack, SlotLook look,
              float iconAlpha, int ownSlot);
// False when there is no picture yet.
bool DrawItemIcon(const GameRoot& root, const Rect& rect, const ItemStack& stack, int ownSlot, float alpha);
// A stack in the cell `rect`: its picture in `picture`, or its name across the cell while there is none yet, its count
// in the corner and its overlays.
void DrawStack(const Ui& ui, const GameRoot& root, const Rect& rect, const Rect& picture, const ItemStack& stack,
               int ownSlot, float iconAlpha);

}  // namespace OstrelKethra::Client
