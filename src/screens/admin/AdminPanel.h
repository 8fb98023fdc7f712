// The administrator's panel: server commands for vehicles, the player, items, teleports, airdrops, animals and the
// time of day, a few switches of the own view, an item giver and a teleport map. The server decides who may use it.
#pragma once

#include "screens/admin/AdminActions.h"
#include "screens/admin/AdminItems.h"
#include "screens/admin/AdminMap.h"

namespace OstrelKethra::Client {

class ToastQueue;

class AdminPanel : public HudPart {
public:
    AdminPanel(const HudContext& context, ToastQueue& toasts)
        : HudPart(context), _actions(context), _items(context), _map(context), _toasts(toasts) {}

    // In every pass while the panel is open.
    void Draw();
    void Reset() { _map.Forget(); }
    void ShowTab(int tab);

private:
    // Gives the top of the tab's body.
    bool DrawPanel(const Rect& panel);
    float DrawTabs(float x, float y0, float width);

    AdminActions _actions;
    AdminItems _items;
    AdminMap _map;
    ToastQueue& _toasts;
    int _adminTab = 0;  // Actions, items, map.
};

}  // namespace OstrelKethra::Client
