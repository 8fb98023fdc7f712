/*
 * Fills a reusable RemotePlayer record so that the own body can be driven by the same code as
 * everyone else's. Identity comes from the server's listing, while position, look, stance and wear
 * come from the client.
 */
#include "worldview/bodies/SelfProxy.h"

#include "net/client/GameClient.h"

namespace OstrelKethra::Client {
namespace {

constexpr float WoundedHp = 25.0f;

// The version is a hash of what is worn, so that the avatar dresses again only on a change.
void CopyWear(RemotePlayer& proxy, const Inventory& wear) {
    proxy.GearVersion = 23;
    for (std::size_t slot = 0; slot < Min(proxy.Wear.size(), wear.Slots.size()); ++slot) {
        proxy.Wear[slot] = wear.Slots[slot].IsEmpty() ? ItemId::None : wear.Slots[slot].Item;
        // Each step multiplies by 31, so the same item in another slot gives another version: item
        // value 5 in the first slot makes 23 * 31 + 5 = 718. The arithmetic wraps on overflow.
        proxy.GearVersion = WrapAdd(WrapMul(proxy.GearVersion, 31), static_cast<int>(proxy.Wear[slot]));
    }
}

}  // namespace

void FillSelfProxy(RemotePlayer& proxy, const RemotePlayer& listed, const GameClient& client, ItemId held) {
    proxy.Id = listed.Id;
    proxy.Name = listed.Name;
    proxy.Underwater = listed.Underwater;
    proxy.X = client.RenderX;
    proxy.Y = client.RenderY;
    proxy.Z = client.RenderZ;
    proxy.Yaw = client.Yaw;
    proxy.Pitch = client.Pitch;
    proxy.Held = held == ItemId::Count ? ItemId::None : held;
    proxy.Dead = client.Dead;
    proxy.Crouched = client.Motor.Crouched;
    proxy.Swimming = client.Motor.Swimming;
    proxy.Aiming = client.AimInput;
    // A dead player is never wounded as well, and exactly 25 hit points is still unhurt.
    proxy.Wounded = !client.Dead && client.Hp < WoundedHp;
    proxy.Visible = true;
    CopyWear(proxy, client.Wear);
}

}  // namespace OstrelKethra::Client
